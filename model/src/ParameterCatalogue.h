#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rostrel::model {

// One value of a parameter file as an editor shows it.
struct CatalogueEntry
{
    std::string section;
    std::string key;
    std::string value;
    std::string unit;        // empty for a count or a list of names
    std::string explanation; // the comment lines right above the key, empty when there are none
    int line = 0;
};

// Every key of a parameter text in file order, so that an editor can group them as the file
// does. Checks only the layout of the text, not its values; throws ParameterError when even
// that is wrong.
std::vector<CatalogueEntry> parameterCatalogue(std::string_view text, std::string_view source);

// What a key's value is measured in, from the naming rules the parameter file follows.
std::string unitOf(std::string_view section, std::string_view key);

} // namespace rostrel::model
