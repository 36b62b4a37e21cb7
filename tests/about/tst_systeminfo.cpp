/*
 * Tests that InstalledSystemInfo starts the first of its preferred program names found as an
 * executable in its search folders, and shows a message when none can be started. Each data row
 * fills a temporary folder with scripts, some without execute permission. ScriptedDialogs receives
 * the start requests and message boxes and records them, and its programsStart flag decides
 * whether a start succeeds.
 */
#include "about/InstalledSystemInfo.h"
#include "ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A folder of programs as PATH would name it; only the files made executable count as programs.
class ProgramFolder
{
public:
    // Writes a tiny shell script with owner permissions only, adding execute when asked, so a file
    // without it must be passed over.
    void add(const QString &name, bool executable)
    {
        QFile program(m_dir.filePath(name));
        if (!program.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          : QFile::ReadOwner | QFile::WriteOwner);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTheFirstInstalledProgram_data();
    void startsTheFirstInstalledProgram();
};

void TestSystemInfo::startsTheFirstInstalledProgram_data()
{
    QTest::addColumn<QStringList>("installed"); // a trailing '-' marks a file that is not executable
    QTest::addColumn<bool>("programsStart");
    QTest::addColumn<QString>("started");        // empty: none
    QTest::addColumn<bool>("unavailable");

    QTest::newRow("first choice installed") << QStringList{QStringLiteral("info-a"), QStringLiteral("info-b")} << true
                                            << QStringLiteral("info-a") << false;
    QTest::newRow("only a later choice") << QStringList{QStringLiteral("info-b")} << true << QStringLiteral("info-b")
                                         << false;
    QTest::newRow("first choice not executable")
        << QStringList{QStringLiteral("info-a-"), QStringLiteral("info-b")} << true << QStringLiteral("info-b") << false;
    // No preferred name exists: nothing is started and the message appears.
    QTest::newRow("none installed") << QStringList{QStringLiteral("other")} << true << QString() << true;
    // The program is found and tried, but starting it fails: the attempt is still recorded and the
    // message follows.
    QTest::newRow("installed but not starting") << QStringList{QStringLiteral("info-a")} << false
                                                << QStringLiteral("info-a") << true;
}

void TestSystemInfo::startsTheFirstInstalledProgram()
{
    QFETCH(QStringList, installed);
    QFETCH(bool, programsStart);
    QFETCH(QString, started);
    QFETCH(bool, unavailable);

    ProgramFolder folder;
    for (const QString &program : installed) {
        const bool executable = !program.endsWith(QLatin1Char('-'));
        // The trailing '-' is dropped from the file name, so 'info-a-' creates an 'info-a' that is
        // not executable.
        folder.add(executable ? program : program.chopped(1), executable);
    }
    ScriptedDialogs dialogs;
    dialogs.programsStart = programsStart;
    // Preferred names in order, searched in the one temporary folder.
    InstalledSystemInfo systemInfo(dialogs, {QStringLiteral("info-a"), QStringLiteral("info-b")}, {folder.path()});

    systemInfo.launch();

    QCOMPARE(dialogs.startedPrograms,
             started.isEmpty() ? QStringList() : QStringList{folder.path() + QLatin1Char('/') + started});
    if (unavailable) {
        QCOMPARE(dialogs.messages.size(), 1);
        const Dialogs::Message &message = dialogs.messages.first();
        QCOMPARE(message.text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(message.title, QString()); // the application's
        QCOMPARE(message.buttons, Dialogs::Buttons::Ok);
    } else {
        QVERIFY(dialogs.messages.isEmpty());
    }
}

QTEST_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
