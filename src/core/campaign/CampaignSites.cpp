#include "CampaignSites.h"

#include "CampaignFile.h"
#include "table/OfferedScenario.h"

#include <QFileInfo>

namespace CampaignSites {

std::variant<std::vector<ResolvedSite>, QString> resolve(const ResultsTable &table, const QString &campaignFile,
                                                         const CampaignInputs &inputs)
{
    std::vector<ResolvedSite> resolved;
    for (std::size_t i = 0; i < inputs.sites.size(); ++i) {
        const CampaignSite &site = inputs.sites[i];
        const QString path = CampaignFile::scenarioPath(campaignFile, site);
        // Only a regular file is read: a pipe or a device could hold the plan up for ever.
        const std::optional<ScenarioKey> key =
            QFileInfo(path).isFile() ? OfferedScenario::read(path, table) : std::nullopt;
        if (!key)
            return QStringLiteral("sites[%1].scenario %2: %3")
                .arg(i)
                .arg(site.scenario, OfferedScenario::refusal(path).section(QLatin1String("\r\n"), 0, 0));
        const QString name = site.name.isEmpty() ? QStringLiteral("Site %1").arg(i + 1) : site.name;
        resolved.push_back({name, path, key->inputs(), site.caps});
    }
    return resolved;
}

} // namespace CampaignSites
