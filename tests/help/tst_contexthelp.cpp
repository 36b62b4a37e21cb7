#include "FakeHelpViewer.h"
#include "help/ContextHelp.h"
#include "help/HelpFileSetting.h"
#include "ScriptedDialogs.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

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

    void run(Command command, HelpContext context)
    {
        switch (command) {
        case Command::Help: help.helpButton(context); break;
        case Command::Contact: help.contactButton(); break;
        case Command::Version: help.versionButton(context); break;
        case Command::Hint: help.hintButton(context); break;
        case Command::Contents: help.contents(); break;
        case Command::Search: help.search(); break;
        }
    }
};

QString topic(int id)
{
    return QStringLiteral("topic %1").arg(id);
}

QString hintPopup(int id)
{
    return QStringLiteral("popup %1 at 500,200").arg(id);
}

} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(HelpContext)

class TestContextHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutHelpFileTheHelpCommandsRefuse_data();
    void withoutHelpFileTheHelpCommandsRefuse();
    void contactAndVersionNeedNoHelpFile_data();
    void contactAndVersionNeedNoHelpFile();
    void contextChoosesWhatIsShown_data();
    void contextChoosesWhatIsShown();
    void viewerErrorsAreShown_data();
    void viewerErrorsAreShown();
    void helpFileSetting_data();
    void helpFileSetting();
};

void TestContextHelp::withoutHelpFileTheHelpCommandsRefuse_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("help") << Command::Help;
    QTest::newRow("hint") << Command::Hint;
    QTest::newRow("contents") << Command::Contents;
    QTest::newRow("search") << Command::Search;
}

void TestContextHelp::withoutHelpFileTheHelpCommandsRefuse()
{
    QFETCH(Command, command);
    HelpDesk desk{QString()};
    desk.run(command, HelpContext::EnterPersonnel);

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
    QTest::addColumn<QString>("shown");
    QTest::newRow("contact") << Command::Contact << topic(HelpContexts::ContactTopic);
    QTest::newRow("version") << Command::Version << topic(HelpContexts::topicsOf(HelpContext::Others).version);
}

void TestContextHelp::contactAndVersionNeedNoHelpFile()
{
    QFETCH(Command, command);
    QFETCH(QString, shown);
    HelpDesk desk{QString()};
    desk.run(command, HelpContext::Others);

    QCOMPARE(desk.viewer.calls, QStringList{shown});
    QVERIFY(desk.dialogs.messages.isEmpty());
}

void TestContextHelp::contextChoosesWhatIsShown_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<HelpContext>("context");
    QTest::addColumn<QStringList>("shown");
    using namespace HelpContexts;
    const HelpContext page = HelpContext::EnterFamilies;
    const HelpContext tab = HelpContext::ImpactPlusOne;

    QTest::newRow("help of a page") << Command::Help << page << QStringList{topic(topicsOf(page).help)};
    QTest::newRow("help of a result tab") << Command::Help << tab << QStringList{topic(topicsOf(tab).help)};
    QTest::newRow("version of a page") << Command::Version << page << QStringList{topic(topicsOf(page).version)};
    QTest::newRow("version of a result tab") << Command::Version << tab
                                             << QStringList{topic(topicsOf(tab).version)};
    QTest::newRow("contact, the same everywhere") << Command::Contact << tab << QStringList{topic(ContactTopic)};
    QTest::newRow("hint of a page") << Command::Hint << page << QStringList{hintPopup(*topicsOf(page).hint)};
    QTest::newRow("hint of a result tab") << Command::Hint << tab << QStringList{hintPopup(*topicsOf(tab).hint)};
    QTest::newRow("hint where there is none") << Command::Hint << HelpContext::EnterActivities << QStringList();
    QTest::newRow("contents") << Command::Contents << tab << QStringList{QStringLiteral("contents")};
    QTest::newRow("search") << Command::Search << tab << QStringList{QStringLiteral("search")};
}

void TestContextHelp::contextChoosesWhatIsShown()
{
    QFETCH(Command, command);
    QFETCH(HelpContext, context);
    QFETCH(QStringList, shown);
    HelpDesk desk{HelpFile};
    desk.run(command, context);

    QCOMPARE(desk.viewer.calls, shown);
    QVERIFY(desk.dialogs.messages.isEmpty());
}

void TestContextHelp::viewerErrorsAreShown_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("help") << Command::Help;
    QTest::newRow("contact") << Command::Contact;
    QTest::newRow("version") << Command::Version;
    QTest::newRow("hint") << Command::Hint;
    QTest::newRow("contents") << Command::Contents;
    QTest::newRow("search") << Command::Search;
}

void TestContextHelp::viewerErrorsAreShown()
{
    QFETCH(Command, command);
    HelpDesk desk{HelpFile};
    const QString description = QStringLiteral("The help file /opt/rostrel/RostrelHv20.qhc cannot be opened.");
    desk.viewer.nextError = description;
    desk.run(command, HelpContext::StaffUtilization);

    QCOMPARE(desk.viewer.calls.size(), 1);
    QCOMPARE(desk.dialogs.messages.size(), 1);
    const Dialogs::Message &message = desk.dialogs.messages.first();
    QCOMPARE(message.text, description);
    QCOMPARE(message.title, QString()); // the application's
    QCOMPARE(message.icon, Dialogs::Icon::None);
    QCOMPARE(message.buttons, Dialogs::Buttons::Ok);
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
