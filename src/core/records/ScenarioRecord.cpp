#include "ScenarioRecord.h"

#include <vector>

namespace {

constexpr int PeopleTreatedField = 18;
constexpr int StaffUsedField = 19;
// Each block holds one figure per station; the blocks per staff type follow one another.
constexpr int PlacedFields = 20;
constexpr int UtilisationFields = 47;
// The file gives adding one before removing one.
constexpr int AddingOneFields = 74;
constexpr int RemovingOneFields = 101;
constexpr int MinutesFields = 128;

} // namespace

ScenarioRecord ScenarioRecord::fromFields(std::span<const QByteArrayView> fields)
{
    const auto value = [fields](std::size_t field) {
        return ResultValue::fromField(field < fields.size() ? fields[field] : QByteArrayView());
    };
    ScenarioRecord record;
    record.peopleTreated = value(PeopleTreatedField);
    record.staffUsed = value(StaffUsedField);
    for (Station station : kAllStations) {
        StationResults &results = at(record.stations, station);
        for (StaffType type : kAllStaffTypes) {
            const int offset = rostrel::model::indexOf(type) * StationCount + resultsIndexOf(station);
            at(results.staff, type) = {value(PlacedFields + offset), value(UtilisationFields + offset),
                                       value(RemovingOneFields + offset), value(AddingOneFields + offset)};
        }
        results.minutes = value(MinutesFields + resultsIndexOf(station));
    }
    return record;
}

ScenarioRecord ScenarioRecord::fromFields(const QByteArrayList &fields)
{
    const std::vector<QByteArrayView> views(fields.cbegin(), fields.cend());
    return fromFields(views);
}
