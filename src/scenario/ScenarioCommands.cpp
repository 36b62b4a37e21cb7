/*
 * Carries out New, Open, Save and Save As for the main window, asking questions and showing
 * notices through the dialogs object. m_scenarioPath names the file the current scenario belongs
 * to; an empty path means it has none, so Save hands over to Save As. Open passes the key stored
 * in a file to the window to apply, while both saves ask the window for a fresh key and write it.
 * The dirty flag is cleared only after a file was applied or written.
 */
#include "ScenarioCommands.h"

#include "ScenarioFile.h"
#include "app/Dialogs.h"
#include "table/DataFileError.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Both dialogs filter on *.RSC: a name typed without an extension gets it, or the saved file
// would not be listed when the scenario is opened again.
Dialogs::FileChoice scenarioFileChoice(const QString &title, const QString &description)
{
    return {title, description + QStringLiteral(" (*.RSC)|*.RSC"), QStringLiteral("RSC")};
}

QString fileNameOnly(const QString &path)
{
    // Cut at the last folder separator of the platform (and at "\" wherever it appears).
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QDir::separator()));
    // When no separator is found both searches give -1, so the whole path is kept; for
    // "C:\Data\a.RSC" the cut falls at index 7 and "a.RSC" is returned.
    return path.mid(cut + 1);
}

bool isNormalFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

} // namespace

ScenarioCommands::ScenarioCommands(frmMain &window, Dialogs &dialogs)
    : m_window(window)
    , m_dialogs(dialogs)
{
}

void ScenarioCommands::promptSaveChanges()
{
    if (!m_window.isDirty())
        return;
    const auto answer = m_dialogs.showMessage({QStringLiteral("Do you wish to save the change made to this scenario?"),
                                               QStringLiteral("Save Changes?"), Dialogs::Icon::None,
                                               Dialogs::Buttons::YesNo});
    if (answer == Dialogs::Answer::Yes)
        fileSave();
}

void ScenarioCommands::fileNew()
{
    if (m_window.isDirty())
        promptSaveChanges();
    // Clearing the path makes the next Save go through Save As instead of overwriting the last
    // file.
    m_scenarioPath.clear();
    m_window.resetScenario();
    m_window.selectFirstTabs();
}

void ScenarioCommands::fileOpen()
{
    if (m_window.isDirty())
        promptSaveChanges();
    const QString path =
        m_dialogs.getOpenFileName(scenarioFileChoice(QStringLiteral("Open"), QStringLiteral("Rostrel Scenarios")));
    if (path.isEmpty() || !isNormalFile(path))
        return;

    // No value here means the file could not be read, was too large, or its last line is not a
    // full-length key.
    const std::optional<QByteArray> key = ScenarioFile::readKey(path);
    bool applied = false;
    if (key) {
        try {
            applied = m_window.applyScenarioKey(*key);
        } catch (const DataFileError &error) {
            // The selections stand; the results page will report the row it cannot read.
            applied = true;
            m_dialogs.showMessage({error.message(), QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
        }
    }
    // An unreadable file and a key the window refused both end here, with m_scenarioPath still
    // naming the previous file.
    if (!applied) {
        refuseFile(path);
        return;
    }
    m_dialogs.beep();
    // The path is adopted only once the key was applied, and the flag is cleared after applying so
    // the loaded selections count as saved.
    m_scenarioPath = path;
    m_window.setDirty(false);
    m_window.selectFirstTabs();
    m_window.showVersionNote();
}

void ScenarioCommands::refuseFile(const QString &path)
{
    m_dialogs.showMessage({QStringLiteral("File ") + path + QStringLiteral(" is not a Rostrel or is corrupted")
                               + QStringLiteral("\r\nFile could not be open."),
                           QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
}

void ScenarioCommands::fileSave()
{
    if (!m_window.isDirty()) {
        m_dialogs.showMessage({QStringLiteral("The scenario has not changed since last time.  No save is required."),
                               QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
        return;
    }
    if (m_scenarioPath.isEmpty()) {
        fileSaveAs();
        return;
    }
    // writeScenario has already told the user why; the flag stays set so the changes still count
    // as unsaved.
    if (!writeScenario())
        return;
    m_window.setDirty(false);
    tellSaved();
}

void ScenarioCommands::fileSaveAs()
{
    const QString path =
        m_dialogs.getSaveFileName(scenarioFileChoice(QStringLiteral("Save As"), QStringLiteral("Rostrel Scenario")));
    if (path.isEmpty())
        return;
    // The scenario belongs to the new file only once that file holds it.
    const QString previousPath = std::exchange(m_scenarioPath, path);
    // writeScenario writes to m_scenarioPath, so the new path is put in place first and restored
    // on failure, leaving a later Save aimed at the old file. Unlike Save, Save As writes even
    // when nothing changed.
    if (!writeScenario()) {
        m_scenarioPath = previousPath;
        return;
    }
    m_window.setStatusText(m_scenarioPath);
    m_window.setDirty(false);
    tellSaved();
    m_window.showVersionNote();
}

bool ScenarioCommands::writeScenario()
{
    const QString failure = ScenarioFile::write(m_scenarioPath, m_window.buildScenarioKey());
    if (failure.isEmpty())
        return true;
    m_dialogs.showMessage({QStringLiteral("The scenario could not be saved to the file %1: %2").arg(m_scenarioPath, failure),
                           QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
    return false;
}

void ScenarioCommands::tellSaved()
{
    m_dialogs.showMessage({QStringLiteral("The scenario was saved to the file: ") + fileNameOnly(m_scenarioPath),
                           QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
}
