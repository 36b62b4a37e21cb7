// Runs the built program as a shell on a machine without a display would, and reads back
// what it prints.
#include "DataFileWriter.h"
#include "HeadlessRun.h"
#include "scenario/ScenarioKey.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using DataFileWriter::Row;
using DataFileWriter::staffed;

namespace {

// A copy of the program with a data file beside it, where it looks first, and the planner's
// scenario file: the default row's, whose staff plays no part in the search.
class ProgramFolder
{
public:
    // Copies the built program into a fresh temporary folder, optionally writes the data file, and
    // always writes the scenario file. A failed copy stops the whole test program, since no case
    // can run without it.
    explicit ProgramFolder(bool withDataFile = true)
    {
        m_program = m_root.filePath(QStringLiteral("rostrel"));
        if (!QFile::copy(QStringLiteral(ROSTREL_PROGRAM), m_program))
            qFatal("cannot copy the program");
        if (withDataFile) {
            // Five staffings. At a target of 20000 three reach it: 2/2/2 (6 staff, 25000.5
            // treated), 2/8/5 (15 staff) and 3/10/5 (18 staff), while 1/1/1 and 1/2/1 fall short.
            // The extra result cells on the first row are what printsTheCheapestStaffingsFirst
            // reads back in its last row.
            const QByteArray data = DataFileWriter::crlf({
                staffed(3, 10, 5, "30000").result(19, "15").result(20 + 6, "1").result(47 + 6, "92.5").line(),
                staffed(1, 1, 1, "10000").line(),
                staffed(2, 8, 5, "20000").line(),
                staffed(2, 2, 2, "25000.5").line(),
                staffed(1, 2, 1, "12000").line(),
            });
            DataFileWriter::write(m_root, QStringLiteral("Rostrel.csv"), data);
        }
        // Every field of the key is filled from a default Row's inputs, so the scenario matches
        // the inputs the data rows were written for.
        ScenarioKey::FieldTexts texts;
        const Row planners;
        for (int field = 0; field < ScenarioKey::Length; ++field)
            texts[field] = planners.inputs[field];
        m_scenario = DataFileWriter::write(m_root, QStringLiteral("plan.RSC"), ScenarioKey::fromFieldTexts(texts) + "\r\n");
    }

    QString scenario() const { return m_scenario; }
    QString path(const QString &name) const { return m_root.filePath(name); }
    void write(const QString &name, const QByteArray &contents) { DataFileWriter::write(m_root, name, contents); }

    // Every run from one folder points at the same config folder inside the temporary root, so
    // runs from different test folders never share settings.
    HeadlessRun run(const QStringList &arguments) const
    {
        return HeadlessRun::of(m_program, arguments, m_root.filePath(QStringLiteral("config")));
    }

private:
    // Removed with everything in it when the folder object is destroyed.
    QTemporaryDir m_root;
    QString m_program;
    QString m_scenario;
};

// Rows are split on CRLF with empty parts skipped, so the line end after the last row adds no row.
// Cells are split on every comma with no regard for quotes, which is why the assumption-set test
// reads raw lines instead.
QList<QStringList> csvRows(const QByteArray &out)
{
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        rows << line.split(QLatin1Char(','));
    return rows;
}

// Drops the header row and keeps physicians, nurses and other staff, the columns that identify a
// staffing.
QList<QStringList> staffColumns(const QList<QStringList> &rows)
{
    QList<QStringList> staff;
    for (const QStringList &row : rows.mid(1))
        staff << row.mid(0, 3);
    return staff;
}

// The ten columns expected in the header, in order.
const QStringList Header{QStringLiteral("Physicians"),      QStringLiteral("Nurses"),
                         QStringLiteral("Other staff"),     QStringLiteral("Total staff"),
                         QStringLiteral("People treated"),  QStringLiteral("Staff used"),
                         QStringLiteral("Spare staff"),     QStringLiteral("Busiest station"),
                         QStringLiteral("Utilization %"),   QStringLiteral("Assumption set")};

} // namespace

class TestFindStaffingCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsTheCheapestStaffingsFirst();
    void capsLimitTheList();
    void printsTheClosestWhenNothingReaches();
    void namesTheAssumptionSetOfTheDataFolder_data();
    void namesTheAssumptionSetOfTheDataFolder();
    void refusesWithOneLine_data();
    void refusesWithOneLine();
    void limitsNeedTheSearch_data();
    void limitsNeedTheSearch();
};

