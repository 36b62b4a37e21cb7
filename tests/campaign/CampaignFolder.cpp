#include "CampaignFolder.h"

#include "DataFileWriter.h"
#include "scenario/ScenarioKey.h"
#include "table/OfferedScenario.h"

using DataFileWriter::Row;

namespace {

struct Staffed
{
    int physicians;
    int nurses;
    int other;
    const char *peopleTreated;
};

Row kindA(const Staffed &staff)
{
    return DataFileWriter::staffed(staff.physicians, staff.nurses, staff.other, staff.peopleTreated);
}

Row kindB(const Staffed &staff)
{
    return kindA(staff).input(12, "100");
}

QByteArray scenarioFileOf(const Row &row)
{
    ScenarioKey::FieldTexts texts;
    for (int field = 0; field < ScenarioKey::Length; ++field)
        texts[field] = row.inputs[field];
    return ScenarioKey::fromFieldTexts(texts) + "\r\n";
}

} // namespace

CampaignFolder::CampaignFolder()
{
    QByteArrayList lines;
    for (const Staffed &staff : {Staffed{1, 2, 1, "1000"}, Staffed{1, 3, 2, "1500"}, Staffed{2, 4, 2, "2000"},
                                 Staffed{2, 6, 3, "3000"}, Staffed{3, 8, 4, "4000"}})
        lines << kindA(staff).line();
    for (const Staffed &staff : {Staffed{1, 2, 1, "500"}, Staffed{1, 3, 1, "800"}})
        lines << kindB(staff).line();
    const QString dataFile = DataFileWriter::write(m_root, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf(lines));
    DataFileWriter::write(m_root, QStringLiteral("a.RSC"), scenarioFileOf(kindA({1, 2, 1, ""})));
    DataFileWriter::write(m_root, QStringLiteral("b.RSC"), scenarioFileOf(kindB({1, 2, 1, ""})));
    const TableLoadResult loaded = ResultsTable::load(dataFile);
    if (!loaded)
        qFatal("the campaign's data file does not load");
    m_table = loaded.table();
}

QString CampaignFolder::writeCampaign(const QByteArray &json, const QString &name) const
{
    return DataFileWriter::write(m_root, name, json);
}

std::vector<ResolvedSite> CampaignFolder::sites(const QByteArray &kinds, const StaffingFinder::Caps &caps) const
{
    std::vector<ResolvedSite> sites;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const QString kind = QString(QLatin1Char(kinds[i]));
        const QString file = path(kind + QStringLiteral(".RSC"));
        const std::optional<ScenarioKey> key = OfferedScenario::read(file, table());
        if (!key)
            qFatal("the fixture's scenario file is refused");
        sites.push_back({kind + QString::number(i + 1), file, key->inputs(), caps});
    }
    return sites;
}

CampaignInputs CampaignFolder::campaign(qint64 people, int days, int doses, int daysBetweenDoses)
{
    CampaignInputs inputs;
    inputs.people = people;
    inputs.days = days;
    inputs.doses = doses;
    inputs.daysBetweenDoses = daysBetweenDoses;
    inputs.firstDay = QDate(2027, 3, 1);
    return inputs;
}
