/*
 * Tests the one-page briefing end to end through a MainWindowFixture whose data file holds a
 * busy-vaccinator row and a default row with 4 physicians. Most tests show the results tab, queue
 * a save name on the fixture's dialogs, trigger the export action and read the PDF back as text. A
 * RecordingSurface checks the cell colours directly, and the batch writer's output is compared
 * with the window's export. Further tests cover titles from a notes file, an export refused after
 * the data file changed, and when the export action is enabled.
 */
#include "DataFileWriter.h"
#include "explain/ModelParameters.h"
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "RecordingSurface.h"
#include "records/ScenarioRecord.h"
#include "report/BriefingPrinter.h"
#include "reportcontent/BriefingContent.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioNotesFile.h"
#include "startup/BatchReport.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using DataFileWriter::Row;

namespace {

// Fields of a data row: the nurses' block of each figure starts one station count after the
// physicians'; vaccination is the seventh station.
constexpr int PeopleTreated = 18;
constexpr int VaccinatorNursesPlaced = 20 + 9 + 6;
// The busy percentage uses the utilisation block starting at 47, at the same nurse and station
// offset.
constexpr int VaccinatorNursesBusy = 47 + 9 + 6;
// The one-more gain uses the block starting at 74, at the same offset.
constexpr int VaccinatorNursesPlusOne = 74 + 9 + 6;

// 3 physicians, 10 nurses and 5 other staff in 2 shifts, 7 of the nurses vaccinating.
Row busyVaccinators()
{
    // 84 is over the 80% mark, and 2400 becomes the nurses' one-more gain. Both are checked in the
    // exported text.
    return Row()
        .result(PeopleTreated, "29376")
        .result(VaccinatorNursesPlaced, "7")
        .result(VaccinatorNursesBusy, "84")
        .result(VaccinatorNursesPlusOne, "2400");
}


// Runs the external pdfinfo tool and reads its Pages line. If the tool is missing, runs past 20
// seconds or prints no count, the result is 0 and the one-page check fails.
int pdfPageCount(const QString &pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {pdf});
    tool.waitForFinished(20000);
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(tool.readAllStandardOutput())).captured(1).toInt();
}

// Joins the escaped cells with runs of whitespace, so the cells must appear in order, next to each
// other, however widely the extracted text spaces its columns.
bool containsRow(const QString &text, const QStringList &cells)
{
    QStringList escaped;
    for (const QString &cell : cells)
        escaped << QRegularExpression::escape(cell);
    return text.contains(QRegularExpression(escaped.join(QStringLiteral("\\s+"))));
}

} // namespace

// The one-page briefing as the window exports it and the command line writes it.
class TestBriefing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void exportWritesOnePageThatReadsBack();
    void busyCellsPrintRedAndOthersBlack();
    void windowAndBatchWriteTheSameBriefing();
    void titleHeadsTheBriefingAndTheReport();
    void failedExportKeepsTheOldFile();
    void exportFollowsTheReportOnAndOff();

private:
    void showResults();
    QString exportBriefing(const QString &name);
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestBriefing::init()
{
    // Every test starts from a fresh window: the busy row comes first, and a row with 4 physicians
    // comes second.
    m_fixture = std::make_unique<MainWindowFixture>(
        DataFileWriter::crlf({busyVaccinators().line(), Row().input(9, "4").line()}));
}

void TestBriefing::cleanup()
{
    // Destroys the window and its folder before the next init builds new ones.
    m_fixture.reset();
}

void TestBriefing::showResults()
{
    // Tab 4 is chosen by position. The briefing export is enabled only once results are shown, as
    // the last test checks.
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(4);
}

QString TestBriefing::exportBriefing(const QString &name)
{
    const QString pdf = m_fixture->folder().filePath(name);
    // The fixture's dialogs answer the next save request with this path, so the action runs
    // without a real dialog.
    m_fixture->dialogs().nextSaveNames.enqueue(pdf);
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportBriefing"))->trigger();
    return pdf;
}

