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
        , m_line(line)
        , m_problem(problem)
    {
    }

    // For a problem with the file as a whole rather than one line of it.
    ParameterError(std::string_view source, std::string_view problem)
        : std::runtime_error(std::string(source) + ": " + std::string(problem))
        , m_problem(problem)
    {
    }

    // 0 when the problem is with the file as a whole.
    int line() const { return m_line; }
    // The message without the file and line, for a place that already shows where it is.
    const std::string &problem() const { return m_problem; }

private:
    int m_line = 0;
    std::string m_problem;
};

// A key or value as an error message shows it.
inline std::string quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

} // namespace rostrel::model
