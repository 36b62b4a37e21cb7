#include "TableLoader.h"

#include "files/LineReader.h"
#include "files/MappedFile.h"
#include "InputCatalogue.h"
#include "KeyIndex.h"
#include "ProgressIndicator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// How many bytes a and b start with in common; compared a word at a time.
qsizetype sharedStart(QByteArrayView a, QByteArrayView b)
{
    const qsizetype length = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i + qsizetype(sizeof(std::uint64_t)) <= length; i += qsizetype(sizeof(std::uint64_t))) {
        std::uint64_t wordA;
        std::uint64_t wordB;
        std::memcpy(&wordA, a.data() + i, sizeof wordA);
        std::memcpy(&wordB, b.data() + i, sizeof wordB);
        if (wordA != wordB)
            break;
    }
    while (i < length && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

TableLoader::TableLoader(KeyIndex &index, std::array<InputCatalogue, DataRow::InputFieldCount> &catalogues,
                         ProgressIndicator *progress)
    : m_index(index)
    , m_catalogues(catalogues)
    , m_progress(progress)
{
}

bool TableLoader::load(MappedFile &file)
{
    if (!file.isMapped())
        return false;
    const qint64 length = file.bytes().size();

    LineReader reader(file.sequentialReader(), LineReader::LargeChunk);
    LineReader::Line line;
    bool reservedFromFirstRow = false;
    while (reader.next(line)) {
        if (m_progress)
            m_progress->setValue(float(double(line.position + 1) / double(length) * 100.0));
        skipByteOrderMark(line);
        if (line.tooLong || !DataRow::inputFields(line.text, m_inputs))
            continue;
        if (!reservedFromFirstRow) {
            // Rows are alike in length, so the first one tells roughly how many will follow.
            // Roughly: a guess a few rows short would double the index and copy it, so it
            // allows for rows a tenth shorter than the first.
            m_index.reserve(qsizetype(length / (line.text.size() + 2) * 11 / 10) + 1);
            reservedFromFirstRow = true;
        }
        takeRow(line.text, line.position + 1);
    }
    m_index.seal();
    return !reader.failed();
}

void TableLoader::skipByteOrderMark(LineReader::Line &line)
{
    // Editors that save as UTF-8 may put a byte-order mark first; it belongs to no field, and
    // the row is read back from after it.
    static constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");
    if (line.position == 0 && line.text.startsWith(Utf8Bom)) {
        line.text = line.text.sliced(Utf8Bom.size());
        line.position = Utf8Bom.size();
    }
}

void TableLoader::takeRow(QByteArrayView line, qint64 position)
{
    const QByteArrayView lastInput = m_inputs.back();
    const QByteArrayView inputText = line.first(lastInput.data() + lastInput.size() + 1 - line.data());
    const bool firstRow = m_previousInputText.empty();
    int field = firstFieldThatMayDiffer(inputText);
    if (field < DataRow::InputFieldCount)
        m_key.resize(m_keyStart[field]);
    for (; field < DataRow::InputFieldCount; ++field) {
        if (firstRow || !sameAsPrevious(field)) {
            m_value[field] = m_catalogues[field].insert(m_inputs[field]);
            encodeUpTo(field, m_value[field]);
        }
        const QByteArray &characters = m_keyCharactersOfValue[field][std::size_t(m_value[field])];
        m_keyStart[field] = m_key.size();
        m_key.append(characters.constData(), std::size_t(characters.size()));
    }

    m_previousInputText.assign(inputText.data(), std::size_t(inputText.size()));
    for (field = 0; field < DataRow::InputFieldCount; ++field) {
        m_previousStart[field] = m_inputs[field].data() - inputText.data();
        m_previousLength[field] = m_inputs[field].size();
    }
    m_index.add(QByteArrayView(m_key.data(), qsizetype(m_key.size())), position);
}

int TableLoader::firstFieldThatMayDiffer(QByteArrayView inputText) const
{
    // A field whose comma lies within the bytes both rows start with has the same text at the
    // same place in both.
    const qsizetype shared =
        sharedStart(inputText, QByteArrayView(m_previousInputText.data(), qsizetype(m_previousInputText.size())));
    int field = 0;
    while (field < DataRow::InputFieldCount && m_inputs[field].data() + m_inputs[field].size() - inputText.data() < shared)
        ++field;
    return field;
}

bool TableLoader::sameAsPrevious(int field) const
{
    const QByteArrayView text = m_inputs[field];
    return text.size() == m_previousLength[field]
        && std::memcmp(text.data(), m_previousInputText.data() + m_previousStart[field], std::size_t(text.size())) == 0;
}

void TableLoader::encodeUpTo(int field, qsizetype value)
{
    // The catalogues handed in may already hold values; those are encoded here too, so
    // that positions in the catalogue and in the encodings stay aligned.
    std::vector<QByteArray> &known = m_keyCharactersOfValue[field];
    const QStringList &values = m_catalogues[field].values();
    while (qsizetype(known.size()) <= value)
        known.push_back(ScenarioKey::fieldCharacters(field, values[qsizetype(known.size())].toLatin1()));
}
