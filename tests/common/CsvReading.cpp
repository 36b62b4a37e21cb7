#include "CsvReading.h"

#include <QStringDecoder>

namespace CsvReading {

namespace {

const QByteArray Mark("\xEF\xBB\xBF");

QStringList textsOf(const ResultRow &row)
{
    QStringList texts;
    for (const ResultCell &cell : row)
        texts.append(cell.text);
    return texts;
}

std::optional<QString> decoded(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QList<QStringList>> records(const QByteArray &bytes)
{
    if (!bytes.startsWith(Mark))
        return std::nullopt;
    const std::optional<QString> text = decoded(bytes.mid(Mark.size()));
    if (!text)
        return std::nullopt;

    QList<QStringList> result;
    QStringList record;
    QString field;
    bool fieldStarted = false; // distinguishes an empty line from a record of one empty field
    qsizetype i = 0;
    const qsizetype n = text->size();
    while (i < n) {
        const QChar c = text->at(i);
        if (c == QLatin1Char('"')) {
            if (!field.isEmpty())
                return std::nullopt;
            ++i;
            for (;;) {
                if (i >= n)
                    return std::nullopt;
                if (text->at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text->at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text->at(i++);
            }
            fieldStarted = true;
            if (i < n && text->at(i) != QLatin1Char(',') && text->at(i) != QLatin1Char('\r'))
                return std::nullopt;
        } else if (c == QLatin1Char(',')) {
            record.append(field);
            field.clear();
            fieldStarted = true;
            ++i;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 >= n || text->at(i + 1) != QLatin1Char('\n'))
                return std::nullopt;
            if (fieldStarted || !field.isEmpty() || !record.isEmpty())
                record.append(field);
            result.append(record);
            record.clear();
            field.clear();
            fieldStarted = false;
            i += 2;
        } else if (c == QLatin1Char('\n')) {
            return std::nullopt;
        } else {
            field += c;
            fieldStarted = true;
            ++i;
        }
    }
    if (fieldStarted || !record.isEmpty())
        return std::nullopt;
    return result;
}

std::optional<QList<Block>> blocks(const QByteArray &bytes)
{
    const std::optional<QList<QStringList>> all = records(bytes);
    if (!all)
        return std::nullopt;
    QList<Block> result;
    qsizetype i = 0;
    while (i < all->size()) {
        if (!result.isEmpty()) {
            if (!all->at(i).isEmpty())
                return std::nullopt;
            ++i;
        }
        if (i + 1 >= all->size() || all->at(i).size() != 1 || all->at(i + 1).isEmpty())
            return std::nullopt;
        Block block{all->at(i).first(), all->at(i + 1), {}};
        for (i += 2; i < all->size() && !all->at(i).isEmpty(); ++i)
            block.rows.append(all->at(i));
        result.append(block);
    }
    return result;
}

QList<Block> blocksOf(const std::array<ResultTable, ResultTables::Count> &tables)
{
    QList<Block> result;
    for (const ResultTable &table : tables) {
        Block block{table.title, textsOf(table.header), {}};
        for (const ResultRow &row : table.rows)
            block.rows.append(textsOf(row));
        result.append(block);
    }
    return result;
}

} // namespace CsvReading
