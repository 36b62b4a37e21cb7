/*
 * Checks that InputChoices lists, for each scenario input, the values a loaded results table
 * offers, read from that input's own field in each row in row order. Each test writes a small CRLF
 * data file through DataFileWriter and loads it as the program does. Station runs keep one entry
 * per distinct text.
 */
#include "DataFileWriter.h"
#include "table/InputChoices.h"
#include "table/ResultsTable.h"

#include <QTest>

using DataFileWriter::Row;

class TestInputChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachInputOffersItsOwnField();
    void halvesCountAsTheEvenNeighbour();
    void stationTextsOtherThanYRunNot();

private:
    // m_table keeps the loaded table alive for the reference returned; a second load in the same
    // test would drop the first table.
    const ResultsTable &load(const QByteArrayList &lines)
    {
        const TableLoadResult loaded =
            ResultsTable::load(DataFileWriter::write(m_dir, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf(lines)));
        if (!loaded)
            qFatal("the data file does not load: %s", qPrintable(loaded.error().description));
        m_table = loaded.table();
        return *m_table;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ResultsTable> m_table;
};

void TestInputChoices::eachInputOffersItsOwnField()
{
    // Every number field of the second row differs from the first's and from every other
    // field's, so that an input read from a neighbour's field shows.
    Row second;
    // Fields StationCount onward, in order: physicians, nurses, other staff, room size, shifts,
    // then the four family percentages.
    const QByteArrayList numbers{"4", "11", "6", "60", "3", "1", "7", "21", "12"};
    for (int i = 0; i < numbers.size(); ++i)
        second.input(StationCount + i, numbers[i]);
    // The data file asks about referral third, before form help.
    second.input(2, "N");
    const ResultsTable &table = load({Row().line(), second.line()});

    const struct
    {
        const char *name;
        QList<NumberChoice> choices;
        QList<int> values;
    } counts[] = {
        {"physicians", InputChoices::count(table, &ScenarioInputs::physicians), {3, 4}},
        {"nurses", InputChoices::count(table, &ScenarioInputs::nurses), {10, 11}},
        {"other staff", InputChoices::count(table, &ScenarioInputs::otherStaff), {5, 6}},
        {"room size", InputChoices::count(table, &ScenarioInputs::roomSize), {50, 60}},
        {"shifts", InputChoices::count(table, &ScenarioInputs::shifts), {2, 3}},
        {"turned away", InputChoices::familyPercentage(table, 0), {5, 1}},
        {"treated elsewhere", InputChoices::familyPercentage(table, 1), {2, 7}},
        {"to the screener", InputChoices::familyPercentage(table, 2), {20, 21}},
        {"to the evaluator", InputChoices::familyPercentage(table, 3), {10, 12}},
    };
    for (const auto &count : counts) {
        QList<int> values;
        for (const NumberChoice &choice : count.choices) {
            // For whole numbers the shown text, the amount and the value must all agree.
            QCOMPARE(choice.text, QString::number(choice.value));
            QCOMPARE(choice.amount, double(choice.value));
            values.append(choice.value);
        }
        QVERIFY2(values == count.values, count.name);
    }

    for (const Station station : kAllStations) {
        // The other stations read Y in both rows and so give one entry.
        const QList<bool> expected =
            station == Station::Referral ? QList<bool>{true, false} : QList<bool>{true};
        QVERIFY2(InputChoices::stationRuns(table, station) == expected, qPrintable(QString::number(int(station))));
    }
}

void TestInputChoices::halvesCountAsTheEvenNeighbour()
{
    const ResultsTable &table = load({Row().input(13, "2.5").line(), Row().input(13, "3.5").line(),
                                      Row().input(13, "3").line(), Row().input(13, " 3").line()});
    const QList<NumberChoice> shifts = InputChoices::count(table, &ScenarioInputs::shifts);
    // "3" and " 3" are separate choices, both with value 3; they are not merged by value.
    QCOMPARE(shifts.size(), 4);
    // The texts stay as the file spells them: they are what the list shows.
    const QStringList texts{QStringLiteral("2.5"), QStringLiteral("3.5"), QStringLiteral("3"), QStringLiteral(" 3")};
    const QList<double> amounts{2.5, 3.5, 3, 3};
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const QList<int> values{2, 4, 3, 3};
    for (int i = 0; i < shifts.size(); ++i) {
        QCOMPARE(shifts[i].text, texts[i]);
        QCOMPARE(shifts[i].amount, amounts[i]);
        QCOMPARE(shifts[i].value, values[i]);
    }
}

void TestInputChoices::stationTextsOtherThanYRunNot()
{
    const ResultsTable &table =
        load({Row().line(), Row().input(4, "N").line(), Row().input(4, "y").line(), Row().input(4, "X").line()});
    // Only "Y" runs: a lowercase "y" and "X" read as not running, yet each stays its own entry
    // beside "N".
    QCOMPARE(InputChoices::stationRuns(table, Station::Screener), (QList<bool>{true, false, false, false}));
}

QTEST_GUILESS_MAIN(TestInputChoices)
#include "tst_inputchoices.moc"
