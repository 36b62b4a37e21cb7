#include "AssumptionLibrary.h"

#include "ParameterFileText.h"
#include "files/FileOutput.h"
#include "program/RuntimeFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

AssumptionLibrary::AssumptionLibrary(const QString &folder)
    : m_folder(folder)
{
}

std::vector<AssumptionLibrary::KeptSet> AssumptionLibrary::sets() const
{
    std::vector<KeptSet> kept;
    const QDir library(m_folder);
    for (const QString &name : library.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir setFolder(library.filePath(name));
        const QFileInfo data(setFolder.filePath(RuntimeFiles::dataFileName()));
        const ParameterFileText::ReadResult parameters =
            ParameterFileText::read(setFolder.filePath(RuntimeFiles::parameterFileName()));
        if (!data.isFile() || !parameters.text)
            continue;
        kept.push_back({setFolder.path(), AssumptionSet::fromIniFile(*parameters.text, name), data.lastModified()});
    }
    std::sort(kept.begin(), kept.end(), [](const KeptSet &a, const KeptSet &b) {
        const int byName = QString::localeAwareCompare(a.set.name, b.set.name);
        return byName != 0 ? byName < 0 : a.computed > b.computed;
    });
    return kept;
}

QString AssumptionLibrary::keep(const QString &setFolder) const
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("%1 cannot be made.").arg(QDir::toNativeSeparators(m_folder));
    // Named by when it was kept, so that two sets of one name can lie side by side.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QDir(m_folder).filePath(stamp);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QDir(m_folder).filePath(QStringLiteral("%1-%2").arg(stamp).arg(n));
    if (!QDir().rename(setFolder, target))
        return QStringLiteral("%1 cannot be moved to %2.")
            .arg(QDir::toNativeSeparators(setFolder), QDir::toNativeSeparators(m_folder));
    return {};
}

QString AssumptionLibrary::rename(const KeptSet &kept, const QString &name) const
{
    const QString parameters = QDir(kept.folder).filePath(RuntimeFiles::parameterFileName());
    const QString reason = FileOutput::replaceKeptFile(parameters, AssumptionSet{name, kept.set.parameterText}.toIniFile());
    if (reason.isEmpty())
        return {};
    return QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(parameters), reason);
}

QString AssumptionLibrary::remove(const KeptSet &kept) const
{
    // Only a folder of this library is ever removed, whatever the caller passes.
    if (QFileInfo(QFileInfo(kept.folder).absolutePath()).canonicalFilePath() != QFileInfo(m_folder).canonicalFilePath())
        return QStringLiteral("%1 is not a kept assumption set.").arg(QDir::toNativeSeparators(kept.folder));
    if (!QDir(kept.folder).removeRecursively())
        return QStringLiteral("%1 cannot be removed completely.").arg(QDir::toNativeSeparators(kept.folder));
    return {};
}
