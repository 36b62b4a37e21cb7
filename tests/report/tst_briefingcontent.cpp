/*
 * Tests BriefingContent::of directly, without a window or a printer. Each test builds inputs of 4
 * physicians, 12 nurses and 9 other staff and a record in which every station cell is zero. It
 * then takes parameters that are missing, shipped or edited from the shipped file, and checks the
 * strings and tables the briefing would print. staffAt reaches one staff type's cell at one
 * station, so a test sets only the figures it needs. editedSet changes one fragment of the shipped
 * parameter text to make a set that differs in a known way.
 */
#include "explain/ModelParameters.h"
#include "records/ScenarioRecord.h"
#include "reportcontent/BriefingContent.h"
#include "scenario/ScenarioInputs.h"

#include <QFile>
#include <QTest>

namespace {

using enum Station;
using enum StaffType;

// All stations run, in 3 shifts and a room of 100. The staff counts fill the Available column, and
// the shifts fill the last assumption.
ScenarioInputs inputs()
{
    ScenarioInputs inputs;
    inputs.stationRuns.fill(true);
    inputs.physicians = 4;
    inputs.nurses = 12;
    inputs.otherStaff = 9;
    inputs.roomSize = 100;
    inputs.shifts = 3;
    inputs.familyPercentages = {5, 2, 10, 10};
    return inputs;
}

// A ResultValue keeps both a text and a number. Here the text is whatever QString::number gives,
// for example "79.4" for 79.4.
ResultValue number(double value)
{
    return {QString::number(value), value};
}

// 29,376 people, everyone idle and placed nowhere unless a test says otherwise.
ScenarioRecord record()
{
    ScenarioRecord record;
    record.peopleTreated = number(29376);
    record.staffUsed = number(20);
    // All four figures of every cell are zero, so a cell a test leaves alone is neither placed,
    // busy nor a gain.
    for (StationResults &station : record.stations) {
        for (StaffResults &staff : station.staff)
            staff = {number(0), number(0), number(0), number(0)};
    }
    return record;
}

// Returns a reference into the record, so an assignment through it changes that cell in place.
StaffResults &staffAt(ScenarioRecord &record, Station station, StaffType type)
{
    return at(at(record.stations, station).staff, type);
}

// Reads the parameter file at the path the build defines as the shipped set.
ModelParameters shippedParameters()
{
    return ModelParameters::fromFile(QStringLiteral(ROSTREL_SHIPPED_PARAMETERS));
}

ModelParameters missingParameters()
{
    // A path that cannot exist, so the content has to state what is unknown.
    return ModelParameters::fromFile(QStringLiteral("/nonexistent/clinic-parameters.ini"));
}

// The shipped parameter file under a set's name line, with one piece of its text changed.
ModelParameters editedSet(const QByteArray &nameLine, const QByteArray &from, const QByteArray &to)
{
    QFile file(QStringLiteral(ROSTREL_SHIPPED_PARAMETERS));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped parameter file");
    // Line endings become LF first, so fragments written with \n match however the file was
    // checked out.
    QByteArray text = file.readAll().replace("\r\n", "\n");
    // Stops the run if the fragment is absent. Otherwise the replace would change nothing, and the
    // tests would quietly run against the shipped set.
    if (!text.contains(from))
        qFatal("the shipped parameter file no longer holds the text to change");
    // The name line goes in front of the edited text. The source name is passed as the usual file
    // name.
    return ModelParameters::fromText(nameLine + text.replace(from, to), QStringLiteral("clinic-parameters.ini"));
}

BriefingContent briefingOf(const std::optional<ScenarioRecord> &record,
                           const ModelParameters &parameters = missingParameters())
{
    // A fixed path, no notes and a fixed date keep the name and date lines predictable. The
    // shipped set is always the one compared against.
    return BriefingContent::of(QStringLiteral("/plans/north hall.RSC"), {}, inputs(), record, parameters,
                               shippedParameters(), QDate(2026, 3, 7));
}

QStringList rowTexts(const ResultRow &row)
{
    QStringList texts;
    for (const ResultCell &cell : row)
        texts << cell.text;
    return texts;
}

} // namespace

