#pragma once

#include "DataRow.h"
#include "InputCatalogue.h"
#include "KeyIndex.h"
#include "RuntimeError.h"
#include "ScenarioRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Dialogs;
class ProgressIndicator;

// The results table: the only reader of the data file. Loading indexes every row's byte
// position by its scenario key and collects the distinct values of the 18 input fields;
// a lookup reads that one row again.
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

    // True when every input is one of the values its field takes in the data file.
    bool offers(const ScenarioInputs &inputs) const;

    // The results of the row with this key, if there is one. Throws DataFileError when the
    // row cannot be read back or the file has changed under us.
    std::optional<ScenarioRecord> getResultsFor(const QByteArray &sKey) const;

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
};
