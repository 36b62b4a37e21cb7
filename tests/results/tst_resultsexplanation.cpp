/*
 * Checks the explanation labels the results page shows for a one-row data file, with and without a
 * parameter file beside it. init builds a new MainWindowFixture from SmallestClinic, as CRLF
 * lines, before each test, and cleanup destroys it, so no test sees another's files or selections.
 * The first test writes the shipped parameters into the fixture's folder before showing the
 * results and expects a door-to-door time. The second shows them without that file and expects the
 * time to be left out.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "program/RuntimeFiles.h"
#include "widgets/TabStrip.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

// The first row of the shipped data file: the smallest clinic, 1,213 people in 24 hours.
const QByteArray SmallestClinic =
    "Y,Y,Y,Y,Y,Y,Y,Y,Y,1,3,5,200,2,5,2,10,10,1213,9,na,na,na,na,0,1,0,na,na,1,na,na,na,1,na,1,na,0,na,1,"
    "1,1,na,na,na,1,1,na,na,na,na,na,27.0,na,na,na,36.3,na,na,na,13.5,na,84.3,na,na,na,6.3,40.5,2.2,na,"
    "na,na,33.7,67.4,na,na,na,na,317,317,317,na,na,317,na,na,na,317,na,317,na,0,na,0,0,0,na,na,na,0,0,na,"
    "na,na,na,na,-1213,na,na,na,-1213,na,na,na,-1213,na,-1213,na,na,na,-1213,-1213,-1213,na,na,na,-1213,"
    "-1213,1.4,22.5,6.0,3.0,4.5,10.2,12.5,1.4,5.1";

} // namespace

class TestResultsExplanation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void explainsTheFiguresWithTheModelsParameters();
    void leavesTheTimeOutWithoutThem();

private:
    QLabel *label(const char *name) const { return m_fixture->find<QLabel>(QLatin1String(name)); }
    void showResults() const { m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(4); }

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestResultsExplanation::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({SmallestClinic}));
}

void TestResultsExplanation::cleanup()
{
    m_fixture.reset();
}

void TestResultsExplanation::explainsTheFiguresWithTheModelsParameters()
{
    // The copy goes under RuntimeFiles::parameterFileName(), the same name the second test expects
    // to find in the tooltip.
    QFile shipped(QStringLiteral(ROSTREL_SHIPPED_PARAMETERS));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    DataFileWriter::write(m_fixture->folder(), RuntimeFiles::parameterFileName(), shipped.readAll());
    showResults();

    QCOMPARE(label("lblLimitedBy")->text(),
             QStringLiteral("Limited by physicians and nurses: vaccination is at 84%. Nobody is spare."));
    // 1.4 + 22.5 + 30% of 6.0 + 10% of 4.5 + 10% of 10.2 + 12.5 + 1.4 + 5.1 = 46.17 minutes.
    QCOMPARE(label("lblDoorToDoor")->text(),
             QStringLiteral("Door to door: 46 minutes a vaccinated family; 51 people an hour."));
    // Both come from the 1213 in the row: the tooltip shows it with a thousands separator, the
    // label without.
    QCOMPARE(label("lblMaxPeople")->toolTip(), QStringLiteral("1,213 people in 24 hours"));
    QCOMPARE(label("lblMaxPeople")->text(), QStringLiteral("1213"));
}

void TestResultsExplanation::leavesTheTimeOutWithoutThem()
{
    showResults();
    const QLabel *doorToDoor = label("lblDoorToDoor");
    // The hourly rate does not need the parameters: both tests expect 51.
    QCOMPARE(doorToDoor->text(), QStringLiteral("Door-to-door time not shown; 51 people an hour."));
    QVERIFY2(doorToDoor->toolTip().contains(RuntimeFiles::parameterFileName()), qPrintable(doorToDoor->toolTip()));
    QVERIFY(!label("lblLimitedBy")->text().isEmpty());
}

QTEST_MAIN(TestResultsExplanation)
#include "tst_resultsexplanation.moc"
