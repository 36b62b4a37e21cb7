/*
 * Checks the six tables ResultTables::of builds from one ScenarioRecord, which is itself built
 * from a data-file line split at commas, with no application object (QTEST_APPLESS_MAIN). The
 * tests cover which field each cell shows, the totals and how they read the texts, bold and
 * alignment, and the single highlighted cell at 80% or more. They also cover the other-personnel
 * table, which no field changes, and the empty tables, which keep their captions.
 */
#include "DataFileWriter.h"
#include "records/ScenarioRecord.h"
#include "resulttables/ResultTables.h"

#include <QTest>

using DataFileWriter::Row;

namespace {

// Positions in the array of ResultTables::Count tables, matching grids T1 to T6 on the results
// page.
enum Table { Placement, Utilisation, RemovingOne, AddingOne, Minutes, OtherPersonnel };

std::array<ResultTable, ResultTables::Count> tablesOf(const Row &row)
{
    return ResultTables::of(ScenarioRecord::fromFields(row.line().split(',')));
}

QStringList texts(const ResultRow &row)
{
    QStringList result;
    for (const ResultCell &cell : row)
        result << cell.text;
    return result;
}

constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;

} // namespace

class TestResultTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsShowTheRecordsTexts();
    void placementTotalAddsTheNumbers();
    void totalRowLook();
    void highUtilisation_data();
    void highUtilisation();
    void otherPersonnelAreTheSameForEveryScenario();
    void emptyTablesKeepTitlesAndHeaders();
};

void TestResultTables::rowsShowTheRecordsTexts()
{
    // Every result field of the row holds "r<its number>".
    const auto tables = tablesOf(Row());
    QCOMPARE(texts(tables[Placement].rows[3]), (QStringList{"Referral personnel", "r23", "r32", "r41"}));
    QCOMPARE(texts(tables[Utilisation].rows[8]), (QStringList{"Exit review personnnel", "r55", "r64", "r73"}));
    QCOMPARE(texts(tables[RemovingOne].rows[0]), (QStringList{"Triage", "r101", "r110", "r119"}));
    QCOMPARE(texts(tables[AddingOne].rows[2]), (QStringList{"Medical forms help", "r76", "r85", "r94"}));
    QCOMPARE(texts(tables[Minutes].rows[8]), (QStringList{"Review/Exit", "r136"}));
    // Only the placement and the other personnel end in a total.
    const QList<int> rowCounts{10, 9, 9, 9, 9, 14};
    for (int table = 0; table < ResultTables::Count; ++table) {
        QCOMPARE(tables[table].rows.size(), rowCounts[table]);
        // Titles and headers come from ResultTables itself, whatever the row holds.
        QCOMPARE(tables[table].title, ResultTables::title(table));
        QCOMPARE(texts(tables[table].header), ResultTables::headers(table));
        for (const ResultRow &row : tables[table].rows)
            QCOMPARE(row.size(), tables[table].header.size());
    }
}

void TestResultTables::placementTotalAddsTheNumbers()
{
    Row row;
    // The totals, traced: physicians 0 + 1 + 1 + 2 = 4, with NA, na and x skipped; nurses 1 + 1 +
    // 5 + 1 = 8; other staff 0.25 + 1.50 + 2 − 1 + 1 = 3.75. So a leading space and a minus sign
    // are read, and the empty text is skipped.
    const QByteArrayList placement{"0", "na", "NA", "na", "1", "1", "2", "x", "na",      // physicians
                                   "1", "na", "na", "na", "1", "na", "5", "na", "1",     // nurses
                                   "0.25", "1.50", " 2", "-1", "na", "na", "na", "1", ""}; // other staff
    for (int i = 0; i < placement.size(); ++i)
        row.result(20 + i, placement[i]);
    const ResultTable placed = tablesOf(row)[Placement];
    QCOMPARE(texts(placed.rows.last()), (QStringList{"Total", "4", "8", "3.75"}));
    // What is shown stays as the file wrote it.
    QCOMPARE(texts(placed.rows[1]), (QStringList{"Orientation personnel", "NA", "NA", "1.50"}));
    QCOMPARE(placed.rows[7][1].text, QStringLiteral("x"));
}

