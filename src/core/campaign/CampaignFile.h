#pragma once

#include "CampaignInputs.h"

#include <QByteArray>
#include <QString>

#include <variant>

// A campaign kept as a JSON file (suffix .rcampaign) beside the planner's scenario files.
// The keys are described in the README's "Campaign files"; any other key is refused by name.
namespace CampaignFile {

// Limits that keep every figure of a plan inside the numbers the program counts with.
inline constexpr qint64 kMostPeople = 1'000'000'000;
inline constexpr int kMostDays = 3660;
inline constexpr int kMostSites = 500;
inline constexpr int kMostStaff = 10'000;
// A file too large to be a campaign is not read at all.
inline constexpr qint64 kLargestFile = 256 * 1024;

// The inputs, or one line naming the field and the value refused.
using Reading = std::variant<CampaignInputs, QString>;

Reading fromJson(const QByteArray &json);
QByteArray toJson(const CampaignInputs &inputs);

Reading read(const QString &path);
// Empty on success, otherwise why the file was not written; the old file then stays.
QString write(const QString &path, const CampaignInputs &inputs);

// The scenario file of a site, its relative path taken from the campaign file's folder.
QString scenarioPath(const QString &campaignFile, const CampaignSite &site);

} // namespace CampaignFile
