/*
 * Drives the main window as a planner would through a MainWindowFixture, with the Clinic
 * Assumptions editor opened before each test and the user's stored assumption sets removed before
 * and after, so every test starts under the shipped set. Tests type into line edits found by
 * object name, press named buttons and menu actions, then check AssumptionStore::ofThisUser(), the
 * status bar label, the results table pointer and the messages the fixture's Dialogs recorded.
 * Answers to questions and file names for open and save dialogs are queued on the fixture
 * beforehand, so each must be enqueued before the action that asks. computeCountyFair is the
 * shared step that puts a computed, named set into use, and most tests build on it.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "PdfText.h"
#include "assumptions/AssumptionSetsDialog.h"
#include "assumptions/AssumptionStore.h"
#include "assumptions/AssumptionsDialog.h"
#include "comparison/CompareScenariosDialog.h"
#include "comparison/ComparisonModel.h"
#include "dialogs/Dialogs.h"
#include "scenario/Scenario.h"
#include "numbers/Numbers.h"
#include "records/ScenarioRecord.h"
#include "table/ResultsTable.h"
#include "window/MainWindow.h"
#include "widgets/TabStrip.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTreeWidget>
#include <QTest>

// Tools > Clinic Assumptions as a planner uses it, over a one-row data file standing in for the
// shipped one; the sets go to the test's own user data folder.
class TestAssumptionsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test; the per-test setup and teardown are init and cleanup.
    void initTestCase();
    void init();
    void cleanup();

    void validChangeComputesAndReloads();
    // By Qt Test's convention this supplies the rows that invalidValuesBlockCompute runs once
    // each.
    void invalidValuesBlockCompute_data();
    void invalidValuesBlockCompute();
    void dataSetSizeShowsBeforeCompute();
    void fieldsAreReadWithTheirUnitAndNote();
    void tabFollowsTheFormDownToTheButtons();
    void cancelKeepsTheDataInUse();
    void restoringTheShippedSetLoadsItsData();
    void setsAreChosenFromTheList();
    void unsavedChangesAreOfferedForSavingFirst();
    void reportNamesTheSetInUse();
    void windowsFollowTheSetInUse();
    void refusedScenarioFileNamesTheSetInUse();

private:
    // Computes the small clinic (144 scenarios) with three minutes a vaccination, named so.
    void computeCountyFair();
    // Exports the report as a PDF named `name` in the fixture's folder and returns the text read
    // back from it.
    QString exportedReport(const QString &name);
    // Opens the editor from its menu action and stops the whole run if it does not appear.
    AssumptionsDialog *openDialog() const;
    // Tools > Assumption Sets, with the row named `name` chosen.
    AssumptionSetsDialog *openSetsAt(const QString &name) const;
    static void removeAllSets();
    // Looks up a child of the editor held in m_dialog, so the editor must still exist when this is
    // called.
    template<typename T>
    T *inDialog(const QString &name) const
    {
        return namedChild<T>(*m_dialog, name);
    }
    // Replaces the whole text of the editor field `field` with `text`, through key presses so the
    // dialog reacts as to typing.
    void type(const QString &field, const QString &text) const;
    // Text of the status bar label that names the set in use, for example "Assumptions: shipped".
    QString statusText() const { return m_fixture->find<QLabel>(QStringLiteral("sbAssumptions"))->text(); }

    // Owns the main window; resetting it in cleanup tears the window and its dialogs down.
    std::unique_ptr<MainWindowFixture> m_fixture;
    // Empties itself when the editor is deleted, which is how computeCountyFair knows the
    // computation finished.
    QPointer<AssumptionsDialog> m_dialog;
};

void TestAssumptionsDialog::initTestCase()
{
    // Test mode sends QStandardPaths' writable locations to test folders, which the class comment
    // relies on for the test's own user data folder.
    QStandardPaths::setTestModeEnabled(true);
}

void TestAssumptionsDialog::removeAllSets()
{
    // Both the store's own folder and its library folder are cleared; the return values are
    // ignored, so a folder that does not exist yet is no failure.
    QDir(AssumptionStore::ofThisUser().folder()).removeRecursively();
    QDir(AssumptionStore::ofThisUser().library().folder()).removeRecursively();
}

void TestAssumptionsDialog::init()
{
    // Cleared before the window is built so the window starts under the shipped set.
    removeAllSets();
    // A single default row written with CRLF line ends is the data the window loads at start.
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({DataFileWriter::Row().line()}));
    m_fixture->window().show();
    // Every test begins with the editor already open and held in m_dialog.
    m_dialog = openDialog();
}

void TestAssumptionsDialog::cleanup()
{
    // The window goes first, then the sets, so the next test's init finds neither.
    m_fixture.reset();
    removeAllSets();
}

AssumptionsDialog *TestAssumptionsDialog::openDialog() const
{
    m_fixture->find<QAction>(QStringLiteral("mnuToolsClinicAssumptions"))->trigger();
    auto *dialog = m_fixture->find<AssumptionsDialog>(QStringLiteral("frmClinicAssumptions"));
    // QVERIFY returns from the function it is in, which a function returning a pointer cannot do,
    // so qFatal ends the run here instead.
    if (!dialog->isVisible())
        qFatal("the dialog is not shown");
    return dialog;
}

AssumptionSetsDialog *TestAssumptionsDialog::openSetsAt(const QString &name) const
{
    m_fixture->find<QAction>(QStringLiteral("mnuToolsAssumptionSets"))->trigger();
    auto *sets = m_fixture->find<AssumptionSetsDialog>(QStringLiteral("frmAssumptionSets"));
    auto *list = namedChild<QTreeWidget>(*sets, QStringLiteral("lstAssumptionSets"));
    // Exact match on the first column; with no row or with more than one of that name, the
    // selection is cleared so the buttons then act on no row.
    const QList<QTreeWidgetItem *> rows = list->findItems(name, Qt::MatchExactly);
    if (rows.size() == 1)
        list->setCurrentItem(rows.constFirst());
    else
        list->setCurrentItem(nullptr);
    return sets;
}

void TestAssumptionsDialog::type(const QString &field, const QString &text) const
{
    auto *edit = inDialog<QLineEdit>(field);
    edit->selectAll();
    // keyClicks with an empty string sends no keys, so Delete is pressed on the selection to empty
    // the field.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Name given to the computed set; the status bar, report and messages are checked for it.
const QString kCountyFair = QStringLiteral("County fair clinic, 3-min vaccination");

// Imports the small clinic, checks it arrived with 1 minute a vaccination, sets 3 minutes and the
// name above, and computes. A failed check here returns only from this helper, so callers test
// QTest::currentTestFailed before going on.
void TestAssumptionsDialog::computeCountyFair()
{
    // A small clinic keeps the computation short.
    m_fixture->dialogs().nextOpenNames.enqueue(QStringLiteral(ROSTREL_SMALL_CLINIC));
    // Import consumes the file name queued just above.
    inDialog<QPushButton>(QStringLiteral("btnImport"))->click();
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("setName"))->text(), QStringLiteral("small-clinic"));
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("value_vaccinator_minutes_per_person"))->text(), QStringLiteral("1"));
    QCOMPARE(inDialog<QLabel>(QStringLiteral("shipped_vaccinator_minutes_per_person"))->text(),
             QStringLiteral("shipped: 1"));
    // Changing the value away from the shipped 1 while keeping the imported set's name untouched
    // until the next line.
    type(QStringLiteral("value_vaccinator_minutes_per_person"), QStringLiteral("3"));
    type(QStringLiteral("setName"), kCountyFair);
    QVERIFY(inDialog<QPushButton>(QStringLiteral("btnCompute"))->isEnabled());

    inDialog<QPushButton>(QStringLiteral("btnCompute"))->click();
    // The editor is deleted when the computation ends; up to 60 seconds are allowed.
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog, 60'000);
}

void TestAssumptionsDialog::validChangeComputesAndReloads()
{
    QCOMPARE(statusText(), QStringLiteral("Assumptions: shipped"));
    const ResultsTable *before = m_fixture->window().table();
    computeCountyFair();
    // Stops here if the helper failed, since its failures only left the helper.
    if (QTest::currentTestFailed())
        return;

    // value(0) yields an empty message when the list is empty, so the failure text can always be
    // built.
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(), qPrintable(m_fixture->dialogs().messages.value(0).text));
    // A different table pointer means the data was loaded again rather than kept.
    QVERIFY(m_fixture->window().table() != before);
    QCOMPARE(m_fixture->window().table()->filename(), AssumptionStore::ofThisUser().dataFilePath());
    QCOMPARE(statusText(), QStringLiteral("Assumptions: ") + kCountyFair);
    const std::optional<AssumptionSet> inUse = AssumptionStore::ofThisUser().inUse();
    QVERIFY(inUse);
    // The stored parameter text holds the changed value as a "name = value" line.
    QVERIFY(inUse->parameterText.contains("minutes_per_person = 3\n"));
    // The lists offer the new set's values, in place of the old ones.
    QCOMPARE(m_fixture->find<QComboBox>(QStringLiteral("cboResources_1"))->count(),
             int(m_fixture->window().table()->getInputValues(11)->size()));

    // Opened again, the editor shows the set in use.
    m_dialog = openDialog();
    // The editor is filled from the set in use, not from the shipped values.
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("setName"))->text(), inUse->name);
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("value_vaccinator_minutes_per_person"))->text(), QStringLiteral("3"));
}

void TestAssumptionsDialog::invalidValuesBlockCompute_data()
{
    // Each row gives the field to type into, the value, the object name of the error label that
    // should show, and a fragment of its text.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("errorLabel");
    QTest::addColumn<QString>("problem");

    QTest::newRow("share over 100") << "value_families_form_help_percent" << "130"
                                    << "error_families_form_help_percent" << "must be at most 100";
    QTest::newRow("not a number") << "value_evaluator_minutes_per_family" << "8 min"
                                  << "error_evaluator_minutes_per_family" << "at most three decimals";
    // Families wait 7.5 minutes on average for the next 15-minute orientation session.
    QTest::newRow("target no staffing meets") << "value_planning_waiting_target_minutes" << "7"
                                              << "error_planning_waiting_target_minutes" << "cannot be met";
    QTest::newRow("no staff") << "value_triage_staff" << "" << "error_triage_staff" << "expected";
    // The station as a whole has no time left: told beside its group.
    QTest::newRow("no service time") << "value_vaccinator_minutes_per_person" << "0" << "error_vaccinator"
                                     << "needs minutes_per_family or minutes_per_person";
}

void TestAssumptionsDialog::invalidValuesBlockCompute()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, errorLabel);
    QFETCH(QString, problem);

    auto *compute = inDialog<QPushButton>(QStringLiteral("btnCompute"));
    // Unnamed, the shipped values are not yet a set to compute.
    QVERIFY(!compute->isEnabled());
    type(QStringLiteral("setName"), QStringLiteral("Local"));
    QVERIFY(compute->isEnabled());

    // Kept so the field can be put back, which must clear the error again.
    const QString shipped = inDialog<QLineEdit>(field)->text();
    type(field, value);
    QVERIFY(!compute->isEnabled());
    auto *error = inDialog<QLabel>(errorLabel);
    QVERIFY(error->isVisible());
    QVERIFY2(error->text().contains(problem), qPrintable(error->text()));
    // Clicking a disabled button does nothing; the next check confirms no set was put into use.
    compute->click();
    QVERIFY(!AssumptionStore::ofThisUser().inUse());

    // Typing the shipped value back must enable Compute and hide the error.
    type(field, shipped);
    QVERIFY(compute->isEnabled());
    QVERIFY(!error->isVisible());
}

void TestAssumptionsDialog::dataSetSizeShowsBeforeCompute()
{
    auto *size = inDialog<QLabel>(QStringLiteral("lblDataSetSize"));
    // Checks only the row count and the " MB" ending, so the size estimate itself may vary.
    const auto says = [size](const QString &rows) {
        return size->text().startsWith(QStringLiteral("Computes %1 rows, about ").arg(rows))
               && size->text().endsWith(QStringLiteral(" MB"));
    };
    // Every combination of the shipped lists: 2 x 2 x 10 x 38 x 36 x 5.
    QVERIFY2(says(QStringLiteral("273,600")), qPrintable(size->text()));
    type(QStringLiteral("value_data_set_physicians"), QStringLiteral("1 to 2"));
    // The narrowed physicians range gives a fifth of the full count: 273,600 / 5 = 54,720.
    QVERIFY2(says(QStringLiteral("54,720")), qPrintable(size->text()));
    // A range the model refuses promises nothing.
    type(QStringLiteral("value_data_set_physicians"), QStringLiteral("1 to"));
    QCOMPARE(size->text(), QString());
}

void TestAssumptionsDialog::fieldsAreReadWithTheirUnitAndNote()
{
    const auto spoken = [this](const QString &field, QAccessible::Text part) {
        // Reads what an accessibility client would get for the field: its name or its description.
        return QAccessible::queryAccessibleInterface(inDialog<QLineEdit>(field))->text(part);
    };
    // The name is the words of the field followed by its unit.
    QCOMPARE(spoken(QStringLiteral("value_families_people_per_family"), QAccessible::Name),
             QStringLiteral("people per family, people"));
    QCOMPARE(spoken(QStringLiteral("value_families_people_per_family"), QAccessible::Description),
             QStringLiteral("People who arrive and move through the clinic together, on average."));
    // A count has no unit and is read by its words alone.
    QCOMPARE(spoken(QStringLiteral("value_data_set_physicians"), QAccessible::Name), QStringLiteral("physicians"));
    // A reader may take the name from the field or from the label pointing at it.
    for (QLineEdit *edit : m_dialog->findChildren<QLineEdit *>()) {
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit);
        QStringList names{field->text(QAccessible::Name)};
        // relations yields pairs of the related interface and the relation kind; only the label
        // side is used.
        for (const auto &[label, relation] : field->relations(QAccessible::Label))
            names << label->text(QAccessible::Name);
        for (const QString &name : names)
            QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('_')), qPrintable(edit->objectName() + ": " + name));
    }
}

void TestAssumptionsDialog::tabFollowsTheFormDownToTheButtons()
{
    // Tab moves focus only in the active window, so the editor is activated and waited on first.
    QApplication::setActiveWindow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    const QStringList buttons = {QStringLiteral("btnImport"), QStringLiteral("btnExport"), QStringLiteral("btnHelp"),
                                 QStringLiteral("btnCompute"), QStringLiteral("btnClose")};
    // The keys a planner presses, from the set's name round to it again.
    const auto tabStops = [this] {
        auto *name = inDialog<QLineEdit>(QStringLiteral("setName"));
        name->setFocus(Qt::TabFocusReason);
        QList<QWidget *> stops{name};
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.append(QApplication::focusWidget());
        } while (stops.constLast() != name && stops.size() < 200);
        // Drops the last stop, the name reached again, so the list holds each stop once with the
        // name first.
        stops.removeLast();
        return stops;
    };

    // The form shown on opening, and one imported from a file, which replaces it.
    for (const bool imported : {false, true}) {
        if (imported) {
            m_fixture->dialogs().nextOpenNames.enqueue(QStringLiteral(ROSTREL_SMALL_CLINIC));
            inDialog<QPushButton>(QStringLiteral("btnImport"))->click();
        }
        // Compute is off until the set has a name, as the imported one has; Tab passes it by.
        QStringList shownButtons = buttons;
        if (!imported)
            shownButtons.removeOne(QStringLiteral("btnCompute"));
        const QList<QWidget *> stops = tabStops();
        // Stops are the name, then the fields, then the buttons; for example 30 stops with 5
        // buttons leaves 30 - 1 - 5 = 24 fields.
        const qsizetype fields = stops.size() - 1 - shownButtons.size();
        QVERIFY(fields > 10);
        // Each field must be a value_ edit lying lower on the dialog than the one before, so Tab
        // walks the form top to bottom.
        for (qsizetype i = 1; i <= fields; ++i) {
            const QString name = stops.at(i)->objectName();
            QVERIFY2(name.startsWith(QStringLiteral("value_")), qPrintable(name));
            if (i > 1)
                QVERIFY2(stops.at(i)->mapTo(m_dialog, QPoint()).y() > stops.at(i - 1)->mapTo(m_dialog, QPoint()).y(),
                         qPrintable(name));
        }
        // The buttons follow the last field, in the order listed above.
        for (qsizetype i = 0; i < shownButtons.size(); ++i)
            QCOMPARE(stops.at(fields + 1 + i)->objectName(), shownButtons.at(i));
    }
}

void TestAssumptionsDialog::cancelKeepsTheDataInUse()
{
    const ResultsTable *before = m_fixture->window().table();
    // The shipped data set takes seconds: long enough to cancel on the way.
    type(QStringLiteral("setName"), QStringLiteral("Cancelled"));
    inDialog<QPushButton>(QStringLiteral("btnCompute"))->click();
    auto *progress = inDialog<QProgressBar>(QStringLiteral("computeProgress"));
    QVERIFY(progress->isVisible());
    QVERIFY(!inDialog<QPushButton>(QStringLiteral("btnCompute"))->isEnabled());
    // Waits until the computation has made progress, so the cancel lands while it runs.
    QTRY_VERIFY(progress->value() > 0);

    inDialog<QPushButton>(QStringLiteral("btnCancelCompute"))->click();
    // The bar hides once the cancelled computation has stopped, allowed up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 30'000);
    QVERIFY(m_dialog && m_dialog->isVisible());
    // The same table pointer: no data was loaded, and no set or data file was written.
    QCOMPARE(m_fixture->window().table(), before);
    QVERIFY(!AssumptionStore::ofThisUser().inUse());
    QVERIFY(!QFileInfo::exists(AssumptionStore::ofThisUser().dataFilePath()));
    QCOMPARE(statusText(), QStringLiteral("Assumptions: shipped"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestAssumptionsDialog::restoringTheShippedSetLoadsItsData()
{
    auto *restore = m_fixture->find<QAction>(QStringLiteral("mnuToolsRestoreShippedAssumptions"));
    // With the shipped set in use there is nothing to restore.
    QVERIFY(!restore->isEnabled());
    computeCountyFair();
    QCOMPARE(statusText(), QStringLiteral("Assumptions: ") + kCountyFair);
    QVERIFY(restore->isEnabled());

    // Asked first: the data in use changes and the scenario with it.
    restore->trigger();
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY2(m_fixture->dialogs().messages[0].text.contains(QStringLiteral("\"%1\"").arg(kCountyFair)),
             qPrintable(m_fixture->dialogs().messages[0].text));
    QVERIFY(AssumptionStore::ofThisUser().inUse());
    QCOMPARE(statusText(), QStringLiteral("Assumptions: ") + kCountyFair);

    m_fixture->dialogs().messages.clear();
    // This time the question is answered Yes.
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::Yes);
    restore->trigger();
    QVERIFY(!restore->isEnabled());
    // Only the one question is expected; value(1) shows any unexpected second message in the
    // failure.
    QVERIFY2(m_fixture->dialogs().messages.size() == 1, qPrintable(m_fixture->dialogs().messages.value(1).text));
    QVERIFY(!AssumptionStore::ofThisUser().inUse());
    QCOMPARE(statusText(), QStringLiteral("Assumptions: shipped"));
    // Leaving the set keeps it in the library.
    QCOMPARE(AssumptionStore::ofThisUser().library().sets().front().set.name, kCountyFair);
    // The data file the build lays beside the program.
    QCOMPARE(QFileInfo(m_fixture->window().table()->filename()).dir(), QDir(QCoreApplication::applicationDirPath()));
}

void TestAssumptionsDialog::setsAreChosenFromTheList()
{
    computeCountyFair();
    // Puts the shipped set back in use, so the county fair set is only in the library.
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::Yes);
    m_fixture->find<QAction>(QStringLiteral("mnuToolsRestoreShippedAssumptions"))->trigger();
    QCOMPARE(statusText(), QStringLiteral("Assumptions: shipped"));
    const auto click = [](AssumptionSetsDialog *sets, const char *button) {
        namedChild<QPushButton>(*sets, QString::fromLatin1(button))->click();
    };

    // The set left for the shipped one goes back into use at once, with its figures on screen.
    click(openSetsAt(kCountyFair), "btnUseSet");
    QCOMPARE(statusText(), QStringLiteral("Assumptions: ") + kCountyFair);
    QCOMPARE(m_fixture->window().table()->filename(), AssumptionStore::ofThisUser().dataFilePath());
    // The figures for the scenario's current inputs in the table now in use.
    const std::optional<ScenarioRecord> record =
        m_fixture->window().table()->getResultsFor(m_fixture->window().scenario().inputs());
    QVERIFY(record);
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(MainWindow::ResultsPageIndex);
    // The results page shows the people treated rounded half to even, with 0 when the record has
    // no number.
    QCOMPARE(m_fixture->find<QLabel>(QStringLiteral("lblMaxPeople"))->text(),
             Numbers::plainText(Numbers::roundHalfEven(record->peopleTreated.number.value_or(0))));

    // A documented set is computed from the editor, which opens on its values.
    click(openSetsAt(QStringLiteral("Injectable vaccine clinic, 3.5-min vaccination")), "btnUseSet");
    m_dialog = m_fixture->find<AssumptionsDialog>(QStringLiteral("frmClinicAssumptions"));
    QTRY_VERIFY(m_dialog->isVisible());
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("setName"))->text(),
             QStringLiteral("Injectable vaccine clinic, 3.5-min vaccination"));
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("value_vaccinator_minutes_per_person"))->text(), QStringLiteral("3.5"));
    // Closing the editor without computing leaves the set in use unchanged.
    m_dialog->close();
    QCOMPARE(statusText(), QStringLiteral("Assumptions: ") + kCountyFair);

    // A kept set leaves the disk only when the planner says so twice.
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::Yes);
    m_fixture->find<QAction>(QStringLiteral("mnuToolsRestoreShippedAssumptions"))->trigger();
    // Cleared so the delete question is the only message counted.
    m_fixture->dialogs().messages.clear();
    // No to the first delete question keeps the set in the library.
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::No);
    AssumptionSetsDialog *sets = openSetsAt(kCountyFair);
    click(sets, "btnDeleteSet");
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(AssumptionStore::ofThisUser().library().sets().size(), std::size_t(1));
    // Yes to the second removes it from the library and from the list.
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::Yes);
    click(sets, "btnDeleteSet");
    QVERIFY(AssumptionStore::ofThisUser().library().sets().empty());
    QVERIFY(namedChild<QTreeWidget>(*sets, QStringLiteral("lstAssumptionSets"))->findItems(kCountyFair, Qt::MatchExactly).isEmpty());
}

void TestAssumptionsDialog::unsavedChangesAreOfferedForSavingFirst()
{
    // New data resets the scenario: a planner who cancels keeps both the changes and the data.
    Scenario &scenario = m_fixture->window().scenario();
    // Raising the physicians count by one marks the scenario as modified.
    const auto change = [&scenario] {
        ScenarioInputs changed = scenario.inputs();
        ++changed.physicians;
        scenario.setInputs(changed);
    };
    // Checks the message count so far and that the last one is the save question.
    const auto askedToSave = [this](int asked) {
        QCOMPARE(m_fixture->dialogs().messages.size(), asked);
        QCOMPARE(m_fixture->dialogs().messages.last().text,
                 QStringLiteral("Do you wish to save the change made to this scenario?"));
    };
    change();
    const ResultsTable *before = m_fixture->window().table();
    type(QStringLiteral("setName"), kCountyFair);
    // Cancel to the save question stops the compute before it starts.
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::Cancel);
    inDialog<QPushButton>(QStringLiteral("btnCompute"))->click();
    askedToSave(1);
    QVERIFY(!inDialog<QProgressBar>(QStringLiteral("computeProgress"))->isVisible());
    QVERIFY(!AssumptionStore::ofThisUser().inUse());
    QCOMPARE(m_fixture->window().table(), before);
    QVERIFY(scenario.isModified());

    // No discards the change, so the compute goes ahead and the scenario is no longer modified.
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::No);
    computeCountyFair();
    askedToSave(2);
    QVERIFY(AssumptionStore::ofThisUser().inUse());
    QVERIFY(!scenario.isModified());

    change();
    // Yes to leaving the set, then Cancel to saving the scenario: two more questions, four in all.
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::Yes);
    m_fixture->dialogs().nextAnswers.enqueue(Dialogs::Answer::Cancel);
    m_fixture->find<QAction>(QStringLiteral("mnuToolsRestoreShippedAssumptions"))->trigger();
    // Asked whether to leave the set, then whether to save the scenario.
    askedToSave(4);
    QVERIFY(AssumptionStore::ofThisUser().inUse());
    QCOMPARE(statusText(), QStringLiteral("Assumptions: ") + kCountyFair);
    QVERIFY(scenario.isModified());
}

QString TestAssumptionsDialog::exportedReport(const QString &name)
{
    // Tab 4 is the page the report is exported from.
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(4);
    const QString pdf = m_fixture->folder().filePath(name);
    // The save dialog takes this queued path when the export asks for a file name.
    m_fixture->dialogs().nextSaveNames.enqueue(pdf);
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportPdf"))->trigger();
    return PdfText::of(pdf);
}

void TestAssumptionsDialog::reportNamesTheSetInUse()
{
    QVERIFY(exportedReport(QStringLiteral("shipped.pdf")).contains(QStringLiteral("Assumptions: shipped")));
    computeCountyFair();
    const QString report = exportedReport(QStringLiteral("county-fair.pdf"));
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(), qPrintable(m_fixture->dialogs().messages.value(0).text));
    // In the header block of every page.
    QCOMPARE(report.count(QStringLiteral("Assumptions: ") + kCountyFair), 3);
}

void TestAssumptionsDialog::windowsFollowTheSetInUse()
{
    // Shown and pinned under the shipped set; then the set changes while See Results is on screen.
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(MainWindow::ResultsPageIndex);
    // Pins the first column while the shipped set is in use.
    m_fixture->find<QPushButton>(QStringLiteral("cmdPinForComparison"))->click();
    computeCountyFair();
    if (QTest::currentTestFailed())
        return;

    const std::optional<ScenarioRecord> record =
        m_fixture->window().table()->getResultsFor(m_fixture->window().scenario().inputs());
    QVERIFY(record);
    QCOMPARE(m_fixture->find<QLabel>(QStringLiteral("lblMaxPeople"))->text(),
             Numbers::plainText(Numbers::roundHalfEven(record->peopleTreated.number.value_or(0))));

    // Each column keeps the set it was pinned under, and says which.
    m_fixture->find<QPushButton>(QStringLiteral("cmdPinForComparison"))->click();
    const auto *comparison = m_fixture->find<CompareScenariosDialog>(QStringLiteral("CompareScenariosDialog"));
    const QAbstractItemModel *model = comparison->findChild<QTableView *>(QStringLiteral("grdComparison"))->model();
    // Finds a row by its first-column label, or -1 when no row has it.
    const auto rowOf = [model](const QString &label) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == label)
                return row;
        }
        return -1;
    };
    const int assumptions = rowOf(QStringLiteral("Assumptions"));
    QVERIFY(assumptions >= 0);
    // Column 1 holds the first pinned scenario, column 2 the second.
    QCOMPARE(model->index(assumptions, 1).data().toString(), QStringLiteral("shipped"));
    QCOMPARE(model->index(assumptions, 2).data().toString(), kCountyFair);
    // Behind the figure, a mark may say it is the better one.
    QCOMPARE(model->index(rowOf(QStringLiteral("People treated in 24 hrs")), 2).data().toString().section(u' ', 0, 0),
             m_fixture->find<QLabel>(QStringLiteral("lblMaxPeople"))->text());
}

void TestAssumptionsDialog::refusedScenarioFileNamesTheSetInUse()
{
    // Nine physicians: the shipped data offers them, the small clinic does not.
    const QString file =
        DataFileWriter::write(m_fixture->folder(), QStringLiteral("colleague.RSC"), "YYYYYYYYY)#%R\"%\"4*\r\n");
    // The two CRLF lines shown for any file that cannot be read.
    const QString usual =
        QStringLiteral("File ") + file + QStringLiteral(" is not a Rostrel or is corrupted\r\nFile could not be open.");
    // Puts the small clinic set in use, whose data lacks what the file asks for.
    computeCountyFair();
    m_fixture->dialogs().nextOpenNames.enqueue(file);
    m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger();
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    const QString message = m_fixture->dialogs().messages[0].text;
    // The usual text must be followed by a further line after it.
    QVERIFY2(message.startsWith(usual + QStringLiteral("\r\n")), qPrintable(message));
    // The extra text names the set in use in quotes.
    QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(kCountyFair)), qPrintable(message));
}

// Creates the application and runs each private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestAssumptionsDialog)
#include "tst_assumptionsdialog.moc"