void TestResultTables::totalRowLook()
{
    for (Table table : {Placement, OtherPersonnel}) {
        const ResultTable result = tablesOf(Row())[table];
        const ResultRow &total = result.rows.last();
        QCOMPARE(total[0].text, QStringLiteral("Total"));
        QVERIFY(total[0].bold);
        QCOMPARE(total[0].alignment, Qt::AlignRight | Qt::AlignVCenter);
        // Only the caption of the total row is bold; the sums are plain and centred.
        for (const ResultCell &sum : total.mid(1)) {
            QVERIFY(!sum.bold);
            QCOMPARE(sum.alignment, Centred);
        }
        // Headers are bold throughout; figures are centred under theirs, names are not.
        for (const ResultCell &header : result.header)
            QVERIFY(header.bold);
        // The name column follows its header's alignment and is not centred.
        QCOMPARE(result.header[0].alignment, result.rows[0][0].alignment);
        QVERIFY(!(result.rows[0][0].alignment & Qt::AlignHCenter));
        QCOMPARE(result.header.last().alignment, Centred);
        QCOMPARE(result.rows[0].last().alignment, Centred);
    }
}

void TestResultTables::highUtilisation_data()
{
    QTest::addColumn<QByteArray>("busy");
    QTest::addColumn<bool>("highlighted");

    QTest::newRow("80") << QByteArray("80") << true;
    QTest::newRow("79.5 rounds to 80") << QByteArray("79.5") << true;
    QTest::newRow("79.4") << QByteArray("79.4") << false;
    QTest::newRow("78.5 rounds to the even 78") << QByteArray("78.5") << false;
    QTest::newRow("100") << QByteArray("100") << true;
    QTest::newRow("na") << QByteArray("na") << false;
    QTest::newRow("NA") << QByteArray("NA") << false;
    QTest::newRow("no number") << QByteArray("x") << false;
    // Only the leading number counts, so 85 followed by letters is highlighted.
    QTest::newRow("words after the number") << QByteArray("85x") << true;
}

void TestResultTables::highUtilisation()
{
    QFETCH(QByteArray, busy);
    QFETCH(bool, highlighted);
    // Nurses at the medical screener; the same text elsewhere is never highlighted.
    const auto tables = tablesOf(Row().result(60, busy).result(24, busy).result(112, busy).result(85, busy));
    const ResultCell &cell = tables[Utilisation].rows[4][2];
    // The lower-case na is shown in capitals; every other text is shown unchanged.
    QCOMPARE(cell.text, busy == "na" ? QStringLiteral("NA") : QString::fromLatin1(busy));
    QCOMPARE(cell.highlighted, highlighted);
    // Cells are compared by address, so only the one utilisation cell may be highlighted in all
    // six tables.
    for (const ResultTable &table : tables) {
        for (const ResultRow &row : table.rows) {
            for (const ResultCell &other : row)
                QVERIFY(!other.highlighted || &other == &cell);
        }
    }
}

void TestResultTables::otherPersonnelAreTheSameForEveryScenario()
{
    const ResultTable others = tablesOf(Row())[OtherPersonnel];
    QCOMPARE(others.rows[8][1].text, QStringLiteral("1 (per major language)"));
    // The translators count one per language.
    QCOMPARE(texts(others.rows.last()), (QStringList{"Total", "61"}));
    // Changing fields 19 and 128 leaves the total at 61.
    QCOMPARE(texts(tablesOf(Row().result(19, "na").result(128, "x"))[OtherPersonnel].rows.last()),
             texts(others.rows.last()));
}

void TestResultTables::emptyTablesKeepTitlesAndHeaders()
{
    const auto filled = tablesOf(Row());
    const auto empty = ResultTables::empty();
    for (int table = 0; table < ResultTables::Count; ++table) {
        QCOMPARE(empty[table].title, filled[table].title);
        QCOMPARE(empty[table].header, filled[table].header);
        QVERIFY(empty[table].rows.isEmpty());
    }
}

QTEST_APPLESS_MAIN(TestResultTables)
#include "tst_resulttables.moc"
