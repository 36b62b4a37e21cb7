/*
 * Checks ResultsCsv, which writes a ReportContent as CSV blocks: first a Scenario block of input
 * names and values, then one block per result table, then an optional sensitivity table. Each
 * block is a title line, a header line and rows; blocks are separated by an empty line, and lines
 * end in CRLF. CsvReading::blocks parses the bytes back the way a spreadsheet would, so most
 * checks compare the parsed blocks against CsvReading::blocksOf the expected tables.
 * ResultsCsv::write puts the same bytes into a file and returns an empty string on success, or a
 * message naming the path.
 */
#include "CsvReading.h"
#include "DataFileWriter.h"
#include "reportcontent/ReportContent.h"
#include "reportcontent/ResultsCsv.h"
#include "SampleRecords.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using CsvReading::Block;
using DataFileWriter::Row;
using SampleRecords::recordOf;
using SampleRecords::someInputs;

namespace {

// Drops the leading Scenario block so that what remains lines up with the result tables. Output
// that cannot be parsed gives an empty list, which fails any comparison against real tables.
QList<Block> tableBlocks(const ReportContent &content)
{
    const std::optional<QList<Block>> blocks = CsvReading::blocks(ResultsCsv::of(content));
    if (!blocks || blocks->isEmpty())
        return {};
    return blocks->mid(1);
}

// The value of a named row of the Scenario block, or "<missing>".
QString scenarioValue(const QByteArray &csv, const QString &name)
{
    const std::optional<QList<Block>> blocks = CsvReading::blocks(csv);
    if (!blocks || blocks->isEmpty())
        return QStringLiteral("<unreadable>");
    // Only two-field rows count, so a header or other row whose first field happens to match is
    // skipped.
    for (const QStringList &row : blocks->first().rows) {
        if (row.size() == 2 && row[0] == name)
            return row[1];
    }
    return QStringLiteral("<missing>");
}

// A table of one row, titled and filled with text, to see how a field is written.
ReportContent contentWithText(const QString &text)
{
    // No record is given, so every table starts empty before the first one is overwritten.
    ReportContent content = ReportContent::of(QString(), someInputs(), std::nullopt);
    content.tables[0].title = text;
    // One row made of a cell holding the text and a cell holding 1, so the row line reads field,1.
    content.tables[0].rows = {{{text}, {QStringLiteral("1")}}};
    return content;
}

} // namespace

// The result tables of a scenario as a CSV document, read back the way a spreadsheet would.
class TestResultsCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBackAsTheTablesOfTheRecord();
    void scenarioBlockHoldsTheInputsAndFigures();
    void withoutRecordTheTablesAreHeadersOnly();
    void sensitivityComesLastLeavingTheRestAsItWas();
    void fieldsAreQuotedOnlyWhenTheyMustBe_data();
    void fieldsAreQuotedOnlyWhenTheyMustBe();
    void writeReplacesTheFileOrKeepsIt();
    void writeRefusesTheScenarioFile();
};

void TestResultsCsv::readsBackAsTheTablesOfTheRecord()
{
    // Totals past a thousand, a figure that does not apply and a text the data file gives.
    const ScenarioRecord record =
        recordOf(Row().result(20, "1500").result(21, "2250.5").result(29, "na").result(60, "r60 busy"));
    const ReportContent content = ReportContent::of(QStringLiteral("/plans/a.RSC"), someInputs(), record);
    const QList<Block> tables = tableBlocks(content);
    // Everything parsed after the Scenario block must equal the tables built directly from the
    // record.
    QCOMPARE(tables, CsvReading::blocksOf(ResultTables::of(record)));

    const QStringList total = tables.first().rows.last();
    QCOMPARE(total.first(), QStringLiteral("Total"));
    QVERIFY2(total.contains(QStringLiteral("3750.5")), qPrintable(total.join(QLatin1Char('|'))));
    // Columns 1 and 2 of the first row hold the figure as given and "na" shown as NA.
    QCOMPARE(tables.first().rows.first().mid(1, 2), (QStringList{"1500", "NA"}));
}

