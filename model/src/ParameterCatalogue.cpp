#include "ParameterCatalogue.h"

#include "IniDocument.h"
#include "ParameterNames.h"

#include <array>

namespace rostrel::model {

namespace {

struct UnitRule
{
    std::string_view keyPart; // matches a key that starts or ends with it
    std::string_view unit;
};

// The data set lists the scenarios' inputs rather than measuring anything; its keys are
// stations (Y, N), counts and percentages.
constexpr std::array<UnitRule, 5> kUnitRules{{
    {"minutes", "minutes"},
    {"_percent", "%"},
    {"people_per_", "people"},
    {"variation", "standard deviation / mean"},
    {"staff", "staff types"},
}};

bool matches(std::string_view key, std::string_view part)
{
    return key.starts_with(part) || key.ends_with(part);
}

} // namespace

std::string unitOf(std::string_view section, std::string_view key)
{
    if (section == "data_set") {
        for (std::string_view station : kStationNames) {
            if (key == station)
                return "Y, N";
        }
        return key.ends_with("_percent") ? "%" : "";
    }
    for (const UnitRule &rule : kUnitRules) {
        if (matches(key, rule.keyPart))
            return std::string(rule.unit);
    }
    return {};
}

std::vector<CatalogueEntry> parameterCatalogue(std::string_view text, std::string_view source)
{
    std::vector<CatalogueEntry> catalogue;
    for (const IniSection &section : parseIni(text, source)) {
        for (const IniEntry &entry : section.entries) {
            catalogue.push_back(
                {section.name, entry.key, entry.value, unitOf(section.name, entry.key), entry.note, entry.line});
        }
    }
    return catalogue;
}

} // namespace rostrel::model
