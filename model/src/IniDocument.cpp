#include "IniDocument.h"

#include "ParameterError.h"
#include "ValueText.h"

#include <algorithm>

namespace rostrel::model {

namespace {

bool isComment(std::string_view line)
{
    return line.front() == '#' || line.front() == ';';
}

bool isHeading(std::string_view line)
{
    return line.front() == '[' && line.back() == ']';
}

class IniParser
{
public:
    explicit IniParser(std::string_view source)
        : m_source(source)
    {
    }

    void takeLine(std::string_view line)
    {
        ++m_lineNumber;
        line = trimmed(line);
        if (!line.empty() && isComment(line)) {
            addToNote(trimmed(line.substr(1)));
            return;
        }
        if (!line.empty() && isHeading(line))
            startSection(trimmed(line.substr(1, line.size() - 2)));
        else if (!line.empty())
            addEntry(line);
        // A note belongs to the key right below it; after a blank line it is about something else.
        m_note.clear();
    }

    std::vector<IniSection> takeSections() { return std::move(m_sections); }

private:
    void startSection(std::string_view name)
    {
        const bool seen = std::any_of(m_sections.begin(), m_sections.end(),
                                      [&](const IniSection &section) { return section.name == name; });
        if (seen)
            fail("section [" + std::string(name) + "] appears twice");
        m_sections.push_back({std::string(name), m_lineNumber, {}});
    }

    void addEntry(std::string_view line)
    {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            fail("expected \"[section]\" or \"key = value\"");
        if (m_sections.empty())
            fail("a value must follow a [section] heading");
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key.empty() || value.empty())
            fail("expected \"key = value\"");
        std::vector<IniEntry> &entries = m_sections.back().entries;
        const bool seen =
            std::any_of(entries.begin(), entries.end(), [&](const IniEntry &entry) { return entry.key == key; });
        if (seen)
            fail("\"" + std::string(key) + "\" is given twice in [" + m_sections.back().name + "]");
        entries.push_back({std::string(key), std::string(value), m_lineNumber, m_note});
    }

    void addToNote(std::string_view text)
    {
        if (text.empty())
            return;
        if (!m_note.empty())
            m_note += ' ';
        m_note += text;
    }

    [[noreturn]] void fail(const std::string &problem) const { throw ParameterError(m_source, m_lineNumber, problem); }

    std::string_view m_source;
    int m_lineNumber = 0;
    std::string m_note;
    std::vector<IniSection> m_sections;
};

} // namespace

std::vector<IniSection> parseIni(std::string_view text, std::string_view source)
{
    // Editors on Windows may start the file with a byte-order mark and end lines with CR LF.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    IniParser parser(source);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        parser.takeLine(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return parser.takeSections();
}

} // namespace rostrel::model
