/*
 * Opens the main window on a generated data file through MainWindowFixture and checks the results
 * page's sensitivity tab by reading back what it drew. That covers the people-treated lines and
 * their breaks, the current-scenario marks, and the utilisation bars with their outlines, figures
 * and threshold. It also covers axis titles, the failure label, saving and copying the charts,
 * layout on resize, and the accessible table that replaces the chart. init builds a fresh fixture
 * for each test and cleanup drops it, so combo choices and rewritten files never reach the next
 * test. The charts are filled only when their tab is selected, so every check opens the tab first.
 */
#include "charts/PeopleTreatedChart.h"
#include "charts/UtilisationChart.h"
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "ScratchDisk.h"
#include "table/ResultsTable.h"
#include "widgets/Colours.h"
#include "widgets/TabStrip.h"

#include <QAbstractAxis>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTableView>
#include <QTest>

using DataFileWriter::Row;

namespace {

// Index of the sensitivity tab within the "ReportTabs" strip; showSensitivity selects it only
// after the results page itself is selected.
constexpr int SensitivityTab = 6;
// First utilisation field of a row. A figure's field is this plus 9 × staff type plus station, so
// nurses (type 1) at station 6 is 47 + 9 + 6 = 62, and other staff (type 2) at station 8 is 47 +
// 18 + 8 = 73.
constexpr int UtilisationField = 47;

// Sets only the three staff counts and the people-treated figure in result field 18; every other
// field keeps Row's defaults, so rows built here differ from each other only in staff.
Row staffed(int physicians, int nurses, int other, const QByteArray &peopleTreated)
{
    return Row().staff(physicians, nurses, other).result(18, peopleTreated);
}

// The first row is the scenario the window opens on. Busy at triage (physicians), the
// vaccinators (nurses, just under the red) and exit review (other staff, just at it).
Row openingScenario()
{
    // The chart's 80% threshold sorts these figures. Physicians at station 0 give 91 and nurses at
    // station 6 give 79.4, just below it. Other staff at station 8 give exactly 80. The "na" in
    // physicians' station 1 draws as a zero bar.
    return staffed(3, 10, 5, "3000")
        .result(UtilisationField + 0, "91")
        .result(UtilisationField + 1, "na")
        .result(UtilisationField + 9 + 6, "79.4")
        .result(UtilisationField + 18 + 8, "80");
}

// Lines are built from rows that differ from the scenario in one staff type only. Around 3/10/5,
// physicians 2, 3 and 5 match while 1 and 4 sit with 12 nurses and become gaps; nurses give 10 and
// 12 (3600), other staff 5 and 6 (3100). The 2/12/5 row (2500) matters only once the scenario
// moves to 2 physicians.
QByteArray dataFile()
{
    return DataFileWriter::crlf({
        openingScenario().line(),
        staffed(5, 10, 5, "5000").line(),
        staffed(2, 10, 5, "2000").line(),
        staffed(4, 12, 5, "4200").line(),
        staffed(1, 12, 6, "100").line(),
        staffed(3, 12, 5, "3600").line(),
        staffed(3, 10, 6, "3100").line(),
        staffed(2, 12, 5, "2500").line(),
    });
}

// QString::arg with a double prints whole values without a decimal point, so a point (3, 3000.0)
// reads "3:3000" and (-0.5, 80) reads "-0.5:80".
QString pointText(const QPointF &point)
{
    return QStringLiteral("%1:%2").arg(point.x()).arg(point.y());
}

// What the utilisation chart draws: the bars, the outlines round the busy ones and their
// figures, and the threshold line.
struct ChartParts
{
    // One bar set for each staff type, in the order the bar series holds them.
    QList<QBarSet *> bars;
    // Each outline is a four-point line traced round one busy bar.
    QList<QLineSeries *> outlines;
    // Scatter series whose point labels show the busy bars' percentages; it shares the outline
    // name with the outlines.
    QScatterSeries *figures = nullptr;
    // Horizontal line at the 80% mark across all stations.
    QLineSeries *threshold = nullptr;
};

// Joins every point of the series with single spaces, e.g. "3:3000 10:3000 5:3000" for the three
// current-scenario marks.
QString pointsText(const QXYSeries &series)
{
    QStringList points;
    for (const QPointF &point : series.points())
        points << pointText(point);
    return points.join(QLatin1Char(' '));
}

} // namespace

class TestSensitivityTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new fixture per test, built from dataFile, so each test starts on the opening 3/10/5
    // scenario.
    void init();
    // Destroys the window and its fixture before the next init replaces it.
    void cleanup() { m_fixture.reset(); }

    void chartsWaitForTheirTabAndForAChange();
    void linesFollowTheDataFileAndTheScenario();
    void busyBarsKeepTheirColourAndAreOutlinedWhereTheGridIsRed();
    void axesSayWhatTheyMeasure_data();
    void axesSayWhatTheyMeasure();
    void changedDataFileEmptiesTheCharts();
    void savesWhatIsCopied_data();
    void savesWhatIsCopied();
    void refusedFileIsToldAndLeavesNothing_data();
    void refusedFileIsToldAndLeavesNothing();
    void fullDiskKeepsTheEarlierFile();
    void chartsTakeTheRoomWhileTheTablesKeepTheirProportions();
    void figuresAreReadAsATableInPlaceOfTheChart();

private:
    // Selects the results page before the report tab; the report tab's selection is what makes the
    // charts look up their figures.
    void showSensitivity() const
    {
        m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(MainWindow::ResultsPageIndex);
        m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"))->select(SensitivityTab);
    }
    // Dereferences the found view directly, so the object name must exist in the window.
    QChart &chart(const char *name) const { return *m_fixture->find<QChartView>(QLatin1String(name))->chart(); }
    // A staff type's line as the chart draws it: each run of rows, broken where one is missing.
    QStringList runsOf(const QString &staffType) const;
    // Points of the current-scenario series, or "no marks" when the chart has no such series yet.
    QString currentMarks() const;
    // Colour of the first line series named for the staff type, or an invalid QColor when there is
    // none.
    QColor lineColourOf(const QString &staffType) const;
    ChartParts utilisationParts() const;
    // The path must be queued before the click, since the save button asks the fixture's dialogs
    // for a name at once.
    void saveTo(const QString &path) const
    {
        m_fixture->dialogs().nextSaveNames.enqueue(path);
        m_fixture->find<QPushButton>(QStringLiteral("btnSaveChart"))->click();
    }

    // Owns the window under test; null between cleanup and the next init.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestSensitivityTab::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(dataFile());
    // Shown so that visibility, geometry and focus checks see a laid-out window.
    m_fixture->window().show();
}

// Each line series carrying the staff type's name is one run of points; a gap splits the line into
// separate series, which is why physicians come back as two entries.
QStringList TestSensitivityTab::runsOf(const QString &staffType) const
{
    QStringList runs;
    for (QAbstractSeries *series : chart("chtPeopleTreated").series()) {
        if (series->type() == QAbstractSeries::SeriesTypeLine && series->name() == staffType)
            runs << pointsText(*static_cast<QLineSeries *>(series));
    }
    return runs;
}

// Outlines and figures share one name, so the line-type check must come before the bare name
// check. Otherwise an outline would be cast to a scatter series.
ChartParts TestSensitivityTab::utilisationParts() const
{
    ChartParts parts;
    for (QAbstractSeries *series : chart("chtUtilisation").series()) {
        if (auto *barSeries = qobject_cast<QBarSeries *>(series))
            parts.bars = barSeries->barSets();
        else if (series->name() == UtilisationChart::thresholdName())
            parts.threshold = static_cast<QLineSeries *>(series);
        else if (series->name() == UtilisationChart::outlineName() && series->type() == QAbstractSeries::SeriesTypeLine)
            parts.outlines << static_cast<QLineSeries *>(series);
        else if (series->name() == UtilisationChart::outlineName())
            parts.figures = static_cast<QScatterSeries *>(series);
    }
    return parts;
}

QColor TestSensitivityTab::lineColourOf(const QString &staffType) const
{
    for (QAbstractSeries *series : chart("chtPeopleTreated").series()) {
        if (series->type() == QAbstractSeries::SeriesTypeLine && series->name() == staffType)
            return static_cast<QLineSeries *>(series)->color();
    }
    return {};
}

QString TestSensitivityTab::currentMarks() const
{
    for (QAbstractSeries *series : chart("chtPeopleTreated").series()) {
        if (series->name() == PeopleTreatedChart::currentScenarioName())
            return pointsText(*static_cast<QScatterSeries *>(series));
    }
    return QStringLiteral("no marks");
}

