#include "ResultsTable.h"

#include "DataFileError.h"
#include "files/LineReader.h"
#include "ProgressIndicator.h"
#include "RuntimeError.h"
#include "TableLoader.h"

#include <QFileInfo>

#include <new>
#include <utility>

namespace {

RuntimeError refusal(int number, const QString &description)
{
    return {number, QStringLiteral("Rostrel"), description};
}

} // namespace

ResultsTable::ResultsTable(QString filename)
    : m_filename(std::move(filename))
    , m_file(m_filename)
{
}

TableLoadResult ResultsTable::load(const QString &path, ProgressIndicator *progressBar)
{
    if (progressBar)
        progressBar->makeVisible();

    const QFileInfo info(path);
    if (!info.isFile() || info.isHidden())
        return refusal(MissingFileError, QStringLiteral("Rostrel data file was not found: %1").arg(path));

    std::shared_ptr<ResultsTable> table(new ResultsTable(path));
    // A file that cannot be read to its end keeps whatever was indexed; the lookups then
    // report rows they cannot find. With nothing indexed there is nothing to offer.
    bool readToTheEnd = false;
    try {
        readToTheEnd = TableLoader(table->m_keyIndex, table->m_inputValues, progressBar).load(table->m_file);
    } catch (const std::bad_alloc &) {
        // What was indexed goes first: the message needs memory too.
        table.reset();
        return refusal(UnusableFileError, QStringLiteral("The data file %1 is too large to be read.").arg(path));
    }
    if (table->m_keyIndex.size() == 0) {
        return refusal(UnusableFileError, readToTheEnd
                                              ? QStringLiteral("The data file %1 holds no scenario rows.").arg(path)
                                              : QStringLiteral("The data file %1 could not be read.").arg(path));
    }
    return table;
}

const QStringList *ResultsTable::getInputValues(int Index) const
{
    if (Index < 1 || Index > DataRow::InputFieldCount)
        return nullptr;
    return &inputTexts(Index - 1);
}

bool ResultsTable::offers(const ScenarioInputs &inputs) const
{
    const std::array<QString, ScenarioKey::Length> texts = ScenarioKey::fieldTextsOf(inputs);
    for (int field = 0; field < ScenarioKey::Length; ++field) {
        if (!m_inputValues[field].values().contains(texts[field]))
            return false;
    }
    return true;
}

std::optional<ScenarioRecord> ResultsTable::getResultsFor(const ScenarioKey &key) const
{
    return getResultsForIndexedKey(key.bytes());
}

std::optional<ScenarioRecord> ResultsTable::getResultsFor(const ScenarioInputs &inputs) const
{
    const std::optional<ScenarioKey> key = ScenarioKey::fromInputs(inputs);
    return key ? getResultsFor(*key) : std::nullopt;
}

std::optional<ScenarioRecord> ResultsTable::getResultsForIndexedKey(QByteArrayView key) const
{
    const std::optional<QByteArrayView> row = rowTextFor(key);
    return row ? std::optional(ScenarioRecord::fromFields(DataRow::fields(*row))) : std::nullopt;
}

std::optional<QByteArrayView> ResultsTable::rowTextFor(QByteArrayView key) const
{
    const std::optional<qint64> position = m_keyIndex.find(key);
    if (!position)
        return std::nullopt;

    // Positions count from 1. The reader checks that the file still holds the row before it
    // reads it: a file cut short, removed or replaced is one changed since the program started.
    LineReader reader(m_file, *position - 1, LineReader::SmallChunk);
    LineReader::Line line;
    if (!reader.next(line) || line.tooLong) {
        if (reader.failed())
            throw changedFile();
        throw DataFileError(QStringLiteral("The data file %1 could not be read: it ends before the row it should hold.")
                                .arg(m_filename));
    }
    // The index holds positions only: if the file was rewritten since start-up, the line found
    // there may belong to another scenario, and showing it would be worse than showing nothing.
    ScenarioKey::FieldTexts inputs;
    if (!DataRow::inputFields(line.text, inputs) || ScenarioKey::fromFieldTexts(inputs) != key)
        throw changedFile();
    return line.text;
}

DataFileError ResultsTable::changedFile() const
{
    return DataFileError(QStringLiteral("The data file %1 has changed since the program started. "
                                        "Please restart the program to read it again.")
                             .arg(m_filename));
}
