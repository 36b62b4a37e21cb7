/*
 * Tests the printed report, three pages of scenario inputs, figures and result tables, on a
 * RecordingSurface and through the window's Print and Export PDF actions. contentOf builds
 * ReportContent straight from a data-file row, with or without a scenario record, so ReportPrinter
 * can be driven without a window. The window tests queue answers on the fixture's scripted dialogs
 * before triggering menu actions. PDFs are then read back with PdfText per page and with the
 * external pdfinfo tool for the page count. Window and batch output are compared as text with the
 * printing timestamp removed, since the two are printed at different moments.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "RecordingSurface.h"
#include "records/ScenarioRecord.h"
#include "report/PrintCommands.h"
#include "report/ReportPrinter.h"
#include "reportcontent/ReportContent.h"
#include "resulttables/ResultTables.h"
#include "startup/BatchReport.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using DataFileWriter::Row;

namespace {

// A fixed clock for ReportPrinter, so the header timestamp is known in advance instead of
// depending on when the test runs.
QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 3, 7), QTime(9, 5));
}


// The text of every page, the time of printing left out.
QString pdfTextWithoutTimestamps(const QString &pdf)
{
    // Matches the header timestamp in the shape headerTimestamp returns: three two-digit groups
    // split by slashes, two spaces, then hours and minutes.
    const QRegularExpression timestamp(QStringLiteral("\\d\\d/\\d\\d/\\d\\d  \\d\\d:\\d\\d"));
    QString text;
    // Reads pages 1 to 3 only, the page count every report here has.
    for (int page = 1; page <= 3; ++page)
        text += PdfText::of(pdf, page).remove(timestamp);
    return text;
}

// Inputs 0 to StationCount−1 are station flags, and any value but "Y" means the station does not
// run. Inputs 9 to 13 are physicians, nurses, other staff, room size and shifts, in that order,
// followed by the family percentages. A non-numeric field gives 0 through QString::toInt.
ScenarioInputs inputsOf(const Row &row)
{
    ScenarioInputs inputs;
    for (int station = 0; station < ScenarioInputs::StationCount; ++station)
        inputs.stationRuns[station] = row.inputs[station] == "Y";
    int *const numbers[] = {&inputs.physicians, &inputs.nurses, &inputs.otherStaff, &inputs.roomSize, &inputs.shifts};
    for (int i = 0; i < 5; ++i)
        *numbers[i] = row.inputs[9 + i].toInt();
    for (int i = 0; i < ScenarioInputs::PercentageCount; ++i)
        inputs.familyPercentages[i] = row.inputs[14 + i].toInt();
    return inputs;
}

// Without a record the content has inputs only, which withoutRecordHeadersStandOverEmptyRows uses
// to print grids with no results. The fixed path reappears in the header as "Scenario:
// /plans/plan.RSC".
ReportContent contentOf(const Row &row, bool withRecord)
{
    std::optional<ScenarioRecord> record;
    if (withRecord)
        record = ScenarioRecord::fromFields(row.line().split(','));
    return ReportContent::of(QStringLiteral("/plans/plan.RSC"), inputsOf(row), record);
}

int horizontalRules(const RecordingSurface &surface)
{
    return int(std::count_if(surface.lines.cbegin(), surface.lines.cend(),
                             [](const QLineF &line) { return line.y1() == line.y2(); }));
}

// Runs pdfinfo and waits up to 20 seconds, then parses the "Pages:" line. It returns −1 when the
// tool is missing or prints no such line, so a comparison with 3 fails instead of hanging.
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
    void everyRowOfTheTablesPrints();
    void withoutRecordHeadersStandOverEmptyRows();
    void windowAndBatchPrintTheSameReport();
    void dataFileChangedSinceLoadingIsToldNotPrinted();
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
    // The first row is the scenario shown by default, with results 4321 and 17. The second row
    // differs only in input 9, set to 4 physicians, and sets no results.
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
    // Callers that discard the return value call this only for the switch to the results tab
    // before a menu action.
    return m_fixture->window().session().reportContent(m_fixture->window().scenario());
}

void TestReport::headerAndPageNumbersRestartWithEachReport()
{
    const ReportContent content = contentOf(Row(), true);
    ReportPrinter report(&fixedNow, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(report.headerTimestamp(), QStringLiteral("03/07/26  09:05"));
    // One printer prints two reports on fresh surfaces. Both must number their pages 1 to 3, so
    // the count restarts with each report instead of running on to 6.
    for (int run = 0; run < 2; ++run) {
        RecordingSurface surface;
        report.printReport(surface, content);
        QVERIFY(surface.ended);
        for (int page = 1; page <= 3; ++page) {
            const auto *pageText = surface.find(QStringLiteral("Page %1 of 3").arg(page));
            QVERIFY(pageText);
            QCOMPARE(pageText->page, page);
        }
        const auto *scenario = surface.find(QStringLiteral("Scenario: /plans/plan.RSC"));
        QVERIFY(scenario);
        QVERIFY(scenario->bold);
        // The time of printing stands small on the scenario's line.
        const auto *date = surface.find(QStringLiteral("03/07/26  09:05"));
        QVERIFY(date);
        QCOMPARE(date->at.y(), scenario->at.y());
        QVERIFY(date->size < scenario->size);
    }
    // After printing, pageNumber holds the last page of the last report.
    QCOMPARE(report.pageNumber(), 3);
}

void TestReport::scenarioPageShowsTheInputs()
{
    // Input 13 is shifts, so the totals work out as 4 + 10 + 5 = 19 staff per shift and 19 × 3 =
    // 57 in 24 hours. The unset inputs keep the row's defaults, which the expected texts show as
    // 10 nurses, 5 other staff and a room size of 50.
    const Row row = Row().input(1, "N").input(3, "N").input(9, "4").input(13, "3").input(16, "100");
    RecordingSurface surface;
    ReportPrinter(&fixedNow).printReport(surface, contentOf(row, false));
    // Returns −1 for text that is missing or not on page 1, so the > 0 checks fail in both cases.
    const auto lineOf = [&](const QString &text) {
        const auto *found = surface.find(text);
        return found && found->page == 1 ? found->at.y() : -1.0;
    };
    for (const char *text : {"Number of physicians per shift: 4", "Number of nurses per shift: 10",
                             "Number of other medical staff per shift: 5", "Orientation room size: 50",
                             "Total staff in 24 hrs: 57", "Triage: Yes", "helper: No", "Referral personnel:"})
        QVERIFY2(lineOf(QString::fromLatin1(text)) > 0, text);
    // Figures stand on their labels' lines.
    QCOMPARE(lineOf(QStringLiteral("Total staff per shift: 19")),
             lineOf(QStringLiteral("Number of physicians per shift: 4")));
    QCOMPARE(lineOf(QStringLiteral("100%")),
             lineOf(QStringLiteral("Percentage of families sent to medical screener:")));
    // Looks up the first "No" printed and checks that it lies below the Orientation label.
    QVERIFY(lineOf(QStringLiteral("No")) > lineOf(QStringLiteral("Orientation:")));
    // The floor plan lies below the triage line, the icon level with it.
    QCOMPARE(surface.pictures.size(), 2);
    // Picture 0, the icon, has its top level with the triage line. Picture 1, the floor plan,
    // starts below that line.
    QCOMPARE(surface.pictures[0].target.top(), lineOf(QStringLiteral("Triage: Yes")));
    QVERIFY(surface.pictures[1].target.top() > lineOf(QStringLiteral("Triage: Yes")));
}

void TestReport::stationLabelsKeepClearOfTheFloorPlan()
{
    // About as wide as the face that prints: four times the usual recording width.
    RecordingSurface surface;
    // Each page-1 text is boxed as characters × size × 4 wide and 20 high, and no box may touch
    // the floor plan's target rectangle.
    surface.characterWidth = 4;
    ReportPrinter(&fixedNow).printReport(surface, contentOf(Row(), true));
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
    // The figure sits right after its label: 300 plus the label's length at 10 units per character
    // on this surface.
    QCOMPARE(max->at.x(), 300.0 + QStringLiteral("Maximum number of people that can be treated in a 24-hour period: ").size() * 10);
    QVERIFY(surface.find(QStringLiteral("17"))->bold);
    QVERIFY(surface.find(QStringLiteral("Actual number of staff used per shift:  ")));
    const QStringList page2Titles{QStringLiteral("Optimal staff placement by station per shift"),
                                  QStringLiteral("Staff utilization (% of time busy) per shift"),
                                  QStringLiteral("Impact on the number of people treated by removing one staff per station per shift")};
    for (const QString &title : page2Titles)
        QCOMPARE(surface.find(title)->page, 2);
    QCOMPARE(surface.find(QStringLiteral("Breakdown of other clinic personnel per shift"))->page, 3);

    // Paper has no tooltip: each page of tables says what NA means, under its last table.
    const double lastTitle = surface.find(QStringLiteral("Breakdown of other clinic personnel per shift"))->at.y();
    // The not-applicable note must appear once on page 2 and once on page 3, in that order. On
    // page 3 it must lie below the last table's title.
    QList<int> notePages;
    for (const RecordingSurface::Text &text : surface.texts) {
        if (text.text != ResultTables::notApplicableNote())
            continue;
        notePages << text.page;
        QVERIFY(text.page != 3 || text.at.y() > lastTitle);
    }
    QCOMPARE(notePages, (QList<int>{2, 3}));
}

void TestReport::everyRowOfTheTablesPrints()
{
    const ReportContent content = contentOf(Row(), true);
    RecordingSurface surface;
    ReportPrinter(&fixedNow).printReport(surface, content);
    // The first showing of the text on the page below y.
    const auto findBelow = [&](const QString &text, int page, double y) -> const RecordingSurface::Text * {
        // Returns the first recorded match in print order, so a text repeated higher on the page
        // is passed over by raising y.
        for (const RecordingSurface::Text &candidate : surface.texts) {
            if (candidate.text == text && candidate.page == page && candidate.at.y() > y)
                return &candidate;
        }
        return nullptr;
    };
    for (int table = 0; table < ResultTables::Count; ++table) {
        const int page = table < 3 ? 2 : 3;
        const auto *title = findBelow(content.tables[table].title, page, 0);
        QVERIFY(title);
        // Row after row, each on a line of its own, every cell of it.
        double previousRow = title->at.y();
        // Tables 0 to 2 are on page 2 and the rest on page 3. Every cell of a row must share the y
        // of the row's first cell, and each row must lie below the one before.
        for (const ResultRow &row : content.tables[table].rows) {
            const auto *first = findBelow(row[0].text, page, previousRow);
            QVERIFY2(first, qPrintable(row[0].text));
            for (const ResultCell &cell : row) {
                const auto *printed = findBelow(cell.text, page, previousRow);
                QVERIFY2(printed && printed->at.y() == first->at.y(), qPrintable(cell.text));
            }
            previousRow = first->at.y();
        }
    }
}

void TestReport::withoutRecordHeadersStandOverEmptyRows()
{
    RecordingSurface filled;
    ReportPrinter(&fixedNow).printReport(filled, contentOf(Row(), true));
    RecordingSurface empty;
    ReportPrinter(&fixedNow).printReport(empty, contentOf(Row(), false));

    QCOMPARE(empty.textsOnPage(1).size(), filled.textsOnPage(1).size());
    // The same grids, row for row, with nothing in them but their headers.
    QCOMPARE(empty.boxes.size(), 6);
    // Six boxes, one per table. Each grid keeps the same height with or without a record, because
    // rows are laid out whether or not they hold data.
    for (int table = 0; table < ResultTables::Count; ++table)
        QCOMPARE(empty.boxes[table].height(), filled.boxes[table].height());
    QCOMPARE(horizontalRules(empty), horizontalRules(filled));
    for (int table = 0; table < ResultTables::Count; ++table) {
        QVERIFY(empty.find(ResultTables::title(table)));
        for (const QString &header : ResultTables::headers(table))
            QVERIFY2(empty.find(header), qPrintable(header));
    }
    // Row labels and values from the record are gone when there is none.
    for (const char *gone : {"Triage personnel", "Total", "r20", "Security"})
        QVERIFY2(!empty.find(QString::fromLatin1(gone)), gone);
    // Without a record, exactly two bold texts on page 2 read 0000.
    int noFigures = 0;
    for (const RecordingSurface::Text &text : empty.textsOnPage(2))
        noFigures += text.text == QLatin1String("0000") && text.bold;
    QCOMPARE(noFigures, 2);
}

void TestReport::windowAndBatchPrintTheSameReport()
{
    // A scenario the window has to be told of: the second row.
    const QString plan = DataFileWriter::write(m_fixture->folder(), QStringLiteral("plan.RSC"),
                                               QByteArray("YYYYYYYYY$*%R\"%\"4*\r\n"));
    m_fixture->dialogs().nextOpenNames.enqueue(plan);
    m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger();
    // Switches to the results tab after opening the plan, so the export prints the scenario the
    // plan selects.
    shownContent();
    const QString fromWindow = m_fixture->folder().filePath(QStringLiteral("window.pdf"));
    m_fixture->dialogs().nextSaveNames.enqueue(fromWindow);
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->trigger();
    QVERIFY(m_fixture->dialogs().messages.isEmpty());

    const QString fromBatch = m_fixture->folder().filePath(QStringLiteral("batch.pdf"));
    // The PDF path goes in the first slot of the options. An empty returned string means success.
    QCOMPARE(writeBatchReport(plan, {fromBatch, {}, {}}, m_fixture->folder().path()), QString());
    const QString text = pdfTextWithoutTimestamps(fromBatch);
    QVERIFY(text.contains(QStringLiteral("Number of physicians per shift: 4")));
    QCOMPARE(pdfTextWithoutTimestamps(fromWindow), text);
    // Under the figures the report says what the People Treated tab says of them.
    for (const char *name : {"lblLimitedBy", "lblDoorToDoor"}) {
        // The labels' text, with whitespace simplified on both sides, must appear on page 2 of the
        // batch PDF. An empty label is rejected first, since an empty string is contained in any
        // text.
        const QString said = m_fixture->find<QLabel>(QLatin1String(name))->text().simplified();
        QVERIFY(!said.isEmpty());
        QVERIFY2(PdfText::of(fromBatch, 2).simplified().contains(said), qPrintable(said));
    }
}

void TestReport::dataFileChangedSinceLoadingIsToldNotPrinted()
{
    shownContent();
    // The same rows the other way round: the row found at the indexed place is another's.
    const Row first = Row().result(18, "4321").result(19, "17");
    // The same two rows swapped. The row at the remembered index no longer matches, so the export
    // must stop with one "has changed" message and write no PDF.
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("Rostrel.csv"),
                          DataFileWriter::crlf({Row().input(9, "4").line(), first.line()}));
    const QString pdf = m_fixture->folder().filePath(QStringLiteral("plan.pdf"));
    m_fixture->dialogs().nextSaveNames.enqueue(pdf);
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->trigger();
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY2(m_fixture->dialogs().messages[0].text.contains(QLatin1String("has changed")),
             qPrintable(m_fixture->dialogs().messages[0].text));
    QVERIFY(!QFile::exists(pdf));
}

void TestReport::cancelledPrintDialogPrintsNothing()
{
    shownContent();
    // No confirmation is queued, so the print dialog is not confirmed. The printer's page number
    // staying at 0 shows that nothing was printed.
    m_fixture->find<QAction>(QStringLiteral("mnuFilePrint"))->trigger();
    QCOMPARE(m_fixture->dialogs().printDialogTitles, QStringList{QStringLiteral("Print")});
    QCOMPARE(m_fixture->window().printCommands().reportPrinter().pageNumber(), 0);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestReport::confirmedPrintWritesThreePages()
{
    shownContent();
    const QString pdf = m_fixture->folder().filePath(QStringLiteral("printed.pdf"));
    m_fixture->dialogs().nextPrintConfirms.enqueue(true);
    // Sends the confirmed print to a PDF file, so its pages can be counted and read.
    m_fixture->dialogs().choosePrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    m_fixture->find<QAction>(QStringLiteral("mnuFilePrint"))->trigger();
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(pdfPageCount(pdf), 3);
    QVERIFY(PdfText::of(pdf, 1).contains(QStringLiteral("Number of physicians per shift: 3")));
    QVERIFY(PdfText::of(pdf, 1).contains(QStringLiteral("Page 1 of 3")));
    QVERIFY(PdfText::of(pdf, 2).contains(QStringLiteral("Optimal staff placement by station per shift")));
    QVERIFY(PdfText::of(pdf, 2).contains(QStringLiteral("4321")));
    QVERIFY(PdfText::of(pdf, 3).contains(QStringLiteral("Breakdown of other clinic personnel per shift")));
    QVERIFY(PdfText::of(pdf, 3).contains(QStringLiteral("Page 3 of 3")));
}

void TestReport::exportPdfLeavesNothingOnFailure()
{
    shownContent();
    QVERIFY(m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->isEnabled());
    const QString good = m_fixture->folder().filePath(QStringLiteral("plan.pdf"));
    const QString bad = m_fixture->folder().filePath(QStringLiteral("missing/plan.pdf"));
    // Two answers are queued: the first trigger takes the good path and the second trigger takes
    // the bad one.
    m_fixture->dialogs().nextSaveNames.enqueue(good);
    m_fixture->dialogs().nextSaveNames.enqueue(bad);
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->trigger();
    QCOMPARE(pdfPageCount(good), 3);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    // A name typed without an extension still gives a file the PDF readers recognise.
    QCOMPARE(m_fixture->dialogs().saveRequests.last().defaultSuffix, QStringLiteral("pdf"));
    // The second export aims at a folder that does not exist. It must give one message naming the
    // path and leave no file.
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->trigger();
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains(bad));
    QVERIFY(!QFile::exists(bad));

    // Once the first resources combo box is moved to index 1, the Export PDF action is disabled.
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    QVERIFY(!m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->isEnabled());
}

void TestReport::printToFileRefusesTheScenarioFile()
{
    const QString plan = m_fixture->folder().filePath(QStringLiteral("plan.RSC"));
    // Save As first creates the 20-byte scenario file whose bytes are checked at the end.
    m_fixture->dialogs().nextSaveNames.enqueue(plan);
    m_fixture->find<QAction>(QStringLiteral("mnuFileSaveAs"))->trigger();
    const QByteArray key = DataFileWriter::read(plan);
    QCOMPARE(key.size(), 20);
    shownContent();
    m_fixture->dialogs().messages.clear();
    m_fixture->dialogs().nextPrintConfirms.enqueue(true);
    // Directs the print at the scenario file itself. The print must be refused with one message
    // naming it, and the file must stay byte for byte as saved.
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
