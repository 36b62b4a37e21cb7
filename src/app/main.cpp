#include "app/BatchReport.h"
#include "app/FontSubstitutions.h"
#include "app/Module1.h"
#include "app/QtDialogs.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Rostrel Vodozerezor"));
    QApplication::setApplicationName(QStringLiteral("Rostrel Vodozerezor"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    FontSubstitutions::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plans the staffing of a mass-vaccination clinic from the precomputed scenarios in Rostrel.csv.\n"
        "Without options the program opens its window. With --report and --pdf it writes the printed "
        "report of a scenario file to a PDF and exits, showing no window."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption report(QStringLiteral("report"), QStringLiteral("Scenario file (.RSC) to report on."),
                                    QStringLiteral("SCENARIO.RSC"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("PDF file to write the report to."),
                                 QStringLiteral("OUT.pdf"));
    parser.addOptions({report, pdf});
    parser.process(app);

    QSettings settings;
    if (parser.isSet(report) || parser.isSet(pdf)) {
        if (!parser.isSet(report) || !parser.isSet(pdf)) {
            std::fprintf(stderr, "rostrel: --report and --pdf go together\n");
            return 2;
        }
        const QString failure = writeBatchReport(parser.value(report), parser.value(pdf),
                                                 QCoreApplication::applicationDirPath(), settings);
        if (failure.isEmpty())
            return 0;
        std::fprintf(stderr, "rostrel: %s\n", qPrintable(failure));
        return 1;
    }

    QtDialogs dialogs;
    const std::unique_ptr<frmMain> window = Main(dialogs, settings, QCoreApplication::applicationDirPath());
    if (!window)
        return 1;
    return QApplication::exec();
}
