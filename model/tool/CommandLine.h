#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace rostrel::model {

struct CommandLine
{
    std::filesystem::path parameterFile;
    std::filesystem::path outputFile;
    int threads = 0; // 0: one per core
    bool helpRequested = false;
};

class UsageError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// The arguments after the program name. Throws UsageError for anything it does not know.
CommandLine parseCommandLine(const std::vector<std::string_view> &arguments);

std::string_view usageText();

} // namespace rostrel::model
