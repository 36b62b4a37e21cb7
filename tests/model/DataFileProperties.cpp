#include "DataFileProperties.h"

#include "DataSetRanges.h"
#include "Station.h"

#include <QMap>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace rostrel::model;

namespace DataFileProperties {

namespace {

constexpr int kPeopleField = 18;
constexpr int kPlacedField = 20;
constexpr int kUtilisationField = 47;
constexpr int kAddingField = 74;
constexpr int kRemovingField = 101;
constexpr int kMinutesField = 128;
constexpr int kNotApplicable = std::numeric_limits<int>::min();
// The data file gives minutes and percentages with one decimal.
constexpr double kPrinted = 0.05 + 1e-9;
constexpr int kShownPerKind = 5;

using Key = std::array<int, kKeyFieldCount>;

struct KeyHash
{
    std::size_t operator()(const Key &key) const
    {
        std::size_t hash = 0;
        for (int value : key)
            hash = hash * 257 + static_cast<std::size_t>(value);
        return hash;
    }
};

// One staff type's cells at the nine stations, in results order.
using PerStation = std::array<int, kStationCount>;

struct Row
{
    Key key{};
    int people = 0;
    std::array<PerStation, kStaffTypeCount> placed{};
    std::array<PerStation, kStaffTypeCount> adding{};
    std::array<PerStation, kStaffTypeCount> removing{};
    std::array<double, kStaffTypeCount * kStationCount> utilisation{};
    std::array<double, kStationCount> minutes{};

    int available(int type) const { return key[kFirstStaffField + type]; }
};

int wholeOrNa(const QByteArray &text)
{
    return text == "na" ? kNotApplicable : text.toInt();
}

double decimalOrNa(const QByteArray &text)
{
    return text == "na" ? std::nan("") : text.toDouble();
}

Row parseRow(const QByteArray &line)
{
    const QByteArrayList fields = line.split(',');
    Row row;
    for (int field = 0; field < kKeyFieldCount; ++field) {
        const QByteArray &text = fields.at(field);
        row.key[field] = field < kStationCount ? (text == "Y" ? 1 : 0) : text.toInt();
    }
    row.people = fields.at(kPeopleField).toInt();
    for (int t = 0; t < kStaffTypeCount; ++t) {
        for (int s = 0; s < kStationCount; ++s) {
            row.placed[t][s] = wholeOrNa(fields.at(kPlacedField + 9 * t + s));
            row.adding[t][s] = wholeOrNa(fields.at(kAddingField + 9 * t + s));
            row.removing[t][s] = wholeOrNa(fields.at(kRemovingField + 9 * t + s));
            row.utilisation[9 * t + s] = decimalOrNa(fields.at(kUtilisationField + 9 * t + s));
        }
    }
    for (int s = 0; s < kStationCount; ++s)
        row.minutes[s] = decimalOrNa(fields.at(kMinutesField + s));
    return row;
}

// The best cell of a staff type's column; 0 where the type has no cell, as nothing changes then.
int bestOf(const PerStation &cells)
{
    std::optional<int> best;
    for (int cell : cells) {
        if (cell != kNotApplicable && (!best || cell > *best))
            best = cell;
    }
    return best.value_or(0);
}

int placedOf(const PerStation &cells)
{
    int placed = 0;
    for (int cell : cells)
        placed += cell == kNotApplicable ? 0 : cell;
    return placed;
}

double serviceMinutes(const ClinicParameters &parameters, Station station)
{
    const StationParameters &p = parameters.station(station);
    return (static_cast<double>(p.minutesPerFamily) + static_cast<double>(p.minutesPerPerson * parameters.peoplePerFamily) / 1000.0)
           / 1000.0;
}

class Checker
{
public:
    Checker(const std::vector<Row> &rows, const ClinicParameters &parameters)
        : m_rows(rows)
        , m_waitingTarget(static_cast<double>(parameters.planning.waitingTargetMinutes) / 1000.0)
        , m_busiest(static_cast<double>(parameters.planning.busiestPostPercent) / 1000.0)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_index.emplace(rows[i].key, i);
        for (Station station : kAllStations)
            m_service[indexOf(station)] = serviceMinutes(parameters, station);
    }

    Report run()
    {
        Report report;
        report.rows = static_cast<qsizetype>(m_rows.size());
        for (const Row &row : m_rows)
            report.neighbourPairs += checkRow(row);
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            if (it.value() > kShownPerKind)
                report.violations.append(QStringLiteral("%1: %2 rows in all").arg(it.key()).arg(it.value()));
        }
        report.violations = m_shown + report.violations;
        return report;
    }

private:
    const Row *neighbour(const Row &row, int type, int change) const
    {
        Key key = row.key;
        key[kFirstStaffField + type] += change;
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_rows[found->second];
    }

