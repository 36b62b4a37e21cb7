#include "campaign/CampaignFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A campaign every optional key of which is given, as a planner would write it.
const QByteArray kFullCampaign = R"({
    "name": "Spring campaign",
    "people": 150000,
    "doses": 2,
    "daysBetweenDoses": 21,
    "firstDay": "2027-03-01",
    "days": 60,
    "closedWeekdays": ["Sunday", "Saturday"],
    "sites": [
        {"name": "North", "scenario": "north.RSC", "maxPhysicians": 4, "maxNurses": 20, "maxOtherStaff": 0},
        {"scenario": "/plans/south.RSC"}
    ],
    "staffPool": {"physicians": 8, "nurses": 30, "otherStaff": 25}
})";

// The full campaign with one key set to a JSON value, or removed when value is empty.
QByteArray withKey(const QString &key, const QByteArray &value)
{
    QJsonObject object = QJsonDocument::fromJson(kFullCampaign).object();
    if (value.isEmpty())
        object.remove(key);
    else
        object.insert(key, QJsonDocument::fromJson("[" + value + "]").array().at(0));
    return QJsonDocument(object).toJson();
}

QString problemOf(const CampaignFile::Reading &reading)
{
    const QString *problem = std::get_if<QString>(&reading);
    return problem ? *problem : QString();
}

} // namespace

class TestCampaignFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryField();
    void writesWhatItReads();
    void refuses_data();
    void refuses();
    void readsOnlySmallRegularFiles();
    void findsScenariosBesideTheCampaign();
};

void TestCampaignFile::readsEveryField()
{
    const CampaignFile::Reading reading = CampaignFile::fromJson(kFullCampaign);
    QVERIFY2(std::holds_alternative<CampaignInputs>(reading), qPrintable(problemOf(reading)));
    const CampaignInputs &inputs = std::get<CampaignInputs>(reading);
    QCOMPARE(inputs.name, QStringLiteral("Spring campaign"));
    QCOMPARE(inputs.people, qint64(150000));
    QCOMPARE(inputs.doses, 2);
    QCOMPARE(inputs.daysBetweenDoses, 21);
    QCOMPARE(inputs.firstDay, QDate(2027, 3, 1));
    QCOMPARE(inputs.days, 60);
    QVERIFY(inputs.closed(QDate(2027, 3, 6)));  // a Saturday
    QVERIFY(inputs.closed(QDate(2027, 3, 7)));  // a Sunday
    QVERIFY(!inputs.closed(QDate(2027, 3, 8))); // a Monday
    QCOMPARE(inputs.lastDay(), QDate(2027, 4, 29));
    QCOMPARE(inputs.sites.size(), std::size_t(2));
    QCOMPARE(inputs.sites[0].name, QStringLiteral("North"));
    QCOMPARE(inputs.sites[0].scenario, QStringLiteral("north.RSC"));
    QCOMPARE(inputs.sites[0].caps, (StaffingFinder::Caps{4, 20, 0}));
    QCOMPARE(inputs.sites[1].name, QString());
    QCOMPARE(inputs.sites[1].caps, StaffingFinder::Caps{});
    QCOMPARE(inputs.staffPool, (StaffPool{8, 30, 25}));
}

void TestCampaignFile::writesWhatItReads()
{
    for (const QByteArray &json : {kFullCampaign, withKey(QStringLiteral("staffPool"), {})}) {
        const CampaignInputs inputs = std::get<CampaignInputs>(CampaignFile::fromJson(json));
        const CampaignFile::Reading again = CampaignFile::fromJson(CampaignFile::toJson(inputs));
        QVERIFY2(std::holds_alternative<CampaignInputs>(again), qPrintable(problemOf(again)));
        QCOMPARE(std::get<CampaignInputs>(again), inputs);
    }
}

