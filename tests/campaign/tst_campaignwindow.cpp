#include "CampaignFolder.h"
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "campaign/CampaignFile.h"
#include "campaign/CampaignPlanner.h"
#include "campaign/CampaignSummary.h"
#include "campaign/CampaignWindow.h"
#include "scenario/Scenario.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

// Tools > Plan Campaign as a planner uses it, over the small data set of two kinds of site:
// what the window shows is the planner's plan, kept in a file that travels with its
// scenario files.
class TestCampaignWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openedCampaignIsPlannedAsThePlannerPlansIt();
    void savedCampaignKeepsItsSitesBesideIt();
    void siteIsShownInTheMainWindow();
    void changedInputsClearThePlan();
    void outputNeverReplacesTheCampaignFile();

private:
    template<typename T>
    T *inWindow(const QString &name) const
    {
        T *child = m_window->findChild<T *>(name);
        if (!child)
            qFatal("no %s in the campaign window", qPrintable(name));
        return child;
    }
    void openCampaign();
    QStringList planRow(int row) const;

    std::unique_ptr<CampaignFolder> m_folder;
    std::unique_ptr<MainWindowFixture> m_fixture;
    CampaignWindow *m_window = nullptr;
    QString m_campaignFile;
};

// 10,000 people in 5 days is 2,000 a day: the small site (b) treats at most 800, so the other
// (a) takes 1,200 and needs its 1/3/2 row of 1,500.
const QByteArray kCampaign = R"({"name": "County campaign", "people": 10000, "doses": 1, "firstDay": "2027-03-01",
    "days": 5, "sites": [{"name": "Fairground", "scenario": "a.RSC"}, {"name": "Library", "scenario": "b.RSC"}]})";

void TestCampaignWindow::init()
{
    m_folder = std::make_unique<CampaignFolder>();
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::read(m_folder->path(QStringLiteral("Rostrel.csv"))));
    m_fixture->window().show();
    m_fixture->find<QAction>(QStringLiteral("mnuToolsPlanCampaign"))->trigger();
    m_window = m_fixture->window().findChild<CampaignWindow *>(QStringLiteral("frmPlanCampaign"));
    QVERIFY(m_window && m_window->isVisible());
    m_campaignFile = m_folder->writeCampaign(kCampaign);
}

void TestCampaignWindow::cleanup()
{
    m_fixture.reset();
    m_folder.reset();
}

void TestCampaignWindow::openCampaign()
{
    m_fixture->dialogs().nextOpenNames.enqueue(m_campaignFile);
    inWindow<QPushButton>(QStringLiteral("cmdOpenCampaign"))->click();
}

