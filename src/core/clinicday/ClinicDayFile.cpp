#include "ClinicDayFile.h"

#include "DayClock.h"
#include "files/FileOutput.h"
#include "files/ShownText.h"
#include "SeedText.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <limits>

namespace ClinicDayFile {

namespace {

using rostrel::model::ArrivalPattern;

const QLatin1StringView kFormat("rostrel-clinic-day");
constexpr int kVersion = 1;

namespace Key {
const QLatin1StringView format("format");
const QLatin1StringView version("version");
const QLatin1StringView opens("opens");
const QLatin1StringView closes("closes");
const QLatin1StringView familiesPerDay("familiesPerDay");
const QLatin1StringView arrivals("arrivals");
const QLatin1StringView surgePercent("surgePercent");
const QLatin1StringView surgeHours("surgeHours");
const QLatin1StringView appointmentEveryMinutes("appointmentEveryMinutes");
const QLatin1StringView familiesPerAppointment("familiesPerAppointment");
const QLatin1StringView noShowPercent("noShowPercent");
const QLatin1StringView punctualitySpreadMinutes("punctualitySpreadMinutes");
const QLatin1StringView hourlyWeights("hourlyWeights");
const QLatin1StringView observationMinutes("observationMinutes");
const QLatin1StringView observationChairs("observationChairs");
const QLatin1StringView replications("replications");
const QLatin1StringView seed("seed");

const std::array all = {format,
                        version,
                        opens,
                        closes,
                        familiesPerDay,
                        arrivals,
                        surgePercent,
                        surgeHours,
                        appointmentEveryMinutes,
                        familiesPerAppointment,
                        noShowPercent,
                        punctualitySpreadMinutes,
                        hourlyWeights,
                        observationMinutes,
                        observationChairs,
                        replications,
                        seed};
} // namespace Key

struct PatternName
{
    ArrivalPattern pattern;
    QLatin1StringView name;
};
const std::array kPatternNames = {
    PatternName{ArrivalPattern::Steady, QLatin1StringView("steady")},
    PatternName{ArrivalPattern::MorningSurge, QLatin1StringView("surge")},
    PatternName{ArrivalPattern::Appointments, QLatin1StringView("appointments")},
    PatternName{ArrivalPattern::HourlyProfile, QLatin1StringView("hourly")},
};

std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::floor(number) != number || std::fabs(number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

// Reads each key that is there into its field and keeps the first problem met; a key left out
// keeps the field's default.
class FieldReader
{
public:
    explicit FieldReader(const QJsonObject &object)
        : m_object(object)
    {
    }

    QString problem() const { return m_problem; }

    void number(QLatin1StringView key, double &field)
    {
        if (const QJsonValue value = m_object.value(key); !value.isUndefined()) {
            if (value.isDouble())
                field = value.toDouble();
            else
                fail(key, QStringLiteral("a number"));
        }
    }

    void whole(QLatin1StringView key, int &field)
    {
        if (const QJsonValue value = m_object.value(key); !value.isUndefined()) {
            if (const std::optional<int> number = wholeNumber(value))
                field = *number;
            else
                fail(key, QStringLiteral("a whole number"));
        }
    }

    void wholeOrNull(QLatin1StringView key, std::optional<int> &field)
    {
        if (m_object.value(key).isNull())
            field.reset();
        else if (m_object.contains(key))
            whole(key, field.emplace());
    }

    void time(QLatin1StringView key, int &minute)
    {
        if (const QJsonValue value = m_object.value(key); !value.isUndefined()) {
            if (const std::optional<int> read = DayClock::minuteOf(value.toString()); read && value.isString())
                minute = *read;
            else
                fail(key, QStringLiteral("a time of day such as \"08:00\""));
        }
    }

    void pattern(QLatin1StringView key, ArrivalPattern &pattern)
    {
        if (const QJsonValue value = m_object.value(key); !value.isUndefined()) {
            for (const PatternName &known : kPatternNames) {
                if (value.isString() && value.toString() == known.name) {
                    pattern = known.pattern;
                    return;
                }
            }
            fail(key, QStringLiteral("\"steady\", \"surge\", \"appointments\" or \"hourly\""));
        }
    }

    void numbers(QLatin1StringView key, std::vector<double> &field)
    {
        if (const QJsonValue value = m_object.value(key); !value.isUndefined()) {
            const QJsonArray array = value.toArray();
            const bool allNumbers =
                value.isArray() && std::all_of(array.begin(), array.end(), [](const QJsonValue &v) { return v.isDouble(); });
            if (!allNumbers)
                return fail(key, QStringLiteral("a list of numbers"));
            field.clear();
            for (const QJsonValue &weight : array)
                field.push_back(weight.toDouble());
        }
    }

    void seed(QLatin1StringView key, std::uint64_t &field)
    {
        if (const QJsonValue value = m_object.value(key); !value.isUndefined()) {
            const QString text = value.toString();
            const std::optional<std::uint64_t> seed = SeedText::read(text);
            if (value.isString() && seed && text == text.trimmed())
                field = *seed;
            else
                fail(key, QStringLiteral("a whole number of 0 or more written as text, such as \"1\""));
        }
    }

private:
    void fail(QLatin1StringView key, const QString &what)
    {
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("\"%1\" must be %2.").arg(key, what);
    }

    const QJsonObject &m_object;
    QString m_problem;
};

QString unknownKeyIn(const QJsonObject &object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(Key::all.begin(), Key::all.end(), it.key()) == Key::all.end())
            return QStringLiteral("Unknown key \"%1\": this is not a clinic day file this program wrote.")
                .arg(ShownText::of(it.key()));
    }
    return {};
}

QString problemWithFormat(const QJsonObject &object)
{
    if (object.value(Key::format).toString() != kFormat)
        return QStringLiteral("Not a clinic day file: \"format\" must be \"%1\".").arg(kFormat);
    if (wholeNumber(object.value(Key::version)) != kVersion)
        return QStringLiteral("This clinic day file is of another version; this program reads version %1.").arg(kVersion);
    return {};
}

Reading refused(const QString &problem)
{
    return {std::nullopt, problem};
}

} // namespace