// Ordered by total staff, 6, 15 and 18, not by people treated or by their order in the data file.
void TestFindStaffingCommand::printsTheCheapestStaffingsFirst()
{
    const ProgramFolder folder;
    const HeadlessRun run = folder.run({QStringLiteral("--find-staffing"), QStringLiteral("20000"), QStringLiteral("--like"),
                                folder.scenario()});
    // Success means exit code 0 and nothing at all on stderr.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QList<QStringList> rows = csvRows(run.out);
    QCOMPARE(rows.value(0), Header);
    QCOMPARE(staffColumns(rows), (QList<QStringList>{{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")},
                                                     {QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("5")},
                                                     {QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("5")}}));
    // Plain decimals as the data gives them; the busiest station by name.
    QCOMPARE(rows.value(1).value(4), QStringLiteral("25000.5"));
    // From "Total staff" on: 18 is 3 + 10 + 5, and 3 spare is 18 − 15 staff used.
    QCOMPARE(rows.value(3).mid(3), (QStringList{QStringLiteral("18"), QStringLiteral("30000"), QStringLiteral("15"),
                                                QStringLiteral("3"), QStringLiteral("Vaccination"),
                                                QStringLiteral("92.5"), QStringLiteral("shipped")}));
}

// With at most 8 nurses and 4 other staff, 2/8/5 is ruled out by its 5 other staff and 3/10/5 by
// its 10 nurses, leaving 2/2/2.
void TestFindStaffingCommand::capsLimitTheList()
{
    const ProgramFolder folder;
    const HeadlessRun run = folder.run({QStringLiteral("--find-staffing"), QStringLiteral("20000"), QStringLiteral("--like"),
                                folder.scenario(), QStringLiteral("--max-nurses"), QStringLiteral("8"),
                                QStringLiteral("--max-other"), QStringLiteral("4")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(staffColumns(csvRows(run.out)),
             (QList<QStringList>{{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")}}));

    // The data holds staffings for the planner's inputs, just none within the caps.
    const HeadlessRun none = folder.run({QStringLiteral("--find-staffing"), QStringLiteral("20000"), QStringLiteral("--like"),
                                         folder.scenario(), QStringLiteral("--max-physicians"), QStringLiteral("0")});
    // Exit code 3 when nothing within the limits reaches the target. The message names the
    // cheapest staffing the limits excluded, here 2/2/2.
    QCOMPARE(none.exitCode, 3);
    QVERIFY2(none.err.startsWith(QLatin1String("rostrel: The limits given rule it out: the cheapest staffing that "
                                               "reaches it has 2 physicians, 2 nurses and 2 other staff per shift.")),
             qPrintable(none.err));
}

// 40000 is beyond every row, whose best is 30000. With at most 2 physicians the closest is 2/2/2
// at 25000.5, above 2/8/5's 20000. It is still printed under the header, with exit code 3 and one
// line on stderr.
void TestFindStaffingCommand::printsTheClosestWhenNothingReaches()
{
    const ProgramFolder folder;
    const HeadlessRun run = folder.run({QStringLiteral("--find-staffing"), QStringLiteral("40000"), QStringLiteral("--like"),
                                folder.scenario(), QStringLiteral("--max-physicians"), QStringLiteral("2")});
    QCOMPARE(run.exitCode, 3);
    const QList<QStringList> rows = csvRows(run.out);
    QCOMPARE(rows.value(0), Header);
    QCOMPARE(staffColumns(rows), (QList<QStringList>{{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")}}));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
}

// The assumption set is read from clinic-parameters.ini beside the data file. It reads "shipped"
// when there is no file or the file names no set.
void TestFindStaffingCommand::namesTheAssumptionSetOfTheDataFolder_data()
{
    QTest::addColumn<QByteArray>("parameterFile"); // beside the data file; empty: none
    QTest::addColumn<QByteArray>("lastField");
    QTest::newRow("no parameter file") << QByteArray() << QByteArrayLiteral("shipped");
    QTest::newRow("shipped file, no name") << QByteArrayLiteral("[families]\n") << QByteArrayLiteral("shipped");
    // The name holds a comma, so the last CSV field must be quoted.
    QTest::newRow("planner's set, quoted") << QByteArrayLiteral("# Assumption set: County fair, 3-min\n[families]\n")
                                           << QByteArrayLiteral("\"County fair, 3-min\"");
}

void TestFindStaffingCommand::namesTheAssumptionSetOfTheDataFolder()
{
    QFETCH(QByteArray, parameterFile);
    QFETCH(QByteArray, lastField);
    ProgramFolder folder;
    if (!parameterFile.isEmpty())
        folder.write(QStringLiteral("clinic-parameters.ini"), parameterFile);
    const HeadlessRun run = folder.run({QStringLiteral("--find-staffing"), QStringLiteral("20000"), QStringLiteral("--like"),
                                        folder.scenario()});
    QCOMPARE(run.exitCode, 0);
    // Split on '\n' alone so a quoted comma stays inside its line; each line then keeps its
    // trailing '\r'.
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 5); // the header, three staffings and the empty rest after the last line end
    // The header is checked bare, which shows the header's last field is never quoted.
    QVERIFY2(lines.first().endsWith(",Assumption set\r"), lines.first().constData());
    for (const QByteArray &line : lines.mid(1, 3)) {
        QVERIFY2(line.endsWith("," + lastField + "\r"), line.constData());
        // The staffing's own columns stand before it as they did.
        QVERIFY2(line.startsWith("2,2,2,6,25000.5,") || line.startsWith("2,8,5,") || line.startsWith("3,10,5,"),
                 line.constData());
    }
}

// Each case names a fragment its single error line must contain.
void TestFindStaffingCommand::refusesWithOneLine_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("withDataFile");
    QTest::addColumn<QString>("scenario"); // empty: the planner's
    QTest::addColumn<QString>("problem");

    const QString target = QStringLiteral("20000");
    // Zero, a negative number, a fraction, exponent notation and plain text are all refused as a
    // target.
    for (const char *bad : {"0", "-20000", "20000.5", "2e4", "many"}) {
        QTest::addRow("target %s", bad) << QString::fromLatin1(bad) << QStringList() << true << QString()
                                        << QStringLiteral("positive whole number");
    }
    QTest::newRow("cap not a number") << target << QStringList{QStringLiteral("--max-nurses"), QStringLiteral("few")}
                                      << true << QString() << QStringLiteral("--max-nurses");
    QTest::newRow("missing data file") << target << QStringList() << false << QString()
                                       << QStringLiteral("Rostrel data file was not found");
    QTest::newRow("no scenario file") << target << QStringList() << true << QStringLiteral("missing.RSC")
                                      << QStringLiteral("is not a Rostrel or is corrupted");
    // An existing file that is not a scenario, here the data file, gets the same message as a
    // missing one.
    QTest::newRow("refused scenario file") << target << QStringList() << true << QStringLiteral("Rostrel.csv")
                                           << QStringLiteral("is not a Rostrel or is corrupted");
}

void TestFindStaffingCommand::refusesWithOneLine()
{
    QFETCH(QString, target);
    QFETCH(QStringList, extra);
    QFETCH(bool, withDataFile);
    QFETCH(QString, scenario);
    QFETCH(QString, problem);

    const ProgramFolder folder(withDataFile);
    // An empty scenario column means the folder's own plan.RSC. Otherwise the named file is looked
    // up inside the folder, whether or not it exists.
    const QString like = scenario.isEmpty() ? folder.scenario() : folder.path(scenario);
    const HeadlessRun run = folder.run(QStringList{QStringLiteral("--find-staffing"), target, QStringLiteral("--like"), like} + extra);
    // Refusal is exit code 1 with empty stdout and exactly one stderr line starting "rostrel: ",
    // distinct from exit 3 for an unreachable target and exit 2 for a usage error.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith(QLatin1String("rostrel: ")) && run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
    QVERIFY2(run.err.contains(problem), qPrintable(run.err));
}

// Each case gives a limit or half of the search without the rest.
void TestFindStaffingCommand::limitsNeedTheSearch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a limit alone") << QStringList{QStringLiteral("--max-nurses"), QStringLiteral("3")};
    QTest::newRow("the target without a scenario")
        << QStringList{QStringLiteral("--find-staffing"), QStringLiteral("20000")};
    QTest::newRow("a scenario without a target") << QStringList{QStringLiteral("--like"), QStringLiteral("plan.RSC")};
}

void TestFindStaffingCommand::limitsNeedTheSearch()
{
    // Usage errors: without them the program would open its window, or drop the limit unsaid.
    QFETCH(QStringList, arguments);
    // A fresh folder with the data file. Every case fails before any file would be read.
    const HeadlessRun run = ProgramFolder().run(arguments);
    // Exit code 2 marks a usage error, and its text must point to --find-staffing.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(QLatin1String("--find-staffing")), qPrintable(run.err));
}

// The tests only start processes and read their output, so the test program itself runs without a
// GUI application.
QTEST_GUILESS_MAIN(TestFindStaffingCommand)
#include "tst_findstaffingcommand.moc"
