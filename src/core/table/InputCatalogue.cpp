#include "InputCatalogue.h"

qsizetype InputCatalogue::insert(QByteArrayView text)
{
    const std::string_view bytes(text.data(), std::size_t(text.size()));
    if (const auto known = m_positions.find(bytes); known != m_positions.end())
        return known->second;
    const qsizetype position = m_values.size();
    // The file is single-byte text: Latin-1 maps every byte to the character of that code.
    m_values.append(QString::fromLatin1(text));
    m_positions.emplace(bytes, position);
    return position;
}
