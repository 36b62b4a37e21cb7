#include "SystemInfo.h"

#include "dialogs/Dialogs.h"
#include "RegistryReader.h"

#include <QFileInfo>

#include <optional>

namespace SystemInfo {

namespace {

// The tool's path, or nothing when the registry names none.
std::optional<QString> toolPath(const RegistryReader &registry)
{
    const QString root = RegistryReader::localMachine();
    QString path;
    // A PATH value is used as it stands, even empty: starting it then fails and says so.
    if (registry.keyValue(root, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                             QStringLiteral("PATH"), path))
        return path;
    QString folder;
    if (!registry.keyValue(root, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                              QStringLiteral("MSINFO"), folder))
        return std::nullopt;
    path = folder + QStringLiteral("/MSINFO32.EXE");
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

} // namespace

void start(Dialogs &dialogs, const RegistryReader &registry)
{
    const std::optional<QString> path = toolPath(registry);
    if (!path || !dialogs.startProgram(*path)) {
        // An empty title is the application's.
        dialogs.showMessage({QStringLiteral("System Information Is Unavailable At This Time"), QString(),
                             Dialogs::Icon::None, Dialogs::Buttons::Ok});
    }
}

} // namespace SystemInfo
