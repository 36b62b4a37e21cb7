/*
 * Checks that ScenarioFile::readKey reads the key from a file of exactly MaxSize bytes and refuses
 * a file one byte larger by returning no value.
 */
#include "DataFileWriter.h"
#include "scenario/ScenarioFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

class TestScenarioFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeLimit_data();
    void sizeLimit();
};

void TestScenarioFile::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");

    QTest::newRow("limit") << ScenarioFile::MaxSize << true;
    QTest::newRow("one byte more") << ScenarioFile::MaxSize + 1 << false;
}

void TestScenarioFile::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    // Filler lines before the key: only the file's size tells the two files apart.
    const QByteArray key("YYYYYYYYY#*%R\"%\"4*");
    const QByteArray ending = "\r\n" + key + "\r\n";
    // Filler 'x' bytes make up the length, so filler, CRLF, key and CRLF total exactly size bytes,
    // with the key as the last line in both cases.
    const QByteArray content = QByteArray(size - ending.size(), 'x') + ending;
    QCOMPARE(content.size(), size);
    const QTemporaryDir dir;
    const std::optional<QByteArray> found =
        ScenarioFile::readKey(DataFileWriter::write(dir, QStringLiteral("big.RSC"), content));
    // value_or turns a refusal into a marker string, so a failure prints what was expected beside
    // what was found.
    QCOMPARE(found.value_or("<refused>"), read ? key : QByteArray("<refused>"));
}

QTEST_GUILESS_MAIN(TestScenarioFile)
#include "tst_scenariofile.moc"
