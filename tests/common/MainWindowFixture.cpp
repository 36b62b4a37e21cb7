#include "MainWindowFixture.h"

#include "DataFileWriter.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioKey.h"
#include "startup/ApplicationFont.h"
#include "table/ResultsTable.h"
#include "widgets/AccessibleInterfaces.h"

MainWindowFixture::MainWindowFixture(const QByteArray &dataFile)
{
    ApplicationFont::install();
    AccessibleInterfaces::install();
    m_settings = std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    const TableLoadResult loaded =
        ResultsTable::load(DataFileWriter::write(m_folder, QStringLiteral("Rostrel.csv"), dataFile));
    if (!loaded)
        qFatal("the fixture's data file does not load: %s", qPrintable(loaded.error().description));
    m_table = loaded.table();
    m_window = std::make_unique<MainWindow>(m_dialogs, *m_settings, m_systemInfo);
    m_window->setTable(m_table);
    m_window->init();
}

MainWindowFixture::~MainWindowFixture() = default;

QByteArray MainWindowFixture::scenarioKey() const
{
    const std::optional<ScenarioKey> key = ScenarioKey::fromInputs(m_window->scenario().inputs());
    return key ? key->toByteArray() : QByteArray();
}
