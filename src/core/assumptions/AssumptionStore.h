#pragma once

#include "AssumptionLibrary.h"
#include "AssumptionSet.h"

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

// Where the program keeps the planner's assumption set in use: a folder holding the data file
// worked out from it and its parameter file (with the set's name), under the names the program
// reads beside any data file. While the folder holds no such pair, the shipped assumptions
// beside the program are in use; so the choice lasts from one start to the next. A set that
// leaves use is kept in the library beside it, never removed, unless a set of the same name,
// edited and computed again, takes its place.
class AssumptionStore
{
public:
    explicit AssumptionStore(const QString &folder);
    // The folder in the user's own data folder (QStandardPaths::AppDataLocation).
    static AssumptionStore ofThisUser();

    QString folder() const { return m_folder; }
    QString dataFilePath() const;
    QString parameterFilePath() const;
    // Where a new set's data file is computed, beside the folder of the set in use: nothing
    // there is read until the set is adopted.
    QString stagingFolder() const;

    // Nothing while the shipped assumptions are in use.
    std::optional<AssumptionSet> inUse() const;
    // Why the set in use cannot be read (its parameter file or data file spoilt outside the
    // program); empty when it can, or when there is none. Looks at the head of the data file
    // only, so that start-up stays quick.
    QString unusableBecause() const;
    // The folder whose data file and parameter file the program reads: the shipped folder also
    // while the set in use cannot be read, so that the program still starts.
    QString dataFolder(const QString &shippedFolder) const;
    // What the planner is told when the program starts on the shipped set because theirs cannot
    // be read; empty otherwise.
    QString passedOverWarning() const;

    // Only one program at a time may compute, adopt, restore or recover a set: each moves or
    // deletes folders the others read. Null while another program holds the lock.
    std::unique_ptr<QLockFile> lockForChange() const;
    // What the planner is told while another program holds that lock.
    static QString anotherProgramIsChanging();
    // A program killed while two sets changed places leaves the folders half swapped: the set
    // that was to be adopted is put in place when it is whole, otherwise the one before is put
    // back. Returns what was done, in the planner's words; empty when there was nothing to do
    // or another program is changing sets right now.
    QString recoverInterruptedSwap() const;

    // Makes `set` the one in use once its data file lies in stagingFolder(): its data and
    // parameters take the place of those in use together. Returns why it could not, empty
    // when it did; then the set in use is still the one before, unless the reason says not.
    // The caller holds lockForChange(). The set in use before is kept in the library, unless it
    // has the same name: then `set` is its edited self and takes its place.
    QString adopt(const AssumptionSet &set) const;
    // Goes back to the shipped assumptions; the set in use is kept in the library. Returns why
    // it could not, empty when it did.
    QString restoreShipped() const;

    AssumptionLibrary library() const;
    // Puts a kept set back in use, keeping the one in use before in its place.
    QString useKept(const AssumptionLibrary::KeptSet &kept) const;
    QString renameKept(const AssumptionLibrary::KeptSet &kept, const QString &name) const;
    QString removeKept(const AssumptionLibrary::KeptSet &kept) const;
    QString renameInUse(const QString &name) const;

private:
    enum class SameName { IsAnEdit, IsAnotherSet };
    QString swapIn(const AssumptionSet &set, SameName sameName) const;
    QString finishOrRollBackSwap() const;
    // Puts away the set that has just left use: kept, unless the set now in use has its name
    // and is an edit of it.
    void retirePrevious(SameName sameName) const;

    QString m_folder;
};
