/*
 * Checks Scenario's bookkeeping on its own, without a window: what setInputs, replace and
 * markSaved do to the inputs, the modified flag and the path, and which of inputsChanged,
 * pathChanged and modifiedChanged each one sends. Spies are attached after any setup, so they
 * record only the calls under test. plan builds inputs that differ only in the physician count, so
 * two plans compare unequal exactly when their counts differ.
 */
#include "scenario/Scenario.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Fills every input, so plan(3) equals plan(3) while plan(4) differs from it in the physician
// count alone.
ScenarioInputs plan(int physicians)
{
    ScenarioInputs inputs;
    inputs.stationRuns.fill(true);
    inputs.physicians = physicians;
    inputs.nurses = 10;
    inputs.otherStaff = 5;
    inputs.roomSize = 50;
    inputs.shifts = 2;
    inputs.familyPercentages = {10, 5, 20, 15};
    return inputs;
}

// Records every signal of a scenario in the order it was sent.
struct Signals
{
    // Each spy is attached at construction, so only signals sent afterwards are recorded.
    explicit Signals(Scenario &scenario)
        : inputs(&scenario, &Scenario::inputsChanged)
        , path(&scenario, &Scenario::pathChanged)
        , modified(&scenario, &Scenario::modifiedChanged)
    {
    }

    void clear()
    {
        inputs.clear();
        path.clear();
        modified.clear();
    }
    // True when no signal of any kind has arrived since construction or the last clear.
    bool none() const { return inputs.isEmpty() && path.isEmpty() && modified.isEmpty(); }

    QSignalSpy inputs;
    QSignalSpy path;
    QSignalSpy modified;
};

} // namespace

class TestScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changedInputsMarkTheScenarioModified();
    void sameInputsChangeNothing();
    void replacingStartsUnmodified();
    void replacingWithTheSameScenarioOnlyClearsTheChanges();
    void viewsSeeTheReplacementUnmodified();
    void savingClearsTheChangesAndTakesThePath();
};

void TestScenario::changedInputsMarkTheScenarioModified()
{
    Scenario scenario;
    Signals sent(scenario);
    scenario.setInputs(plan(3));
    QCOMPARE(scenario.inputs(), plan(3));
    QVERIFY(scenario.isModified());
    QCOMPARE(sent.inputs.size(), 1);
    // The signal's first argument carries the new inputs.
    QCOMPARE(sent.inputs[0][0].value<ScenarioInputs>(), plan(3));
    QCOMPARE(sent.modified.size(), 1);
    QCOMPARE(sent.modified[0][0].toBool(), true);

    // Already modified: a further change is told, the state it leaves is not told again.
    scenario.setInputs(plan(4));
    QCOMPARE(sent.inputs.size(), 2);
    // modifiedChanged is sent only when the flag flips, so the second change leaves its count at
    // one.
    QCOMPARE(sent.modified.size(), 1);
    QVERIFY(sent.path.isEmpty());
}

void TestScenario::sameInputsChangeNothing()
{
    Scenario scenario;
    scenario.replace(plan(3), QStringLiteral("a.RSC"));
    Signals sent(scenario);
    // Inputs equal to the current ones neither mark the scenario modified nor send any signal.
    scenario.setInputs(plan(3));
    QVERIFY(!scenario.isModified());
    QVERIFY(sent.none());

    scenario.setInputs(plan(4));
    // Cleared after the first plan(4), so only the repeat is observed: the scenario is still
    // modified, and nothing is sent.
    sent.clear();
    scenario.setInputs(plan(4));
    QVERIFY(scenario.isModified());
    QVERIFY(sent.none());
}

void TestScenario::replacingStartsUnmodified()
{
    Scenario scenario;
    scenario.setInputs(plan(3));
    Signals sent(scenario);
    scenario.replace(plan(4), QStringLiteral("/plans/b.RSC"));
    QCOMPARE(scenario.inputs(), plan(4));
    QCOMPARE(scenario.path(), QStringLiteral("/plans/b.RSC"));
    QVERIFY(!scenario.isModified());
    // replace sends one signal of each kind, and modifiedChanged carries false.
    QCOMPARE(sent.inputs.size(), 1);
    QCOMPARE(sent.path.size(), 1);
    QCOMPARE(sent.path[0][0].toString(), QStringLiteral("/plans/b.RSC"));
    QCOMPARE(sent.modified.size(), 1);
    QCOMPARE(sent.modified[0][0].toBool(), false);

    // New: no file any more.
    scenario.replace(plan(1), QString());
    // An empty path leaves no file, and since the path changed, pathChanged is sent a second time.
    QVERIFY(scenario.path().isEmpty());
    QCOMPARE(sent.path.size(), 2);
}

void TestScenario::replacingWithTheSameScenarioOnlyClearsTheChanges()
{
    Scenario scenario;
    scenario.replace(plan(3), QStringLiteral("a.RSC"));
    scenario.setInputs(plan(4));
    scenario.setInputs(plan(3));
    // Returning to the original inputs does not clear the flag: modification is not judged by
    // comparing with the inputs last replaced or saved.
    QVERIFY(scenario.isModified());
    Signals sent(scenario);
    scenario.replace(plan(3), QStringLiteral("a.RSC"));
    QVERIFY(!scenario.isModified());
    // Inputs and path equal the current ones, so only modifiedChanged is sent as the flag returns
    // to false.
    QVERIFY(sent.inputs.isEmpty());
    QVERIFY(sent.path.isEmpty());
    QCOMPARE(sent.modified.size(), 1);
}

void TestScenario::viewsSeeTheReplacementUnmodified()
{
    // A view that answers a change of inputs with the planner's own change (as the entry
    // lists do) must find the new scenario already clean, or it would mark it changed.
    Scenario scenario;
    scenario.setInputs(plan(3));
    QList<bool> modifiedWhenTold;
    QList<QString> pathWhenTold;
    // Records the flag and path as they stand when inputsChanged arrives, which shows that replace
    // has set both before telling listeners.
    connect(&scenario, &Scenario::inputsChanged, this, [&] {
        modifiedWhenTold << scenario.isModified();
        pathWhenTold << scenario.path();
    });
    scenario.replace(plan(4), QStringLiteral("b.RSC"));
    QCOMPARE(modifiedWhenTold, QList<bool>{false});
    QCOMPARE(pathWhenTold, QList<QString>{QStringLiteral("b.RSC")});
}

void TestScenario::savingClearsTheChangesAndTakesThePath()
{
    Scenario scenario;
    scenario.setInputs(plan(3));
    Signals sent(scenario);
    // markSaved keeps the inputs, takes the new path and clears the flag, sending pathChanged and
    // modifiedChanged once each and never inputsChanged.
    scenario.markSaved(QStringLiteral("a.RSC"));
    QVERIFY(!scenario.isModified());
    QCOMPARE(scenario.path(), QStringLiteral("a.RSC"));
    QCOMPARE(scenario.inputs(), plan(3));
    QVERIFY(sent.inputs.isEmpty());
    QCOMPARE(sent.path.size(), 1);
    QCOMPARE(sent.modified.size(), 1);

    // Save to the same file: only the changes go.
    scenario.setInputs(plan(4));
    sent.clear();
    scenario.markSaved(QStringLiteral("a.RSC"));
    // The path is unchanged, so only modifiedChanged is sent.
    QVERIFY(sent.path.isEmpty());
    QCOMPARE(sent.modified.size(), 1);
    QVERIFY(!scenario.isModified());
}

QTEST_GUILESS_MAIN(TestScenario)
#include "tst_scenario.moc"
