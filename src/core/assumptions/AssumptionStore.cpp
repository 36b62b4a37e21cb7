#include "AssumptionStore.h"

#include "ParameterFileText.h"
#include "files/FileOutput.h"
#include "program/RuntimeFiles.h"
#include "table/DataRow.h"

#include "ParameterError.h"
#include "ParameterFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <exception>

namespace {

// What a set whose parameter file gives no name is called.
const QString kUnnamedSet = QStringLiteral("Local assumptions");

// Enough to hold many whole rows of any data file, little enough to read at every start.
constexpr qint64 kHeadBytes = 64 * 1024;

bool headHoldsADataRow(QFile &data)
{
    QByteArray head = data.read(kHeadBytes);
    // A row cut off at the end of what was read proves nothing either way.
    if (head.size() == kHeadBytes)
        head.truncate(head.lastIndexOf('\n') + 1);
    head.replace('\r', '\n');
    ScenarioKey::FieldTexts inputs;
    for (const QByteArray &line : head.split('\n')) {
        if (DataRow::inputFields(line, inputs))
            return true;
    }
    return false;
}

} // namespace

AssumptionStore::AssumptionStore(const QString &folder)
    : m_folder(folder)
{
}

AssumptionStore AssumptionStore::ofThisUser()
{
    return AssumptionStore(RuntimeFiles::userAssumptionFolder());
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
    return RuntimeFiles::stagingFolderOf(m_folder);
}

std::optional<AssumptionSet> AssumptionStore::inUse() const
{
    if (!QFileInfo(dataFilePath()).isFile())
        return std::nullopt;
    const ParameterFileText::ReadResult parameters = ParameterFileText::read(parameterFilePath());
    if (!parameters.text)
        return std::nullopt;
    return AssumptionSet::fromIniFile(*parameters.text, kUnnamedSet);
}

QString AssumptionStore::unusableBecause() const
{
    // Whatever stands under the two names, even a pipe or a folder, is a set the planner made
    // and must hear about, not one to pass over in silence.
    if (!QFileInfo::exists(dataFilePath()) || !QFileInfo::exists(parameterFilePath()))
        return {};
    const ParameterFileText::ReadResult parameters = ParameterFileText::read(parameterFilePath());
    if (!parameters.text)
        return QStringLiteral("its parameter file %1.").arg(parameters.problem);
    const AssumptionSet set = AssumptionSet::fromIniFile(*parameters.text, kUnnamedSet);
    try {
        rostrel::model::parseParameters(set.parameterText.toStdString(), set.name.toStdString());
    } catch (const std::exception &error) {
        return QStringLiteral("its parameter file %1 cannot be read: %2")
            .arg(QDir::toNativeSeparators(parameterFilePath()), QString::fromStdString(error.what()));
    }
    if (!QFileInfo(dataFilePath()).isFile())
        return QStringLiteral("its data file %1 is not a regular file.").arg(QDir::toNativeSeparators(dataFilePath()));
    QFile data(dataFilePath());
    if (!data.open(QIODevice::ReadOnly))
        return QStringLiteral("its data file %1 cannot be opened: %2")
            .arg(QDir::toNativeSeparators(dataFilePath()), data.errorString());
    if (!headHoldsADataRow(data))
        return QStringLiteral("its data file %1 is not a data file.").arg(QDir::toNativeSeparators(dataFilePath()));
    return {};
}

QString AssumptionStore::dataFolder(const QString &shippedFolder) const
{
    return inUse() && unusableBecause().isEmpty() ? m_folder : shippedFolder;
}

QString AssumptionStore::passedOverWarning() const
{
    const QString reason = unusableBecause();
    if (reason.isEmpty())
        return {};
    const std::optional<AssumptionSet> set = inUse();
    return QStringLiteral("Your assumption set \"%1\" cannot be used: %2\r\nThe shipped assumptions are in use "
                          "until you compute a set again or restore the shipped assumptions (Tools menu).")
        .arg(set ? set->name : kUnnamedSet, reason);
}