void TestSensitivityTab::chartsWaitForTheirTabAndForAChange()
{
    auto *pages = m_fixture->find<TabStrip>(QStringLiteral("Tabs"));
    auto *resultTabs = m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"));
    // Only the results page opens here; its first report tab is a table, not the charts.
    pages->select(MainWindow::ResultsPageIndex);
    // See Results opens on its first table: nothing is looked up for the charts yet.
    QCOMPARE(currentMarks(), QStringLiteral("no marks"));
    resultTabs->select(SensitivityTab);
    // One mark per staff type at (that type's count, people treated): physicians 3, nurses 10 and
    // other staff 5, all at 3000.
    QCOMPARE(currentMarks(), QStringLiteral("3:3000 10:3000 5:3000"));

    // Drawing the charts again would put new series in the place of these.
    const QPointer<QAbstractSeries> drawn = chart("chtPeopleTreated").series().constFirst();
    pages->select(0);
    showSensitivity();
    QVERIFY2(drawn, "the charts were worked out again for the same scenario");

    // Another data set, opening on the same scenario: its figures, once the tab is opened.
    const TableLoadResult other = ResultsTable::load(DataFileWriter::write(
        m_fixture->folder(), QStringLiteral("Other.csv"),
        DataFileWriter::crlf({staffed(3, 10, 5, "3300").line(), staffed(2, 10, 5, "2200").line()})));
    QVERIFY(other);
    pages->select(0);
    // The window is given the new table and set up again on page 0, so its scenario is the new
    // file's first row.
    m_fixture->window().setTable(other.table());
    m_fixture->window().init();
    pages->select(MainWindow::ResultsPageIndex);
    // The results page alone keeps the earlier marks; the new figures wait for the tab.
    QCOMPARE(currentMarks(), QStringLiteral("3:3000 10:3000 5:3000"));
    resultTabs->select(SensitivityTab);
    QCOMPARE(currentMarks(), QStringLiteral("3:3300 10:3300 5:3300"));
    // Other.csv holds only 2 and 3 physicians, so the physicians line is a single run.
    QCOMPARE(runsOf(QStringLiteral("Physicians")), QStringList{"2:2200 3:3300"});

    // Another scenario of the same data set.
    pages->select(0);
    auto *physicians = m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"));
    // The physicians combo is set by its text, not by an index, because the order of its entries
    // comes from the data file.
    physicians->setCurrentIndex(physicians->findText(QStringLiteral("2")));
    pages->select(MainWindow::ResultsPageIndex);
    // Again the marks stay as they were until the sensitivity tab is selected.
    QCOMPARE(currentMarks(), QStringLiteral("3:3300 10:3300 5:3300"));
    resultTabs->select(SensitivityTab);
    QCOMPARE(currentMarks(), QStringLiteral("2:2200 10:2200 5:2200"));
}

void TestSensitivityTab::linesFollowTheDataFileAndTheScenario()
{
    showSensitivity();
    // 1 and 4 physicians are offered, but not with 10 nurses and 5 other staff.
    QCOMPARE(runsOf(QStringLiteral("Physicians")), (QStringList{"2:2000 3:3000", "5:5000"}));
    // Nurses vary with 3 physicians and 5 other staff held: 10 gives 3000, 12 gives 3600.
    QCOMPARE(runsOf(QStringLiteral("Nurses")), QStringList{"10:3000 12:3600"});
    QCOMPARE(runsOf(QStringLiteral("Other staff")), QStringList{"5:3000 6:3100"});
    QCOMPARE(currentMarks(), QStringLiteral("3:3000 10:3000 5:3000"));
    // The physicians line is drawn as two series, yet the legend must show its label only once.
    int physicianEntries = 0;
    for (QLegendMarker *marker : chart("chtPeopleTreated").legend()->markers())
        physicianEntries += marker->isVisible() && marker->label() == QLatin1String("Physicians");
    QCOMPARE(physicianEntries, 1);

    auto *physicians = m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"));
    physicians->setCurrentIndex(physicians->findText(QStringLiteral("2")));
    showSensitivity();
    // Varying physicians holds 10 nurses and 5 other staff, which the change did not touch, so the
    // line stays the same.
    QCOMPARE(runsOf(QStringLiteral("Physicians")), (QStringList{"2:2000 3:3000", "5:5000"}));
    // With 2 physicians held, nurses 10 and 12 find 2000 and 2500.
    QCOMPARE(runsOf(QStringLiteral("Nurses")), QStringList{"10:2000 12:2500"});
    // No 2/10/6 row exists, so other staff keep a single point.
    QCOMPARE(runsOf(QStringLiteral("Other staff")), QStringList{"5:2000"});
    QCOMPARE(currentMarks(), QStringLiteral("2:2000 10:2000 5:2000"));
}

