#include "DataFileWriter.h"
#include "finder/FindStaffingDialog.h"
#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "scenario/Scenario.h"
#include "widgets/Announcement.h"
#include "TabPassage.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

using DataFileWriter::staffed;

namespace {

QList<QList<int>> listedStaff(const QTableWidget &list)
{
    QList<QList<int>> staff;
    for (int row = 0; row < list.rowCount(); ++row)
        staff.append({list.item(row, 0)->text().toInt(), list.item(row, 1)->text().toInt(), list.item(row, 2)->text().toInt()});
    return staff;
}

} // namespace

class TestFindStaffingDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_fixture.reset(); }

    void refusesATargetThatIsNoWholeNumber_data();
    void refusesATargetThatIsNoWholeNumber();
    void usesTheChosenStaffing();
    void capsAndTheClosest();
    void outcomeIsHeardWhereTheFocusGoes();
    void tabLeavesTheList();
    void tabToALimitTellsTheFocusBeforeSelecting();
    void outcomeIsAnnouncedWhereTheFocusStays();
    void helpButtonShowsTheToolsTopic();
    void toolbarButtonOpensTheSearch();

private:
    FindStaffingDialog *openDialog();
    void find(const QString &target);
    template<typename T>
    T *inDialog(const QString &name) const
    {
        return namedChild<T>(*m_dialog, name);
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
    QPointer<FindStaffingDialog> m_dialog;
};

void TestFindStaffingDialog::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({
        staffed(3, 10, 5, "30000").line(),
        staffed(2, 8, 5, "20000").line(),
        staffed(2, 2, 2, "25000").line(),
        staffed(1, 1, 1, "10000").line(),
    }));
    m_fixture->window().show();
    m_dialog = openDialog();
}

FindStaffingDialog *TestFindStaffingDialog::openDialog()
{
    m_fixture->find<QAction>(QStringLiteral("mnuToolsFindStaffing"))->trigger();
    auto *dialog = m_fixture->find<FindStaffingDialog>(QStringLiteral("FindStaffingDialog"));
    if (!dialog->isVisible())
        qFatal("the dialog is not shown");
    return dialog;
}

void TestFindStaffingDialog::find(const QString &target)
{
    QLineEdit *field = inDialog<QLineEdit>(QStringLiteral("txtTarget"));
    field->clear();
    QTest::keyClicks(field, target);
    inDialog<QPushButton>(QStringLiteral("cmdFind"))->click();
}

void TestFindStaffingDialog::refusesATargetThatIsNoWholeNumber_data()
{
    QTest::addColumn<QString>("target");
    for (const char *bad : {"", "0", "-5", "20000.5", "lots"})
        QTest::addRow("'%s'", bad) << QString::fromLatin1(bad);
}

void TestFindStaffingDialog::refusesATargetThatIsNoWholeNumber()
{
    QFETCH(QString, target);
    // A list from an earlier search must not stay, as if it answered the new target.
    find(QStringLiteral("20000"));
    QVERIFY(inDialog<QTableWidget>(QStringLiteral("grdStaffings"))->rowCount() > 0);

    find(target);
    QVERIFY2(inDialog<QLabel>(QStringLiteral("lblOutcome"))->text().contains(QLatin1String("whole number above 0")),
             qPrintable(inDialog<QLabel>(QStringLiteral("lblOutcome"))->text()));
    QCOMPARE(inDialog<QTableWidget>(QStringLiteral("grdStaffings"))->rowCount(), 0);
    QVERIFY(!inDialog<QPushButton>(QStringLiteral("cmdUse"))->isEnabled());
    // Told in the dialog, not by a message box.
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestFindStaffingDialog::usesTheChosenStaffing()
{
    Scenario &scenario = m_fixture->window().scenario();
    ScenarioInputs opened = scenario.inputs();
    scenario.replace(opened, m_fixture->folder().filePath(QStringLiteral("plan.RSC")));

    find(QStringLiteral("20000"));
    auto *list = inDialog<QTableWidget>(QStringLiteral("grdStaffings"));
    QCOMPARE(listedStaff(*list), (QList<QList<int>>{{2, 2, 2}, {2, 8, 5}, {3, 10, 5}}));
    auto *use = inDialog<QPushButton>(QStringLiteral("cmdUse"));
    QVERIFY(!use->isEnabled());

    list->selectRow(1);
    QVERIFY(use->isEnabled());
    use->click();

    ScenarioInputs expected = opened;
    expected.physicians = 2;
    expected.nurses = 8;
    expected.otherStaff = 5;
    QVERIFY(scenario.inputs() == expected);
    // Still named after its file, which holds the old staffing.
    QCOMPARE(scenario.path(), m_fixture->folder().filePath(QStringLiteral("plan.RSC")));
    QVERIFY(scenario.isModified());
    QCOMPARE(m_fixture->window().currentPage(), int(MainWindow::ResultsPageIndex));
    QTRY_VERIFY(!m_dialog);
}

void TestFindStaffingDialog::capsAndTheClosest()
{
    QTest::keyClicks(inDialog<QLineEdit>(QStringLiteral("txtMaxPhysicians")), QStringLiteral("2"));
    QTest::keyClicks(inDialog<QLineEdit>(QStringLiteral("txtMaxNurses")), QStringLiteral("7"));
    find(QStringLiteral("20000"));
    auto *list = inDialog<QTableWidget>(QStringLiteral("grdStaffings"));
    QCOMPARE(listedStaff(*list), (QList<QList<int>>{{2, 2, 2}}));

    // Within reach of the data, but not of the limits: the limits are said to be what binds.
    const auto outcome = [this] { return inDialog<QLabel>(QStringLiteral("lblOutcome"))->text(); };
    find(QStringLiteral("28000"));
    QVERIFY2(outcome().contains(QLatin1String("The limits given rule it out: the cheapest staffing that reaches it has 3 "
                                              "physicians, 10 nurses and 5 other staff per shift.")),
             qPrintable(outcome()));

    // Beyond every staffing: the one that treats the most is offered, and can be used.
    find(QStringLiteral("90000"));
    QVERIFY2(outcome().contains(QLatin1String("closest"))
                 && outcome().contains(QLatin1String("No staffing in the data file treats more than 30,000 people")),
             qPrintable(outcome()));
    QCOMPARE(listedStaff(*list), (QList<QList<int>>{{2, 2, 2}}));

    inDialog<QLineEdit>(QStringLiteral("txtMaxOther"))->setText(QStringLiteral("some"));
    find(QStringLiteral("20000"));
    QVERIFY(inDialog<QLabel>(QStringLiteral("lblOutcome"))->text().contains(QLatin1String("'some'")));
    QCOMPARE(list->rowCount(), 0);
}

void TestFindStaffingDialog::outcomeIsHeardWhereTheFocusGoes()
{
    QApplication::setActiveWindow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    const auto outcome = [this] { return inDialog<QLabel>(QStringLiteral("lblOutcome"))->text(); };
    auto *list = inDialog<QTableWidget>(QStringLiteral("grdStaffings"));
    auto *target = inDialog<QLineEdit>(QStringLiteral("txtTarget"));
    auto *maxOther = inDialog<QLineEdit>(QStringLiteral("txtMaxOther"));
    for (QWidget *field : std::initializer_list<QWidget *>{target, maxOther, list})
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));

    // A list to choose from: the focus goes to it, and it carries what the label above says.
    find(QStringLiteral("20000"));
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->accessibleDescription(), outcome());

    // A limit to mend: the focus goes to it, and only it carries the complaint.
    maxOther->setText(QStringLiteral("some"));
    find(QStringLiteral("20000"));
    QCOMPARE(QApplication::focusWidget(), maxOther);
    QCOMPARE(maxOther->accessibleDescription(), outcome());
    QVERIFY(list->accessibleDescription().isEmpty());
}

