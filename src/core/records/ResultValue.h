#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// One result figure of a data row as the tables show it: the field's text, with "na" given
// out as "NA", and the number it stands for. A figure that does not apply to the scenario
// (a station that does not run, a staff type it has none of) has no number. A text that
// does not start with a number counts as 0, so that it neither adds to a total nor turns a
// cell red.
struct ResultValue
{
    QString text;
    std::optional<double> number;

    static ResultValue fromField(QByteArrayView field);

    bool operator==(const ResultValue &) const = default;
};