// What the briefing says of a scenario, from its inputs, its record and the model's parameters.
class TestBriefingContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesTheScenarioAndDate();
    void staffUsedAreSummedOverStationsAndSpareIsTheRest();
    void plusOneNamesTheBestCellOfEachType();
    void busyPostsAreTheMarkedCellsInWords_data();
    void busyPostsAreTheMarkedCellsInWords();
    void assumptionsComeFromTheParameterFile();
    void stationTimesThatDifferFromTheShippedSet_data();
    void stationTimesThatDifferFromTheShippedSet();
    void withoutRecordItSaysThereAreNoResults();
};

void TestBriefingContent::namesTheScenarioAndDate()
{
    const BriefingContent saved = briefingOf(record());
    QCOMPARE(saved.scenarioName, QStringLiteral("north hall.RSC"));
    QCOMPARE(saved.date, QStringLiteral("March 7, 2026"));
    // The people count is grouped with a comma, so 29376 becomes 29,376.
    QCOMPARE(saved.peoplePer24Hours, QStringLiteral("29,376"));

    const BriefingContent untitled =
        BriefingContent::of(QString(), {}, inputs(), record(), missingParameters(), missingParameters(), QDate());
    QCOMPARE(untitled.scenarioName, QStringLiteral("Untitled scenario"));

    // A title, saved or not, is the briefing's name; notes alone leave the file's name.
    for (const QString &path : {QStringLiteral("/plans/north hall.RSC"), QString()}) {
        // The title keeps its non-ASCII characters, and the notes come through as given.
        const BriefingContent titled = BriefingContent::of(path, {QStringLiteral("Ærø gym, Saturday"), QStringLiteral("Two doors.")},
                                                           inputs(), record(), missingParameters(), missingParameters(), QDate());
        QCOMPARE(titled.scenarioName, QStringLiteral("Ærø gym, Saturday"));
        QCOMPARE(titled.notes, QStringLiteral("Two doors."));
    }
    const BriefingContent notesOnly = BriefingContent::of(QStringLiteral("/plans/north hall.RSC"), {QString(), QStringLiteral("Two doors.")},
                                                          inputs(), record(), missingParameters(), missingParameters(), QDate());
    // An empty title falls back to the file name, even when notes exist.
    QCOMPARE(notesOnly.scenarioName, QStringLiteral("north hall.RSC"));
}

void TestBriefingContent::staffUsedAreSummedOverStationsAndSpareIsTheRest()
{
    ScenarioRecord placed = record();
    staffAt(placed, Evaluator, Physician).placed = number(3);
    staffAt(placed, Triage, Nurse).placed = number(2);
    staffAt(placed, Vaccinator, Nurse).placed = number(7);
    staffAt(placed, Screener, Nurse).placed = number(3);
    staffAt(placed, Orientation, Other).placed = number(1);
    staffAt(placed, ExitReview, Other).placed = number(2);

    // Physicians: 3 placed of 4, 1 spare. Nurses: 2 + 7 + 3 = 12 of 12, 0 spare. Other staff: 1 +
    // 2 = 3 of 9, 6 spare.
    const ResultTable staff = briefingOf(placed).staff;
    QCOMPARE(staff.rows.size(), 3);
    QCOMPARE(rowTexts(staff.rows[0]), (QStringList{"Physicians", "4", "3", "1"}));
    QCOMPARE(rowTexts(staff.rows[1]), (QStringList{"Nurses", "12", "12", "0"}));
    QCOMPARE(rowTexts(staff.rows[2]), (QStringList{"Other staff", "9", "3", "6"}));
}

