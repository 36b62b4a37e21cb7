#pragma once

#include <QString>

namespace MessageTitle {

// The title of every message box that has none of its own.
inline QString application()
{
    return QStringLiteral("Rostrel Vodozerezor");
}

} // namespace MessageTitle
