/*
 * Makes one pass over the data file, skipping overlong lines and lines that are not data rows.
 * Each data row's key goes into the index with its byte position plus one, and each changed input
 * text into its field's catalogue. m_previous lasts across rows, so a field is encoded again only
 * when its text differs from the row before; the index is sealed once, after the last row.
 */
#include "TableLoader.h"

#include "InputCatalogue.h"
#include "KeyIndex.h"
#include "LineReader.h"
#include "ProgressIndicator.h"

#include <QFile>

TableLoader::TableLoader(KeyIndex &index, std::array<InputCatalogue, DataRow::InputFieldCount> &catalogues,
                         ProgressIndicator *progress)
    : m_index(index)
    , m_catalogues(catalogues)
    , m_progress(progress)
{
}

bool TableLoader::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 length = file.size();

    LineReader reader(file, LineReader::LargeChunk);
    LineReader::Line line;
    bool reservedFromFirstRow = false;
    while (reader.next(line)) {
        if (m_progress)
            m_progress->setValue(float(double(line.position + 1) / double(length) * 100.0));
        if (line.tooLong)
            continue;
        const auto inputs = DataRow::inputFields(line.text);
        if (!inputs)
            continue;
        if (!reservedFromFirstRow) {
            // Rows are alike in length, so the first one tells roughly how many will follow.
            m_index.reserve(qsizetype(length / (line.text.size() + 2)) + 1);
            reservedFromFirstRow = true;
        }
        takeRow(*inputs, line.position + 1);
    }
    m_index.seal();
    return !reader.failed();
}

void TableLoader::takeRow(const ScenarioKey::Inputs &inputs, qint64 position)
{
    m_key.clear();
    for (int field = 0; field < DataRow::InputFieldCount; ++field) {
        FieldMemory &previous = m_previous[field];
        const QByteArrayView text = inputs[field];
        if (!previous.valid || previous.text != text) {
            m_catalogues[field].insert(text);
            // The text is copied because the view belongs to the current line only.
            previous.text = text.toByteArray();
            previous.keyCharacters = ScenarioKey::inputCharacters(field, text);
            previous.valid = true;
        }
        m_key += previous.keyCharacters;
    }
    m_index.add(m_key, position);
}
