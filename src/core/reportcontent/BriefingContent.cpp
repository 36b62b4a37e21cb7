#include "BriefingContent.h"

#include "assumptions/AssumptionSet.h"
#include "explain/DoorToDoor.h"
#include "explain/ModelParameters.h"
#include "explain/StaffingLimit.h"
#include "explain/WholeNumbers.h"
#include "numbers/Numbers.h"
#include "program/RuntimeFiles.h"
#include "records/ScenarioRecord.h"
#include "resulttables/ResultTables.h"
#include "scenario/ScenarioInputs.h"
#include "scenario/ScenarioNotes.h"
#include "StationTimes.h"
#include "vocabulary/StaffTypeNames.h"
#include "vocabulary/StationNames.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <array>

namespace {

constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;

QString scenarioNameOf(const QString &path)
{
    return path.isEmpty() ? QStringLiteral("Untitled scenario") : QFileInfo(path).fileName();
}

ResultRow staffHeader()
{
    ResultRow row;
    for (const char *caption : {"Staff", "Available", "Used", "Spare"})
        row.append({QString::fromLatin1(caption), row.isEmpty() ? Qt::AlignLeft | Qt::AlignVCenter : Centred, true});
    return row;
}

// Without a record only what the planner chose is known; used and spare stay blank.
ResultTable staffTable(const ScenarioInputs &inputs, const std::optional<ScenarioRecord> &record)
{
    ResultTable table{QStringLiteral("Staff per shift"), staffHeader(), {}};
    for (StaffType type : kAllStaffTypes) {
        const int available = inputs.staffOf(type);
        ResultRow row{{StaffTypeNames::heading(type)}, {QString::number(available), Centred}};
        if (record) {
            double used = 0;
            for (const StationResults &station : record->stations)
                used += at(station.staff, type).placed.number.value_or(0);
            row.append({Numbers::plainText(used), Centred});
            row.append({Numbers::plainText(available - used), Centred});
        }
        table.rows.append(row);
    }
    return table;
}

// The best cell of one more staff member of each type, as the Impact/Plus One tab shows it.
// Where one more person of a type helps most. A tie means the model re-plans the clinic
// around the extra person: naming the first tied station would send the planner to a post
// where the help says a second person adds nothing.
QString wherePlusOneHelps(const QList<Station> &bestStations)
{
    if (bestStations.size() == 1)
        return StationNames::activity(bestStations.first()).toLower();
    if (bestStations.size() == 2)
        return QStringLiteral("%1 or %2").arg(StationNames::activity(bestStations[0]).toLower(),
                                             StationNames::activity(bestStations[1]).toLower());
    return QStringLiteral("the same at %1 stations: the clinic is re-planned around them").arg(bestStations.size());
}

QStringList plusOneLines(const ScenarioRecord &record)
{
    QStringList lines;
    for (StaffType type : kAllStaffTypes) {
        std::optional<double> best;
        QList<Station> bestStations;
        for (Station station : kAllStations) {
            const std::optional<double> &gain = at(at(record.stations, station).staff, type).impactOfAddingOne.number;
            if (!gain)
                continue;
            if (!best || *gain > *best) {
                best = gain;
                bestStations = {station};
            } else if (*gain == *best) {
                bestStations << station;
            }
        }
        const QString who = QStringLiteral("One more %1: ").arg(StaffTypeNames::one(type));
        if (best && *best > 0)
            lines << who
                         + QStringLiteral("+%1 people per 24 hours (%2)")
                               .arg(WholeNumbers::withSeparators(*best), wherePlusOneHelps(bestStations));
        else
            lines << who + QStringLiteral("no more people per 24 hours");
    }
    return lines;
}

// The posts the utilisation table marks, named so that the mark survives a black-and-white copy.
QString busyPostsInWords(const ResultTable &utilisation, const ScenarioRecord &record)
{
    QStringList posts;
    for (int station = 0; station < utilisation.rows.size() && station < StationCount; ++station) {
        const ResultRow &row = utilisation.rows[station];
        for (int type = 0; type < StaffTypeCount && type + 1 < row.size(); ++type) {
            if (!row[type + 1].highlighted)
                continue;
            const double percent = record.stations[station].staff[type].utilisationPercent.number.value_or(0);
            posts << QStringLiteral("%1 %2 %3%")
                         .arg(row[0].text.toLower(), utilisation.header.value(type + 1).text.toLower(),
                              Numbers::plainText(Numbers::roundHalfEven(percent)));
        }
    }
    return QStringLiteral("Busy posts (80% or more): ")
           + (posts.isEmpty() ? QStringLiteral("none") : posts.join(QStringLiteral(", ")));
}

QString thousandths(rostrel::model::Thousandths value)
{
    return Numbers::plainText(double(value) / 1000.0);
}

QStringList assumptionLines(const ScenarioInputs &inputs, const ModelParameters &parameters,
                            const ModelParameters &shipped)
{
    const QString setName = parameters.assumptionSetName();
    QStringList lines{QStringLiteral("Assumption set: %1.").arg(AssumptionSet::shownOrShipped(setName))};
    if (const auto &clinic = parameters.clinic()) {
        using rostrel::model::Station;
        // The time that decides most of what a clinic can treat.
        lines << QStringLiteral("Vaccination takes %1.")
                     .arg(StationTimes::of(Station::Vaccinator, clinic->station(Station::Vaccinator)));
        if (!setName.isEmpty() && shipped.clinic()) {
            if (const QString changed = StationTimes::changedFromShipped(*clinic, *shipped.clinic()); !changed.isEmpty())
                lines << changed;
        }
        lines << QStringLiteral("%1 people per family.").arg(thousandths(clinic->peoplePerFamily));
        lines << QStringLiteral("Planning rule: families wait %1 minutes or less on average, and no post is busier "
                                "than %2%.")
                     .arg(thousandths(clinic->planning.waitingTargetMinutes),
                          thousandths(clinic->planning.busiestPostPercent));
    } else {
        lines << QStringLiteral("People per family and the planning rule are not known: %1").arg(parameters.problem());
    }
    lines << (inputs.shifts == 1 ? QStringLiteral("The clinic runs 24 hours a day in 1 shift.")
                                 : QStringLiteral("The clinic runs 24 hours a day in %1 shifts.").arg(inputs.shifts));
    return lines;
}

} // namespace