void TestSensitivityTab::busyBarsKeepTheirColourAndAreOutlinedWhereTheGridIsRed()
{
    showSensitivity();
    // The results grid named "T2" whose red foreground the bars must agree with.
    const QAbstractItemModel &grid = *m_fixture->find<QTableView>(QStringLiteral("T2"))->model();
    const auto gridIsRed = [&grid](int station, int type) {
        // The grid's first row and column are offset by one from station and staff type, hence the
        // +1 on each.
        return grid.index(station + 1, type + 1).data(Qt::ForegroundRole).value<QBrush>().color() == Colours::red();
    };
    ChartParts parts = utilisationParts();
    // Three bar sets, one per staff type.
    QCOMPARE(parts.bars.size(), 3);
    QVERIFY(parts.threshold);
    // The threshold spans the nine stations' room, -0.5 to 8.5, at 80.
    QCOMPARE(pointsText(*parts.threshold), QStringLiteral("-0.5:80 8.5:80"));

    QList<QPair<int, int>> red;
    for (int type = 0; type < 3; ++type) {
        // Every bar in its staff type's colour, busy or not, so that two busy bars side by
        // side still tell their staff apart: the colour of that type's line above.
        QCOMPARE(parts.bars[type]->color(), lineColourOf(parts.bars[type]->label()));
        // Busy bars are marked by outlines, not by the chart's bar selection.
        QVERIFY(parts.bars[type]->selectedBars().isEmpty());
        for (int station = 0; station < 9; ++station) {
            if (gridIsRed(station, type))
                red.append({station, type});
        }
    }
    // Only 91 at triage and exactly 80 for other staff at station 8 are red; the nurses' 79.4 is
    // not.
    QCOMPARE(red, (QList<QPair<int, int>>{{0, 0}, {8, 2}}));
    QCOMPARE(parts.bars[0]->at(0), 91.0);
    QCOMPARE(parts.bars[1]->at(6), 79.4);
    // "NA": nobody placed, no bar.
    QCOMPARE(parts.bars[0]->at(1), 0.0);

    // An outline round each red figure's bar, as high as the bar, within its station's room
    // and in the order of the staff types; its figure above it.
    QCOMPARE(parts.outlines.size(), red.size());
    QList<double> outlineMiddles;
    for (int i = 0; i < red.size(); ++i) {
        const auto [station, type] = red[i];
        const QList<QPointF> corners = parts.outlines[i]->points();
        // An open four-point path: the two middle points sit at the bar's top and the first and
        // last points give its horizontal extent.
        QCOMPARE(corners.size(), 4);
        QCOMPARE(corners[1].y(), parts.bars[type]->at(station));
        QCOMPARE(corners[2].y(), parts.bars[type]->at(station));
        const double middle = (corners[0].x() + corners[3].x()) / 2;
        QVERIFY(middle > station - 0.5 && middle < station + 0.5);
        outlineMiddles << middle - station;
    }
    // Bars in a station are grouped in staff type order, so the physicians' outline lies left of
    // the station's centre and the other staff's to its right.
    QVERIFY(outlineMiddles[0] < 0 && outlineMiddles[1] > 0);
    QVERIFY(parts.figures);
    QVERIFY(parts.figures->pointLabelsVisible());
    // "@yPoint%" labels each figure with its height, e.g. "91%".
    QCOMPARE(parts.figures->pointLabelsFormat(), QStringLiteral("@yPoint%"));
    QCOMPARE(parts.figures->count(), red.size());
    // Figures follow the red list's order: station 0 physicians, then station 8 other staff.
    QCOMPARE(parts.figures->at(0).y(), 91.0);
    QCOMPARE(parts.figures->at(1).y(), 80.0);

    // The legend says what the outline means, once.
    QStringList shown;
    for (QLegendMarker *marker : chart("chtUtilisation").legend()->markers()) {
        if (marker->isVisible())
            shown << marker->label();
    }
    QVERIFY(chart("chtUtilisation").legend()->isVisible());
    QCOMPARE(shown.count(QStringLiteral("Outlined: 80% or more")), 1);

    // Another scenario, no busy staff: the outlines go with the figures.
    auto *physicians = m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"));
    physicians->setCurrentIndex(physicians->findText(QStringLiteral("2")));
    showSensitivity();
    parts = utilisationParts();
    // At 2/10/5 the opening row's figures are gone, so nothing reaches the threshold.
    QVERIFY(parts.outlines.isEmpty());
    // The figures series stays in the chart with no points, so parts.figures is not null here.
    QCOMPARE(parts.figures->count(), 0);
}

