#include "AssumptionStore.h"

#include "files/FileOutput.h"
#include "program/RuntimeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

AssumptionStore::AssumptionStore(const QString &folder)
    : m_folder(folder)
{
}

AssumptionStore AssumptionStore::ofThisUser()
{
    return AssumptionStore(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                               .filePath(QStringLiteral("assumptions")));
}

QString AssumptionStore::dataFilePath() const
{
    return QDir(m_folder).filePath(RuntimeFiles::dataFileName());
}

QString AssumptionStore::parameterFilePath() const
{
    return QDir(m_folder).filePath(RuntimeFiles::parameterFileName());
}

QString AssumptionStore::stagingFolder() const
{
    return m_folder + QStringLiteral(".new");
}

std::optional<AssumptionSet> AssumptionStore::inUse() const
{
    QFile parameters(parameterFilePath());
    if (!QFileInfo(dataFilePath()).isFile() || !parameters.open(QIODevice::ReadOnly))
        return std::nullopt;
    return AssumptionSet::fromIniFile(parameters.readAll(), QStringLiteral("Local assumptions"));
}

QString AssumptionStore::dataFolder(const QString &shippedFolder) const
{
    return inUse() ? m_folder : shippedFolder;
}

QString AssumptionStore::adopt(const AssumptionSet &set) const
{
    // Whole folders change places, so that the data in use is never read with the parameters
    // of another set: the explanations and the report's header take them from beside it.
    const QString staging = stagingFolder();
    const QString parameters = QDir(staging).filePath(RuntimeFiles::parameterFileName());
    if (const QString reason = FileOutput::replace(parameters, set.toIniFile()); !reason.isEmpty())
        return QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(parameters), reason);
    const QString previous = m_folder + QStringLiteral(".old");
    QDir(previous).removeRecursively();
    QDir root;
    if (QFileInfo::exists(m_folder) && !root.rename(m_folder, previous))
        return QStringLiteral("%1 cannot be replaced").arg(QDir::toNativeSeparators(m_folder));
    if (!root.rename(staging, m_folder)) {
        root.rename(previous, m_folder);
        return QStringLiteral("%1 cannot be replaced").arg(QDir::toNativeSeparators(m_folder));
    }
    QDir(previous).removeRecursively();
    return {};
}

QString AssumptionStore::restoreShipped() const
{
    // The parameter file goes first: without it the data file alone is not a set in use.
    for (const QString &path : {parameterFilePath(), dataFilePath()}) {
        QFile file(path);
        if (file.exists() && !file.remove())
            return QStringLiteral("%1 cannot be removed: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    }
    return {};
}
