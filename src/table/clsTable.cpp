/*
 * Holds what loading the data file left behind and answers lookups from it. setFilename() loads at
 * once; a missing file or one without usable rows is shown in a critical message and recorded in
 * m_lastError. Loading fills m_keyIndex with each row's position by key and m_inputValues with the
 * distinct texts of each input field. A lookup finds the position, reopens m_filename, reads that
 * one line, checks that it still carries the key asked for and builds the record from all its
 * fields.
 */
#include "clsTable.h"

#include "DataFileError.h"
#include "LineReader.h"
#include "ProgressIndicator.h"
#include "TableLoader.h"
#include "app/Dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <new>

clsTable::clsTable(Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

void clsTable::setProgressBar(ProgressIndicator *progressBar)
{
    m_progressBar = progressBar;
}

void clsTable::setFilename(const QString &sFilename)
{
    m_filename = sFilename;
    m_lastError = {};
    loadTable();
}

void clsTable::loadTable()
{
    // The progress bar is shown before any check, so it appears for a missing file too.
    if (m_progressBar)
        m_progressBar->makeVisible();

    const QFileInfo info(m_filename);
    if (!info.isFile() || info.isHidden()) {
        refuseFile(MissingFileError, QStringLiteral("Error: Rostrel data file was not found!."),
                   QStringLiteral("Rostrel data file was not found: %1").arg(m_filename));
        return;
    }

    // A file that cannot be read to its end keeps whatever was indexed; the lookups then
    // report rows they cannot find. With nothing indexed there is nothing to offer.
    bool readToTheEnd = false;
    try {
        readToTheEnd = TableLoader(m_keyIndex, m_inputValues, m_progressBar).load(m_filename);
    } catch (const std::bad_alloc &) {
        // Replacing the index releases what it took before memory ran out.
        m_keyIndex = KeyIndex();
        const QString reason = QStringLiteral("The data file %1 is too large to be read.").arg(m_filename);
        refuseFile(UnusableFileError, reason, reason);
        return;
    }
    // A partly read file that still indexed rows gets no message; with none, the reason depends on
    // whether reading reached the end.
    if (m_keyIndex.size() == 0) {
        const QString reason = readToTheEnd ? QStringLiteral("The data file %1 holds no scenario rows.").arg(m_filename)
                                            : QStringLiteral("The data file %1 could not be read.").arg(m_filename);
        refuseFile(UnusableFileError, reason, reason);
    }
}

void clsTable::refuseFile(int number, const QString &shown, const QString &description)
{
    m_dialogs.showMessage({shown + QStringLiteral("\r\nInstallation may be incomplete!"), QStringLiteral("ERROR"),
                           Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
    m_lastError = {number, QStringLiteral("Rostrel"), description};
}

const QStringList *clsTable::getInputValues(int Index) const
{
    // Index 1 stands for field 0 and 18 for field 17; 0 or 19 gives nullptr.
    if (Index < 1 || Index > DataRow::InputFieldCount)
        return nullptr;
    return &m_inputValues[Index - 1].values();
}

bool clsTable::offers(const ScenarioInputs &inputs) const
{
    const std::array<QString, ScenarioKey::Length> texts = ScenarioKey::fieldTextsOf(inputs);
    for (int field = 0; field < ScenarioKey::Length; ++field) {
        // The comparison is exact, so "5" and "5.0" count as different values.
        if (!m_inputValues[field].values().contains(texts[field]))
            return false;
    }
    return true;
}

QByteArray clsTable::readLineAt(qint64 position) const
{
    QFile file(m_filename);
    if (!file.open(QIODevice::ReadOnly))
        throw DataFileError(QStringLiteral("The data file %1 could not be opened: %2").arg(m_filename, file.errorString()));
    // The loader stored each position one higher than the line's position, hence the minus one.
    if (!file.seek(position - 1))
        throw DataFileError(QStringLiteral("The data file %1 could not be read: %2").arg(m_filename, file.errorString()));
    LineReader reader(file, LineReader::SmallChunk);
    LineReader::Line line;
    if (!reader.next(line) || line.tooLong)
        throw DataFileError(QStringLiteral("The data file %1 could not be read: it ends before the row it should hold.")
                                .arg(m_filename));
    return line.text.toByteArray();
}

std::optional<ScenarioRecord> clsTable::getResultsFor(const QByteArray &sKey) const
{
    // An unknown key returns nothing without touching the file.
    const std::optional<qint64> position = m_keyIndex.find(sKey);
    if (!position)
        return std::nullopt;

    const QByteArray line = readLineAt(*position);
    // The index holds positions only: if the file was replaced since start-up, the line found
    // there may belong to another scenario, and showing it would be worse than showing nothing.
    ScenarioKey::FieldTexts inputs;
    if (!DataRow::inputFields(line, inputs) || ScenarioKey::fromFieldTexts(inputs) != sKey)
        throw DataFileError(QStringLiteral("The data file %1 has changed since the program started. "
                                           "Please restart the program to read it again.")
                                .arg(m_filename));

    return ScenarioRecord::fromFields(DataRow::fields(line));
}
