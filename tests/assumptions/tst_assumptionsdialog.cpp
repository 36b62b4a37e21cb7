#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "assumptions/AssumptionStore.h"
#include "assumptions/AssumptionsDialog.h"
#include "table/ResultsTable.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

// Tools > Clinic Assumptions as a planner uses it, over a one-row data file standing in for the
// shipped one; the sets go to the test's own user data folder.
class TestAssumptionsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void validChangeComputesAndReloads();
    void invalidValuesBlockCompute_data();
    void invalidValuesBlockCompute();
    void cancelKeepsTheDataInUse();

private:
    AssumptionsDialog *openDialog() const;
    template<typename T>
    T *inDialog(const QString &name) const
    {
        T *found = m_dialog->findChild<T *>(name);
        if (!found)
            qFatal("no %s in the dialog", qPrintable(name));
        return found;
    }
    void type(const QString &field, const QString &text) const;
    QString statusText() const { return m_fixture->find<QLabel>(QStringLiteral("sbAssumptions"))->text(); }

    std::unique_ptr<MainWindowFixture> m_fixture;
    QPointer<AssumptionsDialog> m_dialog;
};

void TestAssumptionsDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestAssumptionsDialog::init()
{
    QDir(AssumptionStore::ofThisUser().folder()).removeRecursively();
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({DataFileWriter::Row().line()}));
    m_fixture->window().show();
    m_dialog = openDialog();
}

void TestAssumptionsDialog::cleanup()
{
    m_fixture.reset();
    QDir(AssumptionStore::ofThisUser().folder()).removeRecursively();
}

AssumptionsDialog *TestAssumptionsDialog::openDialog() const
{
    m_fixture->find<QAction>(QStringLiteral("mnuToolsClinicAssumptions"))->trigger();
    auto *dialog = m_fixture->find<AssumptionsDialog>(QStringLiteral("frmClinicAssumptions"));
    if (!dialog->isVisible())
        qFatal("the dialog is not shown");
    return dialog;
}

void TestAssumptionsDialog::type(const QString &field, const QString &text) const
{
    auto *edit = inDialog<QLineEdit>(field);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void TestAssumptionsDialog::validChangeComputesAndReloads()
{
    QCOMPARE(statusText(), QStringLiteral("Assumptions: shipped"));
    const ResultsTable *before = m_fixture->window().table();

    // A small clinic keeps the computation short: 144 scenarios.
    m_fixture->dialogs().nextOpenNames.enqueue(QStringLiteral(ROSTREL_SMALL_CLINIC));
    inDialog<QPushButton>(QStringLiteral("btnImport"))->click();
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("setName"))->text(), QStringLiteral("small-clinic"));
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("value_vaccinator_minutes_per_person"))->text(), QStringLiteral("1"));
    QCOMPARE(inDialog<QLabel>(QStringLiteral("shipped_vaccinator_minutes_per_person"))->text(),
             QStringLiteral("shipped: 1"));
    type(QStringLiteral("value_vaccinator_minutes_per_person"), QStringLiteral("3"));
    type(QStringLiteral("setName"), QStringLiteral("County fair clinic, 3-min vaccination"));
    QVERIFY(inDialog<QPushButton>(QStringLiteral("btnCompute"))->isEnabled());

    inDialog<QPushButton>(QStringLiteral("btnCompute"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog, 60'000);

    QVERIFY2(m_fixture->dialogs().messages.isEmpty(), qPrintable(m_fixture->dialogs().messages.value(0).text));
    QVERIFY(m_fixture->window().table() != before);
    QCOMPARE(m_fixture->window().table()->filename(), AssumptionStore::ofThisUser().dataFilePath());
    QCOMPARE(statusText(), QStringLiteral("Assumptions: County fair clinic, 3-min vaccination"));
    const std::optional<AssumptionSet> inUse = AssumptionStore::ofThisUser().inUse();
    QVERIFY(inUse);
    QVERIFY(inUse->parameterText.contains("minutes_per_person = 3\n"));

    // Opened again, the editor shows the set in use.
    m_dialog = openDialog();
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("setName"))->text(), inUse->name);
    QCOMPARE(inDialog<QLineEdit>(QStringLiteral("value_vaccinator_minutes_per_person"))->text(), QStringLiteral("3"));
}

void TestAssumptionsDialog::invalidValuesBlockCompute_data()
{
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

    const QString shipped = inDialog<QLineEdit>(field)->text();
    type(field, value);
    QVERIFY(!compute->isEnabled());
    auto *error = inDialog<QLabel>(errorLabel);
    QVERIFY(error->isVisible());
    QVERIFY2(error->text().contains(problem), qPrintable(error->text()));
    compute->click();
    QVERIFY(!AssumptionStore::ofThisUser().inUse());

    type(field, shipped);
    QVERIFY(compute->isEnabled());
    QVERIFY(!error->isVisible());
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
    QTRY_VERIFY(progress->value() > 0);

    inDialog<QPushButton>(QStringLiteral("btnCancelCompute"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 30'000);
    QVERIFY(m_dialog && m_dialog->isVisible());
    QCOMPARE(m_fixture->window().table(), before);
    QVERIFY(!AssumptionStore::ofThisUser().inUse());
    QVERIFY(!QFileInfo::exists(AssumptionStore::ofThisUser().dataFilePath()));
    QCOMPARE(statusText(), QStringLiteral("Assumptions: shipped"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

QTEST_MAIN(TestAssumptionsDialog)
#include "tst_assumptionsdialog.moc"