BriefingContent BriefingContent::of(const QString &scenarioPath, const ScenarioNotes &notes,
                                    const ScenarioInputs &inputs, const std::optional<ScenarioRecord> &record,
                                    const ModelParameters &parameters, const ModelParameters &shipped, QDate date)
{
    BriefingContent content;
    content.scenarioPath = scenarioPath;
    content.scenarioName = notes.titleOr(scenarioNameOf(scenarioPath));
    content.notes = notes.notes;
    content.date = QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMMM d, yyyy"));
    content.staff = staffTable(inputs, record);
    content.assumptions = assumptionLines(inputs, parameters, shipped);
    if (!record) {
        content.limit = QStringLiteral("No results: the data file holds no results for this scenario.");
        return content;
    }
    content.hasResults = true;
    content.peoplePer24Hours = WholeNumbers::withSeparators(record->peopleTreated.number.value_or(0));
    content.limit = StaffingLimit::sentence(*record, inputs);
    content.plusOne = plusOneLines(*record);
    content.doorToDoor = DoorToDoor::line(*record, inputs, parameters).text;
    const std::array<ResultTable, ResultTables::Count> tables = ResultTables::of(*record);
    content.placement = tables[ResultTables::Placement];
    content.utilisation = tables[ResultTables::Utilisation];
    content.busyPosts = busyPostsInWords(content.utilisation, *record);
    return content;
}

namespace Briefing {

ModelParameters parametersBeside(const QString &dataFileName)
{
    return ModelParameters::fromFile(QFileInfo(dataFileName).dir().filePath(RuntimeFiles::parameterFileName()));
}

ModelParameters shippedParameters()
{
    return parametersBeside(QDir(RuntimeFiles::shippedFolder()).filePath(RuntimeFiles::dataFileName()));
}

QString assumptionSetHint(const QString &dataFileName)
{
    const QString setName = parametersBeside(dataFileName).assumptionSetName();
    if (setName.isEmpty())
        return {};
    return QStringLiteral("The data in use was computed from the assumption set \"%1\"; the file may have been "
                          "saved under other assumptions (Tools > Clinic Assumptions).")
        .arg(setName);
}

} // namespace Briefing
