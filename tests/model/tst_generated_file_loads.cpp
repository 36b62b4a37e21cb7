#include "DataSetRanges.h"
#include "ModelFixture.h"
#include "table/ResultsTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The program's table reads what the model writes: every row is found again by its key.
class TestGeneratedFileLoads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRowIsFoundByItsKey();
};

namespace {

// The 18-byte key as the data file's readers form it: station letters, then value + 32.
QByteArray keyOf(const QByteArrayList &fields)
{
    QByteArray key;
    for (int field = 0; field < rostrel::model::kKeyFieldCount; ++field) {
        if (field < rostrel::model::kStationCount)
            key += fields.at(field);
        else
            key += char(fields.at(field).toInt() + 32);
    }
    return key;
}

} // namespace

void TestGeneratedFileLoads::everyRowIsFoundByItsKey()
{
    const QByteArray content = ModelFixture::dataFile(ModelFixture::smallClinic());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Rostrel.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const TableLoadResult loaded = ResultsTable::load(path);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    const ResultsTable &table = *loaded.table();

    const QStringList yesThenNo{QStringLiteral("Y"), QStringLiteral("N")};
    QCOMPARE(*table.getInputValues(2), yesThenNo); // orientation
    QCOMPARE(*table.getInputValues(12), (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));

    const QByteArrayList lines = ModelFixture::lines(content);
    QCOMPARE(lines.size(), 144);
    for (const QByteArray &line : lines) {
        const QByteArrayList fields = line.split(',');
        const std::optional<ScenarioRecord> record = table.getResultsForIndexedKey(keyOf(fields));
        QVERIFY2(record, line.constData());
        QCOMPARE(*record, ScenarioRecord::fromFields(fields));
    }
}

QTEST_GUILESS_MAIN(TestGeneratedFileLoads)
#include "tst_generated_file_loads.moc"
