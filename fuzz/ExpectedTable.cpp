#include "ExpectedTable.h"

#include "files/LineReader.h"
#include "scenario/ScenarioKey.h"

ExpectedTable ExpectedTable::of(QByteArrayView content)
{
    ExpectedTable expected;
    // A UTF-8 byte-order mark before the first line is no part of it.
    qsizetype start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < content.size()) {
        qsizetype end = start;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n')
            ++end;
        expected.take(content.sliced(start, end - start));
        start = end + 1;
        if (end < content.size() && content[end] == '\r' && start < content.size() && content[start] == '\n')
            ++start;
    }
    return expected;
}

void ExpectedTable::take(QByteArrayView line)
{
    if (line.size() > LineReader::MaxLineLength)
        return;
    const QByteArrayList fields = line.toByteArray().split(',');
    if (fields.size() != DataRow::FieldCount || fields[0].size() != 1)
        return;
    ScenarioKey::FieldTexts inputs;
    for (int field = 0; field < DataRow::InputFieldCount; ++field) {
        inputs[field] = fields[field];
        const QString text = QString::fromLatin1(fields[field]);
        if (!catalogues[field].contains(text))
            catalogues[field].append(text);
    }
    const QByteArray key = ScenarioKey::fromFieldTexts(inputs);
    if (!firstRowOfKey.contains(key))
        firstRowOfKey.insert(key, fields);
}