void TestFindStaffingDialog::tabToALimitTellsTheFocusBeforeSelecting()
{
    QApplication::setActiveWindow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    auto *target = inDialog<QLineEdit>(QStringLiteral("txtTarget"));
    auto *cap = inDialog<QLineEdit>(QStringLiteral("txtMaxPhysicians"));
    cap->setText(QStringLiteral("4"));
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(target, QStringLiteral("20000"));

    // When Qt tells a reader that the focus came, nothing is selected yet: a reader that saw the
    // selection first would take the field for the one it had named, and say nothing.
    QTest::keyClick(target, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cap);
    QVERIFY(!cap->hasSelectedText());
    // Then the limit is selected to be typed over, as Tab selects it in any field.
    QTRY_COMPARE(cap->selectedText(), QStringLiteral("4"));
}

void TestFindStaffingDialog::outcomeIsAnnouncedWhereTheFocusStays()
{
    QApplication::setActiveWindow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    const auto outcome = [this] { return inDialog<QLabel>(QStringLiteral("lblOutcome"))->text(); };
    auto *announcement = m_dialog->findChild<Announcement *>();
    QVERIFY(announcement);
    // Nothing to say yet: shown with the dialog, it would be read out blank.
    QVERIFY(!announcement->isVisible());
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(announcement);
    QCOMPARE(spoken->role(), QAccessible::Notification);

    // Return in the field to mend leaves the focus there: the complaint is announced.
    auto *target = inDialog<QLineEdit>(QStringLiteral("txtTarget"));
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(target, QStringLiteral("many"));
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(!outcome().isEmpty());
    QVERIFY(announcement->isVisible());
    QCOMPARE(spoken->text(QAccessible::Name), outcome());

    // Moved to the list, the focus brings the outcome with it: a notification besides would
    // be cut short by the reader turning to the list.
    const QString complaint = outcome();
    target->clear();
    QTest::keyClicks(target, QStringLiteral("20000"));
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), inDialog<QTableWidget>(QStringLiteral("grdStaffings")));
    QVERIFY(outcome() != complaint);
    QCOMPARE(spoken->text(QAccessible::Name), complaint);
}

void TestFindStaffingDialog::tabLeavesTheList()
{
    QApplication::setActiveWindow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    find(QStringLiteral("20000"));
    auto *list = inDialog<QTableWidget>(QStringLiteral("grdStaffings"));
    QVERIFY(list->rowCount() > 1);
    verifyTabPassesThrough(list);
}

void TestFindStaffingDialog::helpButtonShowsTheToolsTopic()
{
    // The help built beside the test programs, as it lies beside the program.
    inDialog<QPushButton>(QStringLiteral("cmdHelp"))->click();
    auto *browser = m_fixture->window().findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    QVERIFY2(browser, "no help window");
    QCOMPARE(browser->source().fileName(), QStringLiteral("find-staffing.html"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestFindStaffingDialog::toolbarButtonOpensTheSearch()
{
    m_dialog->close();
    QTRY_VERIFY(!m_dialog);

    m_fixture->find<QAction>(QStringLiteral("mnuToolsFindStaffing"))->trigger();
    auto *dialog = m_fixture->window().findChild<FindStaffingDialog *>();
    QVERIFY(dialog && dialog->isVisible());
}

QTEST_MAIN(TestFindStaffingDialog)
#include "tst_findstaffingdialog.moc"
