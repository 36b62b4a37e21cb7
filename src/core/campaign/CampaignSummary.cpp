#include "CampaignSummary.h"

#include "vocabulary/StaffTypeNames.h"

#include <QLocale>

namespace CampaignSummary {

namespace {

QLocale english()
{
    return QLocale(QLocale::English);
}

QString counted(qint64 number)
{
    return english().toString(number);
}

QString dateText(const QDate &date)
{
    return english().toString(date, QStringLiteral("ddd d MMM yyyy"));
}

QString optionalDate(const std::optional<QDate> &date)
{
    return date ? dateText(*date) : QStringLiteral("none");
}

QString doseText(const CampaignInputs &inputs)
{
    if (inputs.doses == 1)
        return QStringLiteral("one dose");
    return QStringLiteral("two doses %1 days apart").arg(inputs.daysBetweenDoses);
}

QString closedText(const CampaignInputs &inputs)
{
    QStringList closed;
    for (int day = 1; day <= 7; ++day) {
        if (inputs.closedOn[std::size_t(day)])
            closed << english().dayName(day) + QLatin1Char('s');
    }
    return closed.isEmpty() ? QStringLiteral("open every day") : QStringLiteral("closed on ") + closed.join(QStringLiteral(", "));
}

} // namespace

QStringList siteLines(const CampaignPlan &plan)
{
    QStringList lines{QStringLiteral("%1%2%3%4%5  %6")
                          .arg(QStringLiteral("Site"), -24)
                          .arg(StaffTypeNames::heading(StaffType::Physician), 11)
                          .arg(StaffTypeNames::heading(StaffType::Nurse), 8)
                          .arg(StaffTypeNames::heading(StaffType::Other), 12)
                          .arg(QStringLiteral("People per 24 hours"), 20)
                          .arg(QStringLiteral("Scenario"))};
    for (const SitePlan &site : plan.sites) {
        if (!site.opens()) {
            lines << QStringLiteral("%1%2  %3").arg(site.name, -24).arg(QStringLiteral("not opened"), 51).arg(site.scenarioFile);
            continue;
        }
        const ScenarioInputs &staff = site.staffing->inputs;
        lines << QStringLiteral("%1%2%3%4%5  %6")
                     .arg(site.name, -24)
                     .arg(staff.physicians, 11)
                     .arg(staff.nurses, 8)
                     .arg(staff.otherStaff, 12)
                     .arg(english().toString(site.staffing->peopleTreated, 'f', 1), 20)
                     .arg(site.scenarioFile);
    }
    return lines;
}

QStringList totalLines(const CampaignInputs &inputs, const CampaignPlan &plan)
{
    const StaffCounts &staff = plan.staffPerShift;
    const DoseSchedule::Schedule &schedule = plan.schedule;
    QStringList lines{
        QStringLiteral("Campaign: %1 people, %2, %3 days from %4, %5.")
            .arg(counted(inputs.people), doseText(inputs))
            .arg(inputs.days)
            .arg(dateText(inputs.firstDay), closedText(inputs)),
        QStringLiteral("Staff per shift over all sites: %1 physicians, %2 nurses, %3 other staff (%4 in all).")
            .arg(staff.physicians)
            .arg(staff.nurses)
            .arg(staff.otherStaff)
            .arg(staff.total()),
        QStringLiteral("Doses a day needed: %1; the open sites treat %2 people in 24 hours.")
            .arg(counted(plan.dailyCapacity), english().toString(plan.peopleTreatedPerDay, 'f', 1)),
        QStringLiteral("Staff-shifts over the campaign: %1 over %2 open days.")
            .arg(counted(plan.staffShifts))
            .arg(schedule.daysUsed()),
        QStringLiteral("First day: %1. First doses finished: %2.")
            .arg(dateText(inputs.firstDay), optionalDate(schedule.lastFirstDose())),
    };
    if (inputs.doses == 2)
        lines << QStringLiteral("Second doses finished: %1.").arg(optionalDate(schedule.lastSecondDose()));
    lines << QStringLiteral("Last day: %1; %2 of %3 people vaccinated.")
                 .arg(optionalDate(schedule.lastDoseDay()), counted(schedule.vaccinated), counted(inputs.people));
    lines << QStringLiteral("Each site takes an equal share of the doses a day; a site that cannot treat its share "
                            "runs at the most it treats within its caps and the others share the rest.");
    lines << plan.limit;
    if (!plan.assumptions.isEmpty())
        lines << QStringLiteral("Assumptions: %1.").arg(plan.assumptions);
    return lines;
}

QStringList alternativeLines(const CampaignInputs &inputs, const CampaignPlan &plan)
{
    if (plan.met())
        return {};
    QStringList lines{QStringLiteral("The target cannot be met: %1 people by %2.")
                          .arg(counted(inputs.people), dateText(inputs.lastDay()))};
    if (plan.outcome != CampaignPlan::Outcome::WindowTooShort && plan.mostVaccinatedByDeadline)
        lines << QStringLiteral("Instead: %1 people can be vaccinated by %2.")
                     .arg(counted(*plan.mostVaccinatedByDeadline), dateText(inputs.lastDay()));
    if (plan.calendarDaysNeeded) {
        const QString with = plan.outcome == CampaignPlan::Outcome::PoolTooSmall ? QStringLiteral(" with the pool")
            : plan.outcome == CampaignPlan::Outcome::SitesTooSmall              ? QStringLiteral(" with these sites")
                                                                                 : QString();
        lines << QStringLiteral("Instead: everyone can be vaccinated%1 in %2 days, by %3.")
                     .arg(with)
                     .arg(*plan.calendarDaysNeeded)
                     .arg(dateText(inputs.firstDay.addDays(*plan.calendarDaysNeeded - 1)));
    }
    if (plan.moreSitesNeeded)
        lines << QStringLiteral("Instead: %1 more site%2 like %3 would meet the target.")
                     .arg(*plan.moreSitesNeeded)
                     .arg(*plan.moreSitesNeeded == 1 ? QString() : QStringLiteral("s"), plan.moreSitesLike);
    return lines;
}

QString text(const CampaignInputs &inputs, const CampaignPlan &plan)
{
    const QStringList lines = siteLines(plan) + totalLines(inputs, plan) + alternativeLines(inputs, plan);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace CampaignSummary
