#pragma once

#include <QString>

// The help as installed is only read, and an installed program's folder is usually not
// writable: yet the help engine keeps its full-text index beside the collection it opens.
// So the help is opened from a copy in a folder of the user's own, made afresh whenever
// the installed help has changed.
namespace HelpCache {

// The copy of the installed collection, with the documentation it registers, in
// cacheFolder; empty when the copy could not be made.
QString userCopy(const QString &installedCollection, const QString &cacheFolder);

} // namespace HelpCache
