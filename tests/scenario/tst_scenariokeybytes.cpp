/*
 * Tests ScenarioKey without a window. fromInputs turns ScenarioInputs into an optional key,
 * toByteArray and fromBytes convert between a key and its 18 bytes, and fromFieldTexts builds the
 * bytes from a data row's texts. planA is the one set of inputs used throughout. Each case checks
 * either that the directions agree or that out-of-range numbers and malformed bytes give
 * std::nullopt.
 */
#include "scenario/ScenarioKey.h"

#include <QTest>

namespace {

ScenarioInputs planA()
{
    ScenarioInputs inputs;
    // Station 2 is off, which gives the N in the third byte of the keys below.
    inputs.stationRuns = {true, true, false, true, true, true, true, true, true};
    inputs.physicians = 3;
    inputs.nurses = 10;
    inputs.otherStaff = 5;
    inputs.roomSize = 50;
    inputs.shifts = 1;
    inputs.familyPercentages = {10, 5, 20, 15};
    return inputs;
}

} // namespace

class TestScenarioKeyBytes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inputsAndBytesAgree();
    void bytesNotAKeyAreRefused_data();
    void bytesNotAKeyAreRefused();
    void numbersOutsideAByteHaveNoKey_data();
    void numbersOutsideAByteHaveNoKey();
    void dataRowTextsFormTheSameKey();
};

void TestScenarioKeyBytes::inputsAndBytesAgree()
{
    // Room size is stored before the shifts, and every number as value + 32.
    const QByteArray bytes("YYNYYYYYY#*%R!*%4/");
    const std::optional<ScenarioKey> key = ScenarioKey::fromInputs(planA());
    QVERIFY(key);
    QCOMPARE(key->toByteArray(), bytes);
    QCOMPARE(ScenarioKey::fromBytes(bytes)->inputs(), planA());

    // The whole range a key byte holds comes back unchanged.
    ScenarioInputs extremes = planA();
    // -32 and 223 are the ends of the range, stored as bytes 0 and 255.
    extremes.physicians = -32;
    extremes.nurses = 223;
    QCOMPARE(ScenarioKey::fromInputs(extremes)->inputs(), extremes);
}

void TestScenarioKeyBytes::bytesNotAKeyAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The length must be exactly 18, so one byte fewer or one more is refused.
    QTest::newRow("one short") << QByteArray("YYNYYYYYY#*%R!*%4");
    QTest::newRow("one long") << QByteArray("YYNYYYYYY#*%R!*%4/ ");
    // A lower-case y is refused as a station, and so is a number character standing in a station
    // byte.
    QTest::newRow("lower-case station") << QByteArray("yYNYYYYYY#*%R!*%4/");
    QTest::newRow("number where a station stands") << QByteArray("YYNYYYYY##*%R!*%4/");
}

void TestScenarioKeyBytes::bytesNotAKeyAreRefused()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(ScenarioKey::fromBytes(bytes), std::nullopt);
}

void TestScenarioKeyBytes::numbersOutsideAByteHaveNoKey_data()
{
    QTest::addColumn<int>("nurses");
    // -33 and 224 lie one step outside -32..223, the numbers that fit a byte as value + 32. 100000
    // checks that a far larger number is refused as well.
    QTest::newRow("below") << -33;
    QTest::newRow("above") << 224;
    QTest::newRow("far above") << 100000;
}

void TestScenarioKeyBytes::numbersOutsideAByteHaveNoKey()
{
    QFETCH(int, nurses);
    ScenarioInputs inputs = planA();
    inputs.nurses = nurses;
    QCOMPARE(ScenarioKey::fromInputs(inputs), std::nullopt);
}

void TestScenarioKeyBytes::dataRowTextsFormTheSameKey()
{
    // The texts are in data-row order: nine station flags, then nine numbers with room size 50
    // before shift 1. They give the same bytes as planA.
    const ScenarioKey::FieldTexts texts{"Y", "Y", "N", "Y", "Y", "Y", "Y", "Y", "Y",
                                        "3", "10", "5", "50", "1", "10", "5", "20", "15"};
    QCOMPARE(ScenarioKey::fromFieldTexts(texts), ScenarioKey::fromInputs(planA())->toByteArray());
}

QTEST_GUILESS_MAIN(TestScenarioKeyBytes)
#include "tst_scenariokeybytes.moc"
