/*
 * Checks, through the main window, how the 18-byte scenario key maps to and from the input lists.
 * A MainWindowFixture loads data rows built by DataFileWriter. The tests then either change lists
 * or set a key from outside with replaceScenario. Each case reads back the lists, the summary
 * labels, fixture.scenarioKey() and the scenario's modified flag. Station fields fill the first
 * nine bytes as Y or N, and the nine numbers follow, each stored as value + 32.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioKey.h"
#include "table/ResultsTable.h"

#include <QAction>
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
    // Fields 0 to 8 get N, so each station list also offers No. Fields 9 and 10 take 0 and 223,
    // the values numberCharacters picks; 223 is the largest a key byte holds, since 223 + 32 =
    // 255.
    const QByteArrayList others{"N", "N", "N", "N", "N", "N", "N", "N", "N", "0", "223", "10", "150", "3", "0", "7", "40", "100"};
    // The count 18 must match the size of others and the number of key fields, or others is
    // indexed past its end.
    for (int field = 0; field < 18; ++field)
        lines << Row().input(field, others[field]).line();
    return DataFileWriter::crlf(lines);
}

// Sets the window's scenario from outside, as Open does once the file has passed.
void replaceScenario(MainWindow &window, const QByteArray &key)
{
    // value() throws std::bad_optional_access if the bytes are not a key, so every caller passes
    // well-formed 18-byte keys.
    window.scenario().replace(ScenarioKey::fromBytes(key).value().inputs(), QString());
}

} // namespace

class TestScenarioKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void numberCharacters();
    void roundTripsEveryItem();
    void keyWithoutARowIsStillShown();
    void inputsNoListOffersLeaveEveryListAsItWas();
};

void TestScenarioKey::workedExample()
{
    // Station 2 is N. With value + 32, '!' (33), '*' (42), '%' (37) and '/' (47) give 1, 10, 5 and
    // 15 for fields 13, 14, 15 and 17, the values the second data row sets, so the key names that
    // row and its result of 1500.
    const QByteArray example("YYNYYYYYY#*%R!*%4/");
    MainWindowFixture fixture(DataFileWriter::crlf(
        {Row().line(),
         Row().input(2, "N").input(13, "1").input(14, "10").input(15, "5").input(17, "15").result(18, "1500").line()}));
    replaceScenario(fixture.window(), example);
    QCOMPARE(fixture.find<QComboBox>(QStringLiteral("cboResources_6"))->currentText(), QStringLiteral("No"));
    QCOMPARE(fixture.find<QComboBox>(QStringLiteral("cboResources_3"))->currentText(), QStringLiteral("1"));
    QCOMPARE(fixture.find<QComboBox>(QStringLiteral("cboResources_13"))->currentText(), QStringLiteral("50"));
    QCOMPARE(fixture.find<QComboBox>(QStringLiteral("cboPercentages_3"))->currentText(), QStringLiteral("15%"));
    // The results table is looked up with the same key, so the row found must be the one holding
    // 1500.
    QCOMPARE(fixture.table()->getResultsFor(*ScenarioKey::fromBytes(example))->peopleTreated.text,
             QStringLiteral("1500"));
}

void TestScenarioKey::numberCharacters()
{
    MainWindowFixture fixture(everyInputVaried());
    auto *physicians = fixture.find<QComboBox>(QStringLiteral("cboResources_0"));
    auto *nurses = fixture.find<QComboBox>(QStringLiteral("cboResources_1"));
    auto *other = fixture.find<QComboBox>(QStringLiteral("cboResources_2"));
    // Each value chosen here is offered only because everyInputVaried added it; these lists give
    // key bytes 9, 10 and 11.
    physicians->setCurrentText(QStringLiteral("0"));
    nurses->setCurrentText(QStringLiteral("223"));
    other->setCurrentText(QStringLiteral("10"));
    fixture.find<QComboBox>(QStringLiteral("cboPercentages_0"))->setCurrentText(QStringLiteral("0%"));
    const QByteArray key = fixture.scenarioKey();
    // Expected bytes: 0 + 32 is a space, 223 + 32 is 255 (compared as quint8 because char may be
    // signed), 10 + 32 is '*', and 0% gives a space again at byte 14.
    QCOMPARE(key.size(), 18);
    QCOMPARE(key[9], ' ');
    QCOMPARE(quint8(key[10]), quint8(255));
    QCOMPARE(key[11], '*');
    QCOMPARE(key[14], ' ');
    // Room size stands before the shifts.
    QCOMPARE(key[12], char(50 + 32));
    // Byte 12 holds 50 + 32 for the room size, and byte 13 holds 2 + 32 for the shifts, both left
    // at their starting items.
    QCOMPARE(key[13], char(2 + 32));
}

void TestScenarioKey::roundTripsEveryItem()
{
    MainWindowFixture fixture(everyInputVaried());
    MainWindow &window = fixture.window();
    QList<QComboBox *> lists;
    // 14 resource lists and 4 percentage lists give 18 lists, one per key byte.
    for (int i = 0; i < 14; ++i)
        lists << fixture.find<QComboBox>(QStringLiteral("cboResources_%1").arg(i));
    for (int i = 0; i < 4; ++i)
        lists << fixture.find<QComboBox>(QStringLiteral("cboPercentages_%1").arg(i));

    QAction *fileNew = fixture.find<QAction>(QStringLiteral("mnuFileNew"));
    // Each item chosen in the lists gives the scenario a key; that key, set from outside after
    // New, brings every list back to what it showed.
    for (QComboBox *changed : lists) {
        for (int item = 0; item < changed->count(); ++item) {
            fileNew->trigger(); // the changes given up
            changed->setCurrentIndex(item);
            // Every list's index is recorded, not just the changed one, so a key that disturbed
            // another list also fails.
            QList<int> before;
            for (QComboBox *list : lists)
                before << list->currentIndex();
            const QByteArray key = fixture.scenarioKey();
            // The second New returns the lists to their starting items, so only replaceScenario
            // can bring the chosen item back.
            fileNew->trigger();
            replaceScenario(window, key);
            QList<int> after;
            for (QComboBox *list : lists)
                after << list->currentIndex();
            QCOMPARE(after, before);
            // Setting a key from outside is not an edit: the key reads back unchanged and the
            // scenario stays unmodified.
            QCOMPARE(fixture.scenarioKey(), key);
            QVERIFY(!window.scenario().isModified());
        }
    }
}

void TestScenarioKey::keyWithoutARowIsStillShown()
{
    MainWindowFixture fixture(DataFileWriter::crlf({Row().line(), Row().input(9, "4").input(10, "12").line()}));
    MainWindow &window = fixture.window();
    // '$' is 4 and ',' is 12, so this first key names the second data row.
    replaceScenario(window, "YYYYYYYYY$,%R\"%\"4*");
    // Both values are offered, but no row has this combination.
    replaceScenario(window, "YYYYYYYYY#,%R\"%\"4*");
    // The lists follow the key even without a matching row: physicians show 3 from '#', nurses
    // keep 12, and the key reads back exactly as set.
    QCOMPARE(fixture.find<QLabel>(QStringLiteral("lblSummary_0"))->text(), QStringLiteral("3"));
    QCOMPARE(fixture.find<QLabel>(QStringLiteral("lblSummary_1"))->text(), QStringLiteral("12"));
    QCOMPARE(fixture.scenarioKey(), QByteArray("YYYYYYYYY#,%R\"%\"4*"));
    QVERIFY(!window.scenario().isModified());
}

void TestScenarioKey::inputsNoListOffersLeaveEveryListAsItWas()
{
    MainWindowFixture fixture(DataFileWriter::crlf({Row().line(), Row().input(9, "4").line()}));
    auto *physicians = fixture.find<QComboBox>(QStringLiteral("cboResources_0"));
    // Physicians 4 exists, nurses 99 does not: no list may change, not even the physicians'.
    replaceScenario(fixture.window(), QByteArray("YYYYYYYYY$") + char(99 + 32) + "%R\"%\"4*");
    // The physicians list keeps its first item, 3, so the key was refused as a whole rather than
    // applied field by field.
    QCOMPARE(physicians->currentText(), QStringLiteral("3"));
    QCOMPARE(fixture.find<QLabel>(QStringLiteral("lblSummary_0"))->text(), QStringLiteral("3"));
    QVERIFY(!fixture.window().scenario().isModified());
}

QTEST_MAIN(TestScenarioKey)
#include "tst_scenariokey.moc"
