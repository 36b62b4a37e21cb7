#include "DataFileLine.h"
#include "DataSetRanges.h"
#include "ModelFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <array>

using namespace rostrel::model;

// What the program needs of the data file as a whole, checked on the small clinic's 144 rows.
class TestDataSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keysAreUniqueAndListsAscend();
    void fieldsHaveTheirFormat();
    void everyRowIsConsistent();

private:
    QList<QByteArrayList> m_rows;
};

void TestDataSet::initTestCase()
{
    const QByteArray file = ModelFixture::dataFile(ModelFixture::smallClinic());
    QVERIFY(file.endsWith("\r\n"));
    QCOMPARE(file.count('\n'), file.count("\r\n"));
    for (const QByteArray &line : ModelFixture::lines(file))
        m_rows.append(line.split(','));
}

void TestDataSet::keysAreUniqueAndListsAscend()
{
    // 2 orientation x 2 witness x 2 physicians x 2 nurses x 3 other staff x 3 screener shares.
    QCOMPARE(m_rows.size(), 144);

    QSet<QByteArray> keys;
    std::array<QByteArrayList, kKeyFieldCount> offered; // each input's values in order of first appearance
    for (const QByteArrayList &row : std::as_const(m_rows)) {
        const QByteArray key = row.mid(0, kKeyFieldCount).join(',');
        QVERIFY2(!keys.contains(key), key.constData());
        keys.insert(key);
        for (int field = 0; field < kKeyFieldCount; ++field) {
            if (!offered[field].contains(row.at(field)))
                offered[field].append(row.at(field));
        }
    }

    // The fixture lists these out of order and with a repeat.
    const QByteArrayList yesThenNo{"Y", "N"};
    QCOMPARE(offered[1], yesThenNo); // orientation
    QCOMPARE(offered[7], yesThenNo); // witness
    QCOMPARE(offered[9], (QByteArrayList{"1", "2"}));
    QCOMPARE(offered[10], (QByteArrayList{"3", "4"}));
    QCOMPARE(offered[11], (QByteArrayList{"5", "6", "7"}));
    QCOMPARE(offered[16], (QByteArrayList{"10", "20", "30"}));
    for (int field : {0, 2, 3, 4, 5, 6, 8, 12, 13, 14, 15, 17})
        QCOMPARE(offered[field].size(), 1);

    // The first row is the program's default: the smallest clinic with every station running.
    QCOMPARE(m_rows.first().mid(0, kKeyFieldCount).join(','), QByteArray("Y,Y,Y,Y,Y,Y,Y,Y,Y,1,3,5,150,2,5,2,10,10"));
}

void TestDataSet::fieldsHaveTheirFormat()
{
    const QRegularExpression station(QStringLiteral("^[YN]$"));
    const QRegularExpression plainWhole(QStringLiteral("^(0|[1-9][0-9]*)$"));
    const QRegularExpression wholeOrNa(QStringLiteral("^(0|[1-9][0-9]*|na)$"));
    const QRegularExpression signedWholeOrNa(QStringLiteral("^(0|-?[1-9][0-9]*|na)$"));
    const QRegularExpression oneDecimalOrNa(QStringLiteral("^((0|[1-9][0-9]*)\\.[0-9]|na)$"));
    const auto formatOf = [&](int field) -> const QRegularExpression & {
        if (field < 9)
            return station;
        if (field < 20)
            return plainWhole;
        if (field < 47)
            return wholeOrNa;
        if (field < 74 || field >= 128)
            return oneDecimalOrNa;
        return signedWholeOrNa;
    };

    for (const QByteArrayList &row : std::as_const(m_rows)) {
        QCOMPARE(row.size(), kDataFileLineFieldCount);
        for (int field = 0; field < row.size(); ++field) {
            const QString text = QString::fromLatin1(row.at(field));
            if (!formatOf(field).match(text).hasMatch())
                QFAIL(qPrintable(QStringLiteral("field %1 reads \"%2\"").arg(field).arg(text)));
        }
    }
}

void TestDataSet::everyRowIsConsistent()
{
    for (const QByteArrayList &row : std::as_const(m_rows)) {
        const QByteArray key = row.mid(0, kKeyFieldCount).join(',');
        // Placements add up to the staff used and stay within the staff available.
        int used = 0;
        for (int type = 0; type < kStaffTypeCount; ++type) {
            int ofType = 0;
            for (int s = 0; s < kStationCount; ++s)
                ofType += row.at(20 + 9 * type + s).toInt();
            QVERIFY2(ofType <= row.at(kFirstStaffField + type).toInt(), key.constData());
            used += ofType;
        }
        QCOMPARE(row.at(19).toInt(), used);

        // One more never costs people, one fewer never gains any.
        for (int field = 74; field < 101; ++field)
            QVERIFY2(row.at(field) == "na" || row.at(field).toInt() >= 0, key.constData());
        for (int field = 101; field < 128; ++field)
            QVERIFY2(row.at(field) == "na" || row.at(field).toInt() <= 0, key.constData());
    }
}

QTEST_APPLESS_MAIN(TestDataSet)
#include "tst_data_set.moc"