void TestCampaignFile::refuses_data()
{
    QTest::addColumn<QByteArray>("json");
    // Every part must be in the one line the planner reads: the field and the value refused.
    QTest::addColumn<QStringList>("said");

    const auto key = [](const char *name, const QByteArray &value) { return withKey(QLatin1String(name), value); };
    QTest::newRow("unknown key") << key("colour", "\"red\"") << QStringList{QStringLiteral("Unknown key \"colour\"")};
    QTest::newRow("missing people") << key("people", {}) << QStringList{QStringLiteral("people is missing")};
    QTest::newRow("people as text") << key("people", "\"many\"")
                                    << QStringList{QStringLiteral("people must be a whole number"), QStringLiteral("\"many\"")};
    QTest::newRow("no people") << key("people", "0") << QStringList{QStringLiteral("people must"), QStringLiteral("not 0.")};
    QTest::newRow("negative people") << key("people", "-5") << QStringList{QStringLiteral("people must"), QStringLiteral("-5")};
    QTest::newRow("half a person") << key("people", "1.5") << QStringList{QStringLiteral("people must"), QStringLiteral("1.5")};
    QTest::newRow("a trillion people") << key("people", "1000000000000")
                                       << QStringList{QStringLiteral("people must"), QStringLiteral("1000000000000")};
    QTest::newRow("three doses") << key("doses", "3") << QStringList{QStringLiteral("doses must be a whole number from 1 to 2"), QStringLiteral("not 3.")};
    QTest::newRow("second dose without interval") << key("daysBetweenDoses", {})
                                                  << QStringList{QStringLiteral("daysBetweenDoses is missing")};
    QTest::newRow("interval longer than the window")
        << key("daysBetweenDoses", "60") << QStringList{QStringLiteral("daysBetweenDoses must be fewer than the 60 days"), QStringLiteral("not 60.")};
    QTest::newRow("no days") << key("days", "0") << QStringList{QStringLiteral("days must"), QStringLiteral("not 0.")};
    QTest::newRow("days as a list") << key("days", "[10]") << QStringList{QStringLiteral("days must"), QStringLiteral("[10]")};
    QTest::newRow("no such date") << key("firstDay", "\"2027-02-30\"")
                                  << QStringList{QStringLiteral("firstDay must be a date"), QStringLiteral("2027-02-30")};
    QTest::newRow("date not in ISO form") << key("firstDay", "\"01/03/2027\"")
                                          << QStringList{QStringLiteral("firstDay must"), QStringLiteral("01/03/2027")};
    QTest::newRow("unknown weekday") << key("closedWeekdays", "[\"Sunday\", \"Funday\"]")
                                     << QStringList{QStringLiteral("closedWeekdays must"), QStringLiteral("\"Funday\"")};
    QTest::newRow("every weekday closed")
        << key("closedWeekdays", R"(["Monday","Tuesday","Wednesday","Thursday","Friday","Saturday","Sunday"])")
        << QStringList{QStringLiteral("closedWeekdays must be a list leaving at least one weekday open")};
    QTest::newRow("no sites") << key("sites", "[]") << QStringList{QStringLiteral("sites must be a list of 1 to"), QStringLiteral("not [].")};
    QTest::newRow("site as text") << key("sites", "[\"north.RSC\"]")
                                  << QStringList{QStringLiteral("sites[0] must be an object"), QStringLiteral("\"north.RSC\"")};
    QTest::newRow("site without scenario") << key("sites", "[{\"scenario\": \"a.RSC\"}, {\"name\": \"East\"}]")
                                           << QStringList{QStringLiteral("sites[1].scenario is missing")};
    QTest::newRow("negative cap") << key("sites", "[{\"scenario\": \"a.RSC\", \"maxNurses\": -1}]")
                                  << QStringList{QStringLiteral("sites[0].maxNurses must"), QStringLiteral("not -1.")};
    QTest::newRow("unknown key of a site") << key("sites", "[{\"scenario\": \"a.RSC\", \"nurses\": 3}]")
                                           << QStringList{QStringLiteral("Unknown key \"nurses\" in sites[0]")};
    QTest::newRow("pool without nurses") << key("staffPool", "{\"physicians\": 1, \"otherStaff\": 2}")
                                         << QStringList{QStringLiteral("staffPool.nurses is missing")};
    QTest::newRow("pool of a billion") << key("staffPool", "{\"physicians\": 1000000000, \"nurses\": 1, \"otherStaff\": 2}")
                                       << QStringList{QStringLiteral("staffPool.physicians must"), QStringLiteral("1000000000")};
    QTest::newRow("not JSON") << QByteArray("people = 5") << QStringList{QStringLiteral("Not a campaign file")};
    QTest::newRow("a list, not an object") << QByteArray("[1, 2]") << QStringList{QStringLiteral("holds no JSON object")};
    QTest::newRow("not UTF-8") << key("name", "\"Nord\"").replace("Nord", "N\xf6rd")
                               << QStringList{QStringLiteral("not UTF-8")};
}

void TestCampaignFile::refuses()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, said);

    const QString problem = problemOf(CampaignFile::fromJson(json));
    QVERIFY2(!problem.isEmpty(), "the campaign was taken");
    QVERIFY2(!problem.contains(QLatin1Char('\n')), qPrintable(problem));
    for (const QString &part : said)
        QVERIFY2(problem.contains(part), qPrintable(problem));
}

void TestCampaignFile::readsOnlySmallRegularFiles()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString fifo = folder.filePath(QStringLiteral("pipe.rcampaign"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = folder.filePath(QStringLiteral("large.rcampaign"));
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(CampaignFile::kLargestFile + 1));
    file.close();

    // A pipe with no writer would block the read for ever, were it opened.
    for (const QString &path : {fifo, large, folder.filePath(QStringLiteral("missing.rcampaign")), dir.path()}) {
        const QString problem = problemOf(CampaignFile::read(path));
        QVERIFY2(problem.contains(path), qPrintable(problem));
    }

    const QString good = folder.filePath(QStringLiteral("good.rcampaign"));
    QVERIFY(CampaignFile::write(good, std::get<CampaignInputs>(CampaignFile::fromJson(kFullCampaign))).isEmpty());
    QVERIFY(std::holds_alternative<CampaignInputs>(CampaignFile::read(good)));
}

void TestCampaignFile::findsScenariosBesideTheCampaign()
{
    CampaignSite site;
    site.scenario = QStringLiteral("../sites/north.RSC");
    QCOMPARE(CampaignFile::scenarioPath(QStringLiteral("/plans/spring/plan.rcampaign"), site),
             QStringLiteral("/plans/sites/north.RSC"));
    site.scenario = QStringLiteral("/elsewhere/south.RSC");
    QCOMPARE(CampaignFile::scenarioPath(QStringLiteral("/plans/spring/plan.rcampaign"), site), site.scenario);
}

QTEST_GUILESS_MAIN(TestCampaignFile)
#include "tst_campaignfile.moc"
