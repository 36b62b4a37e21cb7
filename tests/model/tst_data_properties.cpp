#include "DataFileProperties.h"
#include "ModelFixture.h"

#include <QFile>
#include <QTest>

#include <algorithm>

using namespace rostrel::model;

// The model's figures checked the way a planner meets them: row against neighbouring row.
class TestDataProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smallClinicsOfEveryKindHoldEveryProperty();
    void shippedDataFileHoldsEveryProperty();
    void plantedFaultsAreCaught_data();
    void plantedFaultsAreCaught();

private:
    static void verifyHolds(const QByteArray &dataFile, const ClinicParameters &parameters);
};

void TestDataProperties::verifyHolds(const QByteArray &dataFile, const ClinicParameters &parameters)
{
    const DataFileProperties::Report report = DataFileProperties::check(dataFile, parameters);
    qInfo("%lld rows, %lld checked against a neighbour with one staff member more or fewer",
          static_cast<long long>(report.rows), static_cast<long long>(report.neighbourPairs));
    QVERIFY(report.rows > 0);
    QVERIFY(report.neighbourPairs > 0);
    QVERIFY2(report.violations.isEmpty(), qPrintable(report.violations.join(u'\n')));
}

void TestDataProperties::smallClinicsOfEveryKindHoldEveryProperty()
{
    const ParameterSet parameters = readParameterFile(ModelFixture::testFilePath("property-clinics.ini").toStdString());
    verifyHolds(ModelFixture::dataFile(parameters), parameters.clinic);
}

void TestDataProperties::shippedDataFileHoldsEveryProperty()
{
    QFile file(QStringLiteral(ROSTREL_SHIPPED_DATA_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const ParameterSet parameters = readParameterFile(ROSTREL_SHIPPED_PARAMETERS);
    verifyHolds(file.readAll(), parameters.clinic);
}

namespace {

// Field numbers as the data file lays them out: blocks of nine stations in results order.
int field(int block, StaffType type, Station station)
{
    return block + 9 * indexOf(type) + indexOf(station);
}

} // namespace

void TestDataProperties::plantedFaultsAreCaught_data()
{
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QByteArrayList>("planted");
    QTest::addColumn<QString>("caught");

    using enum Station;
    constexpr StaffType N = StaffType::Nurse;
    constexpr StaffType O = StaffType::Other;
    QTest::newRow("addition table overstates") << QList<int>{field(74, O, Witness)} << QByteArrayList{"99999"}
                                               << QStringLiteral("best addition differs from one more");
    QTest::newRow("removal gains people") << QList<int>{field(101, N, Triage)} << QByteArrayList{"1"}
                                          << QStringLiteral("best removal differs from one fewer");
    QTest::newRow("more placed than there are") << QList<int>{field(20, N, Triage)} << QByteArrayList{"99"}
                                                << QStringLiteral("more placed than available");
    QTest::newRow("removal beside a spare") << QList<int>{field(20, O, Witness), field(101, O, Witness)}
                                            << QByteArrayList{"0", "-5"}
                                            << QStringLiteral("a removal ignores the spare staff");
    QTest::newRow("family waits an hour") << QList<int>{128 + indexOf(Evaluator)} << QByteArrayList{"60.0"}
                                          << QStringLiteral("wait above the target");
    QTest::newRow("post busier than the ceiling") << QList<int>{field(47, N, Triage)} << QByteArrayList{"99.0"}
                                                  << QStringLiteral("post above the ceiling");
}

void TestDataProperties::plantedFaultsAreCaught()
{
    QFETCH(QList<int>, fields);
    QFETCH(QByteArrayList, planted);
    QFETCH(QString, caught);

    // A clinic in the middle of the small data set, with neighbours in every direction checked.
    const ParameterSet parameters = ModelFixture::smallClinic();
    QByteArrayList lines = ModelFixture::lines(ModelFixture::dataFile(parameters));
    const auto row = std::find_if(lines.begin(), lines.end(), [](const QByteArray &line) {
        return line.startsWith("Y,Y,Y,Y,Y,Y,Y,Y,Y,2,4,6,150,2,5,2,10,10,");
    });
    QVERIFY(row != lines.end());
    QByteArrayList values = row->split(',');
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QVERIFY(values.at(fields.at(i)) != "na");
        values[fields.at(i)] = planted.at(i);
    }
    *row = values.join(',');

    const DataFileProperties::Report report = DataFileProperties::check(lines.join("\r\n") + "\r\n", parameters.clinic);
    QVERIFY2(!report.violations.filter(caught).isEmpty(), qPrintable(report.violations.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestDataProperties)
#include "tst_data_properties.moc"