QStringList TestCampaignWindow::planRow(int row) const
{
    const auto *table = inWindow<QTableWidget>(QStringLiteral("grdCampaignPlan"));
    QStringList cells;
    for (int column = 0; column < 5; ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

void TestCampaignWindow::openedCampaignIsPlannedAsThePlannerPlansIt()
{
    openCampaign();
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(), qPrintable(m_fixture->dialogs().messages.value(0).text));
    QCOMPARE(planRow(0), (QStringList{"Fairground", "1", "3", "2", "1500"}));
    QCOMPARE(planRow(1), (QStringList{"Library", "1", "3", "1", "800"}));

    const std::variant<CampaignInputs, QString> read = CampaignFile::read(m_campaignFile);
    const CampaignInputs &inputs = std::get<CampaignInputs>(read);
    std::vector<ResolvedSite> sites = m_folder->sites("ab");
    sites[0].name = QStringLiteral("Fairground");
    sites[1].name = QStringLiteral("Library");
    const CampaignPlan plan = CampaignPlanner::plan(m_folder->table(), inputs, sites);
    const QString outcome = inWindow<QLabel>(QStringLiteral("lblCampaignOutcome"))->text();
    for (const QString &line : CampaignSummary::totalLines(inputs, plan))
        QVERIFY2(outcome.contains(line.toHtmlEscaped()), qPrintable(line));
    QVERIFY(outcome.contains(QStringLiteral("Assumptions: shipped")));

    // On paper as on screen, with the set named.
    const QString pdf = m_fixture->folder().filePath(QStringLiteral("campaign.pdf"));
    m_fixture->dialogs().nextSaveNames.enqueue(pdf);
    inWindow<QPushButton>(QStringLiteral("cmdSavePdf"))->click();
    const QString text = PdfText::of(pdf);
    for (const char *expected : {"County campaign", "Fairground", "Library", "Assumptions: shipped"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

void TestCampaignWindow::savedCampaignKeepsItsSitesBesideIt()
{
    openCampaign();
    QVERIFY(QDir().mkpath(m_folder->path(QStringLiteral("plans"))));
    const QString copy = m_folder->path(QStringLiteral("plans/copy.rcampaign"));
    m_fixture->dialogs().nextSaveNames.enqueue(copy);
    inWindow<QPushButton>(QStringLiteral("cmdSaveCampaign"))->click();
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(), qPrintable(m_fixture->dialogs().messages.value(0).text));

    const std::variant<CampaignInputs, QString> saved = CampaignFile::read(copy);
    QVERIFY(std::holds_alternative<CampaignInputs>(saved));
    const CampaignInputs &inputs = std::get<CampaignInputs>(saved);
    QCOMPARE(inputs.name, QStringLiteral("County campaign"));
    QCOMPARE(inputs.people, qint64(10000));
    QCOMPARE(inputs.sites.size(), std::size_t(2));
    QCOMPARE(inputs.sites[0].scenario, QStringLiteral("../a.RSC"));
    QCOMPARE(QFileInfo(CampaignFile::scenarioPath(copy, inputs.sites[1])).canonicalFilePath(),
             QFileInfo(m_folder->path(QStringLiteral("b.RSC"))).canonicalFilePath());
}

void TestCampaignWindow::siteIsShownInTheMainWindow()
{
    openCampaign();
    inWindow<QTableWidget>(QStringLiteral("grdCampaignPlan"))->setCurrentCell(0, 0);
    inWindow<QPushButton>(QStringLiteral("cmdOpenSite"))->click();
    const ScenarioInputs shown = m_fixture->window().scenario().inputs();
    QCOMPARE((std::array{shown.physicians, shown.nurses, shown.otherStaff}), (std::array{1, 3, 2}));
    QCOMPARE(shown.roomSize, m_folder->sites("a").front().like.roomSize);
}

void TestCampaignWindow::changedInputsClearThePlan()
{
    openCampaign();
    QVERIFY(inWindow<QPushButton>(QStringLiteral("cmdExportCsv"))->isEnabled());
    inWindow<QSpinBox>(QStringLiteral("campaignPeople"))->setValue(20000);
    // Figures for other inputs would mislead: they go until Plan is pressed again.
    QVERIFY(!inWindow<QPushButton>(QStringLiteral("cmdExportCsv"))->isEnabled());
    QCOMPARE(inWindow<QTableWidget>(QStringLiteral("grdCampaignPlan"))->rowCount(), 0);
    inWindow<QPushButton>(QStringLiteral("cmdPlanCampaign"))->click();
    QVERIFY(inWindow<QPushButton>(QStringLiteral("cmdExportCsv"))->isEnabled());
    QCOMPARE(inWindow<QTableWidget>(QStringLiteral("grdCampaignPlan"))->rowCount(), 2);
}

void TestCampaignWindow::outputNeverReplacesTheCampaignFile()
{
    openCampaign();
    const QByteArray before = DataFileWriter::read(m_campaignFile);
    for (const char *output : {"cmdSavePdf", "cmdExportCsv"}) {
        m_fixture->dialogs().messages.clear();
        m_fixture->dialogs().nextSaveNames.enqueue(m_campaignFile);
        inWindow<QPushButton>(QString::fromLatin1(output))->click();
        QCOMPARE(m_fixture->dialogs().messages.size(), 1);
        QVERIFY2(m_fixture->dialogs().messages[0].text.contains(QLatin1String("is the file being read")),
                 qPrintable(m_fixture->dialogs().messages[0].text));
        QVERIFY(DataFileWriter::read(m_campaignFile) == before);
    }
}

QTEST_MAIN(TestCampaignWindow)
#include "tst_campaignwindow.moc"
