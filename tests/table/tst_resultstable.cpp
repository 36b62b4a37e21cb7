#include "DataFileWriter.h"
#include "files/LineReader.h"
#include "RecordingProgress.h"
#include "scenario/ScenarioKey.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

using DataFileWriter::Row;

namespace {

// The scenario whose key is these 18 bytes.
ScenarioKey scenario(QByteArrayView bytes)
{
    return ScenarioKey::fromBytes(bytes).value();
}

} // namespace

class TestResultsTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void recognisesDataRows_data();
    void recognisesDataRows();
    void formsKeysFromInputs_data();
    void formsKeysFromInputs();
    void firstRowWithAKeyWins();
    void firstRowWithAKeyWinsAmongMany();
    void neighbouringRowsKeepTheirOwnKeys_data();
    void neighbouringRowsKeepTheirOwnKeys();
    void cataloguesKeepFirstAppearanceAndExactText();
    void getInputValuesOutsideOneToEighteenReturnsNone();
    void offersOnlyInputsEachFieldTakes();
    void lineEndsGiveTheSameFields();
    void lookupReadsTheWholeRow();
    void unknownKeyFindsNothing();
    void progressAdvancesForEveryLine();
    void missingFileIsAnError_data();
    void missingFileIsAnError();
    void fileWithoutScenarioRowsIsRefused_data();
    void fileWithoutScenarioRowsIsRefused();
    void unreadableFileIsRefused();
    void byteOrderMarkIsNoPartOfTheFirstRow();
    void reservationForAHugeFileIsBounded();
    void replacedFileIsReportedNotMisread();
    void hostileLinesNeitherCrashNorIndex();
    void rowsOfAFileCutShortAreRefused();
    void lookupsReadTheFileMappedAtLoading();

private:
    QString write(const QByteArray &content) const;
    // The table of a file that must load; the test run stops when it does not.
    const ResultsTable &load(const QByteArray &content, ProgressIndicator *progress = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<ResultsTable> m_table;
};

void TestResultsTable::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_table.reset();
}

QString TestResultsTable::write(const QByteArray &content) const
{
    return DataFileWriter::write(*m_dir, QStringLiteral("Rostrel.csv"), content);
}

const ResultsTable &TestResultsTable::load(const QByteArray &content, ProgressIndicator *progress)
{
    const TableLoadResult loaded = ResultsTable::load(write(content), progress);
    if (!loaded)
        qFatal("the data file does not load: %s", qPrintable(loaded.error().description));
    m_table = loaded.table();
    return *m_table;
}

void TestResultsTable::recognisesDataRows_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("isDataRow");

    const QByteArray row = Row().line();
    QTest::newRow("137 fields") << row << true;
    QTest::newRow("136 fields") << row.left(row.lastIndexOf(',')) << false;
    QTest::newRow("138 fields") << row + "," << false;
    QTest::newRow("138 fields, last empty") << row + ",," << false;
    QTest::newRow("heading line") << QByteArray(Row().input(0, "Triage").line()) << false;
    QTest::newRow("empty field 0") << QByteArray(Row().input(0, "").line()) << false;
    QTest::newRow("blank line") << QByteArray() << false;
    QTest::newRow("empty result fields count") << QByteArray(Row().result(136, "").result(40, "").line()) << true;
}

void TestResultsTable::recognisesDataRows()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, isDataRow);
    // After a row with other inputs, so that the file loads either way.
    const ResultsTable &table = load(DataFileWriter::crlf({Row().input(9, "4").line(), line}));
    QCOMPARE(table.keyIndex().size(), isDataRow ? 2 : 1);
    QCOMPARE(table.getInputValues(10)->size(), isDataRow ? 2 : 1);
}

