#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "table/clsTable.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using DataFileWriter::Row;

namespace {

// A first row, then one row per input field with another value there, so every list
// offers two items.
QByteArray everyInputVaried()
{
    QByteArrayList lines{Row().line()};
    const QByteArrayList others{"N", "N", "N", "N", "N", "N", "N", "N", "N", "0", "223", "10", "150", "3", "0", "7", "40", "100"};
    for (int field = 0; field < 18; ++field)
        lines << Row().input(field, others[field]).line();
    return DataFileWriter::crlf(lines);
}

} // namespace

class TestScenarioKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void numberCharacters();
    void roundTripsEveryItem();
    void keyWithoutARowIsStillApplied();
    void keyWithUnknownItemIsRefusedWhole();
};

void TestScenarioKey::workedExample()
{
    const QByteArray example("YYNYYYYYY#*%R!*%4/");
    MainWindowFixture fixture(DataFileWriter::crlf(
        {Row().line(),
         Row().input(2, "N").input(13, "1").input(14, "10").input(15, "5").input(17, "15").result(18, "1500").line()}));
    QVERIFY(fixture.window().applyScenarioKey(example));
    QCOMPARE(fixture.window().buildScenarioKey(), example);
    QCOMPARE(fixture.find<QComboBox>(QStringLiteral("cboResources_6"))->currentText(), QStringLiteral("No"));
    QCOMPARE(fixture.find<QComboBox>(QStringLiteral("cboResources_3"))->currentText(), QStringLiteral("1"));
    QCOMPARE(fixture.find<QComboBox>(QStringLiteral("cboResources_13"))->currentText(), QStringLiteral("50"));
    QCOMPARE(fixture.find<QComboBox>(QStringLiteral("cboPercentages_3"))->currentText(), QStringLiteral("15%"));
    QCOMPARE(fixture.table()->getResultsFor(*ScenarioKey::fromBytes(example))->peopleTreated.text,
             QStringLiteral("1500"));
}

void TestScenarioKey::numberCharacters()
{
    MainWindowFixture fixture(everyInputVaried());
    auto *physicians = fixture.find<QComboBox>(QStringLiteral("cboResources_0"));
    auto *nurses = fixture.find<QComboBox>(QStringLiteral("cboResources_1"));
    auto *other = fixture.find<QComboBox>(QStringLiteral("cboResources_2"));
    physicians->setCurrentText(QStringLiteral("0"));
    nurses->setCurrentText(QStringLiteral("223"));
    other->setCurrentText(QStringLiteral("10"));
    fixture.find<QComboBox>(QStringLiteral("cboPercentages_0"))->setCurrentText(QStringLiteral("0%"));
    const QByteArray key = fixture.window().buildScenarioKey();
    QCOMPARE(key.size(), 18);
    QCOMPARE(key[9], ' ');
    QCOMPARE(quint8(key[10]), quint8(255));
    QCOMPARE(key[11], '*');
    QCOMPARE(key[14], ' ');
    // Room size stands before the shifts.
    QCOMPARE(key[12], char(50 + 32));
    QCOMPARE(key[13], char(2 + 32));
}

void TestScenarioKey::roundTripsEveryItem()
{
    MainWindowFixture fixture(everyInputVaried());
    frmMain &window = fixture.window();
    QList<QComboBox *> lists;
    for (int i = 0; i < 14; ++i)
        lists << fixture.find<QComboBox>(QStringLiteral("cboResources_%1").arg(i));
    for (int i = 0; i < 4; ++i)
        lists << fixture.find<QComboBox>(QStringLiteral("cboPercentages_%1").arg(i));

    for (QComboBox *changed : lists) {
        for (int item = 0; item < changed->count(); ++item) {
            window.resetScenario();
            changed->setCurrentIndex(item);
            QList<int> before;
            for (QComboBox *list : lists)
                before << list->currentIndex();
            const QByteArray key = window.buildScenarioKey();
            window.resetScenario();
            QVERIFY(window.applyScenarioKey(key));
            QList<int> after;
            for (QComboBox *list : lists)
                after << list->currentIndex();
            QCOMPARE(after, before);
            QCOMPARE(window.buildScenarioKey(), key);
        }
    }
}

void TestScenarioKey::keyWithoutARowIsStillApplied()
{
    MainWindowFixture fixture(DataFileWriter::crlf({Row().line(), Row().input(9, "4").input(10, "12").line()}));
    frmMain &window = fixture.window();
    QVERIFY(window.applyScenarioKey("YYYYYYYYY$,%R\"%\"4*"));
    // Both values are offered, but no row has this combination.
    QVERIFY(window.applyScenarioKey("YYYYYYYYY#,%R\"%\"4*"));
    QCOMPARE(fixture.find<QLabel>(QStringLiteral("lblSummary_1"))->text(), QStringLiteral("12"));
    QVERIFY(window.isDirty());
}

void TestScenarioKey::keyWithUnknownItemIsRefusedWhole()
{
    MainWindowFixture fixture(DataFileWriter::crlf({Row().line(), Row().input(9, "4").line()}));
    frmMain &window = fixture.window();
    const QByteArray before = window.buildScenarioKey();
    // Physicians 4 exists, nurses 99 does not: nothing may change, not even the physicians.
    QVERIFY(!window.applyScenarioKey(QByteArray("YYYYYYYYY$") + char(99 + 32) + "%R\"%\"4*"));
    QCOMPARE(window.buildScenarioKey(), before);
    QVERIFY(!window.isDirty());
    // A lower-case y means No, which this file does not offer for Triage.
    QVERIFY(!window.applyScenarioKey("yYYYYYYYY#*%R\"%\"4*"));
    QCOMPARE(window.buildScenarioKey(), before);
}

QTEST_MAIN(TestScenarioKey)
#include "tst_scenariokey.moc"
