#pragma once

#include "AssumptionSet.h"

#include <QDateTime>
#include <QString>

#include <vector>

// The planner's sets that are not in use, kept whole (data file and parameters, each set in a
// folder of its own) so that going back to one needs no computation and a set leaves the
// planner's disk only when the planner deletes it. Changes here are made under the store's
// lock (see AssumptionStore), which also guards the folder of the set in use.
class AssumptionLibrary
{
public:
    struct KeptSet
    {
        QString folder;
        AssumptionSet set;
        // When its data file was computed.
        QDateTime computed;
    };

    explicit AssumptionLibrary(const QString &folder);

    QString folder() const { return m_folder; }
    // By name; a folder without a readable parameter file and data file is no set and not listed.
    std::vector<KeptSet> sets() const;

    // Moves a whole set folder in under a name of its own. Returns why it could not, empty
    // when it did.
    QString keep(const QString &setFolder) const;
    QString rename(const KeptSet &kept, const QString &name) const;
    QString remove(const KeptSet &kept) const;

private:
    QString m_folder;
};
