#include "comparison/CompareScenariosDialog.h"
#include "comparison/ComparisonModel.h"
#include "CsvReading.h"
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "scenario/ScenarioNotesFile.h"
#include "TabPassage.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

using DataFileWriter::Row;

namespace {

// The scenario the window starts with, and one with a physician and a nurse more.
const Row FirstRow = Row().result(18, "4321").result(19, "15").result(128, "na");
const Row SecondRow = Row().input(9, "4").input(10, "11").result(18, "987").result(19, "16").result(128, "2.5");

// Keys as scenario files hold them: stations, then each number as the byte of value + 32.
const QByteArray SecondKey = "YYYYYYYYY$+%R\"%\"4*\r\n";
// Every value is one the data file's lists offer, but no row has this mix of them.
const QByteArray MixedKey = "YYYYYYYYY$*%R\"%\"4*\r\n";
// Seven physicians: a value no list offers.
const QByteArray UnofferedKey = "YYYYYYYYY'*%R\"%\"4*\r\n";

} // namespace

// Tools › Compare Scenarios, driven by its objectNames with scripted dialogs.
class TestCompareScenariosDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_fixture.reset(); }

    void pinAndAddAFileShowsThemSideBySide();
    void titlesNameTheColumns();
    void refusedFileTellsAsOpenAndAddsNothing_data();
    void refusedFileTellsAsOpenAndAddsNothing();
    void fifthScenarioIsRefused();
    void csvExportReadsBack();
    void csvExportThatCannotBeWrittenSaysWhy();
    void pdfReadsBackAsText();
    void printTurnsThePageForWideColumns();
    void helpButtonShowsTheToolsTopic();
    void tabLeavesTheGrid();

private:
    CompareScenariosDialog *pin();
    void addFile(const QString &path);
    QStringList titles() const;
    ComparisonModel &model() const;
    // The model row of the figure with this label.
    int rowOf(const QString &label) const;
    template<typename T>
    T *inDialog(const QString &name) const
    {
        T *found = m_dialog->findChild<T *>(name);
        if (!found)
            qFatal("no %s in the dialog", qPrintable(name));
        return found;
    }
    QString file(const QString &name, const QByteArray &content) const
    {
        return DataFileWriter::write(m_fixture->folder(), name, content);
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
    QPointer<CompareScenariosDialog> m_dialog;
};

void TestCompareScenariosDialog::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({FirstRow.line(), SecondRow.line()}));
    m_fixture->window().show();
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(MainWindow::ResultsPageIndex);
}

CompareScenariosDialog *TestCompareScenariosDialog::pin()
{
    m_fixture->find<QPushButton>(QStringLiteral("cmdPinForComparison"))->click();
    m_dialog = m_fixture->find<CompareScenariosDialog>(QStringLiteral("CompareScenariosDialog"));
    if (!m_dialog->isVisible())
        qFatal("the comparison is not shown");
    return m_dialog;
}

void TestCompareScenariosDialog::addFile(const QString &path)
{
    m_fixture->dialogs().nextOpenNames.enqueue(path);
    inDialog<QPushButton>(QStringLiteral("cmdAddScenarioFile"))->click();
}

ComparisonModel &TestCompareScenariosDialog::model() const
{
    return *qobject_cast<ComparisonModel *>(inDialog<QTableView>(QStringLiteral("grdComparison"))->model());
}

QStringList TestCompareScenariosDialog::titles() const
{
    QStringList shown;
    for (int column = 1; column < model().columnCount(); ++column)
        shown << model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return shown;
}

int TestCompareScenariosDialog::rowOf(const QString &label) const
{
    for (int row = 0; row < model().rowCount(); ++row) {
        if (!model().isHeading(row) && model().index(row, 0).data().toString() == label)
            return row;
    }
    qFatal("no row %s", qPrintable(label));
}

