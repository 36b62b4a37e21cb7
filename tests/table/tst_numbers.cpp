#include "numbers/Numbers.h"
#include "scenario/ScenarioKey.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

class TestNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leading_data();
    void leading();
    void leadingIgnoresTheLocalesDecimalComma();
    void leadingIsCorrectlyRounded_data();
    void leadingIsCorrectlyRounded();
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
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("too large") << QByteArray("1e400") << infinity;
    QTest::newRow("too large, negative") << QByteArray("-1e400") << -infinity;
    QTest::newRow("too large by its digits") << QByteArray("1" + QByteArray(400, '0') + "e-5") << infinity;
    QTest::newRow("too small") << QByteArray("1e-400") << 0.0;
    QTest::newRow("too small by its zeros") << QByteArray("0." + QByteArray(400, '0') + "1e5") << 0.0;
}

void TestNumbers::leading()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    QCOMPARE(Numbers::leading(QByteArrayView(text)), expected);
    QCOMPARE(Numbers::leading(QString::fromLatin1(text)), expected);
}

void TestNumbers::leadingIgnoresTheLocalesDecimalComma()
{
    // A locale of the test's own making, so that no installed locale is needed: only the
    // decimal point differs from the C locale.
    const QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("comma.src"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
               "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    file.close();
    QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-c"), QStringLiteral("-i"), source, QStringLiteral("-f"),
                                                    QStringLiteral("ANSI_X3.4-1968"), dir.filePath(QStringLiteral("comma"))});
    const QByteArray previousLocPath = qgetenv("LOCPATH");
    const std::string previousLocale = std::setlocale(LC_NUMERIC, nullptr);
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    const auto restore = qScopeGuard([&] {
        std::setlocale(LC_NUMERIC, previousLocale.c_str());
        if (previousLocPath.isNull())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", previousLocPath);
    });
    if (!std::setlocale(LC_NUMERIC, "comma"))
        QSKIP("localedef could not make a comma-decimal locale (it needs the locales package's charmaps)");
    QCOMPARE(std::strtod("1296.6", nullptr), 1296.0); // the locale does bite

    QCOMPARE(Numbers::leading(QByteArrayView("1296.6")), 1296.6);
    QCOMPARE(Numbers::leading(QByteArrayView("2,5")), 2.0);
    // 2.6 + 32 rounds to 35, where 2 would give 34.
    QCOMPARE(ScenarioKey::fieldCharacters(9, "2.6"), QByteArray("#"));
}

// Short decimals take a quicker path than long ones; both must give the very double that
// from_chars gives, to the last bit and the sign of a zero (QCOMPARE on doubles is fuzzy).
void TestNumbers::leadingIsCorrectlyRounded_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("one decimal") << QByteArray("1296.6");
    QTest::newRow("a tenth") << QByteArray("0.1");
    QTest::newRow("negative zero") << QByteArray("-0.0");
    QTest::newRow("negative decimal") << QByteArray("-37.25");
    QTest::newRow("point last") << QByteArray("5.");
    QTest::newRow("15 digits") << QByteArray("9999999999.99999");
    QTest::newRow("15 digits, all decimals") << QByteArray("0.123456789012345");
    QTest::newRow("16 digits") << QByteArray("1234567890.123457");
    QTest::newRow("beyond 2^53") << QByteArray("9007199254740993");
    QTest::newRow("many leading zeros") << QByteArray("0.0000000000000000000012");
    QTest::newRow("20 decimals") << QByteArray("0.30000000000000004441");
}

void TestNumbers::leadingIsCorrectlyRounded()
{
    QFETCH(QByteArray, text);
    double expected = 0;
    QVERIFY(std::from_chars(text.constData(), text.constData() + text.size(), expected).ec == std::errc());
    const double parsed = Numbers::leading(QByteArrayView(text));
    QCOMPARE(std::bit_cast<quint64>(parsed), std::bit_cast<quint64>(expected));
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