void TestBriefing::exportWritesOnePageThatReadsBack()
{
    showResults();
    const QString pdf = exportBriefing(QStringLiteral("briefing.pdf"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    const Dialogs::FileChoice &asked = m_fixture->dialogs().saveRequests.last();
    QCOMPARE(asked.title, QStringLiteral("Export Briefing as PDF"));
    QCOMPARE(asked.filter, QStringLiteral("PDF Document (*.pdf)|*.pdf"));
    QCOMPARE(asked.defaultSuffix, QStringLiteral("pdf"));

    // The briefing must fit on exactly one page.
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = PdfText::of(pdf);
    // The date line prints today's date as a US English month name, day and year.
    const QString today =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(QDate::currentDate(), QStringLiteral("MMMM d, yyyy"));
    for (const QString &expected : {
             QStringLiteral("Untitled scenario"),
             QStringLiteral("Staffing briefing, ") + today,
             QStringLiteral("29,376"),
             QStringLiteral("One more nurse: +2,400 people per 24 hours (vaccination)"),
             QStringLiteral("Door-to-door time not shown"),
             QStringLiteral("Optimal staff placement by station per shift"),
             QStringLiteral("Busy posts (80% or more): vaccinator nurses 84%"),
             QStringLiteral("NOTE: NA means not applicable"),
             // The last line: nothing was pushed off the bottom of the page.
             QStringLiteral("The clinic runs 24 hours a day in 2 shifts."),
         })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    // Nurses: 10 available, 7 placed, 3 spare. Physicians: 3 available, none placed, all 3 spare.
    QVERIFY2(containsRow(text, {"Nurses", "10", "7", "3"}), qPrintable(text));
    QVERIFY2(containsRow(text, {"Physicians", "3", "0", "3"}), qPrintable(text));
}

void TestBriefing::busyCellsPrintRedAndOthersBlack()
{
    // Builds the record straight from the busy row's comma-separated fields, without going through
    // the window.
    ScenarioRecord record = ScenarioRecord::fromFields(busyVaccinators().line().split(','));
    // Just under the mark once rounded: stays black.
    record.stations[6].staff[2].utilisationPercent = {QStringLiteral("79.4"), 79.4};
    // Missing parameters and a fixed date keep the content independent of any file, so only the
    // printer's colouring is under test.
    const BriefingContent content = BriefingContent::of(
        QString(), {}, m_fixture->window().scenario().inputs(), record,
        ModelParameters::fromFile(QStringLiteral("/nonexistent/clinic-parameters.ini")), Briefing::shippedParameters(),
        QDate(2026, 3, 7));
    RecordingSurface surface;
    BriefingPrinter::print(surface, content);

    QList<QString> red;
    // Any colour other than black counts as red here. Only the 84 cell may be coloured, and the
    // 79.4 cell must print black.
    for (const RecordingSurface::Text &text : surface.texts) {
        if (text.colour != QColor(Qt::black))
            red << text.text;
        if (text.text == QLatin1String("79.4"))
            QCOMPARE(text.colour, QColor(Qt::black));
    }
    QCOMPARE(red, QList<QString>{QStringLiteral("84")});
    QVERIFY(surface.ended);
    // A page still at 1 means the printer never called newPage.
    QCOMPARE(surface.page, 1);
}

void TestBriefing::windowAndBatchWriteTheSameBriefing()
{
    // A scenario the window has to be told of: the second row.
    const QString plan = DataFileWriter::write(m_fixture->folder(), QStringLiteral("plan.RSC"),
                                               QByteArray("YYYYYYYYY$*%R\"%\"4*\r\n"));
    // The open dialog answers with the plan file, so the window loads that scenario.
    m_fixture->dialogs().nextOpenNames.enqueue(plan);
    m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger();
    showResults();
    const QString fromWindow = exportBriefing(QStringLiteral("window.pdf"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());

    const QString fromBatch = m_fixture->folder().filePath(QStringLiteral("batch.pdf"));
    // The batch writer returns an empty string on success. Only the third path, the briefing, is
    // set here.
    QCOMPARE(writeBatchReport(plan, {QString(), QString(), fromBatch}, m_fixture->folder().path()), QString());
    const QString text = PdfText::of(fromBatch);
    QVERIFY2(text.contains(QStringLiteral("plan.RSC")), qPrintable(text));
    QVERIFY2(containsRow(text, {"Physicians", "4"}), qPrintable(text));
    // The window's export and the batch briefing must extract to identical text.
    QCOMPARE(PdfText::of(fromWindow), text);
}

void TestBriefing::titleHeadsTheBriefingAndTheReport()
{
    const QString plan = DataFileWriter::write(m_fixture->folder(), QStringLiteral("plan.RSC"),
                                               QByteArray("YYYYYYYYY$*%R\"%\"4*\r\n"));
    // Writes the notes companion beside the plan with a title and notes. An empty string means it
    // was written.
    QCOMPARE(ScenarioNotesFile::write(plan, {QStringLiteral("North Hall Saturday"), QStringLiteral("Side door closed.")}),
             QString());
    m_fixture->dialogs().nextOpenNames.enqueue(plan);
    m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger();
    showResults();
    const QString briefing = PdfText::of(exportBriefing(QStringLiteral("window.pdf")));
    QVERIFY2(briefing.contains(QStringLiteral("North Hall Saturday")), qPrintable(briefing));
    QVERIFY2(briefing.contains(QStringLiteral("Side door closed.")), qPrintable(briefing));
    // Once a title is present, the file name no longer appears in the briefing.
    QVERIFY2(!briefing.contains(QStringLiteral("plan.RSC")), qPrintable(briefing));

    const QString windowReport = m_fixture->folder().filePath(QStringLiteral("report.pdf"));
    m_fixture->dialogs().nextSaveNames.enqueue(windowReport);
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->trigger();
    QVERIFY(m_fixture->dialogs().messages.isEmpty());

    // Without a window the companion beside the file gives the same titles.
    const QString batchBriefing = m_fixture->folder().filePath(QStringLiteral("batch.pdf"));
    const QString batchReport = m_fixture->folder().filePath(QStringLiteral("batch report.pdf"));
    QCOMPARE(writeBatchReport(plan, {batchReport, QString(), batchBriefing}, m_fixture->folder().path()), QString());
    QCOMPARE(PdfText::of(batchBriefing), briefing);
    for (const QString &report : {windowReport, batchReport}) {
        // The report's heading must carry the title and drop the "Scenario: " label, from the
        // window and from the batch alike.
        const QString text = PdfText::of(report, 1);
        QVERIFY2(text.contains(QStringLiteral("North Hall Saturday")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Scenario: ")), qPrintable(text));
    }

    // The planner's lines stay lines on paper.
    const BriefingContent content = BriefingContent::of(
        plan, {QString(), QStringLiteral("Side door closed.\r\n  Two tables at triage.")},
        m_fixture->window().scenario().inputs(), std::nullopt,
        ModelParameters::fromFile(QStringLiteral("/nonexistent/clinic-parameters.ini")), Briefing::shippedParameters(),
        QDate(2026, 3, 7));
    RecordingSurface surface;
    BriefingPrinter::print(surface, content);
    // The notes hold CRLF and leading spaces. Each line must come out as its own text item,
    // without the spaces.
    QStringList printed;
    for (const RecordingSurface::Text &text : surface.texts)
        printed << text.text;
    QVERIFY2(printed.contains(QStringLiteral("Side door closed.")), qPrintable(printed.join(QLatin1Char('|'))));
    QVERIFY2(printed.contains(QStringLiteral("Two tables at triage.")), qPrintable(printed.join(QLatin1Char('|'))));
}

void TestBriefing::failedExportKeepsTheOldFile()
{
    showResults();
    // A file with known bytes already sits at the target path, so the test can show that a failed
    // export leaves it untouched.
    const QString pdf = DataFileWriter::write(m_fixture->folder(), QStringLiteral("briefing.pdf"), "old briefing");
    // The same rows the other way round: the row found at the indexed place is another's.
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("Rostrel.csv"),
                          DataFileWriter::crlf({Row().input(9, "4").line(), busyVaccinators().line()}));
    // The export now meets rows that differ from those loaded. Exactly one message saying the file
    // has changed is expected.
    exportBriefing(QStringLiteral("briefing.pdf"));
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY2(m_fixture->dialogs().messages[0].text.contains(QLatin1String("has changed")),
             qPrintable(m_fixture->dialogs().messages[0].text));
    QCOMPARE(DataFileWriter::read(pdf), QByteArray("old briefing"));

    // A folder in the way is refused before anything is made.
    QVERIFY(QDir(m_fixture->folder().path()).mkdir(QStringLiteral("folder.pdf")));
    exportBriefing(QStringLiteral("folder.pdf"));
    QCOMPARE(m_fixture->dialogs().messages.size(), 2);
    QVERIFY(QFileInfo(m_fixture->folder().filePath(QStringLiteral("folder.pdf"))).isDir());
}

void TestBriefing::exportFollowsTheReportOnAndOff()
{
    auto *briefing = m_fixture->find<QAction>(QStringLiteral("mnuFileExportBriefing"));
    auto *report = m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"));
    QVERIFY(!briefing->isEnabled());
    showResults();
    QVERIFY(report->isEnabled());
    QVERIFY(briefing->isEnabled());
    // Changing the first resource choice disables both exports together.
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    QVERIFY(!report->isEnabled());
    QVERIFY(!briefing->isEnabled());
}

QTEST_MAIN(TestBriefing)
#include "tst_briefing.moc"
