#pragma once

#include "AssumptionSet.h"

#include <QString>

#include <optional>

// Where the program keeps the planner's assumption set in use: a folder holding the data file
// worked out from it and its parameter file (with the set's name), under the names the program
// reads beside any data file. While the folder holds no such pair, the shipped assumptions
// beside the program are in use; so the choice lasts from one start to the next.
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
    // The folder whose data file and parameter file the program reads.
    QString dataFolder(const QString &shippedFolder) const;

    // Makes `set` the one in use once its data file lies in stagingFolder(): its data and
    // parameters take the place of those in use together. Returns why it could not, empty
    // when it did; then the set in use is still the one before.
    QString adopt(const AssumptionSet &set) const;
    // Goes back to the shipped assumptions. Returns why it could not, empty when it did.
    QString restoreShipped() const;

private:
    QString m_folder;
};
