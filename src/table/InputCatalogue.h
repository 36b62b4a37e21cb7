#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QStringList>

// The distinct texts of one input field in order of first appearance, compared exactly.
class InputCatalogue
{
public:
    void insert(QByteArrayView text);
    const QStringList &values() const { return m_values; }

private:
    QStringList m_values;
    QSet<QByteArray> m_seen;
};