void TestBriefingContent::plusOneNamesTheBestCellOfEachType()
{
    ScenarioRecord gains = record();
    // Physicians: the best cell is not the first positive one.
    staffAt(gains, Triage, Physician).impactOfAddingOne = number(40);
    staffAt(gains, Evaluator, Physician).impactOfAddingOne = number(1250);
    staffAt(gains, Vaccinator, Physician).impactOfAddingOne = number(300);
    // Nurses: a loss elsewhere does not hide the gain.
    staffAt(gains, Witness, Nurse).impactOfAddingOne = number(-5);
    staffAt(gains, Vaccinator, Nurse).impactOfAddingOne = number(2400);
    // Other staff: nothing to gain anywhere.
    staffAt(gains, ExitReview, Other).impactOfAddingOne = number(-3);

    // Each type names its highest positive gain in that station's words. Other staff has only a
    // loss, so it reports no gain.
    QCOMPARE(briefingOf(gains).plusOne,
             (QStringList{
                 "One more physician: +1,250 people per 24 hours (physician evaluation)",
                 "One more nurse: +2,400 people per 24 hours (vaccination)",
                 "One more other staff member: no more people per 24 hours",
             }));

    // Ties: the first tied station is no better a post than the others.
    staffAt(gains, Vaccinator, Nurse).impactOfAddingOne = number(1250);
    staffAt(gains, Witness, Nurse).impactOfAddingOne = number(1250);
    for (const Station station : {Triage, Orientation, Witness, ExitReview})
        staffAt(gains, station, Other).impactOfAddingOne = number(306);
    const QStringList tied = briefingOf(gains).plusOne;
    QCOMPARE(tied.at(1), QStringLiteral("One more nurse: +1,250 people per 24 hours (vaccination or witness)"));
    QCOMPARE(tied.at(2), QStringLiteral("One more other staff member: +306 people per 24 hours (the same at 4 stations: "
                                        "the clinic is re-planned around them)"));
}

void TestBriefingContent::busyPostsAreTheMarkedCellsInWords_data()
{
    QTest::addColumn<double>("vaccinatorNurses");
    QTest::addColumn<double>("witnessOthers");
    QTest::addColumn<QString>("expected");

    // 79.4 rounds to 79, below the mark. 79.6 rounds to 80 and counts.
    QTest::newRow("none") << 79.4 << 12.0 << QStringLiteral("Busy posts (80% or more): none");
    QTest::newRow("rounded up to the mark") << 79.6 << 12.0
                                            << QStringLiteral("Busy posts (80% or more): vaccinator nurses 80%");
    QTest::newRow("two, in table order")
        << 84.0 << 97.3 << QStringLiteral("Busy posts (80% or more): vaccinator nurses 84%, witness other staff 97%");
}

void TestBriefingContent::busyPostsAreTheMarkedCellsInWords()
{
    QFETCH(double, vaccinatorNurses);
    QFETCH(double, witnessOthers);
    QFETCH(QString, expected);

    ScenarioRecord busy = record();
    staffAt(busy, Vaccinator, Nurse).utilisationPercent = number(vaccinatorNurses);
    staffAt(busy, Witness, Other).utilisationPercent = number(witnessOthers);
    const BriefingContent content = briefingOf(busy);
    QCOMPARE(content.busyPosts, expected);

    // The words and the red marks in the table name the same cells.
    int marked = 0;
    for (const ResultRow &row : content.utilisation.rows) {
        for (const ResultCell &cell : row)
            marked += cell.highlighted ? 1 : 0;
    }
    // Each named cell adds one %, and the heading's "80% or more" adds one more. The highlighted
    // count is therefore the % count less one, so "none" gives 1 − 1 = 0.
    QCOMPARE(marked, int(expected.count(QLatin1Char('%'))) - 1);
}

void TestBriefingContent::assumptionsComeFromTheParameterFile()
{
    // In order: the set's name, the vaccination time, the family size, the planning rule and the
    // shifts, with the 3 shifts taken from inputs().
    const BriefingContent shipped = briefingOf(record(), shippedParameters());
    QCOMPARE(shipped.assumptions,
             (QStringList{
                 "Assumption set: shipped.",
                 "Vaccination takes 1 minute a person.",
                 "2.5 people per family.",
                 "Planning rule: families wait 10 minutes or less on average, and no post is busier than 85%.",
                 "The clinic runs 24 hours a day in 3 shifts.",
             }));

    const BriefingContent without = briefingOf(record());
    // Without a parameter file, the second line explains what is unknown, and the door-to-door
    // line says it is not shown.
    QVERIFY2(without.assumptions.at(1).startsWith(QStringLiteral("People per family and the planning rule are not known: ")),
             qPrintable(without.assumptions.at(1)));
    // More than 60 characters proves that an explanation follows the prefix.
    QVERIFY(without.assumptions.at(1).size() > 60);
    QVERIFY2(without.doorToDoor.startsWith(QStringLiteral("Door-to-door time not shown")),
             qPrintable(without.doorToDoor));
}

