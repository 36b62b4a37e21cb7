#include "FakeHelpViewer.h"
#include "ScriptedDialogs.h"
#include "help/ContextHelp.h"
#include "help/HelpFileSetting.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <limits>

namespace {

enum class Command { Help, Contact, Version, Hint, Contents, Search };

const QString HelpFile = QStringLiteral("/opt/rostrel/RostrelHv20.qhc");
const QString OwnerCaption = QStringLiteral("Tarnell/Wexmoor Rostrel Vodozerezor");
const QString NoHelpText =
    QStringLiteral("Unable to display Help Contents. There is no Help associated with this project.");

// The main window's side of the help: its caption, the dialogs and the help behind it.
struct HelpDesk
{
    QWidget owner;
    ScriptedDialogs dialogs;
    FakeHelpViewer viewer;
    ContextHelp help;

    explicit HelpDesk(const QString &helpFileSetting)
        : help(&owner, dialogs, viewer, helpFileSetting)
    {
        owner.setWindowTitle(OwnerCaption);
    }

    void run(Command command, const QVariant &tag)
    {
        switch (command) {
        case Command::Help: help.helpButton(tag); break;
        case Command::Contact: help.contactButton(tag); break;
        case Command::Version: help.versionButton(tag); break;
        case Command::Hint: help.hintButton(tag.toString()); break;
        case Command::Contents: help.contents(); break;
        case Command::Search: help.search(); break;
        }
    }
};

void verifyErrorShown(const ScriptedDialogs &dialogs, const QString &description)
{
    QCOMPARE(dialogs.messages.size(), 1);
    const Dialogs::Message &message = dialogs.messages.first();
    QCOMPARE(message.text, description);
    QCOMPARE(message.title, QString()); // the application's
    QCOMPARE(message.icon, Dialogs::Icon::None);
    QCOMPARE(message.buttons, Dialogs::Buttons::Ok);
}

} // namespace

Q_DECLARE_METATYPE(Command)

class TestContextHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutHelpFileTheHelpCommandsRefuse_data();
    void withoutHelpFileTheHelpCommandsRefuse();
    void contactAndVersionNeedNoHelpFile_data();
    void contactAndVersionNeedNoHelpFile();
    void tagsChooseWhatIsShown_data();
    void tagsChooseWhatIsShown();
    void tagsWithoutANumberShowTheError_data();
    void tagsWithoutANumberShowTheError();
    void viewerErrorsAreShown_data();
    void viewerErrorsAreShown();
    void helpFileSetting_data();
    void helpFileSetting();
};

void TestContextHelp::withoutHelpFileTheHelpCommandsRefuse_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QVariant>("tag");
    QTest::newRow("help") << Command::Help << QVariant(1000);
    QTest::newRow("hint") << Command::Hint << QVariant(QStringLiteral("10100"));
    QTest::newRow("contents") << Command::Contents << QVariant();
    QTest::newRow("search") << Command::Search << QVariant();
}

void TestContextHelp::withoutHelpFileTheHelpCommandsRefuse()
{
    QFETCH(Command, command);
    QFETCH(QVariant, tag);
    HelpDesk desk{QString()};
    desk.run(command, tag);

    QCOMPARE(desk.viewer.calls, QStringList());
    QCOMPARE(desk.dialogs.messages.size(), 1);
    const Dialogs::Message &message = desk.dialogs.messages.first();
    QCOMPARE(message.text, NoHelpText);
    QCOMPARE(message.title, OwnerCaption);
    QCOMPARE(message.icon, Dialogs::Icon::Information);
    QCOMPARE(message.buttons, Dialogs::Buttons::Ok);
}

void TestContextHelp::contactAndVersionNeedNoHelpFile_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<QString>("shown");
    QTest::newRow("contact") << Command::Contact << QVariant(900) << QStringLiteral("topic 900");
    QTest::newRow("version") << Command::Version << QVariant(30000.0) << QStringLiteral("topic 30000");
}

void TestContextHelp::contactAndVersionNeedNoHelpFile()
{
    QFETCH(Command, command);
    QFETCH(QVariant, tag);
    QFETCH(QString, shown);
    HelpDesk desk{QString()};
    desk.run(command, tag);

    QCOMPARE(desk.viewer.calls, QStringList{shown});
    QVERIFY(desk.dialogs.messages.isEmpty());
}