void TestResultsTable::formsKeysFromInputs_data()
{
    QTest::addColumn<QByteArrayList>("inputs");
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("worked example")
        << QByteArrayList{"Y", "Y", "N", "Y", "Y", "Y", "Y", "Y", "Y", "3", "10", "5", "50", "1", "10", "5", "20", "15"}
        << QByteArray("YYNYYYYYY#*%R!*%4/");
    QTest::newRow("zero is a blank, 223 is byte 255")
        << QByteArrayList{"Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "0", "223", "5.0", " 5", "2.5", "3.5", "1e1", "x", "0"}
        << QByteArray("YYYYYYYYY \xff%%\"$*  ");
}

void TestResultsTable::formsKeysFromInputs()
{
    QFETCH(QByteArrayList, inputs);
    QFETCH(QByteArray, key);
    Row row;
    row.inputs = inputs;
    const ResultsTable &table = load(DataFileWriter::crlf({row.line()}));
    QVERIFY(table.getResultsForIndexedKey(key));
}

void TestResultsTable::firstRowWithAKeyWins()
{
    const ResultsTable &table = load(DataFileWriter::crlf({Row().result(18, "first").line(),
                                                       Row().input(9, "3.0").result(18, "second").line()}));
    QCOMPARE(table.getResultsFor(scenario("YYYYYYYYY#*%R\"%\"4*"))->peopleTreated.text, QStringLiteral("first"));
    QCOMPARE(*table.getInputValues(10), (QStringList{QStringLiteral("3"), QStringLiteral("3.0")}));
}

void TestResultsTable::firstRowWithAKeyWinsAmongMany()
{
    // Enough rows that sorting the index partitions them instead of inserting one at a time,
    // each key repeated later in the file in the opposite order.
    QByteArrayList lines;
    for (const QByteArray &pass : {QByteArray("first"), QByteArray("later")}) {
        for (int physicians = 1; physicians <= 12; ++physicians) {
            for (int nurses = 10; nurses <= 14; ++nurses)
                lines << DataFileWriter::staffed(physicians, nurses, 5, pass).line();
        }
    }
    std::reverse(lines.begin() + lines.size() / 2, lines.end());
    const ResultsTable &table = load(DataFileWriter::crlf(lines));

    ScenarioInputs inputs = ScenarioKey::fromBytes("YYYYYYYYY#*%R\"%\"4*")->inputs();
    for (inputs.physicians = 1; inputs.physicians <= 12; ++inputs.physicians) {
        for (inputs.nurses = 10; inputs.nurses <= 14; ++inputs.nurses) {
            const std::optional<ScenarioRecord> record = table.getResultsFor(inputs);
            QVERIFY(record);
            QCOMPARE(record->peopleTreated.text, QStringLiteral("first"));
        }
    }
}

void TestResultsTable::neighbouringRowsKeepTheirOwnKeys_data()
{
    // Each row's 18 inputs, and which lines lose their last field and so are no rows.
    QTest::addColumn<QList<QByteArrayList>>("rows");
    QTest::addColumn<QList<int>>("cutShort");

    const auto with = [](std::initializer_list<std::pair<int, QByteArray>> changes) {
        QByteArrayList inputs = Row().inputs;
        for (const auto &[field, value] : changes)
            inputs[field] = value;
        return inputs;
    };
    QTest::newRow("a number grows into the next field")
        << QList<QByteArrayList>{with({{9, "3"}, {10, "10"}}), with({{9, "31"}, {10, "0"}})} << QList<int>{};
    QTest::newRow("the last input shrinks")
        << QList<QByteArrayList>{with({{17, "100"}}), with({{17, "10"}}), with({{17, "1"}})} << QList<int>{};
    QTest::newRow("a longer station text shifts the key")
        << QList<QByteArrayList>{with({}), with({{1, "YN"}}), with({{9, "4"}}), with({{1, "YN"}, {9, "4"}})}
        << QList<int>{};
    QTest::newRow("a number that is no byte drops out of the key")
        << QList<QByteArrayList>{with({{12, "300"}}), with({}), with({{12, "300"}, {17, "9"}})} << QList<int>{};
    QTest::newRow("empty station texts")
        << QList<QByteArrayList>{with({{1, ""}}), with({}), with({{1, ""}, {2, ""}})} << QList<int>{};
    // The line that is no row has the next row's inputs: the next row must still be compared
    // with the row before, not with it.
    QTest::newRow("a line that is no row in between")
        << QList<QByteArrayList>{with({}), with({{17, "11"}}), with({{17, "11"}})} << QList<int>{1};
}

void TestResultsTable::neighbouringRowsKeepTheirOwnKeys()
{
    QFETCH(QList<QByteArrayList>, rows);
    QFETCH(QList<int>, cutShort);
    QByteArrayList lines;
    for (int i = 0; i < rows.size(); ++i) {
        Row row;
        row.inputs = rows[i];
        const QByteArray line = row.result(18, "row" + QByteArray::number(i)).line();
        lines << (cutShort.contains(i) ? line.left(line.lastIndexOf(',')) : line);
    }
    const ResultsTable &table = load(DataFileWriter::crlf(lines));
    QCOMPARE(table.keyIndex().size(), rows.size() - cutShort.size());
    for (int i = 0; i < rows.size(); ++i) {
        if (cutShort.contains(i))
            continue;
        ScenarioKey::FieldTexts inputs;
        for (int field = 0; field < ScenarioKey::Length; ++field)
            inputs[field] = rows[i][field];
        const std::optional<ScenarioRecord> record = table.getResultsForIndexedKey(ScenarioKey::fromFieldTexts(inputs));
        QVERIFY2(record, qPrintable(QStringLiteral("row %1").arg(i)));
        QCOMPARE(record->peopleTreated.text, QStringLiteral("row%1").arg(i));
    }
}

void TestResultsTable::cataloguesKeepFirstAppearanceAndExactText()
{
    // 300 gives code 332, which is no byte: the row cannot be found, yet its text is offered.
    const ResultsTable &table = load(DataFileWriter::crlf({Row().input(9, "5").input(1, "N").line(),
                                                       Row().input(9, "3").line(),
                                                       Row().input(9, " 5").line(),
                                                       Row().input(9, "5").input(12, "300").line()}));
    QCOMPARE(*table.getInputValues(10), (QStringList{QStringLiteral("5"), QStringLiteral("3"), QStringLiteral(" 5")}));
    QCOMPARE(*table.getInputValues(2), (QStringList{QStringLiteral("N"), QStringLiteral("Y")}));
    QCOMPARE(*table.getInputValues(13), (QStringList{QStringLiteral("50"), QStringLiteral("300")}));
    QCOMPARE(*table.getInputValues(1), QStringList{QStringLiteral("Y")});
    // " 5" forms the same key character as "5", and the first row with it wins; the 300
    // row's key is a byte short.
    QVERIFY(table.getResultsFor(scenario("YYYYYYYYY%*%R\"%\"4*")));
    QVERIFY(!table.getResultsFor(scenario("YYYYYYYYY%*%\xff\"%\"4*")));
}

void TestResultsTable::offersOnlyInputsEachFieldTakes()
{
    const ResultsTable &table = load(DataFileWriter::crlf({Row().line(), Row().input(9, "4").input(2, "N").line()}));
    ScenarioInputs inputs = ScenarioKey::fromBytes("YYYYYYYYY#*%R\"%\"4*")->inputs();
    QVERIFY(table.offers(inputs));
    // Each value on its own is offered by some row; no row needs to hold the combination.
    inputs.physicians = 4;
    inputs.stationRuns[2] = false;
    QVERIFY(table.offers(inputs));
    inputs.nurses = 11;
    QVERIFY(!table.offers(inputs));
    inputs.nurses = 10;
    inputs.stationRuns[0] = false;
    QVERIFY(!table.offers(inputs));
}

void TestResultsTable::getInputValuesOutsideOneToEighteenReturnsNone()
{
    const ResultsTable &table = load(DataFileWriter::crlf({Row().line()}));
    QVERIFY(!table.getInputValues(0));
    QVERIFY(!table.getInputValues(19));
    QVERIFY(!table.getInputValues(-1));
    QVERIFY(table.getInputValues(18));
}

void TestResultsTable::lineEndsGiveTheSameFields()
{
    const QByteArray a = Row().result(136, "last").line();
    const QByteArray b = Row().input(9, "4").result(136, "end").line();
    for (const QByteArray &content : {a + "\r\n" + b + "\r\n", a + "\r" + b + "\r", a + "\n" + b + "\n", a + "\r\n" + b}) {
        init();
        const ResultsTable &table = load(content);
        QCOMPARE(table.getResultsFor(scenario("YYYYYYYYY#*%R\"%\"4*"))->stations[8].minutes.text,
                 QStringLiteral("last"));
        QCOMPARE(table.getResultsFor(scenario("YYYYYYYYY$*%R\"%\"4*"))->stations[8].minutes.text,
                 QStringLiteral("end"));
    }
}

void TestResultsTable::lookupReadsTheWholeRow()
{
    const QByteArray row = Row().result(20, "na").result(128, "4.5").line();
    const ResultsTable &table = load(DataFileWriter::crlf({row}));
    QCOMPARE(table.getResultsFor(scenario("YYYYYYYYY#*%R\"%\"4*")), ScenarioRecord::fromFields(row.split(',')));
}

void TestResultsTable::unknownKeyFindsNothing()
{
    const ResultsTable &table = load(DataFileWriter::crlf({Row().line()}));
    QCOMPARE(table.getResultsFor(scenario("NNNNNNNNN#*%R\"%\"4*")), std::nullopt);
    QCOMPARE(table.getResultsForIndexedKey(QByteArray()), std::nullopt);
    QCOMPARE(table.getResultsForIndexedKey("YYYYYYYYY#*%R\"%\"4"), std::nullopt);
}

void TestResultsTable::progressAdvancesForEveryLine()
{
    RecordingProgress progress;
    const QByteArray row = Row().line();
    const QByteArray content = "heading\r\n" + row + "\r\n\r\n" + row; // 4 lines, last one unterminated
    load(content, &progress);
    const double length = content.size();
    QVERIFY(progress.visible);
    const QList<float> expected{float(1 / length * 100), float(10 / length * 100),
                                float((10 + row.size() + 2) / length * 100), float((10 + row.size() + 4) / length * 100)};
    QCOMPARE(progress.values, expected);
}

void TestResultsTable::missingFileIsAnError_data()
{
    QTest::addColumn<bool>("folderByThatName");
    QTest::newRow("no such file") << false;
    QTest::newRow("a folder by that name") << true;
}

void TestResultsTable::missingFileIsAnError()
{
    QFETCH(bool, folderByThatName);
    const QString path = m_dir->filePath(QStringLiteral("Rostrel.csv"));
    if (folderByThatName)
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Rostrel.csv")));
    RecordingProgress progress;
    const TableLoadResult loaded = ResultsTable::load(path, &progress);
    QVERIFY(!loaded);
    QCOMPARE(loaded.error().number, ResultsTable::MissingFileError);
    QCOMPARE(loaded.error().source, QStringLiteral("Rostrel"));
    QCOMPARE(loaded.error().description, QStringLiteral("Rostrel data file was not found: %1").arg(path));
    // The bar appears even when there is nothing to read, as the user has always seen it.
    QVERIFY(progress.visible);
}

void TestResultsTable::fileWithoutScenarioRowsIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("all NUL") << QByteArray(4096, '\0');
    QTest::newRow("heading only") << QByteArray("Triage,Orientation\r\n");
    const QByteArray row = Row().line();
    QTest::newRow("rows one field short") << DataFileWriter::crlf({row.left(row.lastIndexOf(','))});
}

