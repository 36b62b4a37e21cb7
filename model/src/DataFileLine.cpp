#include "DataFileLine.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace rostrel::model {

namespace {

class FieldWriter
{
public:
    explicit FieldWriter(std::string &out)
        : m_out(out)
    {
    }

    void text(std::string_view value)
    {
        separate();
        m_out += value;
    }

    void number(int value)
    {
        separate();
        append(std::to_chars(m_buffer, std::end(m_buffer), value));
    }

    void number(double value)
    {
        separate();
        append(std::to_chars(m_buffer, std::end(m_buffer), value, std::chars_format::fixed, 1));
    }

    template <typename T>
    void number(const std::optional<T> &value)
    {
        if (value)
            number(*value);
        else
            text("na");
    }

    void endLine() { m_out += "\r\n"; }

private:
    void separate()
    {
        if (!m_atLineStart)
            m_out += ',';
        m_atLineStart = false;
    }

    void append(std::to_chars_result converted)
    {
        if (converted.ec != std::errc())
            throw std::range_error("a result is too large for the data file");
        m_out.append(m_buffer, converted.ptr);
    }

    std::string &m_out;
    bool m_atLineStart = true;
    char m_buffer[32] = {};
};

void writeInputs(FieldWriter &writer, const Scenario &scenario)
{
    for (Station station : kInputOrder)
        writer.text(scenario.isSupported(station) ? "Y" : "N");
    for (int count : scenario.staffPerShift)
        writer.number(count);
    for (int value : {scenario.roomSeats, scenario.shifts, scenario.turnedAwayPercent,
                      scenario.treatedElsewherePercent, scenario.screenerPercent, scenario.evaluatorPercent})
        writer.number(value);
}

// Nine fields per staff type, one per station, physicians first.
template <typename T>
void writePerStaffType(FieldWriter &writer, const ScenarioResult &result, PerStaffType<T> StationResult::*figure)
{
    for (StaffType type : kAllStaffTypes) {
        for (const StationResult &station : result.stations)
            writer.number((station.*figure)[indexOf(type)]);
    }
}

} // namespace

void appendDataFileLine(std::string &out, const Scenario &scenario, const ScenarioResult &result)
{
    FieldWriter writer(out);
    writeInputs(writer, scenario);
    writer.number(result.peopleTreatedPer24Hours);
    writer.number(result.staffUsedPerShift);
    writePerStaffType(writer, result, &StationResult::placed);
    writePerStaffType(writer, result, &StationResult::utilisationPercent);
    writePerStaffType(writer, result, &StationResult::impactOfAdding);
    writePerStaffType(writer, result, &StationResult::impactOfRemoving);
    for (const StationResult &station : result.stations)
        writer.number(station.averageMinutes);
    writer.endLine();
}

} // namespace rostrel::model
