#include "SectionReader.h"

#include "ParameterError.h"
#include "ValueText.h"

namespace rostrel::model {

SectionReader::SectionReader(const IniSection &section, std::string_view source)
    : m_section(section)
    , m_source(source)
    , m_used(section.entries.size(), false)
{
}

const IniEntry *SectionReader::find(std::string_view key)
{
    for (std::size_t i = 0; i < m_section.entries.size(); ++i) {
        if (m_section.entries[i].key == key) {
            m_used[i] = true;
            return &m_section.entries[i];
        }
    }
    return nullptr;
}

const IniEntry &SectionReader::require(std::string_view key)
{
    if (const IniEntry *entry = find(key))
        return *entry;
    failSection("needs a value for " + quoted(key));
}

Thousandths SectionReader::decimal(const IniEntry &entry) const
{
    const std::optional<Thousandths> value = parseDecimal(entry.value);
    if (!value)
        fail(entry, "is not a number with at most three decimals");
    return *value;
}

Thousandths SectionReader::optionalDecimal(std::string_view key)
{
    const IniEntry *entry = find(key);
    return entry ? decimal(*entry) : 0;
}

int SectionReader::wholeNumber(const IniEntry &entry) const
{
    const std::optional<int> value = parseWholeNumber(entry.value);
    if (!value)
        fail(entry, "is not a whole number");
    return *value;
}

void SectionReader::requireAtMost(const IniEntry &entry, Thousandths value, Thousandths limit,
                                  std::string_view limitText) const
{
    if (value > limit)
        fail(entry, "must be at most " + std::string(limitText));
}

void SectionReader::fail(const IniEntry &entry, const std::string &problem) const
{
    throw ParameterError(m_source, entry.line, quoted(entry.key) + " in [" + m_section.name + "] " + problem);
}

void SectionReader::failSection(const std::string &problem) const
{
    throw ParameterError(m_source, m_section.line, "[" + m_section.name + "] " + problem);
}

void SectionReader::rejectUnknownKeys() const
{
    for (std::size_t i = 0; i < m_section.entries.size(); ++i) {
        if (!m_used[i])
            fail(m_section.entries[i], "is not a setting of this section");
    }
}

SectionDirectory::SectionDirectory(const std::vector<IniSection> &sections, std::string_view source)
    : m_sections(sections)
    , m_source(source)
    , m_used(sections.size(), false)
{
    m_readers.reserve(sections.size());
    for (const IniSection &iniSection : sections)
        m_readers.emplace_back(iniSection, source);
}

SectionReader &SectionDirectory::section(std::string_view name)
{
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].name == name) {
            m_used[i] = true;
            return m_readers[i];
        }
    }
    throw ParameterError(m_source, "the section [" + std::string(name) + "] is missing");
}

void SectionDirectory::rejectUnknownSectionsAndKeys() const
{
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (!m_used[i])
            throw ParameterError(m_source, m_sections[i].line, "[" + m_sections[i].name + "] is not a known section");
        m_readers[i].rejectUnknownKeys();
    }
}

} // namespace rostrel::model
