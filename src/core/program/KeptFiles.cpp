#include "KeptFiles.h"

#include "RuntimeFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <optional>
#include <utility>

namespace {

struct FileIdentity
{
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity &) const = default;
};

// Follows links, so that every name of a file gives the same identity.
std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

QStringList filesIn(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        paths << dir.filePath(name);
    return paths;
}

} // namespace

KeptFiles::KeptFiles(QStringList paths)
    : m_paths(std::move(paths))
{
}

KeptFiles KeptFiles::ofThisProgram()
{
    const QDir shipped(RuntimeFiles::shippedFolder());
    QStringList paths{shipped.filePath(RuntimeFiles::dataFileName()), shipped.filePath(RuntimeFiles::parameterFileName())};
    const QString setFolder = RuntimeFiles::userAssumptionFolder();
    QStringList folders{setFolder, RuntimeFiles::stagingFolderOf(setFolder), RuntimeFiles::previousFolderOf(setFolder)};
    const QDir library(RuntimeFiles::keptSetsFolderOf(setFolder));
    for (const QString &kept : library.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        folders << library.filePath(kept);
    for (const QString &folder : folders)
        paths << filesIn(folder);
    return KeptFiles(std::move(paths));
}

QString KeptFiles::fileAt(const QString &path) const
{
    // A path to nothing replaces nothing; a dangling link to a kept file that is gone neither.
    const std::optional<FileIdentity> target = identityOf(path);
    if (!target)
        return {};
    for (const QString &kept : m_paths) {
        if (identityOf(kept) == target)
            return kept;
    }
    return {};
}