void TestSensitivityTab::axesSayWhatTheyMeasure_data()
{
    QTest::addColumn<QByteArray>("chartName");
    QTest::addColumn<QStringList>("words");
    // What each axis counts, and in what: the title above the plot is no help to a reader
    // who looks along one axis.
    QTest::newRow("people treated") << QByteArray("chtPeopleTreated")
                                    << QStringList{"people", "24 hours", "staff", "per shift"};
    QTest::newRow("utilization") << QByteArray("chtUtilisation") << QStringList{"station", "utilization", "%"};
}

void TestSensitivityTab::axesSayWhatTheyMeasure()
{
    QFETCH(QByteArray, chartName);
    QFETCH(QStringList, words);
    showSensitivity();
    const QList<QAbstractAxis *> axes = chart(chartName.constData()).axes();
    // Each chart has exactly one horizontal and one vertical axis.
    QCOMPARE(axes.size(), 2);
    QString titles;
    for (const QAbstractAxis *axis : axes) {
        QVERIFY(axis->isVisible());
        QVERIFY(axis->isTitleVisible());
        // The failure message says which axis lacks a title.
        QVERIFY2(!axis->titleText().isEmpty(), qPrintable(axis->orientation() == Qt::Horizontal ? "across" : "up"));
        titles += axis->titleText() + QLatin1Char('\n');
    }
    for (const QString &word : words)
        QVERIFY2(titles.contains(word, Qt::CaseInsensitive), qPrintable(word + QLatin1String(" not in ") + titles));
}

void TestSensitivityTab::changedDataFileEmptiesTheCharts()
{
    showSensitivity();
    // Every row one place further on: the indexed positions now hold other scenarios' rows.
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("Rostrel.csv"),
                          DataFileWriter::crlf({staffed(9, 9, 9, "9").line()}) + dataFile());
    // Leaving the results page and coming back makes the tab look up its rows again, now against
    // the rewritten file.
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(0);
    showSensitivity();
    auto *failure = m_fixture->find<QLabel>(QStringLiteral("lblSensitivityFailure"));
    QVERIFY(failure->isVisible());
    QVERIFY2(failure->text().contains(QLatin1String("has changed")), qPrintable(failure->text()));
    QCOMPARE(runsOf(QStringLiteral("Physicians")), QStringList());
    // An empty string, not "no marks": the marks series is still present but has no points.
    QCOMPARE(currentMarks(), QString());
    // The results page told the user once; the tab does not tell them again.
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
}

void TestSensitivityTab::savesWhatIsCopied_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << QStringLiteral("chart.png") << QByteArray("png");
    QTest::newRow("SVG") << QStringLiteral("chart.svg") << QByteArray("svg");
    QTest::newRow("SVG in capitals") << QStringLiteral("CHART.SVG") << QByteArray("svg");
    // The name's extension decides the format regardless of case; anything else is written as PNG.
    QTest::newRow("any other name: PNG") << QStringLiteral("chart.picture") << QByteArray("png");
}

