// Planning a campaign over the shipped data file, the table loaded once beforehand as the
// program has it: a 2-dose, 60-day campaign over 50 sites.
#include "ShippedTableRun.h"
#include "campaign/CampaignPlanner.h"
#include "scenario/ScenarioKey.h"
#include "table/ResultsTable.h"

#include <benchmark/benchmark.h>

#include <set>

namespace {

// Key bytes 9 to 11 are the staff; the rest say which clinic a row belongs to.
QByteArray clinicOf(QByteArrayView key)
{
    QByteArray clinic = key.toByteArray();
    clinic.replace(ScenarioKey::StationCount, 3, "   ");
    return clinic;
}

// Sites of so many distinct clinics of the file, taken evenly through its index, in turn.
std::vector<ResolvedSite> sitesOf(const ResultsTable &table, int siteCount, int clinicCount)
{
    std::set<QByteArray> clinics;
    std::vector<ScenarioInputs> all;
    table.keyIndex().forEachKey([&](QByteArrayView key) {
        if (clinics.insert(clinicOf(key)).second)
            if (const std::optional<ScenarioKey> parsed = ScenarioKey::fromBytes(key))
                all.push_back(parsed->inputs());
    });
    std::vector<ResolvedSite> sites;
    if (all.empty())
        return sites;
    const std::size_t step = std::max<std::size_t>(1, all.size() / std::size_t(clinicCount));
    for (int i = 0; i < siteCount; ++i) {
        const ScenarioInputs &like = all[(std::size_t(i % clinicCount) * step) % all.size()];
        sites.push_back({QStringLiteral("Site %1").arg(i + 1), QString(), like, {}});
    }
    return sites;
}

CampaignInputs twoDoseCampaign()
{
    CampaignInputs inputs;
    inputs.people = 400000;
    inputs.doses = 2;
    inputs.daysBetweenDoses = 21;
    inputs.firstDay = QDate(2027, 3, 1);
    inputs.days = 60;
    inputs.closedOn[7] = true;
    return inputs;
}

void plan(benchmark::State &state, const ResultsTable &table, int clinicCount)
{
    const std::vector<ResolvedSite> sites = sitesOf(table, 50, clinicCount);
    const CampaignInputs inputs = twoDoseCampaign();
    for (auto _ : state) {
        const CampaignPlan plan = CampaignPlanner::plan(table, inputs, sites);
        if (!plan.met()) {
            state.SkipWithError("the campaign is out of reach of the data file's sites");
            return;
        }
        benchmark::DoNotOptimize(plan);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return runOverTable(argc, argv, QStringLiteral(ROSTREL_SHIPPED_DATA_FILE), [](const ResultsTable &table) {
        // Every site a clinic of its own: the most searches a round can have.
        benchmark::RegisterBenchmark("PlanCampaign/50sites/50clinics", plan, std::cref(table), 50)
            ->Unit(benchmark::kMillisecond);
        // Ten clinics, five sites each: sites alike share their searches.
        benchmark::RegisterBenchmark("PlanCampaign/50sites/10clinics", plan, std::cref(table), 10)
            ->Unit(benchmark::kMillisecond);
    });
}
