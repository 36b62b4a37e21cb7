#pragma once

#include "InputCatalogue.h"
#include "KeyIndex.h"
#include "RuntimeError.h"
#include "DataRow.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <array>

class Dialogs;
class ProgressIndicator;

// The results table: the only reader of the data file. Loading indexes every row's byte
// position by its scenario key and collects the distinct values of the 18 input fields;
// a lookup reads that one row again and keeps its fields as the current record.
class clsTable
{
public:
    static constexpr int MissingFileError = 10111;
    // The file is there but gives no scenario to offer: empty, unreadable, not a data file,
    // or too large to index.
    static constexpr int UnusableFileError = 10112;

    explicit clsTable(Dialogs &dialogs);
    Q_DISABLE_COPY_MOVE(clsTable)

    void setProgressBar(ProgressIndicator *progressBar);

    // Stores the path and loads the file before returning; a missing file leaves
    // error MissingFileError in lastError(), a file without scenario rows UnusableFileError.
    void setFilename(const QString &sFilename);
    QString filename() const { return m_filename; }
    const RuntimeError &lastError() const { return m_lastError; }

    // Catalogue Index (1 to 18) holds the distinct texts of field Index - 1; nullptr otherwise.
    const QStringList *getInputValues(int Index) const;

    // True when a row with this key exists and has become the current record. Throws
    // DataFileError when the row cannot be read back or the file has changed under us.
    bool getResultsFor(const QByteArray &sKey);

    QByteArray Key() const { return m_key; }

    // Field Index of the current record, "na" given out as "NA". Throws std::out_of_range
    // for an index outside the record, including before any successful lookup.
    QString getColumn(int Index) const;

    const KeyIndex &keyIndex() const { return m_keyIndex; }

private:
    void loadTable();
    void refuseFile(int number, const QString &shown, const QString &description);
    QByteArray readLineAt(qint64 position) const;

    Dialogs &m_dialogs;
    ProgressIndicator *m_progressBar = nullptr;
    QString m_filename;
    RuntimeError m_lastError;
    KeyIndex m_keyIndex;
    std::array<InputCatalogue, DataRow::InputFieldCount> m_inputValues;
    QByteArray m_key;
    QByteArrayList m_currentRecord;
};
