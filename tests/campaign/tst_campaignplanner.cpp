#include "CampaignFolder.h"
#include "campaign/CampaignCsv.h"
#include "campaign/CampaignPlanner.h"
#include "campaign/CampaignSummary.h"
#include "campaign/DoseSchedule.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using StaffList = QList<QList<int>>;

// Physicians, nurses and other staff per shift of each site, none for a closed site.
StaffList staffOf(const CampaignPlan &plan)
{
    StaffList staff;
    for (const SitePlan &site : plan.sites) {
        if (site.opens())
            staff.append({site.staffing->inputs.physicians, site.staffing->inputs.nurses, site.staffing->inputs.otherStaff});
        else
            staff.append(QList<int>{});
    }
    return staff;
}

QList<qint64> sharesOf(const CampaignPlan &plan)
{
    QList<qint64> shares;
    for (const SitePlan &site : plan.sites)
        shares << site.share;
    return shares;
}

} // namespace

class TestCampaignPlanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handWorked_data();
    void handWorked();
    void summaryTellsTheTotals();
    void sitesTooSmall();
    void poolTooSmall();
    void windowTooShort();
    void csvHasARowPerSite();
    void propertiesOverRandomCampaigns();

private:
    CampaignFolder m_folder;
};

void TestCampaignPlanner::handWorked_data()
{
    QTest::addColumn<QByteArray>("kinds");
    QTest::addColumn<qint64>("people");
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<QList<qint64>>("shares");
    QTest::addColumn<StaffList>("staff");
    QTest::addColumn<qint64>("staffShifts");

    // 10,000 in 5 days is 2,000 a day, 1,000 at each site: the 1/2/1 row of each, 8 staff a
    // shift, 2 shifts a day, 5 days: 80 staff-shifts.
    QTest::newRow("two like sites") << QByteArray("aa") << qint64(10000) << 5 << qint64(2000) << QList<qint64>{1000, 1000}
                                    << StaffList{{1, 2, 1}, {1, 2, 1}} << qint64(80);
    // The small site treats at most 800 (its 1/3/1 row); the other takes the 1,200 left and
    // needs its 1/3/2 row of 1,500. (6 + 5) staff × 2 shifts × 5 days = 110.
    QTest::newRow("a small site") << QByteArray("ab") << qint64(10000) << 5 << qint64(2000) << QList<qint64>{1200, 800}
                                  << StaffList{{1, 3, 2}, {1, 3, 1}} << qint64(110);
    // 1,000 a day split over three sites is 334, 333 and 333, each the cheapest row.
    QTest::newRow("an uneven split") << QByteArray("aaa") << qint64(5000) << 5 << qint64(1000) << QList<qint64>{334, 333, 333}
                                     << StaffList{{1, 2, 1}, {1, 2, 1}, {1, 2, 1}} << qint64(120);
    // 300 a day leaves nothing for a fourth site: it stays closed, costing nothing.
    QTest::newRow("a site not needed") << QByteArray("aaaa") << qint64(3) << 1 << qint64(3) << QList<qint64>{1, 1, 1, 0}
                                       << StaffList{{1, 2, 1}, {1, 2, 1}, {1, 2, 1}, {}} << qint64(24);
}

void TestCampaignPlanner::handWorked()
{
    QFETCH(QByteArray, kinds);
    QFETCH(qint64, people);
    QFETCH(int, days);
    QFETCH(qint64, capacity);
    QFETCH(QList<qint64>, shares);
    QFETCH(StaffList, staff);
    QFETCH(qint64, staffShifts);

    const CampaignPlan plan = CampaignPlanner::plan(m_folder.table(), CampaignFolder::campaign(people, days), m_folder.sites(kinds));
    QVERIFY(plan.met());
    QCOMPARE(plan.dailyCapacity, capacity);
    QCOMPARE(sharesOf(plan), shares);
    QCOMPARE(staffOf(plan), staff);
    QCOMPARE(plan.staffShifts, staffShifts);
    QCOMPARE(plan.schedule.lastDoseDay(), std::optional(QDate(2027, 3, 1).addDays(days - 1)));
}

