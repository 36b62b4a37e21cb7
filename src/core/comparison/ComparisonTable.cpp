#include "ComparisonTable.h"

#include "ComparisonFigures.h"

#include <algorithm>

namespace {

// Numbers compare as numbers, so that "5" and "5.0" are the same; anything else by its text.
bool same(const ResultValue &a, const ResultValue &b)
{
    if (a.number && b.number)
        return *a.number == *b.number;
    return !a.number && !b.number && a.text == b.text;
}

// The best number of the row; none when fewer than two columns have a number (an NA is no
// worse and no better than a figure) or when all that have one are tied.
std::optional<double> bestOf(const FigureRow &row)
{
    QList<double> numbers;
    for (const ResultValue &value : row.values) {
        if (value.number)
            numbers.append(*value.number);
    }
    if (numbers.size() < 2)
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(numbers.cbegin(), numbers.cend());
    if (*lowest == *highest)
        return std::nullopt;
    return row.better == BetterWhen::Higher ? *highest : *lowest;
}

ComparisonRow marked(const FigureRow &figures)
{
    const std::optional<double> best =
        figures.better == BetterWhen::NoDirection ? std::nullopt : bestOf(figures);
    ComparisonRow row{figures.section, figures.label, {}};
    for (const ResultValue &value : figures.values) {
        const bool differs = !row.cells.isEmpty() && !same(value, figures.values.first());
        row.cells.append({value.text, differs, best && value.number == best});
    }
    return row;
}

} // namespace

ComparisonTable ComparisonTable::of(const QList<ComparedScenario> &scenarios)
{
    ComparisonTable table;
    for (const ComparedScenario &scenario : scenarios)
        table.titles.append(scenario.title);
    for (const FigureRow &figures : ComparisonFigures::of(scenarios))
        table.rows.append(marked(figures));
    return table;
}
