#include "HelpCache.h"

#include "files/FileOutput.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QStringList>

namespace HelpCache {

namespace {

const QString StampName = QStringLiteral("installed-help.stamp");

// The collection and every documentation file it registers.
QStringList installedFiles(const QString &collection)
{
    QStringList files{collection};
    QHelpEngineCore engine(collection);
    engine.setReadOnly(true);
    if (engine.setupData()) {
        for (const QString &documentation : engine.registeredDocumentations())
            files << engine.documentationFileName(documentation);
    }
    return files;
}

// What tells one installation of the help from another.
QByteArray stampOf(const QStringList &files)
{
    QByteArray stamp;
    for (const QString &file : files) {
        const QFileInfo info(file);
        stamp += QFile::encodeName(info.absoluteFilePath()) + ' ' + QByteArray::number(info.size()) + ' '
            + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
    }
    return stamp;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString userCopy(const QString &installedCollection, const QString &cacheFolder)
{
    const QStringList files = installedFiles(installedCollection);
    const QByteArray stamp = stampOf(files);
    QDir cache(cacheFolder);
    const QString copy = cache.filePath(QFileInfo(installedCollection).fileName());
    if (QFileInfo(copy).isFile() && contentOf(cache.filePath(StampName)) == stamp)
        return copy;

    // Afresh, so that no search index of another version of the help is left behind.
    if (!cache.removeRecursively() || !cache.mkpath(QStringLiteral(".")))
        return {};
    for (const QString &file : files) {
        // A documentation file that is missing is left missing: opening the help says so.
        if (QFileInfo(file).isFile() && !QFile::copy(file, cache.filePath(QFileInfo(file).fileName())))
            return {};
    }
    if (!FileOutput::replace(cache.filePath(StampName), stamp).isEmpty())
        return {};
    return copy;
}

} // namespace HelpCache