void TestCampaignPlanner::summaryTellsTheTotals()
{
    CampaignInputs inputs = CampaignFolder::campaign(3000, 7, 2, 3);
    const CampaignPlan plan = CampaignPlanner::plan(m_folder.table(), inputs, m_folder.sites("ab"));
    // 1,000 doses a day from Monday to Saturday: 500 at each site, whose cheapest rows are
    // 1/2/1 (1,000 people) and 1/2/1 (500 people).
    QCOMPARE(plan.dailyCapacity, qint64(1000));
    QCOMPARE(staffOf(plan), (StaffList{{1, 2, 1}, {1, 2, 1}}));
    QCOMPARE(plan.peopleTreatedPerDay, 1500.0);
    QCOMPARE(plan.schedule.daysUsed(), 6);
    const QString text = CampaignSummary::text(inputs, plan);
    for (const char *expected : {"Staff per shift over all sites: 2 physicians, 4 nurses, 2 other staff (8 in all).",
                                 "Staff-shifts over the campaign: 96 over 6 open days.",
                                 "First doses finished: Wed 3 Mar 2027.", "Second doses finished: Sat 6 Mar 2027.",
                                 "Last day: Sat 6 Mar 2027; 3,000 of 3,000 people vaccinated."})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("cannot be met")), qPrintable(text));
}

void TestCampaignPlanner::sitesTooSmall()
{
    // One small site at its most, 800 a day, against the 2,000 that 10,000 in 5 days need.
    const CampaignInputs inputs = CampaignFolder::campaign(10000, 5);
    const CampaignPlan plan = CampaignPlanner::plan(m_folder.table(), inputs, m_folder.sites("b"));
    QCOMPARE(plan.outcome, CampaignPlan::Outcome::SitesTooSmall);
    QCOMPARE(staffOf(plan), (StaffList{{1, 3, 1}}));
    QCOMPARE(plan.mostVaccinatedByDeadline, std::optional<qint64>(4000));
    // 10,000 at 800 a day: 12.5 days, so 13.
    QCOMPARE(plan.calendarDaysNeeded, std::optional(13));
    // 1,200 a day short: two more sites of 800.
    QCOMPARE(plan.moreSitesNeeded, std::optional(2));
    QCOMPARE(plan.moreSitesLike, QStringLiteral("b1"));
    const QString text = CampaignSummary::text(inputs, plan);
    for (const char *expected : {"Limited by the sites", "Instead: 4,000 people can be vaccinated by Fri 5 Mar 2027.",
                                 "in 13 days, by Sat 13 Mar 2027.", "Instead: 2 more sites like b1 would meet the target."})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
}

void TestCampaignPlanner::poolTooSmall()
{
    // 24,000 in 4 days: 6,000 a day, 2,000 at each of three sites, each on the 2/4/2 row:
    // 12 nurses against a pool of 10.
    CampaignInputs inputs = CampaignFolder::campaign(24000, 4);
    inputs.staffPool = StaffPool{10, 10, 10};
    const CampaignPlan plan = CampaignPlanner::plan(m_folder.table(), inputs, m_folder.sites("aaa"));
    QCOMPARE(plan.outcome, CampaignPlan::Outcome::PoolTooSmall);
    QCOMPARE(plan.limit, QStringLiteral("Limited by nurses: the pool of 10 per shift staffs only 2 of 3 sites, which need 12."));
    // The most the pool fields: 4,501 a day (1,501 on a 2/4/2 row, 1,500 on two 1/3/2 rows:
    // 10 nurses); one more would need a second 2/4/2 row. 4 days of 4,501 vaccinate 18,004,
    // and everyone takes 6 days.
    QCOMPARE(plan.mostVaccinatedByDeadline, std::optional<qint64>(18004));
    QCOMPARE(plan.calendarDaysNeeded, std::optional(6));
    // The sites are staffed as the pool allows, so that the plan printed can be run.
    QCOMPARE(staffOf(plan), (StaffList{{2, 4, 2}, {1, 3, 2}, {1, 3, 2}}));
    QCOMPARE(plan.staffPerShift.nurses, 10);
    QCOMPARE(plan.schedule.vaccinated, qint64(18004));

    inputs.staffPool = StaffPool{10, 12, 10};
    QVERIFY(CampaignPlanner::plan(m_folder.table(), inputs, m_folder.sites("aaa")).met());
}

