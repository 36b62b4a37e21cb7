#include "ScenarioCommands.h"

#include "dialogs/Dialogs.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioKey.h"
#include "scenario/ScenarioNotesFile.h"
#include "ScenarioFileChoice.h"
#include "session/PlanningSession.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"

#include <QDir>

namespace {

QString fileNameOnly(const QString &path)
{
    // Cut at the last folder separator of the platform (and at "\" wherever it appears).
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QDir::separator()));
    return path.mid(cut + 1);
}

// The scenario a new planner starts from: the first value of every input, as the lists show
// them first. Read the way a data row's texts are, so it is a scenario the table has a row for.
std::optional<ScenarioInputs> firstInputsOf(const ResultsTable &table)
{
    std::array<QByteArray, ScenarioKey::Length> texts;
    ScenarioKey::FieldTexts fields;
    for (int field = 0; field < ScenarioKey::Length; ++field) {
        const QStringList *values = table.getInputValues(field + 1);
        if (!values || values->isEmpty())
            return std::nullopt;
        texts[field] = values->constFirst().toLatin1();
        fields[field] = texts[field];
    }
    const std::optional<ScenarioKey> key = ScenarioKey::fromBytes(ScenarioKey::fromFieldTexts(fields));
    if (!key)
        return std::nullopt;
    return key->inputs();
}

} // namespace

ScenarioCommands::ScenarioCommands(Scenario &scenario, Dialogs &dialogs, const PlanningSession &session,
                                   QSettings &settings)
    : m_scenario(scenario)
    , m_dialogs(dialogs)
    , m_session(session)
    , m_savedUnder(settings)
{
}

void ScenarioCommands::setTable(std::shared_ptr<const ResultsTable> table)
{
    m_table = std::move(table);
}

bool ScenarioCommands::maySetAside()
{
    if (!m_scenario.isModified())
        return true;
    const auto answer = m_dialogs.showMessage({QStringLiteral("Do you wish to save the change made to this scenario?"),
                                               QStringLiteral("Save Changes?"), Dialogs::Icon::None,
                                               Dialogs::Buttons::YesNoCancel});
    switch (answer) {
    case Dialogs::Answer::Yes: return save();
    case Dialogs::Answer::No: return true;
    case Dialogs::Answer::Cancel:
    case Dialogs::Answer::Ok: break;
    }
    return false;
}

void ScenarioCommands::reset()
{
    const std::optional<ScenarioInputs> first = m_table ? firstInputsOf(*m_table) : std::nullopt;
    // Without a table to say what a new scenario holds, the inputs on screen stay.
    m_scenario.replace(first.value_or(m_scenario.inputs()), QString());
}

void ScenarioCommands::fileNew()
{
    if (!maySetAside())
        return;
    reset();
    Q_EMIT scenarioReplaced();
}

void ScenarioCommands::fileOpen()
{
    if (!maySetAside())
        return;
    const std::optional<ScenarioFileChoice::Opened> opened =
        ScenarioFileChoice::open(m_dialogs, m_table.get(), QStringLiteral("Open"));
    if (!opened)
        return;
    const ScenarioKey &key = opened->key;
    const ScenarioNotesFile::Reading companion = ScenarioNotesFile::read(opened->path);
    m_scenario.replace(key.inputs(), opened->path, companion.notes);
    if (!companion.damage.isEmpty()) {
        m_dialogs.showMessage({companion.damage + QStringLiteral("\n\nThe scenario is opened without its title."),
                               QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
    }
    try {
        // Reading the row now, not at the results page, tells at once of a data file that
        // has changed since start-up.
        m_table->getResultsFor(key);
    } catch (const DataFileError &error) {
        // The scenario stands; the results page will report the row it cannot read.
        m_dialogs.showMessage({error.message(), QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
    }
    m_dialogs.beep();
    tellIfSavedUnderOtherSet();
    Q_EMIT scenarioReplaced();
}

void ScenarioCommands::fileSave()
{
    save();
}

void ScenarioCommands::fileSaveAs()
{
    saveAs();
}

void ScenarioCommands::editNotes()
{
    if (const std::optional<ScenarioNotes> edited = m_dialogs.editScenarioNotes(m_scenario.notes()))
        m_scenario.setNotes(*edited);
}

bool ScenarioCommands::save()
{
    if (!m_scenario.isModified()) {
        m_dialogs.showMessage({QStringLiteral("The scenario has not changed since last time.  No save is required."),
                               QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
        return true;
    }
    if (m_scenario.path().isEmpty())
        return saveAs();
    if (!writeScenario(m_scenario.path()))
        return false;
    m_scenario.markSaved(m_scenario.path());
    tellSaved();
    return true;
}

bool ScenarioCommands::saveAs()
{
    const QString path =
        m_dialogs.getSaveFileName(ScenarioFileChoice::of(QStringLiteral("Save As"), QStringLiteral("Rostrel Scenario")));
    // The scenario belongs to the new file only once that file holds it.
    if (path.isEmpty() || !writeScenario(path))
        return false;
    m_scenario.markSaved(path);
    // The message names the file alone; where it went stands in the status bar meanwhile.
    Q_EMIT statusNote(m_scenario.path());
    tellSaved();
    Q_EMIT statusNote(QString());
    return true;
}

bool ScenarioCommands::writeScenario(const QString &path)
{
    const std::optional<ScenarioKey> key = ScenarioKey::fromInputs(m_scenario.inputs());
    if (const QString failure = ScenarioFile::write(path, key ? key->toByteArray() : QByteArray()); !failure.isEmpty()) {
        warn(QStringLiteral("The scenario could not be saved to the file %1: %2").arg(path, failure));
        return false;
    }
    m_savedUnder.remember(path, m_session.assumptions());
    // The companion follows only a scenario file in place: a title must not stand beside a
    // file that still holds another scenario. When it fails the plan itself is on disk, but
    // the scenario stays changed so that its title and notes are not lost on closing.
    if (const QString failure = ScenarioNotesFile::write(path, m_scenario.notes()); !failure.isEmpty()) {
        warn(QStringLiteral("The scenario was saved to the file %1, but its title and notes could not be saved to %2: %3")
                 .arg(path, ScenarioNotesFile::pathFor(path), failure));
        return false;
    }
    return true;
}

void ScenarioCommands::warn(const QString &text)
{
    m_dialogs.showMessage({text, QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
}

// The inputs are the same under any set, the figures are not: a planner who saved a plan under
// their own assumptions would otherwise read other figures for it without a word.
void ScenarioCommands::tellIfSavedUnderOtherSet()
{
    const QString savedUnder = m_savedUnder.of(m_scenario.path());
    if (savedUnder.isEmpty() || savedUnder == m_session.assumptions())
        return;
    m_dialogs.showMessage({QStringLiteral("This scenario was saved under the assumptions \"%1\"; the figures shown are "
                                          "from \"%2\".")
                               .arg(savedUnder, m_session.assumptions()),
                           QString(), Dialogs::Icon::Information, Dialogs::Buttons::Ok});
}

void ScenarioCommands::tellSaved()
{
    m_dialogs.showMessage({QStringLiteral("The scenario was saved to the file: ") + fileNameOnly(m_scenario.path()),
                           QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
}
