#include "BatchReport.h"

#include "BatchDialogs.h"
#include "report/PrintCommands.h"
#include "table/clsTable.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString firstLineOf(const QString &message)
{
    return message.section(QLatin1String("\r\n"), 0, 0);
}

} // namespace

QString writeBatchReport(const QString &scenarioFile, const QString &pdfPath, const QString &programFolder,
                         QSettings &settings)
{
    if (!QFileInfo(scenarioFile).isFile())
        return QStringLiteral("The scenario file %1 does not exist.").arg(scenarioFile);

    BatchDialogs dialogs(QFileInfo(scenarioFile).absoluteFilePath());
    auto table = std::make_shared<clsTable>(dialogs);
    table->setFilename(QDir(programFolder).filePath(QStringLiteral("Rostrel.csv")));
    if (table->lastError().number > 0)
        return table->lastError().description;

    frmMain window(dialogs, settings);
    window.setTable(table);
    window.init();
    window.toolbarButtonClicked(QStringLiteral("Open"));
    if (!dialogs.messages().isEmpty())
        return firstLineOf(dialogs.messages().first());
    window.showResults();
    if (!dialogs.messages().isEmpty())
        return firstLineOf(dialogs.messages().first()) + QStringLiteral(" (scenario file %1)").arg(scenarioFile);

    return window.printCommands().writePdf(pdfPath);
}
