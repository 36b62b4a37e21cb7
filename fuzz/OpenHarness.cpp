#include "OpenHarness.h"

#include "DataFileWriter.h"
#include "FuzzCheck.h"
#include "LastLine.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioKey.h"

#include <QAction>

namespace {

QByteArray everyListOffersTwoItems()
{
    using DataFileWriter::Row;
    // Station values other than Y; the numbers at the ends of what a key byte can hold.
    const QByteArrayList others{"N", "N", "N", "N", "N", "N", "N", "N", "N", "0", "223", "1", "150", "3", "0", "7", "40", "100"};
    QByteArrayList lines{Row().line()};
    for (int field = 0; field < ScenarioKey::Length; ++field)
        lines << Row().input(field, others[field]).line();
    return DataFileWriter::crlf(lines);
}

} // namespace

OpenHarness::OpenHarness()
    : m_application(m_argc, m_argv)
    , m_fixture(everyListOffersTwoItems())
    , m_open(m_fixture.find<QAction>(QStringLiteral("mnuFileOpen")))
{
}

void OpenHarness::open(QByteArrayView content)
{
    const QString path = DataFileWriter::write(m_fixture.folder(), QStringLiteral("scenario.RSC"), content.toByteArray());
    const std::optional<QByteArray> key = ScenarioFile::readKey(path);
    const QByteArray last = lastLine(content);
    require(key.has_value() == (content.size() <= ScenarioFile::MaxSize && last.size() == ScenarioKey::Length),
            "a file is read when it is small enough and its last line is 18 bytes");
    require(!key || *key == last, "the key read is the file's last line");

    ScriptedDialogs &dialogs = m_fixture.dialogs();
    dialogs.messages.clear();
    dialogs.openRequests.clear();
    const int beepsBefore = dialogs.beeps;
    const ScenarioInputs inputsBefore = m_fixture.window().scenario().inputs();
    dialogs.nextOpenNames.enqueue(path);
    m_open->trigger();
    require(dialogs.nextOpenNames.isEmpty(), "Open asks for a file");

    if (dialogs.beeps == beepsBefore) {
        checkRefused(inputsBefore);
        return;
    }
    require(key.has_value(), "only a file with a key is applied");
    require(dialogs.messages.isEmpty(), "an applied file shows no message");
    const std::optional<ScenarioKey> applied = ScenarioKey::fromInputs(m_fixture.window().scenario().inputs());
    require(applied && applied->bytes() == *key, "the applied scenario rebuilds the file's key");
    require(!m_fixture.window().scenario().isModified(), "a scenario just opened has no changes");
}

void OpenHarness::checkRefused(const ScenarioInputs &inputsBefore)
{
    const QList<Dialogs::Message> &messages = m_fixture.dialogs().messages;
    require(messages.size() == 1 && messages[0].text.contains(QStringLiteral("is not a Rostrel or is corrupted")),
            "a file not applied is refused with one message");
    require(m_fixture.window().scenario().inputs() == inputsBefore, "a refused file changes no selection");
}