void TestResultsCsv::scenarioBlockHoldsTheInputsAndFigures()
{
    // A comma and non-ASCII letters in the path must survive quoting and encoding.
    ReportContent content = ReportContent::of(QStringLiteral("/plans/Räume, 2.RSC"), someInputs(),
                                              recordOf(Row().result(18, "4321").result(19, "17")));
    content.assumptionSet = QStringLiteral("County fair");
    const QByteArray csv = ResultsCsv::of(content);
    const std::optional<QList<Block>> blocks = CsvReading::blocks(csv);
    QVERIFY(blocks);
    QCOMPARE(blocks->first().title, QStringLiteral("Scenario"));
    QCOMPARE(blocks->first().header, (QStringList{"Input", "Value"}));
    // 48 follows the totals rule: someInputs has 16 staff per shift (12 + 4 + 0), multiplied by
    // its shifts.
    const QList<QPair<QString, QString>> expected{
        {"Scenario file", "/plans/Räume, 2.RSC"},
        {"Assumption set", "County fair"},
        {"Number of physicians per shift", "12"},
        {"Orientation room size", "150"},
        {"Total staff in 24 hrs", "48"},
        {"Percentage of families that need to be treated elsewhere", "15%"},
        {"Referral personnel", "Yes"},
        {"Medical screener", "No"},
        {"Maximum number of people that can be treated in a 24-hour period", "4321"},
        {"Actual number of staff used per shift", "17"},
    };
    for (const auto &[name, value] : expected)
        QCOMPARE(scenarioValue(csv, name), value);
}

void TestResultsCsv::withoutRecordTheTablesAreHeadersOnly()
{
    const ReportContent content = ReportContent::of(QStringLiteral("/plans/a.RSC"), someInputs(), std::nullopt);
    const QList<Block> tables = tableBlocks(content);
    // Without a record every table keeps its title and header but has no rows.
    QCOMPARE(tables, CsvReading::blocksOf(ResultTables::empty()));
    for (const Block &table : tables)
        QVERIFY2(table.rows.isEmpty(), qPrintable(table.title));
}

void TestResultsCsv::sensitivityComesLastLeavingTheRestAsItWas()
{
    ReportContent content = ReportContent::of(QStringLiteral("/plans/a.RSC"), someInputs(),
                                              recordOf(Row().result(18, "4321").result(20, "1500")));
    // Output without a sensitivity table, kept to compare against as a prefix.
    const QByteArray without = ResultsCsv::of(content);
    content.sensitivity = ResultTable{QStringLiteral("People, as staff vary"),
                                      {{QStringLiteral("Staff type")}, {QStringLiteral("People per 24 hours")}},
                                      {{{QStringLiteral("Nurses")}, {QStringLiteral("3000")}},
                                       {{QStringLiteral("Nurses")}, {QStringLiteral("Not in data file")}}}};
    const QByteArray with = ResultsCsv::of(content);
    // Whatever reads the file as it was keeps finding every line where it was.
    QVERIFY(with.startsWith(without));

    const std::optional<QList<Block>> blocks = CsvReading::blocks(with);
    QVERIFY(blocks);
    // One Scenario block, then ResultTables::Count tables, then the sensitivity block.
    QCOMPARE(blocks->size(), 1 + ResultTables::Count + 1);
    QCOMPARE(blocks->last(),
             (Block{QStringLiteral("People, as staff vary"),
                    {"Staff type", "People per 24 hours"},
                    {{"Nurses", "3000"}, {"Nurses", "Not in data file"}}}));
}

