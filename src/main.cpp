#include "about/InstalledSystemInfo.h"
#include "assumptions/StartingSet.h"
#include "campaign/CampaignCommand.h"
#include "campaign/CampaignOutput.h"
#include "clinicday/ClinicDayOutput.h"
#include "clinicday/SimulateCommand.h"
#include "dialogs/QtDialogs.h"
#include "planning/FindStaffingCommand.h"
#include "program/CommandLine.h"
#include "program/RuntimeFiles.h"
#include "program/Version.h"
#include "startup/BatchReport.h"
#include "startup/ApplicationFont.h"
#include "startup/Startup.h"
#include "widgets/AccessibleInterfaces.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

void identify(QCoreApplication &app)
{
    app.setOrganizationName(QStringLiteral("Rostrel Vodozerezor"));
    app.setApplicationName(QStringLiteral("Rostrel Vodozerezor"));
    app.setApplicationVersion(Version::full());
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// A planner's own assumption set, once computed, is in use from then on, in every mode, until
// they restore the shipped one.
StartingSet startingSet()
{
    return StartingSet::choose(AssumptionStore::ofThisUser(), RuntimeFiles::shippedFolder());
}

// The modes without a window tell the planner on the error stream, before their output.
QString startingFolderTellingNotes()
{
    const StartingSet set = startingSet();
    for (const QString &note : set.notes)
        std::fprintf(stderr, "rostrel: %s\n", qPrintable(QString(note).replace(QLatin1String("\r\n"), QLatin1String(" "))));
    return set.dataFolder;
}

// Help, version and usage errors need nothing but text, so no GUI application is made.
int printText(int argc, char *argv[], const CommandLine &command)
{
    QCoreApplication app(argc, argv);
    identify(app);
    switch (command.mode) {
    case CommandLine::Mode::Help:
        std::fputs(qPrintable(CommandLine::usage()), stdout);
        return 0;
    case CommandLine::Mode::Version:
        std::printf("rostrel %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    default:
        std::fprintf(stderr, "rostrel: %s\n\n%s", qPrintable(command.error), qPrintable(CommandLine::usage()));
        return 2;
    }
}

// The caller of a report reads one line on failure and nothing on success; Qt's notes about the
// session it runs in (such as a missing runtime folder) would only be in the way. Errors pass.
void keepErrorsOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The printed pages need fonts and a PDF writer, which need a GUI application; the offscreen
// platform gives it one on a machine without a display, whatever the environment says.
int runOffscreen(int argc, char *argv[], const std::function<int()> &run)
{
    qInstallMessageHandler(keepErrorsOnly);
    std::vector<char *> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.insert(arguments.begin() + 1, {platformOption, offscreen});
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    identify(app);
    ApplicationFont::install();
    return run();
}

int writeReport(const CommandLine &command)
{
    const QString failure = writeBatchReport(
        command.scenarioFile, {command.pdfFile, command.csvFile, command.briefingFile}, startingFolderTellingNotes());
    if (failure.isEmpty())
        return 0;
    for (const QString &line : failure.split(QLatin1Char('\n')))
        std::fprintf(stderr, "rostrel: %s\n", qPrintable(line));
    return 1;
}

int simulateDay(const CommandLine &command)
{
    const SimulateCommand::Outcome outcome =
        SimulateCommand::run(command.simulation, startingFolderTellingNotes(), ClinicDayOutput::writePdf);
    std::fwrite(outcome.text.constData(), 1, std::size_t(outcome.text.size()), stdout);
    if (!outcome.message.isEmpty())
        std::fprintf(stderr, "rostrel: %s\n", outcome.message.toUtf8().constData());
    return outcome.exitCode;
}

// The search needs neither fonts nor a display: a core application is enough.
int findStaffing(int argc, char *argv[], const CommandLine &command)
{
    qInstallMessageHandler(keepErrorsOnly);
    QCoreApplication app(argc, argv);
    identify(app);
    const FindStaffingCommand::Outcome outcome =
        FindStaffingCommand::run({command.findTarget, command.likeScenarioFile, command.maxPhysicians,
                                  command.maxNurses, command.maxOther},
                                 startingFolderTellingNotes());
    std::fwrite(outcome.csv.constData(), 1, std::size_t(outcome.csv.size()), stdout);
    if (!outcome.message.isEmpty())
        std::fprintf(stderr, "rostrel: %s\n", outcome.message.toUtf8().constData());
    return outcome.exitCode;
}

int planCampaign(const CommandLine &command)
{
    const CampaignCommand::Outcome outcome = CampaignCommand::run(
        {command.campaignFile, command.csvFile, command.pdfFile}, startingFolderTellingNotes(), CampaignOutput::writePdf);
    std::fwrite(outcome.text.constData(), 1, std::size_t(outcome.text.size()), stdout);
    if (!outcome.message.isEmpty())
        std::fprintf(stderr, "rostrel: %s\n", outcome.message.toUtf8().constData());
    return outcome.exitCode;
}

int openWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    identify(app);
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ROSTREL_APP_ID));
    ApplicationFont::install();
    AccessibleInterfaces::install();

    QSettings settings;
    QtDialogs dialogs(settings);
    InstalledSystemInfo systemInfo(dialogs);
    const std::unique_ptr<MainWindow> window = openMainWindow(dialogs, settings, systemInfo, startingSet());
    if (!window)
        return 1;
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine command = CommandLine::parse(argumentsOf(argc, argv));
    switch (command.mode) {
    case CommandLine::Mode::Window:
        return openWindow(argc, argv);
    case CommandLine::Mode::Report:
        return runOffscreen(argc, argv, [&command] { return writeReport(command); });
    case CommandLine::Mode::Simulate:
        return runOffscreen(argc, argv, [&command] { return simulateDay(command); });
    case CommandLine::Mode::FindStaffing:
        return findStaffing(argc, argv, command);
    case CommandLine::Mode::Campaign:
        return runOffscreen(argc, argv, [&command] { return planCampaign(command); });
    default:
        return printText(argc, argv, command);
    }
}
