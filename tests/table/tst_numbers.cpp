#include "table/Numbers.h"

#include <QTest>

class TestNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leading_data();
    void leading();
    void roundHalfEven_data();
    void roundHalfEven();
    void plainText_data();
    void plainText();
};

void TestNumbers::leading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole") << QByteArray("25") << 25.0;
    QTest::newRow("percent sign ends it") << QByteArray("25%") << 25.0;
    QTest::newRow("decimal") << QByteArray("2.5") << 2.5;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("negative") << QByteArray("-3") << -3.0;
    QTest::newRow("plus") << QByteArray("+4") << 4.0;
    QTest::newRow("exponent") << QByteArray("1e2") << 100.0;
    QTest::newRow("negative exponent") << QByteArray("25E-1x") << 2.5;
    QTest::newRow("dangling exponent") << QByteArray("7e") << 7.0;
    QTest::newRow("dangling signed exponent") << QByteArray("7e+") << 7.0;
    QTest::newRow("leading blanks") << QByteArray("  12") << 12.0;
    QTest::newRow("blanks inside") << QByteArray("1 2") << 12.0;
    QTest::newRow("text") << QByteArray("NA") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("sign only") << QByteArray("-") << 0.0;
    QTest::newRow("point only") << QByteArray(".") << 0.0;
    QTest::newRow("number then words") << QByteArray("1 (per major language)") << 1.0;
    QTest::newRow("second point ends it") << QByteArray("1.2.3") << 1.2;
}

void TestNumbers::leading()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    QCOMPARE(Numbers::leading(QByteArrayView(text)), expected);
    QCOMPARE(Numbers::leading(QString::fromLatin1(text)), expected);
}

void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("79.5") << 79.5 << 80.0;
    QTest::newRow("78.5") << 78.5 << 78.0;
    QTest::newRow("1234.5") << 1234.5 << 1234.0;
    QTest::newRow("1235.5") << 1235.5 << 1236.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("79.4") << 79.4 << 79.0;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(Numbers::roundHalfEven(value), expected);
}

void TestNumbers::plainText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 36.0 << QStringLiteral("36");
    QTest::newRow("decimal") << 7.5 << QStringLiteral("7.5");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("large whole") << 1234567.0 << QStringLiteral("1234567");
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << QStringLiteral("0.3");
}

void TestNumbers::plainText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(Numbers::plainText(value), expected);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
