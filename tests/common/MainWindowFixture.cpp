#include "MainWindowFixture.h"

#include "DataFileWriter.h"
#include "app/FontSubstitutions.h"
#include "table/clsTable.h"

MainWindowFixture::MainWindowFixture(const QByteArray &dataFile)
{
    FontSubstitutions::install();
    m_settings = std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    m_table = std::make_shared<clsTable>(m_dialogs);
    m_table->setFilename(DataFileWriter::write(m_folder, QStringLiteral("Rostrel.csv"), dataFile));
    m_window = std::make_unique<frmMain>(m_dialogs, *m_settings);
    m_window->setTable(m_table);
    m_window->init();
}

MainWindowFixture::~MainWindowFixture() = default;
