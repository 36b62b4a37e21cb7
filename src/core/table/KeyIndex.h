#pragma once

#include "scenario/ScenarioKey.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Scenario key -> byte position of its row. Hundreds of thousands of rows must cost little
// memory, so well-formed 18-byte keys live in one packed, sorted array (24 bytes a row);
// the rare key of another length, which only odd data can form, goes to a small hash.
// Call seal() after adding; lookups before that see nothing added since the last seal.
class KeyIndex
{
public:
    // Room for this many rows more, up to MaxReservedRows: the count is a guess, and beyond
    // that the index grows as rows actually come.
    static constexpr qsizetype MaxReservedRows = qsizetype(1) << 22;
    void reserve(qsizetype rows);
    // The first position added for a key is the one kept.
    void add(QByteArrayView key, qint64 position);
    void seal();

    std::optional<qint64> find(QByteArrayView key) const;
    qsizetype size() const;
    std::size_t memoryBytes() const;

    template<typename Visitor>
    void forEachKey(Visitor &&visit) const
    {
        for (const Entry &entry : m_entries)
            visit(QByteArrayView(entry.key.data(), entry.key.size()));
        for (auto it = m_otherKeys.cbegin(); it != m_otherKeys.cend(); ++it)
            visit(QByteArrayView(it.key()));
    }

private:
    struct Entry
    {
        std::array<char, ScenarioKey::Length> key;
        std::array<std::uint8_t, 6> position; // little-endian, 48 bits
    };
    static_assert(sizeof(Entry) == 24);

    static qint64 positionOf(const Entry &entry);

    std::vector<Entry> m_entries;
    std::size_t m_sealedCount = 0;
    QHash<QByteArray, qint64> m_otherKeys;
};
