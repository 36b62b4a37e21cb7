#include "help/PopupTexts.h"

#include <QTest>

class TestPopupTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();
};

void TestPopupTexts::find_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");
    const QByteArray two = ".topic 10100\nFirst line.\nSecond line.\n\n.topic 10300\nOther hint.\n";

    QTest::newRow("lines of a topic") << two << 10100 << true << QStringLiteral("First line.\nSecond line.");
    QTest::newRow("last topic without a blank line after it")
        << QByteArray(".topic 10100\nA\n\n.topic 10300\nOther hint.") << 10300 << true << QStringLiteral("Other hint.");
    QTest::newRow("CR LF line ends") << QByteArray(".topic 10100\r\nFirst line.\r\nSecond line.\r\n\r\n") << 10100
                                     << true << QStringLiteral("First line.\nSecond line.");
    QTest::newRow("blank line with spaces ends the text")
        << QByteArray(".topic 1\nA\n   \nnot part of it\n") << 1 << true << QStringLiteral("A");
    QTest::newRow("next heading ends the text") << QByteArray(".topic 1\nA\n.topic 2\nB\n") << 1 << true
                                                << QStringLiteral("A");
    QTest::newRow("heading with tabs and spaces") << QByteArray(".topic\t 10100  \nA\n") << 10100 << true
                                                  << QStringLiteral("A");
    QTest::newRow("longer id sharing the digits") << QByteArray(".topic 101000\nWrong\n\n.topic 10100\nRight\n")
                                                  << 10100 << true << QStringLiteral("Right");
    QTest::newRow("shorter id sharing the digits") << two << 1010 << false << QString();
    QTest::newRow("id in a text line is no heading") << QByteArray(".topic 5\nsee .topic 7\n\n") << 7 << false
                                                     << QString();
    QTest::newRow("heading glued to its id") << QByteArray(".topic10100\nA\n") << 10100 << false << QString();
    QTest::newRow("missing id") << two << 10200 << false << QString();
    QTest::newRow("topic without text") << QByteArray(".topic 10200\n\n.topic 10300\nB\n") << 10200 << false
                                        << QString();
    QTest::newRow("empty file") << QByteArray() << 10100 << false << QString();
}

void TestPopupTexts::find()
{
    QFETCH(QByteArray, file);
    QFETCH(int, id);
    QFETCH(bool, found);
    QFETCH(QString, text);

    const std::optional<QString> hint = PopupTexts::find(file, id);
    QCOMPARE(hint.has_value(), found);
    if (found)
        QCOMPARE(*hint, text);
}

QTEST_APPLESS_MAIN(TestPopupTexts)
#include "tst_popuptexts.moc"