void TestCompareScenariosDialog::pinAndAddAFileShowsThemSideBySide()
{
    pin();
    QCOMPARE(titles(), QStringList{QStringLiteral("Current scenario")});
    addFile(file(QStringLiteral("second.RSC"), SecondKey));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(titles(), (QStringList{QStringLiteral("Current scenario"), QStringLiteral("second.RSC")}));

    // More people treated: starred and bold in the first column, the second's figure tinted
    // as a difference, and both told in words.
    const int people = rowOf(QStringLiteral("People treated in 24 hrs"));
    QCOMPARE(model().index(people, 1).data().toString(), QStringLiteral("4321 *"));
    QVERIFY(model().index(people, 1).data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(model().index(people, 1).data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Better value"));
    QCOMPARE(model().index(people, 2).data().toString(), QStringLiteral("987"));
    QVERIFY(model().index(people, 2).data(Qt::BackgroundRole).isValid());
    QCOMPARE(model().index(people, 2).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Differs from Current scenario"));
    // The same in both: neither tinted nor starred.
    const int other = rowOf(QStringLiteral("Other staff available"));
    QCOMPARE(model().index(other, 2).data().toString(), QStringLiteral("5"));
    QVERIFY(!model().index(other, 2).data(Qt::BackgroundRole).isValid());

    // The pinned column keeps its figures when the scenario changes afterwards.
    m_fixture->dialogs().nextOpenNames.enqueue(file(QStringLiteral("again.RSC"), SecondKey));
    m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger();
    QCOMPARE(model().index(people, 1).data().toString(), QStringLiteral("4321 *"));

    auto *view = inDialog<QTableView>(QStringLiteral("grdComparison"));
    auto *remove = inDialog<QPushButton>(QStringLiteral("cmdRemoveColumn"));
    QVERIFY(!remove->isEnabled());
    // Pinned unchanged since it was opened, the scenario is named after its file.
    pin();
    QCOMPARE(titles(), (QStringList{"Current scenario", "second.RSC", "again.RSC"}));
    view->setCurrentIndex(model().index(people, 1));
    QVERIFY(remove->isEnabled());
    remove->click();
    QCOMPARE(titles(), (QStringList{"second.RSC", "again.RSC"}));

    // Closed and opened again from the Tools menu, the comparison keeps its columns.
    inDialog<QPushButton>(QStringLiteral("cmdClose"))->click();
    QVERIFY(!m_dialog->isVisible());
    m_fixture->find<QAction>(QStringLiteral("mnuToolsCompareScenarios"))->trigger();
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(titles(), (QStringList{"second.RSC", "again.RSC"}));
}

void TestCompareScenariosDialog::titlesNameTheColumns()
{
    // A title names the column whether the scenario was saved or not, and stays with it.
    m_fixture->dialogs().nextNotes.enqueue({QStringLiteral("Gym, morning"), QString()});
    m_fixture->find<QAction>(QStringLiteral("mnuFileTitleNotes"))->trigger();
    pin();
    m_fixture->dialogs().nextNotes.enqueue({QStringLiteral("Gym, evening"), QString()});
    m_fixture->find<QAction>(QStringLiteral("mnuFileTitleNotes"))->trigger();
    QCOMPARE(titles(), QStringList{QStringLiteral("Gym, morning")});

    const QString titled = file(QStringLiteral("titled.RSC"), SecondKey);
    QCOMPARE(ScenarioNotesFile::write(titled, {QStringLiteral("Library"), QString()}), QString());
    addFile(titled);
    // A damaged companion costs the column its title only.
    const QString damaged = file(QStringLiteral("damaged.RSC"), SecondKey);
    file(QStringLiteral("damaged.RSC.notes"), "[");
    addFile(damaged);
    pin();
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(titles(), (QStringList{"Gym, morning", "Library", "damaged.RSC", "Gym, evening"}));
}

void TestCompareScenariosDialog::refusedFileTellsAsOpenAndAddsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not a scenario file") << QByteArray("hello\r\n");
    QTest::newRow("a value the data file does not offer") << UnofferedKey;
}

void TestCompareScenariosDialog::refusedFileTellsAsOpenAndAddsNothing()
{
    QFETCH(QByteArray, content);
    const QString path = file(QStringLiteral("refused.RSC"), content);
    pin();
    addFile(path);
    QCOMPARE(titles(), QStringList{QStringLiteral("Current scenario")});
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    const Dialogs::Message told = m_fixture->dialogs().messages.takeFirst();

    m_fixture->dialogs().nextOpenNames.enqueue(path);
    m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger();
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    const Dialogs::Message byOpen = m_fixture->dialogs().messages.takeFirst();
    QCOMPARE(told.text, byOpen.text);
    QCOMPARE(told.icon, byOpen.icon);
    QVERIFY2(told.text.contains(path), qPrintable(told.text));
}

void TestCompareScenariosDialog::fifthScenarioIsRefused()
{
    pin();
    // A scenario whose values are offered but whose row is missing is told as See Results tells it.
    addFile(file(QStringLiteral("mixed.RSC"), MixedKey));
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(m_fixture->dialogs().messages.takeFirst().text,
             QStringLiteral("Unable to find corresponding results in the table!"));

    addFile(file(QStringLiteral("second.RSC"), SecondKey));
    pin();
    pin();
    QCOMPARE(titles(), (QStringList{"Current scenario", "second.RSC", "Current scenario (2)", "Current scenario (3)"}));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());

    pin();
    const int asked = int(m_fixture->dialogs().openRequests.size());
    addFile(file(QStringLiteral("fifth.RSC"), SecondKey));
    // Refused before a file is asked for: the planner is not sent to choose one in vain.
    QCOMPARE(m_fixture->dialogs().openRequests.size(), asked);
    m_fixture->dialogs().nextOpenNames.clear();
    QCOMPARE(titles().size(), 4);
    QCOMPARE(m_fixture->dialogs().messages.size(), 2);
    for (const Dialogs::Message &message : m_fixture->dialogs().messages)
        QVERIFY2(message.text.contains(QLatin1String("At most 4 scenarios")), qPrintable(message.text));
}

void TestCompareScenariosDialog::csvExportReadsBack()
{
    pin();
    addFile(file(QStringLiteral("second, copy.RSC"), SecondKey));
    const QString csv = m_fixture->folder().filePath(QStringLiteral("comparison.csv"));
    m_fixture->dialogs().nextSaveNames.enqueue(csv);
    inDialog<QPushButton>(QStringLiteral("cmdExportCsv"))->click();
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(m_fixture->dialogs().saveRequests.last().defaultSuffix, QStringLiteral("csv"));

    const std::optional<QList<QStringList>> records = CsvReading::records(DataFileWriter::read(csv));
    QVERIFY(records);
    QCOMPARE(records->first(), (QStringList{"Section", "Item", "Current scenario", "second, copy.RSC", "Better"}));
    const auto has = [&](const QStringList &expected) { return records->contains(expected); };
    QVERIFY(has({"Results", "People treated in 24 hrs", "4321", "987", "Current scenario"}));
    QVERIFY(has({"Staff per shift", "All staff available", "18", "20", ""}));
    // The grids' NA, not the data file's "na"; a figure against NA is marked neither way.
    QVERIFY(has({"Average time at each station (minutes)", "Triage", "NA", "2.5", ""}));
}

void TestCompareScenariosDialog::csvExportThatCannotBeWrittenSaysWhy()
{
    pin();
    const QString existing = file(QStringLiteral("kept.csv"), "earlier\r\n");
    // A folder where the file should go cannot be replaced by a file.
    QVERIFY(QDir(m_fixture->folder().path()).mkdir(QStringLiteral("folder.csv")));
    const QString missingFolder = m_fixture->folder().filePath(QStringLiteral("missing/comparison.csv"));
    for (const QString &target : {missingFolder, m_fixture->folder().filePath(QStringLiteral("folder.csv"))}) {
        m_fixture->dialogs().nextSaveNames.enqueue(target);
        inDialog<QPushButton>(QStringLiteral("cmdExportCsv"))->click();
        QCOMPARE(m_fixture->dialogs().messages.size(), 1);
        const Dialogs::Message told = m_fixture->dialogs().messages.takeFirst();
        QVERIFY2(told.text.contains(target), qPrintable(told.text));
        QCOMPARE(told.icon, Dialogs::Icon::Warning);
    }
    QVERIFY(!QDir(m_fixture->folder().path()).exists(QStringLiteral("missing")));
    QCOMPARE(DataFileWriter::read(existing), QByteArray("earlier\r\n"));
    QStringList files = QDir(m_fixture->folder().path()).entryList({QStringLiteral("*.csv*")}, QDir::Files | QDir::Hidden);
    files.sort();
    QCOMPARE(files, (QStringList{QStringLiteral("Rostrel.csv"), QStringLiteral("kept.csv")}));
}

void TestCompareScenariosDialog::pdfReadsBackAsText()
{
    pin();
    addFile(file(QStringLiteral("second.RSC"), SecondKey));
    pin();
    const QString pdf = m_fixture->folder().filePath(QStringLiteral("comparison.pdf"));
    m_fixture->dialogs().nextSaveNames.enqueue(pdf);
    inDialog<QPushButton>(QStringLiteral("cmdSavePdf"))->click();
    QVERIFY(m_fixture->dialogs().messages.isEmpty());

    const QString text = PdfText::of(pdf, 1);
    for (const char *expected : {"Scenario comparison", "Current scenario", "second.RSC", "Current scenario (2)",
                                 "Underlined: differs from Current scenario", "People treated in 24 hrs",
                                 "Average time at each station (minutes)", "Exit review"}) {
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("People treated in 24 hrs\\s+4321 \\*\\s+987\\s+4321 \\*"))),
             qPrintable(text));
    // One page: there is no second.
    QVERIFY(PdfText::of(pdf, 2).startsWith(QLatin1Char('<')));
}

