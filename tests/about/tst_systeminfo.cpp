#include "about/IniRegistryReader.h"
#include "about/SystemInfo.h"
#include "FakeRegistry.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString MsInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString PathLookup = MsInfoKey + QStringLiteral("|PATH");
const QString LocationLookup = LocationKey + QStringLiteral("|MSINFO");

// A folder as the shared-tools location names it, with or without the tool in it.
QString toolsFolder(const QTemporaryDir &dir, bool withTool)
{
    const QString folder = dir.filePath(withTool ? QStringLiteral("with-tool") : QStringLiteral("without-tool"));
    QDir().mkpath(folder);
    if (withTool) {
        QFile tool(folder + QStringLiteral("/MSINFO32.EXE"));
        if (!tool.open(QIODevice::WriteOnly))
            qFatal("cannot write the tool");
    }
    return folder;
}

void verifyUnavailableShown(const ScriptedDialogs &dialogs)
{
    QCOMPARE(dialogs.messages.size(), 1);
    const Dialogs::Message &message = dialogs.messages.first();
    QCOMPARE(message.text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(message.title, QString()); // the application's: Rostrel Vodozerezor
    QCOMPARE(message.icon, Dialogs::Icon::None);
    QCOMPARE(message.buttons, Dialogs::Buttons::Ok);
}

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTheToolTheRegistryNames_data();
    void startsTheToolTheRegistryNames();
    void expandableTextPathIsUnavailable();
};

void TestSystemInfo::startsTheToolTheRegistryNames_data()
{
    QTest::addColumn<QVariant>("path");       // the PATH value; invalid: none
    QTest::addColumn<QString>("location");    // "with tool", "without tool" or "" for none
    QTest::addColumn<bool>("programsStart");
    QTest::addColumn<QStringList>("started"); // "<tools>" stands for the tools folder
    QTest::addColumn<QStringList>("lookups");
    QTest::addColumn<bool>("unavailable");
    const QStringList both{PathLookup, LocationLookup};

    QTest::newRow("path value") << QVariant(QStringLiteral("/usr/bin/sysinfo-tool")) << QStringLiteral("with tool")
                                << true << QStringList{QStringLiteral("/usr/bin/sysinfo-tool")}
                                << QStringList{PathLookup} << false;
    QTest::newRow("path value naming a missing file")
        << QVariant(QStringLiteral("/nonexistent/sysinfo-tool")) << QStringLiteral("with tool") << false
        << QStringList{QStringLiteral("/nonexistent/sysinfo-tool")} << QStringList{PathLookup} << true;
    QTest::newRow("tool in the shared-tools folder") << QVariant() << QStringLiteral("with tool") << true
                                                     << QStringList{QStringLiteral("<tools>/MSINFO32.EXE")} << both
                                                     << false;
    QTest::newRow("tool found but not starting") << QVariant() << QStringLiteral("with tool") << false
                                                 << QStringList{QStringLiteral("<tools>/MSINFO32.EXE")} << both
                                                 << true;
    QTest::newRow("shared-tools folder without the tool")
        << QVariant() << QStringLiteral("without tool") << true << QStringList() << both << true;
    QTest::newRow("neither value") << QVariant() << QString() << true << QStringList() << both << true;
}

void TestSystemInfo::startsTheToolTheRegistryNames()
{
    QFETCH(QVariant, path);
    QFETCH(QString, location);
    QFETCH(bool, programsStart);
    QFETCH(QStringList, started);
    QFETCH(QStringList, lookups);
    QFETCH(bool, unavailable);

    QTemporaryDir dir;
    FakeRegistry registry;
    if (path.isValid())
        registry.set(MsInfoKey, QStringLiteral("PATH"), path.toString());
    QString folder;
    if (!location.isEmpty()) {
        folder = toolsFolder(dir, location == QLatin1String("with tool"));
        registry.set(LocationKey, QStringLiteral("MSINFO"), folder);
    }
    ScriptedDialogs dialogs;
    dialogs.programsStart = programsStart;

    SystemInfo::start(dialogs, registry);

    started.replaceInStrings(QStringLiteral("<tools>"), folder);
    QCOMPARE(dialogs.startedPrograms, started);
    QCOMPARE(registry.lookups, lookups);
    if (unavailable)
        verifyUnavailableShown(dialogs);
    else
        QVERIFY(dialogs.messages.isEmpty());
}

// An expandable PATH counts as found but gives no path, so the tool in the shared-tools folder
// is not looked for, and starting nothing fails.
void TestSystemInfo::expandableTextPathIsUnavailable()
{
    QTemporaryDir dir;
    const QString folder = toolsFolder(dir, true);
    QFile ini(dir.filePath(QStringLiteral("registry.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
              "PATH=REG_EXPAND_SZ:%ProgramFiles%\\\\Common Files\\\\msinfo32.exe\n"
              "[SOFTWARE\\Microsoft\\Shared Tools Location]\n"
              "MSINFO=REG_SZ:" + folder.toUtf8() + "\n");
    ini.close();
    const IniRegistryReader registry(ini.fileName());
    ScriptedDialogs dialogs;
    dialogs.programsStart = false; // as a program without a path does

    SystemInfo::start(dialogs, registry);

    QCOMPARE(dialogs.startedPrograms, QStringList{QString()});
    verifyUnavailableShown(dialogs);
}

QTEST_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
