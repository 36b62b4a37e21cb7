#pragma once

#include "ClinicParameters.h"
#include "IniDocument.h"

#include <string>
#include <string_view>
#include <vector>

namespace rostrel::model {

// Hands out one section's values by key, read as numbers where asked, and reports the keys
// nobody asked for, which are most likely misspelt. Every failure is a ParameterError that
// points at the offending line.
class SectionReader
{
public:
    SectionReader(const IniSection &section, std::string_view source);

    const IniEntry *find(std::string_view key);
    const IniEntry &require(std::string_view key);

    Thousandths decimal(const IniEntry &entry) const;
    Thousandths optionalDecimal(std::string_view key); // 0 when the key is absent
    int wholeNumber(const IniEntry &entry) const;
    void requireAtMost(const IniEntry &entry, Thousandths value, Thousandths limit, std::string_view limitText) const;

    [[noreturn]] void fail(const IniEntry &entry, const std::string &problem) const;
    [[noreturn]] void failSection(const std::string &problem) const;
    void rejectUnknownKeys() const;

private:
    const IniSection &m_section;
    std::string_view m_source;
    std::vector<bool> m_used;
};

// The sections of a parameter file by name; reports the sections nobody asked for.
class SectionDirectory
{
public:
    SectionDirectory(const std::vector<IniSection> &sections, std::string_view source);

    SectionReader &section(std::string_view name);

    // Call once everything has been read.
    void rejectUnknownSectionsAndKeys() const;

private:
    const std::vector<IniSection> &m_sections;
    std::string_view m_source;
    std::vector<SectionReader> m_readers;
    std::vector<bool> m_used;
};

} // namespace rostrel::model