void TestCampaignPlanner::windowTooShort()
{
    // Six days on from a Monday is a closed Sunday: no second dose fits in the week.
    CampaignInputs inputs = CampaignFolder::campaign(100, 7, 2, 6);
    inputs.closedOn[7] = true;
    const CampaignPlan plan = CampaignPlanner::plan(m_folder.table(), inputs, m_folder.sites("a"));
    QCOMPARE(plan.outcome, CampaignPlan::Outcome::WindowTooShort);
    QCOMPARE(plan.calendarDaysNeeded, std::optional(8));
    QVERIFY2(plan.limit.startsWith(QLatin1String("Limited by the window")), qPrintable(plan.limit));
}

void TestCampaignPlanner::csvHasARowPerSite()
{
    CampaignPlan plan = CampaignPlanner::plan(m_folder.table(), CampaignFolder::campaign(10000, 5), m_folder.sites("ab"));
    plan.assumptions = QStringLiteral("County fair");
    const QStringList lines = QString::fromUtf8(CampaignCsv::of(plan)).remove(QChar(0xfeff)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("site,physicians,nurses,other staff,people per 24 hours,share per day,shifts,room,"
                                            "status,scenario,assumption set"));
    QCOMPARE(lines.value(1), QStringLiteral("a1,1,3,2,1500.0,1200,2,50,reaches its share,")
                                 + m_folder.path(QStringLiteral("a.RSC")) + QStringLiteral(",County fair"));
    QCOMPARE(lines.value(2), QStringLiteral("b2,1,3,1,800.0,800,2,100,at its most,")
                                 + m_folder.path(QStringLiteral("b.RSC")) + QStringLiteral(",County fair"));
}

void TestCampaignPlanner::propertiesOverRandomCampaigns()
{
    QRandomGenerator random(42);
    for (int run = 0; run < 60; ++run) {
        const int siteCount = random.bounded(1, 5);
        QByteArray kinds;
        for (int i = 0; i < siteCount; ++i)
            kinds += random.bounded(3) == 0 ? 'b' : 'a';
        StaffingFinder::Caps caps;
        if (random.bounded(2) == 0)
            caps.nurses = random.bounded(2, 9);
        const std::vector<ResolvedSite> sites = m_folder.sites(kinds, caps);
        const int days = random.bounded(2, 30);
        const int doses = random.bounded(1, 3);
        CampaignInputs shorter = CampaignFolder::campaign(random.bounded(1, 80000), days, doses, doses == 2 ? random.bounded(1, days) : 0);
        const CampaignPlan plan = CampaignPlanner::plan(m_folder.table(), shorter, sites);
        const QString context = QStringLiteral("%1 people, %2 days, %3 doses, sites %4").arg(shorter.people).arg(days).arg(doses).arg(QString::fromLatin1(kinds));

        if (plan.met()) {
            // The rows together treat every dose of every day.
            double treated = 0;
            for (const SitePlan &site : plan.sites)
                treated += site.opens() ? site.staffing->peopleTreated : 0;
            for (const DoseSchedule::Day &day : plan.schedule.days)
                QVERIFY2(double(day.doses()) <= treated, qPrintable(context));
        }
        // A site not at its most runs the finder's cheapest row for its share within its caps.
        for (std::size_t i = 0; i < plan.sites.size(); ++i) {
            const SitePlan &site = plan.sites[i];
            if (!site.opens() || site.atItsMost)
                continue;
            const StaffingFinder::Result found = StaffingFinder::find(m_folder.table(), {sites[i].like, int(site.share), caps});
            QVERIFY2(found.reached(), qPrintable(context));
            QCOMPARE(site.staffing->inputs, found.reaching.front().inputs);
        }
        // More days never need more staff per shift.
        CampaignInputs longer = shorter;
        longer.days += random.bounded(1, 15);
        const CampaignPlan longerPlan = CampaignPlanner::plan(m_folder.table(), longer, sites);
        if (plan.met()) {
            QVERIFY2(longerPlan.met(), qPrintable(context));
            QVERIFY2(longerPlan.staffPerShift.total() <= plan.staffPerShift.total(), qPrintable(context));
        }
    }
}

QTEST_GUILESS_MAIN(TestCampaignPlanner)
#include "tst_campaignplanner.moc"
