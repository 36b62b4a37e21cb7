#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace rostrel::model {

// A parameter file that cannot be used, reported as "file:line: problem" so that an analyst
// editing the file can go straight to the line.
class ParameterError : public std::runtime_error
{
public:
    ParameterError(std::string_view source, int line, std::string_view problem)
        : std::runtime_error(std::string(source) + ':' + std::to_string(line) + ": " + std::string(problem))
    {
    }

    // For a problem with the file as a whole rather than one line of it.
    ParameterError(std::string_view source, std::string_view problem)
        : std::runtime_error(std::string(source) + ": " + std::string(problem))
    {
    }
};

// A key or value as an error message shows it.
inline std::string quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

} // namespace rostrel::model
