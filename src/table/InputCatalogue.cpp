#include "InputCatalogue.h"

void InputCatalogue::insert(QByteArrayView text)
{
    QByteArray bytes = text.toByteArray();
    if (m_seen.contains(bytes))
        return;
    // The file is single-byte text: Latin-1 maps every byte to the character of that code.
    m_values.append(QString::fromLatin1(bytes));
    m_seen.insert(std::move(bytes));
}
