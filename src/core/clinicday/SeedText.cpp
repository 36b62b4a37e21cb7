#include "SeedText.h"

namespace SeedText {

std::optional<std::uint64_t> read(const QString &text)
{
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    // toULongLong takes a "+" and wraps a "-" round; neither is a seed a planner meant.
    if (!ok || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return seed;
}

} // namespace SeedText