    void fail(const QString &kind, const Row &row, const QString &detail)
    {
        if (++m_counts[kind] > kShownPerKind)
            return;
        QStringList key;
        for (int value : row.key)
            key.append(QString::number(value));
        m_shown.append(QStringLiteral("%1 [%2]: %3").arg(kind, key.join(u','), detail));
    }

    qsizetype checkRow(const Row &row)
    {
        qsizetype pairs = 0;
        for (int t = 0; t < kStaffTypeCount; ++t) {
            if (const Row *more = neighbour(row, t, +1)) {
                ++pairs;
                checkOneMore(row, *more, t);
            }
            if (const Row *fewer = neighbour(row, t, -1)) {
                ++pairs;
                const int seen = fewer->people - row.people;
                if (bestOf(row.removing[t]) != seen)
                    fail(QStringLiteral("best removal differs from one fewer"), row,
                         QStringLiteral("type %1: table %2, neighbour %3").arg(t).arg(bestOf(row.removing[t])).arg(seen));
            }
            checkSpareStaff(row, t);
        }
        checkStations(row);
        return pairs;
    }

    void checkOneMore(const Row &row, const Row &more, int t)
    {
        const int seen = more.people - row.people;
        if (bestOf(row.adding[t]) != seen)
            fail(QStringLiteral("best addition differs from one more"), row,
                 QStringLiteral("type %1: table %2, neighbour %3").arg(t).arg(bestOf(row.adding[t])).arg(seen));
        if (seen < 0)
            fail(QStringLiteral("more staff treat fewer"), row, QStringLiteral("type %1: %2").arg(t).arg(seen));
        for (int s = 0; s < kStationCount; ++s) {
            if (!std::isnan(row.minutes[s]) && !std::isnan(more.minutes[s])
                && more.minutes[s] > row.minutes[s] + m_waitingTarget + kPrinted)
                fail(QStringLiteral("station time jumps with one more"), row,
                     QStringLiteral("type %1, station %2: %3 to %4").arg(t).arg(s).arg(row.minutes[s]).arg(more.minutes[s]));
        }
    }

    void checkSpareStaff(const Row &row, int t)
    {
        const int spare = row.available(t) - placedOf(row.placed[t]);
        if (spare < 0)
            fail(QStringLiteral("more placed than available"), row, QStringLiteral("type %1").arg(t));
        for (int s = 0; s < kStationCount; ++s) {
            const int adding = row.adding[t][s];
            const int removing = row.removing[t][s];
            if (adding != kNotApplicable && adding < 0)
                fail(QStringLiteral("an addition costs people"), row, QStringLiteral("type %1, station %2").arg(t).arg(s));
            if (removing != kNotApplicable && (removing > 0 || (spare > 0 && removing != 0)))
                fail(QStringLiteral("a removal ignores the spare staff"), row,
                     QStringLiteral("type %1, station %2: %3 with %4 spare").arg(t).arg(s).arg(removing).arg(spare));
            // Anyone allowed to work at a station has a cell in the addition table.
            if (spare > 0 && adding != kNotApplicable && row.minutes[s] >= 30.0)
                fail(QStringLiteral("long queue beside idle staff"), row,
                     QStringLiteral("station %1: %2 minutes, %3 of type %4 spare").arg(s).arg(row.minutes[s]).arg(spare).arg(t));
        }
    }

    void checkStations(const Row &row)
    {
        for (int s = 0; s < kStationCount; ++s) {
            if (!std::isnan(row.minutes[s]) && row.minutes[s] - m_service[s] > m_waitingTarget + kPrinted)
                fail(QStringLiteral("wait above the target"), row,
                     QStringLiteral("station %1: %2 minutes").arg(s).arg(row.minutes[s]));
        }
        for (double busy : row.utilisation) {
            if (!std::isnan(busy) && busy > m_busiest + kPrinted)
                fail(QStringLiteral("post above the ceiling"), row, QStringLiteral("%1%").arg(busy));
        }
    }

    const std::vector<Row> &m_rows;
    std::unordered_map<Key, std::size_t, KeyHash> m_index;
    std::array<double, kStationCount> m_service{};
    double m_waitingTarget;
    double m_busiest;
    QMap<QString, int> m_counts;
    QStringList m_shown;
};

} // namespace

Report check(const QByteArray &dataFile, const ClinicParameters &parameters)
{
    std::vector<Row> rows;
    qsizetype start = 0;
    while (start < dataFile.size()) {
        qsizetype end = dataFile.indexOf("\r\n", start);
        if (end < 0)
            end = dataFile.size();
        rows.push_back(parseRow(dataFile.sliced(start, end - start)));
        start = end + 2;
    }
    return Checker(rows, parameters).run();
}

} // namespace DataFileProperties
