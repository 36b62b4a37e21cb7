// Any bytes as a campaign file: the text is refused with one line that says why, or it gives
// inputs inside the reader's limits that the program writes back into a file reading as the
// same campaign.

#include "FuzzCheck.h"

#include "campaign/CampaignFile.h"

#include <QByteArray>

#include <cstdint>

namespace {

bool withinLimits(const CampaignInputs &inputs)
{
    const auto capWithin = [](std::optional<int> cap) { return !cap || (*cap >= 0 && *cap <= CampaignFile::kMostStaff); };
    for (const CampaignSite &site : inputs.sites) {
        if (site.scenario.trimmed().isEmpty() || !capWithin(site.caps.physicians) || !capWithin(site.caps.nurses)
            || !capWithin(site.caps.otherStaff))
            return false;
    }
    const bool intervalFits = inputs.doses == 1 ? inputs.daysBetweenDoses == 0
                                                : inputs.daysBetweenDoses >= 1 && inputs.daysBetweenDoses < inputs.days;
    return inputs.people >= 1 && inputs.people <= CampaignFile::kMostPeople && inputs.days >= 1
        && inputs.days <= CampaignFile::kMostDays && intervalFits && inputs.firstDay.isValid() && !inputs.sites.empty()
        && inputs.sites.size() <= std::size_t(CampaignFile::kMostSites);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    const CampaignFile::Reading reading = CampaignFile::fromJson(json);
    if (const QString *problem = std::get_if<QString>(&reading)) {
        require(!problem->isEmpty(), "a refusal says what is wrong");
        require(!problem->contains(QLatin1Char('\n')), "a refusal is one line");
        return 0;
    }
    const CampaignInputs &inputs = std::get<CampaignInputs>(reading);
    require(withinLimits(inputs), "accepted inputs keep the reader's limits");
    const CampaignFile::Reading again = CampaignFile::fromJson(CampaignFile::toJson(inputs));
    require(std::holds_alternative<CampaignInputs>(again), "the program reads the file it writes");
    require(std::get<CampaignInputs>(again) == inputs, "writing a campaign and reading it back keeps every field");
    return 0;
}
