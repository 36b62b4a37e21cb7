/*
 * Tests ScenarioNotesFile on its own, each case in a fresh QTemporaryDir. write returns an empty
 * string on success and a message on failure. read returns a Reading whose damage is empty unless
 * the companion could not be used, and pathFor gives the companion's path. The cases cover round
 * trips of varied text, a missing companion, damaged or oversized content, removal when the notes
 * are empty, and a folder standing where the companion should be.
 */
#include "DataFileWriter.h"
#include "scenario/ScenarioNotesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets QTest data columns and QFETCH carry ScenarioNotes values.
Q_DECLARE_METATYPE(ScenarioNotes)

// The title and notes kept beside a scenario file.
class TestScenarioNotesFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each case in a folder of its own.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void roundTrip_data();
    void roundTrip();
    void missingCompanionIsNoTitle();
    void damagedCompanionIsNoTitleAndSaysWhy_data();
    void damagedCompanionIsNoTitleAndSaysWhy();
    void emptyNotesRemoveAStaleCompanion();
    void whatIsNotAFileIsLeftAlone();

private:
    // Replacing the pointer in init deletes the previous QTemporaryDir, which removes its folder
    // and files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString scenario() const { return m_dir->filePath(QStringLiteral("plan.RSC")); }
    // The companion is the scenario path with .notes appended, which is the name roundTrip checks
    // pathFor against.
    QString companion() const { return m_dir->filePath(QStringLiteral("plan.RSC.notes")); }
};

void TestScenarioNotesFile::roundTrip_data()
{
    QTest::addColumn<ScenarioNotes>("notes");
    QTest::newRow("title and notes") << ScenarioNotes{QStringLiteral("North hall"), QStringLiteral("Two doors.")};
    QTest::newRow("title only") << ScenarioNotes{QStringLiteral("North hall"), QString()};
    QTest::newRow("notes only") << ScenarioNotes{QString(), QStringLiteral("Draft")};
    // Quotes, a backslash, a tab, CRLF and a character outside the Basic Multilingual Plane check
    // that writing escapes, and reading restores, every character.
    QTest::newRow("beyond ASCII, quotes, lines")
        << ScenarioNotes{QStringLiteral("Ærø Sporthalle – «Süd» 北口"),
                         QStringLiteral("Line one, \"quoted\" \\ slash\n\tindented line two\r\nemoji 🩺")};
}

void TestScenarioNotesFile::roundTrip()
{
    QFETCH(ScenarioNotes, notes);
    QCOMPARE(ScenarioNotesFile::write(scenario(), notes), QString());
    QCOMPARE(ScenarioNotesFile::pathFor(scenario()), companion());
    // Another program reading the file finds the text as UTF-8.
    if (!notes.title.isEmpty())
        QVERIFY(DataFileWriter::read(companion()).contains(notes.title.toUtf8()));
    const ScenarioNotesFile::Reading read = ScenarioNotesFile::read(scenario());
    QCOMPARE(read.damage, QString());
    // Title and notes are compared separately, so a failure shows which one differs.
    QCOMPARE(read.notes.title, notes.title);
    QCOMPARE(read.notes.notes, notes.notes);
}

void TestScenarioNotesFile::missingCompanionIsNoTitle()
{
    const ScenarioNotesFile::Reading read = ScenarioNotesFile::read(scenario());
    // A missing companion is just a scenario without a title, so no damage is reported.
    QVERIFY(read.notes.isEmpty());
    QCOMPARE(read.damage, QString());
}

void TestScenarioNotesFile::damagedCompanionIsNoTitleAndSaysWhy_data()
{
    QTest::addColumn<QByteArray>("content");
    // No row holds a JSON object with text for both title and notes. Each must give empty notes
    // and a damage message naming the companion.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << QByteArray(R"({"title": "North ha)");
    QTest::newRow("not an object") << QByteArray(R"(["North hall"])");
    QTest::newRow("title not a text") << QByteArray(R"({"title": 4, "notes": "x"})");
    QTest::newRow("notes not a text") << QByteArray(R"({"title": "North hall", "notes": {"a": 1}})");
    // Valid JSON, but far more than a title and notes: a file of something else.
    QTest::newRow("too large") << QByteArray(R"({"title": "North hall")")
                                      + QByteArray(ScenarioNotesFile::MaxSize, ' ') + QByteArray("}");
}

void TestScenarioNotesFile::damagedCompanionIsNoTitleAndSaysWhy()
{
    QFETCH(QByteArray, content);
    DataFileWriter::write(*m_dir, QStringLiteral("plan.RSC.notes"), content);
    const ScenarioNotesFile::Reading read = ScenarioNotesFile::read(scenario());
    QVERIFY(read.notes.isEmpty());
    // The message must contain the companion's path, so the user can find the file.
    QVERIFY2(read.damage.contains(companion()), qPrintable(read.damage));
}

void TestScenarioNotesFile::emptyNotesRemoveAStaleCompanion()
{
    QCOMPARE(ScenarioNotesFile::write(scenario(), {QStringLiteral("Old plan"), QString()}), QString());
    QVERIFY(QFileInfo::exists(companion()));
    // Writing empty notes deletes the companion rather than writing an empty one, so no old title
    // survives.
    QCOMPARE(ScenarioNotesFile::write(scenario(), {}), QString());
    QVERIFY(!QFileInfo::exists(companion()));
    // Nothing to remove is no failure, and writes nothing.
    QCOMPARE(ScenarioNotesFile::write(scenario(), {}), QString());
    // Hidden entries are listed too, so any leftover temporary file would show up.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestScenarioNotesFile::whatIsNotAFileIsLeftAlone()
{
    // With a folder in the companion's place, reading reports damage and writing notes fails with
    // a message. Writing empty notes reports no failure and leaves the folder alone.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("plan.RSC.notes")));
    QVERIFY(!ScenarioNotesFile::read(scenario()).damage.isEmpty());
    QVERIFY(!ScenarioNotesFile::write(scenario(), {QStringLiteral("North hall"), QString()}).isEmpty());
    QCOMPARE(ScenarioNotesFile::write(scenario(), {}), QString());
    QVERIFY(QFileInfo(companion()).isDir());
}

QTEST_GUILESS_MAIN(TestScenarioNotesFile)
#include "tst_scenarionotesfile.moc"