void TestResultsTable::fileWithoutScenarioRowsIsRefused()
{
    QFETCH(QByteArray, content);
    const QString path = write(content);
    const TableLoadResult loaded = ResultsTable::load(path);
    QVERIFY(!loaded);
    QCOMPARE(loaded.error().number, ResultsTable::UnusableFileError);
    QCOMPARE(loaded.error().source, QStringLiteral("Rostrel"));
    QCOMPARE(loaded.error().description, QStringLiteral("The data file %1 holds no scenario rows.").arg(path));
}

void TestResultsTable::unreadableFileIsRefused()
{
    const QString path = write(DataFileWriter::crlf({Row().line()}));
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root?)");
    // A data file that is there but cannot be opened is not reported as missing.
    const TableLoadResult loaded = ResultsTable::load(path);
    QVERIFY(!loaded);
    QCOMPARE(loaded.error().number, ResultsTable::UnusableFileError);
    QCOMPARE(loaded.error().description, QStringLiteral("The data file %1 could not be read.").arg(path));
}

void TestResultsTable::byteOrderMarkIsNoPartOfTheFirstRow()
{
    const ResultsTable &table = load("\xEF\xBB\xBF" + DataFileWriter::crlf({Row().line(), Row().input(9, "4").line()}));
    QVERIFY(table.getResultsFor(scenario("YYYYYYYYY#*%R\"%\"4*")));
    QCOMPARE(*table.getInputValues(1), QStringList{QStringLiteral("Y")});
    QCOMPARE(table.getInputValues(10)->first(), QStringLiteral("3"));
}