void TestCompareScenariosDialog::printTurnsThePageForWideColumns()
{
    const QString pdf = m_fixture->folder().filePath(QStringLiteral("printed.pdf"));
    QList<QPageLayout::Orientation> offered;
    m_fixture->dialogs().choosePrinter = [&](QPrinter &printer) {
        offered << printer.pageLayout().orientation();
        printer.setOutputFileName(pdf);
    };
    const auto print = [&] {
        m_fixture->dialogs().nextPrintConfirms.enqueue(true);
        inDialog<QPushButton>(QStringLiteral("cmdPrint"))->click();
    };
    // Two narrow columns under a long list of figures: the page's height counts most.
    pin();
    addFile(file(QStringLiteral("second.RSC"), SecondKey));
    print();
    // Columns headed by long file names want the page's width.
    const QString longName = QStringLiteral(
        "north district clinic with two more nurses on every shift and the orientation room closed, draft %1.RSC");
    addFile(file(longName.arg(1), SecondKey));
    addFile(file(longName.arg(2), SecondKey));
    print();

    QCOMPARE(m_fixture->dialogs().printDialogTitles,
             (QStringList{QStringLiteral("Print Comparison"), QStringLiteral("Print Comparison")}));
    QCOMPARE(offered, (QList<QPageLayout::Orientation>{QPageLayout::Portrait, QPageLayout::Landscape}));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    // Printed to a file, the page is the one Save as PDF writes, whole on one page.
    QVERIFY2(PdfText::of(pdf, 1).contains(QLatin1String("draft 2.RSC")), qPrintable(PdfText::of(pdf, 1)));
    QVERIFY(PdfText::of(pdf, 2).startsWith(QLatin1Char('<')));
}

