#include "DayPlanOptions.h"

#include "DayClock.h"
#include "SeedText.h"

#include <QStringList>

#include <optional>

namespace DayPlanOptions {

namespace {

using namespace rostrel::model;

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> decimal(QString text)
{
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString notA(const char *option, const char *what, const QString &text)
{
    return QStringLiteral("--%1 must be %2, not '%3'.").arg(QLatin1String(option), QLatin1String(what), text);
}

// Reads each option that was given and keeps the first problem met.
class OptionReader
{
public:
    QString problem() const { return m_problem; }

    void time(const char *option, const QString &text, int &minute)
    {
        if (text.isNull())
            return;
        if (const std::optional<int> read = DayClock::minuteOf(text))
            minute = *read;
        else
            fail(notA(option, "a time of day such as 08:00", text));
    }

    void whole(const char *option, const QString &text, int &field)
    {
        if (text.isNull())
            return;
        if (const std::optional<int> read = wholeNumber(text))
            field = *read;
        else
            fail(notA(option, "a whole number", text));
    }

    void surge(const QString &text, ClinicDayPlan &plan)
    {
        if (text.isNull())
            return;
        const QStringList parts = text.split(QLatin1Char(':'));
        const std::optional<double> percent = decimal(parts.value(0));
        const std::optional<double> hours = decimal(parts.value(1));
        if (parts.size() != 2 || !percent || !hours)
            return fail(notA("surge", "PERCENT:HOURS such as 25:2", text));
        plan.pattern = ArrivalPattern::MorningSurge;
        plan.surgePercent = *percent;
        plan.surgeHours = *hours;
    }

    void appointments(const QString &text, ClinicDayPlan &plan)
    {
        if (text.isNull())
            return;
        const QStringList parts = text.split(QLatin1Char(':'));
        const std::optional<int> every = wholeNumber(parts.value(0));
        const std::optional<int> families = wholeNumber(parts.value(1));
        const std::optional<double> noShow = parts.size() == 3 ? decimal(parts.value(2)) : std::optional(0.0);
        if (parts.size() < 2 || parts.size() > 3 || !every || !families || !noShow)
            return fail(notA("appointments", "MINUTES:FAMILIES or MINUTES:FAMILIES:NOSHOW% such as 10:2:5", text));
        plan.pattern = ArrivalPattern::Appointments;
        plan.appointmentEveryMinutes = *every;
        plan.familiesPerAppointment = *families;
        plan.noShowPercent = *noShow;
    }

    void seed(const QString &text, std::uint64_t &field)
    {
        if (text.isNull())
            return;
        if (const std::optional<std::uint64_t> read = SeedText::read(text))
            field = *read;
        else
            fail(notA("seed", "a whole number of 0 or more", text));
    }

private:
    void fail(const QString &problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
    }

    QString m_problem;
};

} // namespace

std::variant<ClinicDayInputs, QString> inputsOf(const SimulationOptions &arguments)
{
    if (!arguments.surge.isNull() && !arguments.appointments.isNull())
        return QStringLiteral("--surge and --appointments are two ways for families to come; give one of them.");
    ClinicDayInputs inputs;
    ClinicDayPlan &plan = inputs.plan;
    OptionReader read;
    read.time("open", arguments.opens, plan.opensAtMinute);
    read.time("close", arguments.closes, plan.closesAtMinute);
    if (!arguments.families.isNull())
        read.whole("families", arguments.families, inputs.familiesPerDay.emplace());
    read.surge(arguments.surge, plan);
    read.appointments(arguments.appointments, plan);
    read.whole("observation", arguments.observationMinutes, plan.observationMinutes);
    read.whole("chairs", arguments.chairs, plan.observationChairs);
    read.whole("replications", arguments.replications, plan.replications);
    read.seed(arguments.seed, plan.seed);
    if (!read.problem().isEmpty())
        return read.problem();
    return inputs;
}

QString describe(const DayPlanProblem &problem)
{
    const char *option = "";
    switch (problem.field) {
    case DayPlanField::Opening:
        option = "open";
        break;
    case DayPlanField::Closing:
        option = "close";
        break;
    case DayPlanField::FamiliesPerDay:
        option = "families";
        break;
    case DayPlanField::SurgePercent:
    case DayPlanField::SurgeHours:
        option = "surge";
        break;
    case DayPlanField::AppointmentInterval:
    case DayPlanField::FamiliesPerAppointment:
    case DayPlanField::NoShow:
    case DayPlanField::Punctuality:
        option = "appointments";
        break;
    case DayPlanField::HourlyProfile:
        // The command line sets no hourly profile; the problem speaks for itself.
        return QString::fromStdString(problem.message);
    case DayPlanField::ObservationMinutes:
        option = "observation";
        break;
    case DayPlanField::ObservationChairs:
        option = "chairs";
        break;
    case DayPlanField::Replications:
        option = "replications";
        break;
    case DayPlanField::Seed:
        option = "seed";
        break;
    }
    return QStringLiteral("--%1: %2").arg(QLatin1String(option), QString::fromStdString(problem.message));
}

} // namespace DayPlanOptions
