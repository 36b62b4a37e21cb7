#pragma once

#include "table/DataRow.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QStringList>

#include <array>

// What loading a data file should give, worked out the plain way, without the loader's
// shortcuts: split at every line end, cut every field, encode every row's key afresh.
// A file without any data row is one the program refuses.
struct ExpectedTable
{
    // Key -> fields of the first row with that key.
    QHash<QByteArray, QByteArrayList> firstRowOfKey;
    std::array<QStringList, DataRow::InputFieldCount> catalogues;

    static ExpectedTable of(QByteArrayView content);

private:
    void take(QByteArrayView line);
};
