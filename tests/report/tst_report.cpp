#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "RecordingSurface.h"
#include "report/PrintCommands.h"
#include "report/ReportContent.h"
#include "report/ReportPrinter.h"
#include "ui/TabStrip.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTest>

using DataFileWriter::Row;

namespace {

QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 3, 7), QTime(9, 5));
}

QString pdfPageText(const QString &pdf, int page)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

int pdfPageCount(const QString &pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {pdf});
    tool.waitForFinished(20000);
    for (const QString &line : QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void headerAndPageNumbersRestartWithEachReport();
    void scenarioPageShowsTheInputs();
    void stationLabelsKeepClearOfTheFloorPlan();
    void resultsPagesCarryFiguresAndTables();
    void cancelledPrintDialogPrintsNothing();
    void confirmedPrintWritesThreePages();
    void exportPdfLeavesNothingOnFailure();
    void printToFileRefusesTheScenarioFile();

private:
    ReportContent shownContent();
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestReport::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(
        DataFileWriter::crlf({Row().result(18, "4321").result(19, "17").line(), Row().input(9, "4").line()}));
}

void TestReport::cleanup()
{
    m_fixture.reset();
}

ReportContent TestReport::shownContent()
{
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(4);
    return m_fixture->window().reportContent();
}

void TestReport::headerAndPageNumbersRestartWithEachReport()
{
    const ReportContent content = shownContent();
    ReportPrinter report(&fixedNow, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(report.headerTimestamp(), QStringLiteral("03/07/26  09:05"));
    for (int run = 0; run < 2; ++run) {
        RecordingSurface surface;
        report.printReport(surface, content);
        QVERIFY(surface.ended);
        for (int page = 1; page <= 3; ++page) {
            const auto *pageText = surface.find(QStringLiteral("Page %1 of 3").arg(page));
            QVERIFY(pageText);
            QCOMPARE(pageText->page, page);
            QCOMPARE(pageText->at.x(), 3700.0);
        }
        const auto *scenario = surface.find(QStringLiteral("Scenario: "));
        QVERIFY(scenario);
        QVERIFY(scenario->bold);
        QCOMPARE(scenario->at, QPointF(300, 520));
        const auto *date = surface.find(QStringLiteral("03/07/26  09:05"));
        QCOMPARE(date->at, QPointF(3700, 520));
        QCOMPARE(date->size, 8.0);
        QCOMPARE(surface.find(QStringLiteral("Tarnell/Wexmoor Rostrel v2.0"))->at, QPointF(300, 500));
    }
    QCOMPARE(report.pageNumber(), 3);
}

void TestReport::scenarioPageShowsTheInputs()
{
    ReportContent content = shownContent();
    RecordingSurface surface;
    ReportPrinter(&fixedNow).printReport(surface, content);
    const auto at = [&](const QString &text) {
        const auto *found = surface.find(text);
        return found ? found->at : QPointF(-1, -1);
    };
    const QPointF physicians = at(QStringLiteral("Number of physicians per shift: 3"));
    QCOMPARE(physicians.x(), 300.0);
    QCOMPARE(at(QStringLiteral("Total staff per shift: 18")), QPointF(2900, physicians.y()));
    QCOMPARE(at(QStringLiteral("Total staff in 24 hrs: 36")).x(), 2900.0);
    QCOMPARE(at(QStringLiteral("Percentage of families sent to medical screener:")).y(), at(QStringLiteral("20%")).y());
    QCOMPARE(at(QStringLiteral("20%")).x(), 2800.0);
    QVERIFY(surface.find(QString(85, QLatin1Char('_'))));
    const QPointF triage = at(QStringLiteral("Triage: Yes"));
    QCOMPARE(triage.x(), 1400.0);
    QCOMPARE(surface.pictures.size(), 2);
    QCOMPARE(surface.pictures[0].target, QRectF(3900, triage.y(), 480, 480));
    QCOMPARE(surface.pictures[1].target, QRectF(1500, triage.y() + 20, 1800, 2000));
    QCOMPARE(at(QStringLiteral("helper: Yes")), QPointF(900, triage.y() + 1420));
    QCOMPARE(at(QStringLiteral("room size")), QPointF(3310, triage.y() + 320));
    QCOMPARE(at(QStringLiteral("50")), QPointF(3400, triage.y() + 340));
}

void TestReport::stationLabelsKeepClearOfTheFloorPlan()
{
    // About as wide as the face that prints: four times the usual recording width.
    RecordingSurface surface;
    surface.characterWidth = 4;
    ReportPrinter(&fixedNow).printReport(surface, shownContent());
    QCOMPARE(surface.pictures.size(), 2);
    const QRectF plan = surface.pictures[1].target;
    for (const RecordingSurface::Text &text : surface.textsOnPage(1)) {
        const QRectF area(text.at, QSizeF(surface.characterWidth * text.size * text.text.size(), 20));
        QVERIFY2(!area.intersects(plan), qPrintable(text.text));
    }
    // Moved, not dropped.
    QVERIFY(surface.find(QStringLiteral("Medical screener:")));
    QVERIFY(surface.find(QStringLiteral("Referral personnel:")));
}

void TestReport::resultsPagesCarryFiguresAndTables()
{
    RecordingSurface surface;
    ReportPrinter(&fixedNow).printReport(surface, shownContent());
    const auto *max = surface.find(QStringLiteral("4321"));
    QVERIFY(max && max->bold && max->page == 2);
    QCOMPARE(max->at.x(), 300.0 + QStringLiteral("Maximum number of people that can be treated in a 24-hour period: ").size() * 10);
    QVERIFY(surface.find(QStringLiteral("17"))->bold);
    QVERIFY(surface.find(QStringLiteral("Actual number of staff used per shift:  ")));
    const QStringList page2Titles{QStringLiteral("Optimal staff placement by station per shift"),
                                  QStringLiteral("Staff utilization (% of time busy) per shift"),
                                  QStringLiteral("Impact on the number of people treated by removing one staff per station per shift")};
    for (const QString &title : page2Titles)
        QCOMPARE(surface.find(title)->page, 2);
    QCOMPARE(surface.find(QStringLiteral("Breakdown of other clinic personnel per shift"))->page, 3);
    // The first title takes the header's face; later ones the face of the table before.
    QCOMPARE(surface.find(page2Titles[0])->font, QStringLiteral("Arial"));
    QCOMPARE(surface.find(page2Titles[1])->font, QStringLiteral("MS Sans Serif"));
}

void TestReport::cancelledPrintDialogPrintsNothing()
{
    shownContent();
    m_fixture->find<QAction>(QStringLiteral("tbToolBar_Print"))->trigger();
    QCOMPARE(m_fixture->dialogs().printDialogTitles, QStringList{QStringLiteral("Page Setup")});
    QCOMPARE(m_fixture->window().printCommands().reportPrinter().pageNumber(), 0);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestReport::confirmedPrintWritesThreePages()
{
    shownContent();
    const QString pdf = m_fixture->folder().filePath(QStringLiteral("printed.pdf"));
    m_fixture->dialogs().nextPrintConfirms.enqueue(true);
    m_fixture->dialogs().choosePrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    m_fixture->find<QAction>(QStringLiteral("mnuFilePrint"))->trigger();
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(pdfPageCount(pdf), 3);
    QVERIFY(pdfPageText(pdf, 1).contains(QStringLiteral("Number of physicians per shift: 3")));
    QVERIFY(pdfPageText(pdf, 1).contains(QStringLiteral("Page 1 of 3")));
    QVERIFY(pdfPageText(pdf, 2).contains(QStringLiteral("Optimal staff placement by station per shift")));
    QVERIFY(pdfPageText(pdf, 2).contains(QStringLiteral("4321")));
    QVERIFY(pdfPageText(pdf, 3).contains(QStringLiteral("Breakdown of other clinic personnel per shift")));
    QVERIFY(pdfPageText(pdf, 3).contains(QStringLiteral("Page 3 of 3")));
}

void TestReport::exportPdfLeavesNothingOnFailure()
{
    shownContent();
    QVERIFY(m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->isEnabled());
    const QString good = m_fixture->folder().filePath(QStringLiteral("plan.pdf"));
    const QString bad = m_fixture->folder().filePath(QStringLiteral("missing/plan.pdf"));
    m_fixture->dialogs().nextSaveNames.enqueue(good);
    m_fixture->dialogs().nextSaveNames.enqueue(bad);
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->trigger();
    QCOMPARE(pdfPageCount(good), 3);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    // A name typed without an extension still gives a file the PDF readers recognise.
    QCOMPARE(m_fixture->dialogs().saveRequests.last().defaultSuffix, QStringLiteral("pdf"));
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->trigger();
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains(bad));
    QVERIFY(!QFile::exists(bad));

    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    QVERIFY(!m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->isEnabled());
}

void TestReport::printToFileRefusesTheScenarioFile()
{
    const QString plan = m_fixture->folder().filePath(QStringLiteral("plan.RSC"));
    m_fixture->dialogs().nextSaveNames.enqueue(plan);
    m_fixture->find<QAction>(QStringLiteral("mnuFileSaveAs"))->trigger();
    const QByteArray key = DataFileWriter::read(plan);
    QCOMPARE(key.size(), 20);
    shownContent();
    m_fixture->dialogs().messages.clear();
    m_fixture->dialogs().nextPrintConfirms.enqueue(true);
    m_fixture->dialogs().choosePrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(plan);
    };
    m_fixture->find<QAction>(QStringLiteral("mnuFilePrint"))->trigger();
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains(plan));
    QCOMPARE(DataFileWriter::read(plan), key);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