void TestCompareScenariosDialog::helpButtonShowsTheToolsTopic()
{
    m_fixture->find<QAction>(QStringLiteral("mnuToolsCompareScenarios"))->trigger();
    m_dialog = m_fixture->find<CompareScenariosDialog>(QStringLiteral("CompareScenariosDialog"));
    QVERIFY(m_dialog->isVisible());
    // Nothing to export or print before a scenario is added.
    QVERIFY(!inDialog<QPushButton>(QStringLiteral("cmdSavePdf"))->isEnabled());
    inDialog<QPushButton>(QStringLiteral("cmdHelp"))->click();
    auto *browser = m_fixture->window().findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    QVERIFY2(browser, "no help window");
    QCOMPARE(browser->source().fileName(), QStringLiteral("compare-scenarios.html"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestCompareScenariosDialog::tabLeavesTheGrid()
{
    pin();
    addFile(file(QStringLiteral("second.RSC"), SecondKey));
    QApplication::setActiveWindow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    auto *view = inDialog<QTableView>(QStringLiteral("grdComparison"));
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(model().index(rowOf(QStringLiteral("People treated in 24 hrs")), 1));
    verifyTabPassesThrough(view);
}

QTEST_MAIN(TestCompareScenariosDialog)
#include "tst_comparescenariosdialog.moc"
