#pragma once

#include "RecordingSystemInfo.h"
#include "ScriptedDialogs.h"

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class ResultsTable;
class MainWindow;

// A main window over a data file of the test's making, with scripted dialogs and settings in
// a temporary folder, set up the way start-up hands it over.
class MainWindowFixture
{
public:
    explicit MainWindowFixture(const QByteArray &dataFile);
    ~MainWindowFixture();

    MainWindow &window() const { return *m_window; }
    ScriptedDialogs &dialogs() { return m_dialogs; }
    RecordingSystemInfo &systemInfo() { return m_systemInfo; }
    QSettings &settings() { return *m_settings; }
    const QTemporaryDir &folder() const { return m_folder; }
    std::shared_ptr<ResultsTable> table() const { return m_table; }
    // The key of the window's scenario, as a scenario file would hold it.
    QByteArray scenarioKey() const;

    template<typename T>
    T *find(const QString &name) const;

private:
    QTemporaryDir m_folder;
    ScriptedDialogs m_dialogs;
    RecordingSystemInfo m_systemInfo;
    std::unique_ptr<QSettings> m_settings;
    std::shared_ptr<ResultsTable> m_table;
    std::unique_ptr<MainWindow> m_window;
};

#include "NamedChild.h"
#include "window/MainWindow.h"

template<typename T>
T *MainWindowFixture::find(const QString &name) const
{
    return namedChild<T>(*m_window, name);
}
