#include "app/FontSubstitutions.h"
#include "app/Module1.h"
#include "app/QtDialogs.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Rostrel Vodozerezor"));
    QApplication::setApplicationName(QStringLiteral("Rostrel Vodozerezor"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    FontSubstitutions::install();

    QtDialogs dialogs;
    QSettings settings;
    const std::unique_ptr<frmMain> window = Main(dialogs, settings, QCoreApplication::applicationDirPath());
    if (!window)
        return 1;
    return QApplication::exec();
}
