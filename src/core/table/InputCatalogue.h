#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// The distinct texts of one input field in order of first appearance, compared exactly.
class InputCatalogue
{
public:
    // The position of the text in values(); a text not seen before is appended first.
    qsizetype insert(QByteArrayView text);
    const QStringList &values() const { return m_values; }

private:
    // Looked up once for every changed input field of the data file, so by the bytes in place,
    // without copying them first.
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };

    QStringList m_values;
    std::unordered_map<std::string, qsizetype, Hash, std::equal_to<>> m_positions;
};