Reading fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return refused(QStringLiteral("Not a clinic day file: %1 at character %2.").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return refused(QStringLiteral("Not a clinic day file: it holds no JSON object."));
    const QJsonObject object = document.object();
    for (const QString &problem : {problemWithFormat(object), unknownKeyIn(object)}) {
        if (!problem.isEmpty())
            return refused(problem);
    }

    ClinicDayInputs inputs;
    rostrel::model::ClinicDayPlan &plan = inputs.plan;
    FieldReader read(object);
    read.time(Key::opens, plan.opensAtMinute);
    read.time(Key::closes, plan.closesAtMinute);
    read.wholeOrNull(Key::familiesPerDay, inputs.familiesPerDay);
    read.pattern(Key::arrivals, plan.pattern);
    read.number(Key::surgePercent, plan.surgePercent);
    read.number(Key::surgeHours, plan.surgeHours);
    read.whole(Key::appointmentEveryMinutes, plan.appointmentEveryMinutes);
    read.whole(Key::familiesPerAppointment, plan.familiesPerAppointment);
    read.number(Key::noShowPercent, plan.noShowPercent);
    read.number(Key::punctualitySpreadMinutes, plan.punctualitySpreadMinutes);
    read.numbers(Key::hourlyWeights, plan.hourlyWeights);
    read.whole(Key::observationMinutes, plan.observationMinutes);
    read.whole(Key::observationChairs, plan.observationChairs);
    read.whole(Key::replications, plan.replications);
    read.seed(Key::seed, plan.seed);
    if (!read.problem().isEmpty())
        return refused(read.problem());
    return {inputs, QString()};
}

QByteArray toJson(const ClinicDayInputs &inputs)
{
    const rostrel::model::ClinicDayPlan &plan = inputs.plan;
    QJsonArray weights;
    for (double weight : plan.hourlyWeights)
        weights.append(weight);
    const auto patternName = std::find_if(kPatternNames.begin(), kPatternNames.end(),
                                          [&plan](const PatternName &known) { return known.pattern == plan.pattern; });
    const QJsonObject object{
        {Key::format, kFormat},
        {Key::version, kVersion},
        {Key::opens, DayClock::textOf(plan.opensAtMinute)},
        {Key::closes, DayClock::textOf(plan.closesAtMinute)},
        {Key::familiesPerDay, inputs.familiesPerDay ? QJsonValue(*inputs.familiesPerDay) : QJsonValue()},
        {Key::arrivals, patternName->name},
        {Key::surgePercent, plan.surgePercent},
        {Key::surgeHours, plan.surgeHours},
        {Key::appointmentEveryMinutes, plan.appointmentEveryMinutes},
        {Key::familiesPerAppointment, plan.familiesPerAppointment},
        {Key::noShowPercent, plan.noShowPercent},
        {Key::punctualitySpreadMinutes, plan.punctualitySpreadMinutes},
        {Key::hourlyWeights, weights},
        {Key::observationMinutes, plan.observationMinutes},
        {Key::observationChairs, plan.observationChairs},
        {Key::replications, plan.replications},
        {Key::seed, QString::number(plan.seed)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

Reading read(const QString &path)
{
    const QFileInfo info(path);
    // Only a regular file is read: a pipe or a device could hold the program up for ever.
    if (!info.isFile())
        return refused(QStringLiteral("The clinic day file %1 does not exist.").arg(path));
    if (info.size() > kLargestFile)
        return refused(QStringLiteral("%1 is too large to be a clinic day file.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    Reading reading = fromJson(file.read(kLargestFile));
    if (!reading.inputs)
        reading.problem = QStringLiteral("%1: %2").arg(path, reading.problem);
    return reading;
}

QString write(const QString &path, const ClinicDayInputs &inputs)
{
    return FileOutput::replaceOrSayWhy(path, toJson(inputs));
}

} // namespace ClinicDayFile