std::unique_ptr<QLockFile> AssumptionStore::lockForChange() const
{
    QDir().mkpath(QFileInfo(m_folder).absolutePath());
    auto lock = std::make_unique<QLockFile>(m_folder + QStringLiteral(".lock"));
    // A computation holds the lock for minutes: only a lock whose program is gone is stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QString AssumptionStore::anotherProgramIsChanging()
{
    return QStringLiteral("Another Rostrel Vodozerezor window is computing or changing the assumption sets. Try again "
                          "when it has finished; the data in use is unchanged.");
}

QString AssumptionStore::recoverInterruptedSwap() const
{
    const std::unique_ptr<QLockFile> lock = lockForChange();
    return lock ? finishOrRollBackSwap() : QString();
}

QString AssumptionStore::finishOrRollBackSwap() const
{
    const QString previous = RuntimeFiles::previousFolderOf(m_folder);
    if (!QFileInfo::exists(previous))
        return {};
    if (QFileInfo::exists(m_folder)) {
        // The sets had changed places; only the one replaced was still to be put away. Which
        // kind of change it was is not known, so a set is kept whatever its name.
        retirePrevious(SameName::IsAnotherSet);
        return {};
    }
    QDir root;
    // The parameter file is written beside the computed data only once the data is whole.
    if (AssumptionStore(stagingFolder()).inUse() && root.rename(stagingFolder(), m_folder)) {
        retirePrevious(SameName::IsAnotherSet);
        return QStringLiteral("A change of assumption sets was interrupted; it has now been completed, and \"%1\" "
                              "is in use.")
            .arg(inUse()->name);
    }
    if (root.rename(previous, m_folder)) {
        const std::optional<AssumptionSet> set = inUse();
        return QStringLiteral("A change of assumption sets was interrupted; it has been undone, and %1 is in use again.")
            .arg(set ? QStringLiteral("\"%1\"").arg(set->name) : QStringLiteral("the set before"));
    }
    return QStringLiteral("A change of assumption sets was interrupted and could not be undone: your set is kept in %1.")
        .arg(QDir::toNativeSeparators(previous));
}

QString AssumptionStore::adopt(const AssumptionSet &set) const
{
    return swapIn(set, SameName::IsAnEdit);
}

QString AssumptionStore::swapIn(const AssumptionSet &set, SameName sameName) const
{
    // Whole folders change places, so that the data in use is never read with the parameters
    // of another set: the explanations and the report's header take them from beside it.
    const QString staging = stagingFolder();
    const QString parameters = QDir(staging).filePath(RuntimeFiles::parameterFileName());
    if (const QString reason = FileOutput::replaceKeptFile(parameters, set.toIniFile()); !reason.isEmpty())
        return QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(parameters), reason);
    // What an interrupted change left behind may be the only copy of a set: it is settled
    // first, and never simply removed.
    finishOrRollBackSwap();
    const QString previous = RuntimeFiles::previousFolderOf(m_folder);
    if (QFileInfo::exists(previous))
        return QStringLiteral("%1 cannot be replaced while %2 is left from an interrupted change. The data in use is "
                              "unchanged.")
            .arg(QDir::toNativeSeparators(m_folder), QDir::toNativeSeparators(previous));
    QDir root;
    if (QFileInfo::exists(m_folder) && !root.rename(m_folder, previous))
        return QStringLiteral("%1 cannot be replaced. The data in use is unchanged.")
            .arg(QDir::toNativeSeparators(m_folder));
    if (!root.rename(staging, m_folder)) {
        if (!QFileInfo::exists(previous) || root.rename(previous, m_folder))
            return QStringLiteral("%1 cannot be replaced. The data in use is unchanged.")
                .arg(QDir::toNativeSeparators(m_folder));
        return QStringLiteral("%1 cannot be replaced, and the set in use could not be put back: it is kept in %2 and "
                              "is put back when the program next starts.")
            .arg(QDir::toNativeSeparators(m_folder), QDir::toNativeSeparators(previous));
    }
    retirePrevious(sameName);
    return {};
}

void AssumptionStore::retirePrevious(SameName sameName) const
{
    const QString previous = RuntimeFiles::previousFolderOf(m_folder);
    if (!QFileInfo::exists(previous))
        return;
    const std::optional<AssumptionSet> left = AssumptionStore(previous).inUse();
    const std::optional<AssumptionSet> now = inUse();
    if (!left || (sameName == SameName::IsAnEdit && now && now->name == left->name)) {
        QDir(previous).removeRecursively();
        return;
    }
    // When it cannot be kept it stays where it is, and the next start tries again.
    library().keep(previous);
}

QString AssumptionStore::restoreShipped() const
{
    const std::unique_ptr<QLockFile> lock = lockForChange();
    if (!lock)
        return anotherProgramIsChanging();
    if (!QFileInfo::exists(m_folder))
        return {};
    return library().keep(m_folder);
}

AssumptionLibrary AssumptionStore::library() const
{
    return AssumptionLibrary(RuntimeFiles::keptSetsFolderOf(m_folder));
}

QString AssumptionStore::useKept(const AssumptionLibrary::KeptSet &kept) const
{
    const std::unique_ptr<QLockFile> lock = lockForChange();
    if (!lock)
        return anotherProgramIsChanging();
    // Left over from a computation that was killed: under the lock nothing is writing there.
    const QString staging = stagingFolder();
    QDir(staging).removeRecursively();
    if (!QDir().rename(kept.folder, staging))
        return QStringLiteral("%1 cannot be moved. The data in use is unchanged.")
            .arg(QDir::toNativeSeparators(kept.folder));
    const QString problem = swapIn(kept.set, SameName::IsAnotherSet);
    // Not adopted: the set goes back to the library as it was.
    if (!problem.isEmpty() && QFileInfo::exists(staging))
        QDir().rename(staging, kept.folder);
    return problem;
}

QString AssumptionStore::renameKept(const AssumptionLibrary::KeptSet &kept, const QString &name) const
{
    const std::unique_ptr<QLockFile> lock = lockForChange();
    return lock ? library().rename(kept, name) : anotherProgramIsChanging();
}

QString AssumptionStore::removeKept(const AssumptionLibrary::KeptSet &kept) const
{
    const std::unique_ptr<QLockFile> lock = lockForChange();
    return lock ? library().remove(kept) : anotherProgramIsChanging();
}

QString AssumptionStore::renameInUse(const QString &name) const
{
    const std::unique_ptr<QLockFile> lock = lockForChange();
    if (!lock)
        return anotherProgramIsChanging();
    const std::optional<AssumptionSet> set = inUse();
    if (!set)
        return {};
    return library().rename({m_folder, *set, {}}, name);
}
