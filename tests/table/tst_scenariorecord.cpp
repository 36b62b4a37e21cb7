/*
 * Checks that a ScenarioRecord built from a DataFileWriter row puts each result field into the
 * right member. Each field's text is kept as written, and it is read into an optional number,
 * which is empty only for "NA" or "na". A row cut short leaves the later fields with empty text
 * and the number 0. Each test builds its own record, so the tests share no state and may run in
 * any order.
 */
#include "DataFileWriter.h"
#include "records/ScenarioRecord.h"
#include "SampleRecords.h"

#include <QTest>

using DataFileWriter::Row;
using SampleRecords::recordOf;

namespace {

// Indexes of the staff types.
constexpr int Physicians = 0;
constexpr int Nurses = 1;
constexpr int OtherStaff = 2;

} // namespace

class TestScenarioRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsLandInTheirPlaces();
    void readsEachText_data();
    void readsEachText();
    void missingFieldsAreEmpty();
};

void TestScenarioRecord::fieldsLandInTheirPlaces()
{
    // Every result field of the row holds "r<its number>".
    const ScenarioRecord record = recordOf(Row());
    const auto staff = [&record](int station, int type) { return record.stations[station].staff[type]; };
    // The field numbers follow one layout: staff type first, then nine stations. For example,
    // nurses (1) at station 3 are placed in field 20 + 1×9 + 3 = 32. Utilisation starts at 47,
    // adding one at 74, removing one at 101, and station minutes at 128 + station.
    const struct
    {
        const char *what;
        QString text;
        int field;
    } places[]{
        {"people treated", record.peopleTreated.text, 18},
        {"staff used", record.staffUsed.text, 19},
        {"physicians placed at triage", staff(0, Physicians).placed.text, 20},
        {"nurses placed at referral", staff(3, Nurses).placed.text, 32},
        {"other staff placed at exit review", staff(8, OtherStaff).placed.text, 46},
        {"physicians busy at triage", staff(0, Physicians).utilisationPercent.text, 47},
        {"other staff busy at exit review", staff(8, OtherStaff).utilisationPercent.text, 73},
        // The file gives adding one before removing one.
        {"adding a physician at triage", staff(0, Physicians).impactOfAddingOne.text, 74},
        {"adding other staff at exit review", staff(8, OtherStaff).impactOfAddingOne.text, 100},
        {"removing a physician at triage", staff(0, Physicians).impactOfRemovingOne.text, 101},
        {"removing a nurse at the vaccinators", staff(6, Nurses).impactOfRemovingOne.text, 116},
        {"removing other staff at exit review", staff(8, OtherStaff).impactOfRemovingOne.text, 127},
        {"minutes at triage", record.stations[0].minutes.text, 128},
        {"minutes at exit review", record.stations[8].minutes.text, 136},
    };
    // QVERIFY2 reports the entry's caption, so a failure names which place went wrong.
    for (const auto &place : places)
        QVERIFY2(place.text == QStringLiteral("r%1").arg(place.field), place.what);
}

void TestScenarioRecord::readsEachText_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<double>("number");

    QTest::newRow("whole") << QByteArray("3") << QStringLiteral("3") << true << 3.0;
    QTest::newRow("decimal") << QByteArray("79.5") << QStringLiteral("79.5") << true << 79.5;
    QTest::newRow("trailing zero kept as written") << QByteArray("1.50") << QStringLiteral("1.50") << true << 1.5;
    QTest::newRow("negative") << QByteArray("-1213") << QStringLiteral("-1213") << true << -1213.0;
    QTest::newRow("leading blank kept") << QByteArray(" 2") << QStringLiteral(" 2") << true << 2.0;
    // Only the number's leading digits count, so "80x" reads as 80 while its text stays "80x".
    QTest::newRow("words after the number") << QByteArray("80x") << QStringLiteral("80x") << true << 80.0;
    QTest::newRow("na") << QByteArray("na") << QStringLiteral("NA") << false << 0.0;
    QTest::newRow("NA") << QByteArray("NA") << QStringLiteral("NA") << false << 0.0;
    // Only those two spellings mean "not applicable"; any other text counts 0.
    QTest::newRow("Na") << QByteArray("Na") << QStringLiteral("Na") << true << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << QStringLiteral("nan") << true << 0.0;
    QTest::newRow("empty") << QByteArray() << QString() << true << 0.0;
    // The lone byte 0xB5 comes back as U+00B5, so each byte is read as one Latin-1 character.
    QTest::newRow("single-byte text") << QByteArray("5\xb5") << QStringLiteral("5\u00b5") << true << 5.0;
}

void TestScenarioRecord::readsEachText()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(bool, applies);
    QFETCH(double, number);
    // Field 56 is nurses' utilisation at station 0 (47 + 1×9 + 0), so each row's bytes land in one
    // known member.
    const ResultValue value = recordOf(Row().result(56, field)).stations[0].staff[Nurses].utilisationPercent;
    QCOMPARE(value.text, text);
    // Not applicable gives no number at all, rather than zero.
    QCOMPARE(value.number, applies ? std::optional<double>(number) : std::nullopt);
}

void TestScenarioRecord::missingFieldsAreEmpty()
{
    // Keeping fields 0 to 19 leaves field 19 present and every later field, up to 136, missing.
    const ScenarioRecord record = ScenarioRecord::fromFields(Row().line().split(',').mid(0, 20));
    QCOMPARE(record.staffUsed.text, QStringLiteral("r19"));
    // A missing field gives 0.0, not "not applicable", as the "empty" row of the data above does.
    QCOMPARE(record.stations[8].minutes, (ResultValue{QString(), 0.0}));
}

QTEST_APPLESS_MAIN(TestScenarioRecord)
#include "tst_scenariorecord.moc"