void TestContextHelp::tagsChooseWhatIsShown_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<QStringList>("shown");
    const QStringList nothing;

    QTest::newRow("help id") << Command::Help << QVariant(1000) << QStringList{QStringLiteral("topic 1000")};
    QTest::newRow("help id as text") << Command::Help << QVariant(QStringLiteral("1500"))
                                     << QStringList{QStringLiteral("topic 1500")};
    QTest::newRow("contact id") << Command::Contact << QVariant(900) << QStringList{QStringLiteral("topic 900")};
    QTest::newRow("version id as double") << Command::Version << QVariant(30000.0)
                                          << QStringList{QStringLiteral("topic 30000")};
    QTest::newRow("version id rounds, not cuts") << Command::Version << QVariant(34999.6)
                                                 << QStringList{QStringLiteral("topic 35000")};
    QTest::newRow("help id 0") << Command::Help << QVariant(0) << nothing;
    QTest::newRow("help id negative") << Command::Help << QVariant(-5) << nothing;
    QTest::newRow("version id 0.0") << Command::Version << QVariant(0.0) << nothing;
    QTest::newRow("contact tag never set") << Command::Contact << QVariant() << nothing;
    QTest::newRow("hint") << Command::Hint << QVariant(QStringLiteral("10300"))
                          << QStringList{QStringLiteral("popup 10300 at 500,200")};
    // The hint button asks for whatever its tag holds; the help answers for an id it lacks.
    QTest::newRow("hint 0") << Command::Hint << QVariant(QStringLiteral("0"))
                            << QStringList{QStringLiteral("popup 0 at 500,200")};
    QTest::newRow("contents") << Command::Contents << QVariant() << QStringList{QStringLiteral("contents")};
    QTest::newRow("search") << Command::Search << QVariant() << QStringList{QStringLiteral("search")};
}

void TestContextHelp::tagsChooseWhatIsShown()
{
    QFETCH(Command, command);
    QFETCH(QVariant, tag);
    QFETCH(QStringList, shown);
    HelpDesk desk{HelpFile};
    desk.run(command, tag);

    QCOMPARE(desk.viewer.calls, shown);
    QVERIFY(desk.dialogs.messages.isEmpty());
}

void TestContextHelp::tagsWithoutANumberShowTheError_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<QString>("description");
    const QString mismatch = QStringLiteral("Type mismatch");

    QTest::newRow("help, word") << Command::Help << QVariant(QStringLiteral("Help")) << mismatch;
    QTest::newRow("version, empty text") << Command::Version << QVariant(QString()) << mismatch;
    QTest::newRow("contact, point") << Command::Contact << QVariant(QPoint(9, 0)) << mismatch;
    QTest::newRow("hint, number and word") << Command::Hint << QVariant(QStringLiteral("10100a")) << mismatch;
    QTest::newRow("hint, empty") << Command::Hint << QVariant(QString()) << mismatch;
    QTest::newRow("help, above 32 bits") << Command::Help << QVariant(3e9) << QStringLiteral("Overflow");
    QTest::newRow("hint, below 32 bits") << Command::Hint << QVariant(QStringLiteral("-2147483649"))
                                         << QStringLiteral("Overflow");
    QTest::newRow("version, not a number") << Command::Version
                                           << QVariant(std::numeric_limits<double>::quiet_NaN())
                                           << QStringLiteral("Overflow");
}

void TestContextHelp::tagsWithoutANumberShowTheError()
{
    QFETCH(Command, command);
    QFETCH(QVariant, tag);
    QFETCH(QString, description);
    HelpDesk desk{HelpFile};
    desk.run(command, tag);

    QCOMPARE(desk.viewer.calls, QStringList());
    verifyErrorShown(desk.dialogs, description);
}

void TestContextHelp::viewerErrorsAreShown_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QVariant>("tag");
    QTest::newRow("help") << Command::Help << QVariant(1000);
    QTest::newRow("contact") << Command::Contact << QVariant(900);
    QTest::newRow("version") << Command::Version << QVariant(39000.0);
    QTest::newRow("hint") << Command::Hint << QVariant(QStringLiteral("10200"));
    QTest::newRow("contents") << Command::Contents << QVariant();
    QTest::newRow("search") << Command::Search << QVariant();
}

void TestContextHelp::viewerErrorsAreShown()
{
    QFETCH(Command, command);
    QFETCH(QVariant, tag);
    HelpDesk desk{HelpFile};
    const QString description = QStringLiteral("The help file /opt/rostrel/RostrelHv20.qhc cannot be opened.");
    desk.viewer.nextError = description;
    desk.run(command, tag);

    QCOMPARE(desk.viewer.calls.size(), 1);
    verifyErrorShown(desk.dialogs, description);
}

void TestContextHelp::helpFileSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not set: the collection beside the program")
        << QVariant() << QStringLiteral("/opt/rostrel/RostrelHv20.qhc");
    QTest::newRow("set empty: no help") << QVariant(QString()) << QString();
    QTest::newRow("set to another file") << QVariant(QStringLiteral("/srv/help/Clinic.qhc"))
                                         << QStringLiteral("/srv/help/Clinic.qhc");
}

void TestContextHelp::helpFileSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    if (stored.isValid())
        settings.setValue(QStringLiteral("Help/HelpFile"), stored);

    QCOMPARE(HelpFileSetting::read(settings, QStringLiteral("/opt/rostrel")), expected);
}

QTEST_MAIN(TestContextHelp)
#include "tst_contexthelp.moc"