void TestResultsCsv::fieldsAreQuotedOnlyWhenTheyMustBe_data()
{
    // Each text, paired with the exact bytes it must become as a single field.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QStringLiteral("Triage personnel") << QByteArray("Triage personnel");
    // A comma, a quote or any line break (CRLF or bare LF) forces quoting, and embedded quotes are
    // doubled.
    QTest::newRow("comma") << QStringLiteral("1,5") << QByteArray("\"1,5\"");
    QTest::newRow("quotes") << QStringLiteral("the \"busy\" one") << QByteArray("\"the \"\"busy\"\" one\"");
    QTest::newRow("line break") << QStringLiteral("two\r\nlines") << QByteArray("\"two\r\nlines\"");
    QTest::newRow("bare line feed") << QStringLiteral("two\nlines") << QByteArray("\"two\nlines\"");
    // Leading and trailing blanks are neither trimmed nor a reason to quote.
    QTest::newRow("blanks kept") << QStringLiteral(" 17 ") << QByteArray(" 17 ");
    QTest::newRow("letters outside ASCII") << QStringLiteral("Straße µ") << QByteArray("Straße µ");
    // Alone on its line, an empty title would read as the empty line between blocks.
    QTest::newRow("empty") << QString() << QByteArray("\"\"");
}

void TestResultsCsv::fieldsAreQuotedOnlyWhenTheyMustBe()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    const QByteArray csv = ResultsCsv::of(contentWithText(text));
    // The title line comes right after the blank separator line, so the field must stand alone
    // between CRLFs there.
    QVERIFY2(csv.contains("\r\n\r\n" + field + "\r\n"), csv.constData());
    // In the row line an empty cell is written as nothing before ",1". Only a title, alone on its
    // line, needs the "" form.
    QVERIFY2(csv.contains("\r\n" + (text.isEmpty() ? QByteArray() : field) + ",1\r\n"), csv.constData());

    const QList<Block> tables = tableBlocks(contentWithText(text));
    QVERIFY(!tables.isEmpty());
    // Reading back must restore the exact text, whatever quoting was used.
    QCOMPARE(tables.first().title, text);
    QCOMPARE(tables.first().rows, (QList<QStringList>{{text, "1"}}));
}

void TestResultsCsv::writeReplacesTheFileOrKeepsIt()
{
    const QTemporaryDir dir;
    const ReportContent content = ReportContent::of(dir.filePath(QStringLiteral("plan.RSC")), someInputs(),
                                                    recordOf(Row()));
    const QString path = dir.filePath(QStringLiteral("plan.csv"));
    // A stale file already sits at the target path.
    DataFileWriter::write(dir, QStringLiteral("plan.csv"), "old");
    // Success is an empty message, and the old content is replaced completely.
    QCOMPARE(ResultsCsv::write(path, content), QString());
    QCOMPARE(DataFileWriter::read(path), ResultsCsv::of(content));

    const QString missing = dir.filePath(QStringLiteral("missing/plan.csv"));
    // The parent directory does not exist, and write must fail rather than create it.
    const QString failure = ResultsCsv::write(missing, content);
    QVERIFY2(failure.contains(missing) && failure.contains(QLatin1String("could not be written")),
             qPrintable(failure));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    // Counting hidden entries too, the failed write leaves nothing in the directory but the
    // earlier plan.csv.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plan.csv")});
}

void TestResultsCsv::writeRefusesTheScenarioFile()
{
    const QTemporaryDir dir;
    const QString scenario = DataFileWriter::write(dir, QStringLiteral("plan.RSC"), "key\r\n");
    const ReportContent content = ReportContent::of(scenario, someInputs(), recordOf(Row()));
    // The scenario path itself, the same file reached through "/./", and the directory holding it
    // are each refused, with a message naming the target.
    for (const QString &target : {scenario, dir.path() + QStringLiteral("/./plan.RSC"), dir.path()}) {
        const QString failure = ResultsCsv::write(target, content);
        QVERIFY2(failure.contains(target), qPrintable(target));
    }
    // The scenario file keeps the bytes it was written with.
    QCOMPARE(DataFileWriter::read(scenario), QByteArray("key\r\n"));
}

QTEST_GUILESS_MAIN(TestResultsCsv)
#include "tst_resultscsv.moc"
