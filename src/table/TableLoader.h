#pragma once

#include "DataRow.h"

#include <QByteArray>

#include <array>

class InputCatalogue;
class KeyIndex;
class ProgressIndicator;

// One sequential pass over the data file that fills the key index and the input catalogues.
// Neighbouring rows share most of their inputs, so each input field remembers its previous
// text and key characters and only a changed field is encoded and looked up again.
class TableLoader
{
public:
    TableLoader(KeyIndex &index, std::array<InputCatalogue, DataRow::InputFieldCount> &catalogues,
                ProgressIndicator *progress);

    // False when the file could not be opened or read to its end; what was read is kept.
    bool load(const QString &path);

private:
    void takeRow(const ScenarioKey::Inputs &inputs, qint64 position);

    KeyIndex &m_index;
    std::array<InputCatalogue, DataRow::InputFieldCount> &m_catalogues;
    ProgressIndicator *m_progress;

    struct FieldMemory
    {
        QByteArray text;
        QByteArray keyCharacters;
        bool valid = false;
    };
    std::array<FieldMemory, DataRow::InputFieldCount> m_previous;
    QByteArray m_key;
};
