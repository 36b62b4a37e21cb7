#include "ErlangC.h"

#include <QTest>

#include <stdexcept>

using namespace rostrel::model;

class TestErlangC : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waitProbabilityMatchesTextbookValues_data();
    void waitProbabilityMatchesTextbookValues();
    void meanWaitMatchesClosedForms_data();
    void meanWaitMatchesClosedForms();
    void refusesQueuesThatNeverSettle_data();
    void refusesQueuesThatNeverSettle();
};

void TestErlangC::waitProbabilityMatchesTextbookValues_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<double>("offeredLoad");
    QTest::addColumn<double>("expected");

    // One server: the chance of waiting is the utilisation.
    QTest::newRow("M/M/1 at 50%") << 1 << 0.5 << 0.5;
    QTest::newRow("M/M/1 at 90%") << 1 << 0.9 << 0.9;
    QTest::newRow("nobody arrives") << 4 << 0.0 << 0.0;
    // Closed forms: 1/3 and 4/9.
    QTest::newRow("2 servers, 1 erlang") << 2 << 1.0 << 1.0 / 3.0;
    QTest::newRow("3 servers, 2 erlangs") << 3 << 2.0 << 4.0 / 9.0;
    // The call-centre table value, 0.4092; the larger ones evaluated in exact fractions.
    QTest::newRow("10 servers, 8 erlangs") << 10 << 8.0 << 0.40918015079644354;
    QTest::newRow("60 seats, 54 erlangs") << 60 << 54.0 << 0.32456089324308895;
    QTest::newRow("100 servers, 95 erlangs") << 100 << 95.0 << 0.5064568539130206;
}

void TestErlangC::waitProbabilityMatchesTextbookValues()
{
    QFETCH(int, servers);
    QFETCH(double, offeredLoad);
    QFETCH(double, expected);

    QVERIFY(qAbs(erlangCWaitProbability(servers, offeredLoad) - expected) < 1e-12);
}

void TestErlangC::meanWaitMatchesClosedForms_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<double>("offeredLoad");
    QTest::addColumn<double>("serviceMinutes");
    QTest::addColumn<double>("variation");
    QTest::addColumn<double>("expectedWait");

    // M/M/1: Wq = rho / (1 - rho) * service time.
    QTest::newRow("vaccinator at 90%") << 1 << 0.9 << 2.5 << 1.0 << 22.5;
    QTest::newRow("triage at 50%") << 1 << 0.5 << 1.0 << 1.0 << 1.0;
    // M/M/2 with 1 erlang: Wq = C / (c - a) * service time = 1/3 of the service time.
    QTest::newRow("two screeners") << 2 << 1.0 << 4.0 << 1.0 << 4.0 / 3.0;
    // M/D/1, Pollaczek-Khinchine: Wq = rho / (2 (1 - rho)) * service time, half the M/M/1 wait.
    QTest::newRow("fixed service at 80%") << 1 << 0.8 << 2.0 << 0.0 << 4.0;
    // M/G/1 with service times varying by 0.5 of their mean: (1 + 0.25) / 2 of the M/M/1 wait.
    QTest::newRow("varied service at 75%") << 1 << 0.75 << 4.0 << 0.5 << 3.0 * 4.0 * 0.625;
}

void TestErlangC::meanWaitMatchesClosedForms()
{
    QFETCH(int, servers);
    QFETCH(double, offeredLoad);
    QFETCH(double, serviceMinutes);
    QFETCH(double, variation);
    QFETCH(double, expectedWait);

    QVERIFY(qAbs(meanQueueWait(servers, offeredLoad, serviceMinutes, variation) - expectedWait) < 1e-9);
}

void TestErlangC::refusesQueuesThatNeverSettle_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<double>("offeredLoad");

    QTest::newRow("no server") << 0 << 0.0;
    QTest::newRow("load equals servers") << 2 << 2.0;
    QTest::newRow("load above servers") << 1 << 1.5;
    QTest::newRow("negative load") << 1 << -0.1;
}

void TestErlangC::refusesQueuesThatNeverSettle()
{
    QFETCH(int, servers);
    QFETCH(double, offeredLoad);

    QVERIFY_THROWS_EXCEPTION(std::domain_error, erlangCWaitProbability(servers, offeredLoad));
}

QTEST_APPLESS_MAIN(TestErlangC)
#include "tst_erlang_c.moc"