void TestResultsTable::reservationForAHugeFileIsBounded()
{
    // A sparse file of a terabyte with one row at its start would ask for billions of rows.
    KeyIndex index;
    index.reserve(qsizetype(1) << 40);
    QVERIFY(index.memoryBytes() <= std::size_t(KeyIndex::MaxReservedRows) * 24);
    index.add("YYYYYYYYY#*%R\"%\"4*", 1);
    index.seal();
    QCOMPARE(index.find("YYYYYYYYY#*%R\"%\"4*"), std::optional<qint64>(1));
}

void TestResultsTable::replacedFileIsReportedNotMisread()
{
    const ResultsTable &table = load(DataFileWriter::crlf({Row().line(), Row().input(9, "4").line()}));
    const QString path = table.filename();

    // Same length, other scenario at the stored position: must not be shown as ours.
    DataFileWriter::write(*m_dir, QStringLiteral("Rostrel.csv"),
                          DataFileWriter::crlf({Row().input(9, "5").line(), Row().input(9, "6").line()}));
    QVERIFY_THROWS_EXCEPTION(DataFileError, table.getResultsFor(scenario("YYYYYYYYY#*%R\"%\"4*")));

    QVERIFY(QFile::remove(path));
    QVERIFY_THROWS_EXCEPTION(DataFileError, table.getResultsFor(scenario("YYYYYYYYY$*%R\"%\"4*")));

    DataFileWriter::write(*m_dir, QStringLiteral("Rostrel.csv"), "short\r\n");
    QVERIFY_THROWS_EXCEPTION(DataFileError, table.getResultsFor(scenario("YYYYYYYYY$*%R\"%\"4*")));
}