void TestSensitivityTab::savesWhatIsCopied()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    showSensitivity();
    const QString path = m_fixture->folder().filePath(name);
    saveTo(path);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(m_fixture->dialogs().saveRequests.size(), 1);
    // Filter entries alternate a label and its pattern, separated by '|'.
    QCOMPARE(m_fixture->dialogs().saveRequests[0].filter, QStringLiteral("PNG Image (*.png)|*.png|SVG Drawing (*.svg)|*.svg"));

    QImageReader reader(path);
    // The reader judges the format from the file itself, so "chart.picture" must hold PNG data.
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QVERIFY2(!saved.isNull(), qPrintable(reader.errorString()));
    m_fixture->find<QPushButton>(QStringLiteral("btnCopyChart"))->click();
    const QImage copied = QApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    // A caption line under the charts, which the panel on the screen does without.
    const QWidget *charts = m_fixture->find<QWidget>(QStringLiteral("SensitivityCharts"));
    // The copy keeps the panel's width but is taller by the caption line.
    QCOMPARE(copied.width(), charts->width());
    QVERIFY(copied.height() > charts->height());
    if (format == "png") {
        // Both images are converted to one format first, so identical pixels in different storage
        // formats still compare equal.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));
    } else {
        const QByteArray drawing = DataFileWriter::read(path);
        const QSvgRenderer renderer(drawing);
        QVERIFY(renderer.isValid());
        // The drawing's view box matches the copied image's size, caption included.
        QCOMPARE(renderer.viewBox().size(), copied.size());
        // Drawn as text, not as a picture of it.
        QVERIFY(drawing.contains("as one staff type varies"));
        QVERIFY(drawing.contains("Staff utilization per station"));
        // The caption: the scenario's staff, the assumption set and the day.
        for (const QString &said : {QStringLiteral("3/10/5"), QStringLiteral("Assumptions: shipped"),
                                    QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("MMMM d, yyyy"))})
            QVERIFY2(drawing.contains(said.toUtf8()), qPrintable(said));
    }
}

void TestSensitivityTab::refusedFileIsToldAndLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG in a missing folder") << QStringLiteral("missing/chart.png");
    QTest::newRow("SVG in a missing folder") << QStringLiteral("missing/chart.svg");
    // This name already exists as a folder (made below), so no file can be written there.
    QTest::newRow("a folder's name") << QStringLiteral("folder.png");
}

