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
    return FileOutput::replace(parameterFilePath(), set.toIniFile());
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
