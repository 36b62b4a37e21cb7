#include "RuntimeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace RuntimeFiles {

QString dataFileName()
{
    return QStringLiteral("Rostrel.csv");
}

QString parameterFileName()
{
    return QStringLiteral("clinic-parameters.ini");
}

QString folderOf(const QString &fileName, const QString &programFolder)
{
    const QDir program(programFolder);
    if (QFileInfo(program.filePath(fileName)).isFile())
        return programFolder;
    // The install step works out this path from the program's folder to the data folder.
    const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(ROSTREL_INSTALLED_DATA_FROM_PROGRAM)));
    if (QFileInfo(QDir(installed).filePath(fileName)).isFile())
        return installed;
    return programFolder;
}

QString shippedFolder()
{
    return folderOf(dataFileName(), QCoreApplication::applicationDirPath());
}

QString userAssumptionFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("assumptions"));
}

QString stagingFolderOf(const QString &setFolder)
{
    return setFolder + QStringLiteral(".new");
}

QString previousFolderOf(const QString &setFolder)
{
    return setFolder + QStringLiteral(".old");
}

QString keptSetsFolderOf(const QString &setFolder)
{
    return QFileInfo(setFolder).dir().filePath(QStringLiteral("assumption-sets"));
}

QString shippedSetsFolder()
{
    return QDir(folderOf(parameterFileName(), QCoreApplication::applicationDirPath())).filePath(QStringLiteral("sets"));
}

} // namespace RuntimeFiles