void TestResultsTable::rowsOfAFileCutShortAreRefused()
{
    // Enough rows for the last to lie pages beyond the first.
    QByteArrayList lines;
    for (int physicians = 1; physicians <= 40; ++physicians)
        lines << Row().input(9, QByteArray::number(physicians)).line();
    const ResultsTable &table = load(DataFileWriter::crlf(lines));
    ScenarioKey::FieldTexts inputs;
    const Row lastRow = Row().input(9, "40");
    for (int field = 0; field < ScenarioKey::Length; ++field)
        inputs[field] = lastRow.inputs[field];
    const ScenarioKey last = scenario(ScenarioKey::fromFieldTexts(inputs));
    QVERIFY(table.rowTextFor(last.bytes()));

    // Cut short in place, as copying another file over it or `truncate` does during a search:
    // the row's page of the map is gone, and reading it would end the program.
    QVERIFY(QFile::resize(table.filename(), 100));
    QVERIFY_THROWS_EXCEPTION(DataFileError, table.rowTextFor(last.bytes()));
    QVERIFY_THROWS_EXCEPTION(DataFileError, table.getResultsFor(last));
    // Nor is the first row read, though it begins within what is left.
    QVERIFY_THROWS_EXCEPTION(DataFileError, table.getResultsFor(scenario("YYYYYYYYY$*%R\"%\"4*")));
}

void TestResultsTable::lookupsReadTheFileMappedAtLoading()
{
    const ResultsTable &table = load(DataFileWriter::crlf({Row().line()}));
    // Nothing is opened again by its name: moved to another, the file loaded still answers.
    QVERIFY(QFile::rename(table.filename(), m_dir->filePath(QStringLiteral("moved.csv"))));
    const std::optional<ScenarioRecord> record = table.getResultsFor(scenario("YYYYYYYYY#*%R\"%\"4*"));
    QVERIFY(record);
    QCOMPARE(record->stations[8].minutes.text, QStringLiteral("r136"));
}

void TestResultsTable::hostileLinesNeitherCrashNorIndex()
{
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk += char(i * 7919 % 256);
    const QByteArray hugeRow = Row().result(100, QByteArray(LineReader::MaxLineLength, 'z')).line();
    const QByteArray withNul = Row().result(50, QByteArray("a\0b", 3)).input(9, "7").line();
    const ResultsTable &table = load(junk + "\r\n" + hugeRow + "\r\n" + withNul + "\r\n" + Row().line());
    const std::optional<ScenarioRecord> withNulRecord = table.getResultsFor(scenario("YYYYYYYYY'*%R\"%\"4*"));
    QVERIFY(withNulRecord);
    QCOMPARE(withNulRecord->stations[3].staff[0].utilisationPercent.text, QString::fromLatin1("a\0b", 3));
    QVERIFY(table.getResultsFor(scenario("YYYYYYYYY#*%R\"%\"4*")));
    QCOMPARE(table.keyIndex().size(), 2);
}

QTEST_GUILESS_MAIN(TestResultsTable)
#include "tst_resultstable.moc"
