#pragma once

#include "DataRow.h"
#include "files/MappedFile.h"
#include "InputCatalogue.h"
#include "KeyIndex.h"
#include "records/ScenarioRecord.h"
#include "TableLoadResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class DataFileError;
class ProgressIndicator;

// The results table: the only reader of the data file, which it keeps open and mapped into
// memory for its whole life. Loading reads the file once, indexing every row's byte position
// by its scenario key and collecting the distinct values of the 18 input fields; a lookup
// reads that one row in the map. A loaded table never changes.
class ResultsTable
{
public:
    static constexpr int MissingFileError = 10111;
    // The file is there but gives no scenario to offer: empty, unreadable, not a data file,
    // or too large to index.
    static constexpr int UnusableFileError = 10112;

    // Reads and indexes the file at path, moving the progress bar if there is one. Fails
    // with MissingFileError when there is no such file, UnusableFileError when it holds no
    // scenario row. Tells the user nothing: that is up to whoever asked for the table.
    static TableLoadResult load(const QString &path, ProgressIndicator *progressBar = nullptr);

    Q_DISABLE_COPY_MOVE(ResultsTable)

    const QString &filename() const { return m_filename; }

    // Catalogue Index (1 to 18) holds the distinct texts of field Index - 1; nullptr otherwise.
    const QStringList *getInputValues(int Index) const;
    // The distinct texts of key field `field` (ScenarioKey::fieldOf), in order of first appearance.
    const QStringList &inputTexts(int field) const { return m_inputValues.at(field).values(); }

    // True when every input is one of the values its field takes in the data file.
    bool offers(const ScenarioInputs &inputs) const;

    // The results of this scenario's row, if there is one. Throws DataFileError when the row
    // cannot be read back or the file has changed under us.
    std::optional<ScenarioRecord> getResultsFor(const ScenarioKey &key) const;
    // The same for the planner's inputs; none also when they form no key.
    std::optional<ScenarioRecord> getResultsFor(const ScenarioInputs &inputs) const;
    // The same for a key as the index holds it, for tools and tests that take keys from the
    // index or form them from rows' input texts: odd rows form keys of another length.
    std::optional<ScenarioRecord> getResultsForIndexedKey(QByteArrayView key) const;
    // The text of a key's row, without its line end, for tools that read thousands of rows
    // and need few of their fields; none when the index lacks the key. It lies in the map of
    // the file: read it at once, before a file cut short under us could take it away. Throws
    // DataFileError as the lookups above do.
    std::optional<QByteArrayView> rowTextFor(QByteArrayView key) const;

    const KeyIndex &keyIndex() const { return m_keyIndex; }

private:
    explicit ResultsTable(QString filename);
    DataFileError changedFile() const;

    QString m_filename;
    MappedFile m_file;
    KeyIndex m_keyIndex;
    std::array<InputCatalogue, DataRow::InputFieldCount> m_inputValues;
};
