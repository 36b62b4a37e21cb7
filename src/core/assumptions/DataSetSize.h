#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// What computing a parameter text would write, told before the planner starts: a wide range
// typed by mistake can mean hours of work and gigabytes on disk.
namespace DataSetSize {

struct Estimate
{
    std::size_t rows = 0;
    std::uintmax_t bytes = 0;
};

// Nothing for a text the model refuses; the form says why.
std::optional<Estimate> of(const QByteArray &parameterText);
// "273,600 rows, about 116 MB".
QString describe(const Estimate &estimate);

} // namespace DataSetSize