void TestSensitivityTab::refusedFileIsToldAndLeavesNothing()
{
    QFETCH(QString, name);
    const QDir folder(m_fixture->folder().path());
    // Created before the tab opens so the third row's target is a directory.
    folder.mkdir(QStringLiteral("folder.png"));
    showSensitivity();
    const QString path = folder.filePath(name);
    saveTo(path);

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    const Dialogs::Message told = m_fixture->dialogs().messages[0];
    // The warning names the path the user chose.
    QVERIFY2(told.text.contains(path), qPrintable(told.text));
    QCOMPARE(told.icon, Dialogs::Icon::Warning);
    // A failed save must not create the missing folder on its way.
    QVERIFY(!folder.exists(QStringLiteral("missing")));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder.png"))).isDir());
    // The patterns catch any name with .png or .svg after a dot, such as a leftover partial file;
    // hidden files are included.
    QCOMPARE(folder.entryList({QStringLiteral("*.png*"), QStringLiteral("*.svg*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestSensitivityTab::fullDiskKeepsTheEarlierFile()
{
    const ScratchDisk disk;
    ROSTREL_REQUIRE_SCRATCH_DISK(disk);
    // The earlier file is written before the disk is filled, so the save has no room to replace
    // it.
    disk.put(QStringLiteral("chart.png"), "earlier");
    disk.fill();
    showSensitivity();
    saveTo(disk.filePath(QStringLiteral("chart.png")));

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains(disk.filePath(QStringLiteral("chart.png"))));
    // The earlier bytes survive the failed save unchanged.
    QCOMPARE(DataFileWriter::read(disk.filePath(QStringLiteral("chart.png"))), QByteArray("earlier"));
    // Only the earlier file and the filler remain; a failed save leaves no other file behind.
    QCOMPARE(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"chart.png", "filler"}));
}

void TestSensitivityTab::chartsTakeTheRoomWhileTheTablesKeepTheirProportions()
{
    QWidget &window = m_fixture->window();
    const auto *charts = m_fixture->find<QWidget>(QStringLiteral("SensitivityCharts"));
    const auto *tableFrame = m_fixture->find<QWidget>(QStringLiteral("results_1"));
    const auto *reportTabs = m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"));
    // Report tab 1 holds a results table whose frame is "results_1".
    const auto tableTab = [this] { m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"))->select(1); };
    tableTab();
    // Taken before any resize, at the window's designed size.
    const QRect designedTabs = reportTabs->geometry();
    const QRect designedTable = tableFrame->geometry();
    showSensitivity();
    const QSize before = charts->size();

    window.resize(window.size() + QSize(400, 300));
    // Lets the pending resize and layout events run before sizes are read.
    QTest::qWait(0);
    // Allows 50 pixels of slack in each direction against the 400 by 300 added.
    QVERIFY2(charts->width() >= before.width() + 350 && charts->height() >= before.height() + 250,
             qPrintable(QStringLiteral("%1x%2 from %3x%4")
                            .arg(charts->width())
                            .arg(charts->height())
                            .arg(before.width())
                            .arg(before.height())));
    // Both charts share the height.
    const auto *peopleTreated = m_fixture->find<QWidget>(QStringLiteral("chtPeopleTreated"));
    // Half the old panel height plus 100 shows the people-treated chart grew with the window
    // rather than leaving the room to the other chart.
    QVERIFY(peopleTreated->height() > before.height() / 2 + 100);

    // Back on a table, the tabs grow with the window too, but keep the designed proportions
    // rather than taking all the room the charts take.
    tableTab();
    QVERIFY(reportTabs->width() > designedTabs.width());
    // Cross-multiplied aspect check: |w·H − h·W| ≤ W means the height is within one pixel of
    // w·H/W. With a designed 800×600 and a width of 1000, the height must be 749 to 751.
    QVERIFY2(std::abs(reportTabs->width() * designedTabs.height() - reportTabs->height() * designedTabs.width())
                 <= designedTabs.width(),
             qPrintable(QStringLiteral("%1x%2").arg(reportTabs->width()).arg(reportTabs->height())));

    // And back to the charts, smaller again with the window; the tables as designed.
    window.resize(window.size() - QSize(400, 300));
    showSensitivity();
    QTest::qWait(0);
    // Shrinking by the same amount must restore the charts exactly, with no drift from the round
    // trip.
    QCOMPARE(charts->size(), before);
    tableTab();
    QCOMPARE(reportTabs->geometry(), designedTabs);
    QCOMPARE(tableFrame->geometry(), designedTable);
}

void TestSensitivityTab::figuresAreReadAsATableInPlaceOfTheChart()
{
    showSensitivity();
    auto *asTable = m_fixture->find<QPushButton>(QStringLiteral("btnShowAsTable"));
    auto *figures = m_fixture->find<QTableView>(QStringLiteral("grdSensitivity"));
    auto *chartView = m_fixture->find<QChartView>(QStringLiteral("chtPeopleTreated"));
    auto *copy = m_fixture->find<QPushButton>(QStringLiteral("btnCopyChart"));
    QVERIFY(chartView->isVisible());
    QVERIFY(!figures->isVisible());

    // The button toggles between the chart and the grid; the second click below switches back.
    asTable->click();
    QVERIFY(figures->isVisible());
    QVERIFY(!chartView->isVisible());
    // The pictures are of the charts, which are not on the screen.
    QVERIFY(!copy->isEnabled());
    // Tab goes from the button to the table it showed.
    m_fixture->window().activateWindow();
    // Key presses only move focus in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->window()));
    asTable->setFocus(Qt::TabFocusReason);
    QTest::keyClick(asTable, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), figures);

    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(figures);
    // The grid's accessible name is the chart's title.
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("People treated in 24 hours as one staff type varies"));
    QAccessibleTableInterface *table = grid->tableInterface();
    QStringList captions;
    // Columns are read as a screen reader would, through the accessible table interface.
    for (int column = 0; column < table->columnCount(); ++column)
        captions << table->columnDescription(column);
    QCOMPARE(captions,
             (QStringList{"Staff type", "Staff of that type per shift", "People per 24 hours", "This scenario"}));
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface *cell = table->cellAt(row, column);
            cells << cell->text(QAccessible::Name);
        }
        rows << cells.join(QLatin1Char('|'));
    }
    // The chart's lines point for point, its gaps said in words and the scenario's marks.
    QCOMPARE(rows,
             (QStringList{
                 "Physicians|1|Not in data file|",
                 "Physicians|2|2000|",
                 "Physicians|3|3000|Yes",
                 "Physicians|4|Not in data file|",
                 "Physicians|5|5000|",
                 "Nurses|10|3000|Yes",
                 "Nurses|12|3600|",
                 "Other staff|5|3000|Yes",
                 "Other staff|6|3100|",
             }));

    asTable->click();
    QVERIFY(chartView->isVisible());
    // With the chart back on screen, copying is possible again.
    QVERIFY(copy->isEnabled());
}

QTEST_MAIN(TestSensitivityTab)
#include "tst_sensitivitytab.moc"
