// Any bytes as the data file: loading finishes and gives what the plain reading of the file
// gives: the same keys, each reading back the results of the first row that has it, and
// the same input catalogues; or, when the file has no data row, refuses it.

#include "DataFileWriter.h"
#include "ExpectedTable.h"
#include "FuzzCheck.h"
#include "table/ResultsTable.h"

#include <QTemporaryDir>

#include <cstdint>

namespace {

void checkKeys(const ResultsTable &table, const ExpectedTable &expected)
{
    require(table.keyIndex().size() == expected.firstRowOfKey.size(), "the index holds one entry per distinct key");
    table.keyIndex().forEachKey([&](QByteArrayView key) {
        require(expected.firstRowOfKey.contains(key.toByteArray()), "the index holds only keys of data rows");
    });
    for (auto it = expected.firstRowOfKey.cbegin(); it != expected.firstRowOfKey.cend(); ++it) {
        const std::optional<ScenarioRecord> record = table.getResultsForIndexedKey(it.key());
        require(record.has_value(), "every data row's key is found");
        require(*record == ScenarioRecord::fromFields(it.value()), "a key reads back the results of its first row");
    }
}

void checkCatalogues(const ResultsTable &table, const ExpectedTable &expected)
{
    require(!table.getInputValues(0) && !table.getInputValues(DataRow::InputFieldCount + 1),
            "only catalogues 1 to 18 exist");
    for (int n = 1; n <= DataRow::InputFieldCount; ++n) {
        const QStringList *values = table.getInputValues(n);
        require(values && *values == expected.catalogues[n - 1],
                "a catalogue holds each text of its field once, in order of first appearance");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One folder for the whole run; each input overwrites the file in it.
    static const QTemporaryDir folder;
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const TableLoadResult loaded =
        ResultsTable::load(DataFileWriter::write(folder, QStringLiteral("Rostrel.csv"), content));
    const ExpectedTable expected = ExpectedTable::of(content);
    if (expected.firstRowOfKey.isEmpty()) {
        require(!loaded && loaded.error().number == ResultsTable::UnusableFileError, "a file without data rows is refused");
        return 0;
    }
    require(loaded.loaded(), "a file with data rows loads");
    checkKeys(*loaded.table(), expected);
    checkCatalogues(*loaded.table(), expected);
    return 0;
}