void TestBriefingContent::stationTimesThatDifferFromTheShippedSet_data()
{
    QTest::addColumn<QByteArray>("nameLine");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("vaccination");
    QTest::addColumn<QStringList>("changed"); // between the vaccination line and the family size

    const QByteArray named = QByteArrayLiteral("# Assumption set: Fair\n");
    const QByteArray triage = QByteArrayLiteral("[triage]\nstaff = nurse\nminutes_per_family = 1\n");
    const QString shippedVaccination = QStringLiteral("Vaccination takes 1 minute a person.");
    // Triage's time per family goes from 1 to 2.5, giving one line that states both values.
    QTest::newRow("one station slower")
        << named << triage << QByteArrayLiteral("[triage]\nstaff = nurse\nminutes_per_family = 2.5\n")
        << shippedVaccination
        << QStringList{"Station times that differ from the shipped set: Triage 2.5 minutes a family "
                       "(shipped: 1 minute a family)."};
    // Two stations differ. They are listed in results order, separated by a semicolon, and the
    // added time per person follows the time per family.
    QTest::newRow("a session and a time per person, in the results order")
        << named << QByteArrayLiteral("session_minutes = 15\n\n[form_help]\nstaff = other\nminutes_per_family = 4\n")
        << QByteArrayLiteral("session_minutes = 12\n\n[form_help]\nstaff = other\nminutes_per_family = 4\n"
                             "minutes_per_person = 0.5\n")
        << shippedVaccination
        << QStringList{"Station times that differ from the shipped set: Orientation 12 minutes a session "
                       "(shipped: 15 minutes a session); Medical forms help 4 minutes a family and 0.5 minutes a "
                       "person (shipped: 4 minutes a family)."};
    // Its own line already says the time, whichever set is in use.
    QTest::newRow("vaccination alone")
        << named << QByteArrayLiteral("minutes_per_person = 1\n") << QByteArrayLiteral("minutes_per_person = 3\n")
        << QStringLiteral("Vaccination takes 3 minutes a person.") << QStringList();
    // Replacing the triage fragment with itself makes a named set with nothing to list.
    QTest::newRow("a set with the shipped times") << named << triage << triage << shippedVaccination << QStringList();
    // Without a name line, the changed triage time is not listed.
    QTest::newRow("the shipped set") << QByteArray() << triage
                                     << QByteArrayLiteral("[triage]\nstaff = nurse\nminutes_per_family = 2.5\n")
                                     << shippedVaccination << QStringList();
}

void TestBriefingContent::stationTimesThatDifferFromTheShippedSet()
{
    QFETCH(QByteArray, nameLine);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, vaccination);
    QFETCH(QStringList, changed);

    // The edited text must still parse without problems, or the comparison would be made against a
    // broken set.
    const ModelParameters set = editedSet(nameLine, from, to);
    QVERIFY2(set.problem().isEmpty(), qPrintable(set.problem()));
    const QStringList assumptions = briefingOf(record(), set).assumptions;
    QCOMPARE(assumptions.value(1), vaccination);
    // The changed-times lines sit between the vaccination line at index 1 and the family line.
    // When there are none, the family line is at index 2.
    const qsizetype familyLine = assumptions.indexOf(QStringLiteral("2.5 people per family."));
    QVERIFY2(familyLine >= 2, qPrintable(assumptions.join(QLatin1Char('\n'))));
    QCOMPARE(assumptions.mid(2, familyLine - 2), changed);
}

void TestBriefingContent::withoutRecordItSaysThereAreNoResults()
{
    // No record, but shipped parameters, so only the result-based parts go empty.
    const BriefingContent content = briefingOf(std::nullopt, shippedParameters());
    QVERIFY(!content.hasResults);
    QCOMPARE(content.limit, QStringLiteral("No results: the data file holds no results for this scenario."));
    // What the planner chose is still known; nothing is made up for the rest.
    QCOMPARE(rowTexts(content.staff.rows[1]), (QStringList{"Nurses", "12"}));
    QVERIFY(content.plusOne.isEmpty());
    QVERIFY(content.busyPosts.isEmpty());
    QVERIFY(content.placement.rows.isEmpty());
    // The assumptions still come from the parameters. The family size stays at index 2 with or
    // without results.
    QCOMPARE(content.assumptions.at(2), QStringLiteral("2.5 people per family."));
}

QTEST_APPLESS_MAIN(TestBriefingContent)
#include "tst_briefingcontent.moc"
