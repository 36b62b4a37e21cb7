// Runs the built program the way a shell on a machine without a display would: no DISPLAY,
// no WAYLAND_DISPLAY and no QT_QPA_PLATFORM in its environment.
#include "CsvReading.h"
#include "DataFileWriter.h"
#include "HeadlessRun.h"
#include "PdfText.h"
#include "records/ScenarioRecord.h"
#include "scenario/ScenarioKey.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using DataFileWriter::Row;

namespace {

// Where ProgramFolder puts the data file: beside the program in bin, under
// share/rostrel-vodozerezor next to bin, or nowhere.
enum class Layout { Beside, Installed, NoDataFile };

// Uses QVERIFY and QCOMPARE, so a failure returns from this helper and is recorded against the
// running test, while the caller carries on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// A copy of the program in a folder of its own, with the data file where the layout puts it:
// the program finds its data relative to where it really lies, so a link would not do.
class ProgramFolder
{
public:
    // Copies the built program into bin under a new temporary root. The data file gets three rows:
    // a default one, one with input 9 at 4 and one with input 10 at 11, but none with both.
    explicit ProgramFolder(Layout layout)
    {
        const QDir root(m_root.path());
        root.mkpath(QStringLiteral("bin"));
        m_program = root.filePath(QStringLiteral("bin/rostrel"));
        if (!QFile::copy(QStringLiteral(ROSTREL_PROGRAM), m_program))
            qFatal("cannot copy the program to %s", qPrintable(m_program));
        // Installed puts the data under share; Beside uses bin itself, as does NoDataFile, which
        // writes nothing there.
        const QString dataFolder = layout == Layout::Installed ? QStringLiteral("share/rostrel-vodozerezor")
                                                               : QStringLiteral("bin");
        root.mkpath(dataFolder);
        if (layout != Layout::NoDataFile) {
            const QByteArray data = DataFileWriter::crlf(
                {Row().line(), Row().input(9, "4").line(), Row().input(10, "11").line()});
            QFile file(root.filePath(dataFolder + QStringLiteral("/Rostrel.csv")));
            if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
                qFatal("cannot write the data file");
        }
    }

    // Each call runs the copied program as a new process and gives back its exit status, exit
    // code, stdout and stderr.
    HeadlessRun run(const QStringList &arguments) const
    {
        // Settings the program may write stay in the test's folder.
        return HeadlessRun::of(m_program, arguments, m_root.filePath(QStringLiteral("config")));
    }

    // A path relative to the temporary root, such as "out/plan.pdf"; tests pass an empty name to
    // reach the root itself.
    QString path(const QString &name) const { return m_root.filePath(name); }
    // The folder of the planner's own assumption set, as the program run() starts finds it.
    QString ownSetFolder() const
    {
        // Lies inside the config folder that run passes, so each ProgramFolder has its own set,
        // apart from every other.
        return m_root.filePath(QStringLiteral("config/data/Rostrel Vodozerezor/Rostrel Vodozerezor/assumptions"));
    }
    // Makes a set of the planner's own, named `name`, of these files.
    void keepOwnSet(const QByteArray &dataFile, const QByteArray &name) const
    {
        // The parameters file starts with a "# Assumption set: " line carrying the name, followed
        // by the small-clinic parameters; the tests expect that name in the program's messages.
        QDir().mkpath(ownSetFolder());
        writeFile(ownSetFolder() + QStringLiteral("/Rostrel.csv"), dataFile);
        writeFile(ownSetFolder() + QStringLiteral("/clinic-parameters.ini"),
                  "# Assumption set: " + name + "\n" + DataFileWriter::read(QStringLiteral(ROSTREL_SMALL_CLINIC)));
    }

private:
    QTemporaryDir m_root;
    QString m_program;
};

// Builds a scenario file from a row's inputs: each of the ScenarioKey::Length texts fills its
// field, the key is encoded and CRLF ends the line, so the scenario names exactly that row.
QByteArray scenarioOf(const Row &row)
{
    ScenarioKey::FieldTexts inputs;
    for (int field = 0; field < ScenarioKey::Length; ++field)
        inputs[field] = row.inputs[field];
    return ScenarioKey::fromFieldTexts(inputs) + "\r\n";
}



} // namespace

// Registered so Layout can serve as a QTest data column.
Q_DECLARE_METATYPE(Layout)

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textModesNeedNoDisplay_data();
    void textModesNeedNoDisplay();
    void reportNeedsNoDisplay_data();
    void reportNeedsNoDisplay();
    void badReportInputEndsWithOneLine_data();
    void badReportInputEndsWithOneLine();
    void csvAloneOrWithThePdf_data();
    void csvAloneOrWithThePdf();
    void failedPdfIsNamedAndTheCsvWritten();
    void briefingAloneOrWithTheReport_data();
    void briefingAloneOrWithTheReport();
    void failedBriefingKeepsTheOldFile();
    void outputNeverReplacesTheDataInUse_data();
    void outputNeverReplacesTheDataInUse();
    void unreadableOwnSetGivesWayToTheShippedOne();
    void scenarioBeyondTheOwnSetNamesTheSet();
};

void TestCommandLine::textModesNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expectedOut");
    QTest::addColumn<QString>("expectedErr");

    // What --version must print: the program name, the project version and a line break.
    const QString version = QStringLiteral("rostrel " ROSTREL_PROJECT_VERSION "\n");
    // Usage errors name the problem on their first line, then list the options.
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--report <SCENARIO.RSC>")
                          << QString();
    // In the success rows, stdout need only contain the expected text; -h prints the same help,
    // checked here through another option's line.
    QTest::newRow("short help") << QStringList{QStringLiteral("-h")} << 0 << QStringLiteral("--pdf <OUT.pdf>")
                                << QString();
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
    // Exit code 2 marks a usage error; stderr starts with the expected text and, as the test
    // function checks, goes on to list the options.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QString()
                                    << QStringLiteral("rostrel: Unknown option 'frobnicate'.\n");
    QTest::newRow("stray argument") << QStringList{QStringLiteral("plan.RSC")} << 2 << QString()
                                    << QStringLiteral("rostrel: Unexpected argument 'plan.RSC'.\n");
    QTest::newRow("help names the CSV") << QStringList{QStringLiteral("--help")} << 0
                                        << QStringLiteral("--csv <OUT.csv>") << QString();
    // Any of the report's outputs without --report, or --report with none of them, gives this one
    // message.
    const QString together = QStringLiteral("rostrel: --report goes together with --pdf, --csv, --briefing or more of them\n");
    QTest::newRow("report without output") << QStringList{QStringLiteral("--report"), QStringLiteral("plan.RSC")} << 2
                                           << QString() << together;
    QTest::newRow("pdf without report") << QStringList{QStringLiteral("--pdf"), QStringLiteral("out.pdf")} << 2
                                        << QString() << together;
    QTest::newRow("csv without report") << QStringList{QStringLiteral("--csv"), QStringLiteral("out.csv")} << 2
                                        << QString() << together;
    QTest::newRow("briefing in help") << QStringList{QStringLiteral("--help")} << 0
                                      << QStringLiteral("--briefing <BRIEFING.pdf>") << QString();
    QTest::newRow("briefing without report")
        << QStringList{QStringLiteral("--briefing"), QStringLiteral("out.pdf")} << 2 << QString() << together;
    QTest::newRow("option without value") << QStringList{QStringLiteral("--report")} << 2 << QString()
                                          << QStringLiteral("rostrel: Missing value after '--report'.\n");
    // One output would silently be lost, or a word of the planner's go unheeded.
    const auto report = [](const QStringList &more) { return QStringList{QStringLiteral("--report"), QStringLiteral("plan.RSC")} + more; };
    // The same file by identical names; the next row names it "x.pdf" and "./x.pdf", so the check
    // must see through "./" rather than compare text.
    QTest::newRow("two outputs, one file")
        << report({QStringLiteral("--pdf"), QStringLiteral("same"), QStringLiteral("--csv"), QStringLiteral("same")}) << 2
        << QString() << QStringLiteral("rostrel: --pdf and --csv name the same file");
    QTest::newRow("two outputs, one file by two paths")
        << report({QStringLiteral("--pdf"), QStringLiteral("x.pdf"), QStringLiteral("--briefing"), QStringLiteral("./x.pdf")})
        << 2 << QString() << QStringLiteral("rostrel: --pdf and --briefing name the same file");
    // An empty value counts as missing, not as a file with an empty name.
    QTest::newRow("empty output name") << report({QStringLiteral("--pdf"), QString()}) << 2 << QString()
                                       << QStringLiteral("rostrel: --pdf needs a value\n");
    QTest::newRow("output given twice")
        << report({QStringLiteral("--csv"), QStringLiteral("a.csv"), QStringLiteral("--csv"), QStringLiteral("b.csv")}) << 2
        << QString() << QStringLiteral("rostrel: --csv is given more than once\n");
    // Repetition is refused for the search target just as for outputs.
    QTest::newRow("target given twice")
        << QStringList{QStringLiteral("--find-staffing"), QStringLiteral("10"), QStringLiteral("--find-staffing"),
                       QStringLiteral("20"), QStringLiteral("--like"), QStringLiteral("plan.RSC")}
        << 2 << QString() << QStringLiteral("rostrel: --find-staffing is given more than once\n");
    // Report, search, simulation and campaign each run alone; any two together fail with one
    // shared message.
    QTest::newRow("report and search at once")
        << report({QStringLiteral("--csv"), QStringLiteral("a.csv"), QStringLiteral("--find-staffing"), QStringLiteral("10"),
                   QStringLiteral("--like"), QStringLiteral("plan.RSC")})
        << 2 << QString() << QStringLiteral("rostrel: --report, --find-staffing, --simulate and --campaign are separate runs");
    QTest::newRow("report and simulation at once")
        << report({QStringLiteral("--csv"), QStringLiteral("a.csv"), QStringLiteral("--simulate"), QStringLiteral("plan.RSC")})
        << 2 << QString() << QStringLiteral("rostrel: --report, --find-staffing, --simulate and --campaign are separate runs");
    const QStringList campaign{QStringLiteral("--campaign"), QStringLiteral("plan.rcampaign")};
    QTest::newRow("campaign and simulation at once")
        << campaign + QStringList{QStringLiteral("--simulate"), QStringLiteral("plan.RSC")} << 2 << QString()
        << QStringLiteral("rostrel: --report, --find-staffing, --simulate and --campaign are separate runs");
    QTest::newRow("campaign's outputs in one file")
        << campaign + QStringList{QStringLiteral("--pdf"), QStringLiteral("same"), QStringLiteral("--csv"), QStringLiteral("same")}
        << 2 << QString() << QStringLiteral("rostrel: --pdf and --csv name the same file");
    // The --max caps belong only to --find-staffing, not to a campaign.
    QTest::newRow("campaign with a cap")
        << campaign + QStringList{QStringLiteral("--max-nurses"), QStringLiteral("3")} << 2 << QString()
        << QStringLiteral("rostrel: --max-physicians, --max-nurses and --max-other go with --find-staffing");
    QTest::newRow("campaign in help") << QStringList{QStringLiteral("--help")} << 0
                                      << QStringLiteral("--campaign <PLAN.rcampaign>") << QString();
    // Any day setting of the simulation given without --simulate is refused.
    QTest::newRow("day without a simulation")
        << QStringList{QStringLiteral("--open"), QStringLiteral("08:00")} << 2 << QString()
        << QStringLiteral("rostrel: --open, --close, --families, --surge, --appointments, --observation, --chairs, "
                          "--replications and --seed go with --simulate\n");
    // The simulation's outputs get the same duplicate check; the message names --pdf first even
    // though --csv was given first.
    QTest::newRow("simulation's outputs in one file")
        << QStringList{QStringLiteral("--simulate"), QStringLiteral("plan.RSC"), QStringLiteral("--csv"), QStringLiteral("same"),
                       QStringLiteral("--pdf"), QStringLiteral("same")}
        << 2 << QString() << QStringLiteral("rostrel: --pdf and --csv name the same file");
}

void TestCommandLine::textModesNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, expectedOut);
    QFETCH(QString, expectedErr);

    // No data file: these modes are expected to finish without needing it.
    const ProgramFolder folder(Layout::NoDataFile);
    const HeadlessRun run = folder.run(arguments);
    // The exit status is checked first, so a crash shows up as a crash rather than as a wrong exit
    // code.
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        // stdout is decoded from the local 8-bit encoding; only containment is checked.
        QVERIFY2(QString::fromLocal8Bit(run.out).contains(expectedOut), run.out.constData());
        QCOMPARE(run.err, QString());
    } else {
        // Errors write nothing to stdout, and every usage error ends with the option list naming
        // --report.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith(expectedErr), qPrintable(run.err));
        QVERIFY2(run.err.contains(QLatin1String("--report <SCENARIO.RSC>")), qPrintable(run.err));
    }
}

void TestCommandLine::reportNeedsNoDisplay_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::newRow("data beside the program") << Layout::Beside;
    QTest::newRow("data in the installed layout") << Layout::Installed;
}

void TestCommandLine::reportNeedsNoDisplay()
{
    QFETCH(Layout, layout);
    const ProgramFolder folder(layout);
    const QString scenario = folder.path(QStringLiteral("plan.RSC"));
    writeFile(scenario, scenarioOf(Row().input(9, "4")));
    const QString pdf = folder.path(QStringLiteral("plan.pdf"));

    // The program finds its data both beside itself and in the installed layout, with no display
    // in its environment.
    const HeadlessRun run = folder.run({QStringLiteral("--report"), scenario, QStringLiteral("--pdf"), pdf});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file starts with the five bytes of a PDF header.
    QVERIFY(written.read(5) == "%PDF-");
}

void TestCommandLine::badReportInputEndsWithOneLine_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("scenario"); // empty: no scenario file at all
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("pdfName");
    QTest::addColumn<QString>("problem");

    // A scenario of the default row, which every data file here holds.
    const QByteArray known = scenarioOf(Row());
    const QString pdf = QStringLiteral("out/plan.pdf");
    QTest::newRow("missing scenario file") << Layout::Beside << QByteArray() << false << pdf
                                           << QStringLiteral("does not exist");
    // Permissions are cleared in the test, and the message must then name the file.
    QTest::newRow("unreadable scenario file") << Layout::Beside << known << true << pdf << QStringLiteral("plan.RSC");
    QTest::newRow("refused scenario file") << Layout::Beside << QByteArray("not a scenario\r\n") << false << pdf
                                           << QStringLiteral("is not a Rostrel or is corrupted");
    // Every list offers its item, but no row has the combination.
    QTest::newRow("scenario the data lacks")
        << Layout::Beside << scenarioOf(Row().input(9, "4").input(10, "11")) << false << pdf
        << QStringLiteral("Unable to find corresponding results");
    // No row has input 9 at 7, so the file itself is rejected as bad, unlike the 4-and-11 case,
    // where each value exists but not together.
    QTest::newRow("scenario naming a value the data lacks")
        << Layout::Beside << scenarioOf(Row().input(9, "7")) << false << pdf
        << QStringLiteral("is not a Rostrel or is corrupted");
    QTest::newRow("missing data file") << Layout::NoDataFile << known << false << pdf
                                       << QStringLiteral("Rostrel data file was not found");
    // The output's folder does not exist.
    QTest::newRow("output in a missing folder") << Layout::Beside << known << false
                                                << QStringLiteral("out/missing/plan.pdf")
                                                << QStringLiteral("could not be written");
    // The output names the out folder itself.
    QTest::newRow("output is a folder") << Layout::Beside << known << false << QStringLiteral("out")
                                        << QStringLiteral("is not a regular file and is not replaced");
}

void TestCommandLine::badReportInputEndsWithOneLine()
{
    QFETCH(Layout, layout);
    QFETCH(QByteArray, scenario);
    QFETCH(bool, unreadable);
    QFETCH(QString, pdfName);
    QFETCH(QString, problem);
    // Root ignores file permissions, so the unreadable case cannot fail there and is skipped.
    if (unreadable && geteuid() == 0)
        QSKIP("root reads every file");

    const ProgramFolder folder(layout);
    // out exists for every row; afterwards it must still be empty.
    QVERIFY(QDir(folder.path(QString())).mkpath(QStringLiteral("out")));
    const QString scenarioPath = folder.path(QStringLiteral("plan.RSC"));
    if (!scenario.isEmpty())
        writeFile(scenarioPath, scenario);
    if (unreadable)
        QVERIFY(QFile::setPermissions(scenarioPath, QFileDevice::Permissions()));

    const HeadlessRun run =
        folder.run({QStringLiteral("--report"), scenarioPath, QStringLiteral("--pdf"), folder.path(pdfName)});
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY(run.exitCode != 0);
    // Exactly one line on stderr: the program prefix, the problem, and a single line break at the
    // end.
    QVERIFY2(run.err.startsWith(QLatin1String("rostrel: ")) && run.err.count(QLatin1Char('\n')) == 1
                 && run.err.endsWith(QLatin1Char('\n')),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(problem), qPrintable(run.err));
    // Nothing was left behind, not even a partial file.
    QCOMPARE(QDir(folder.path(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestCommandLine::csvAloneOrWithThePdf_data()
{
    QTest::addColumn<bool>("withPdf");
    QTest::newRow("CSV alone") << false;
    QTest::newRow("CSV and PDF") << true;
}

void TestCommandLine::csvAloneOrWithThePdf()
{
    QFETCH(bool, withPdf);
    const ProgramFolder folder(Layout::Installed);
    const Row row = Row().input(9, "4");
    const QString scenario = folder.path(QStringLiteral("plan.RSC"));
    writeFile(scenario, scenarioOf(row));
    const QString csv = folder.path(QStringLiteral("plan.csv"));
    const QString pdf = folder.path(QStringLiteral("plan.pdf"));
    // --csv is always given; --pdf only in the second row, and the PDF must exist exactly then.
    QStringList arguments{QStringLiteral("--report"), scenario, QStringLiteral("--csv"), csv};
    if (withPdf)
        arguments << QStringLiteral("--pdf") << pdf;

    const HeadlessRun run = folder.run(arguments);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QFile::exists(pdf), withPdf);
    const std::optional<QList<CsvReading::Block>> blocks = CsvReading::blocks(DataFileWriter::read(csv));
    QVERIFY(blocks && !blocks->isEmpty());
    // The blocks after the first equal the tables built from the data row; the first block holds
    // the inputs, including physicians at 4 from input 9.
    QCOMPARE(blocks->mid(1, ResultTables::Count),
             CsvReading::blocksOf(ResultTables::of(ScenarioRecord::fromFields(row.line().split(',')))));
    QVERIFY(blocks->first().rows.contains(QStringList{"Number of physicians per shift", "4"}));
}

void TestCommandLine::briefingAloneOrWithTheReport_data()
{
    QTest::addColumn<bool>("withReport");
    QTest::newRow("briefing alone") << false;
    QTest::newRow("briefing and report") << true;
}

void TestCommandLine::briefingAloneOrWithTheReport()
{
    QFETCH(bool, withReport);
    const ProgramFolder folder(Layout::Beside);
    const QString scenario = folder.path(QStringLiteral("north.RSC"));
    writeFile(scenario, scenarioOf(Row().input(9, "4")));
    const QString briefing = folder.path(QStringLiteral("briefing.pdf"));
    const QString report = folder.path(QStringLiteral("report.pdf"));
    // The briefing is asked for in both rows; the full report only in the second.
    QStringList arguments{QStringLiteral("--report"), scenario, QStringLiteral("--briefing"), briefing};
    if (withReport)
        arguments << QStringLiteral("--pdf") << report;

    const HeadlessRun run = folder.run(arguments);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QFile::exists(report), withReport);
    const QString text = PdfText::of(briefing);
    // The briefing names the scenario file, its headings and the two-shift opening sentence.
    for (const char *expected : {"north.RSC", "Staffing briefing", "People per 24 hours", "Key assumptions",
                                 "The clinic runs 24 hours a day in 2 shifts."})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    // "Physicians" and 4 separated by any whitespace, as on one table row.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Physicians\\s+4\\s"))), qPrintable(text));
    if (withReport) {
        const QString printed = PdfText::of(report);
        QVERIFY(printed.contains(QLatin1String("Number of physicians per shift: 4")));
        // Paper has no tooltips: the units stand under their tables.
        QCOMPARE(printed.count(QLatin1String("NOTE: figures are people per 24 hours.")), 2);
        QVERIFY(printed.contains(QLatin1String("NOTE: times are in minutes per family.")));
    }
}

void TestCommandLine::failedPdfIsNamedAndTheCsvWritten()
{
    const ProgramFolder folder(Layout::Beside);
    const QString scenario = folder.path(QStringLiteral("plan.RSC"));
    writeFile(scenario, scenarioOf(Row()));
    // A missing folder makes the PDF fail while the CSV's folder exists.
    const QString pdf = folder.path(QStringLiteral("missing/plan.pdf"));
    const QString csv = folder.path(QStringLiteral("plan.csv"));

    const HeadlessRun run = folder.run({QStringLiteral("--report"), scenario, QStringLiteral("--pdf"), pdf,
                                QStringLiteral("--csv"), csv});
    QCOMPARE(run.status, QProcess::NormalExit);
    // Exit code 1 for a failed run, against 2 for usage errors; the single line names the PDF, and
    // the CSV is still readable.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QLatin1String("rostrel: PDF not written: ")) && run.err.contains(pdf)
                 && run.err.count(QLatin1Char('\n')) == 1,
             qPrintable(run.err));
    QVERIFY(CsvReading::blocks(DataFileWriter::read(csv)));
}

void TestCommandLine::failedBriefingKeepsTheOldFile()
{
    const ProgramFolder folder(Layout::Beside);
    const QString scenario = folder.path(QStringLiteral("plan.RSC"));
    // Every list offers its item, but no row has the combination.
    writeFile(scenario, scenarioOf(Row().input(9, "4").input(10, "11")));
    const QString briefing = folder.path(QStringLiteral("briefing.pdf"));
    // An earlier file at the briefing path; the failed run must leave its contents as they were.
    writeFile(briefing, "old briefing");

    const HeadlessRun run = folder.run({QStringLiteral("--report"), scenario, QStringLiteral("--briefing"), briefing});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1String("Unable to find corresponding results")), qPrintable(run.err));
    QCOMPARE(DataFileWriter::read(briefing), QByteArray("old briefing"));
}

void TestCommandLine::outputNeverReplacesTheDataInUse_data()
{
    QTest::addColumn<QString>("set");     // whose data file the output names
    QTest::addColumn<QString>("naming"); // how the output names the data file

    // 3 sets × 4 namings give 12 rows.
    for (const char *set : {"shipped set", "own set", "kept set"}) {
        for (const char *naming : {"path", "dotted path", "link", "hard link"})
            QTest::addRow("%s, %s", set, naming) << QString::fromLatin1(set) << QString::fromLatin1(naming);
    }
}

void TestCommandLine::outputNeverReplacesTheDataInUse()
{
    QFETCH(QString, set);
    QFETCH(QString, naming);

    const ProgramFolder folder(Layout::Beside);
    const QString shipped = folder.path(QStringLiteral("bin/Rostrel.csv"));
    QString setFolder;
    // The own set is made from a copy of the shipped data, so the scenario still resolves against
    // it.
    if (set != QLatin1String("shipped set")) {
        folder.keepOwnSet(DataFileWriter::read(shipped), "County fair");
        setFolder = folder.ownSetFolder();
    }
    // A set the planner left for another is kept beside the one in use, and is theirs as much.
    if (set == QLatin1String("kept set")) {
        // The set is moved under assumption-sets beside its folder, and setFolder then follows the
        // moved copy.
        const QString kept = QFileInfo(setFolder).dir().filePath(QStringLiteral("assumption-sets/20261201-120000"));
        QVERIFY(QDir().mkpath(QFileInfo(kept).absolutePath()));
        QVERIFY(QDir().rename(setFolder, kept));
        setFolder = kept;
    }
    // The data file the output is aimed at: the shipped one in bin, or the set's own Rostrel.csv.
    const QString dataFile = setFolder.isEmpty() ? shipped : setFolder + QStringLiteral("/Rostrel.csv");
    const QByteArray dataBefore = DataFileWriter::read(dataFile);
    const QString scenario = folder.path(QStringLiteral("plan.RSC"));
    writeFile(scenario, scenarioOf(Row()));

    QString output = dataFile;
    // Four ways to name that one file: its path, a path through "/./", a symbolic link and a hard
    // link, which no comparison of paths can reveal.
    if (naming == QLatin1String("dotted path"))
        output = QFileInfo(dataFile).absolutePath() + QStringLiteral("/./Rostrel.csv");
    else if (naming == QLatin1String("link"))
        QVERIFY(QFile::link(dataFile, output = folder.path(QStringLiteral("link.csv"))));
    else if (naming == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(dataFile).constData(),
                        QFile::encodeName(output = folder.path(QStringLiteral("hard.csv"))).constData()),
                 0);

    const HeadlessRun run = folder.run({QStringLiteral("--report"), scenario, QStringLiteral("--csv"), output});
    // The run is refused with exit code 1, and the data file's bytes are unchanged.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1String("which the program's figures come from")), qPrintable(run.err));
    QVERIFY(DataFileWriter::read(dataFile) == dataBefore);
}

void TestCommandLine::unreadableOwnSetGivesWayToTheShippedOne()
{
    const ProgramFolder folder(Layout::Beside);
    // What a results export written over the set's data file left there.
    folder.keepOwnSet("Scenario,People treated\r\n1/3/5,1213\r\n", "County fair");
    const QString scenario = folder.path(QStringLiteral("plan.RSC"));
    writeFile(scenario, scenarioOf(Row()));
    const QString csv = folder.path(QStringLiteral("plan.csv"));

    // The run still succeeds on the shipped data and warns on stderr that the named set cannot be
    // used.
    const HeadlessRun run = folder.run({QStringLiteral("--report"), scenario, QStringLiteral("--csv"), csv});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.startsWith(QLatin1String("rostrel: Your assumption set \"County fair\" cannot be used: its data "
                                              "file"))
                 && run.err.contains(QLatin1String("The shipped assumptions are in use")),
             qPrintable(run.err));
    QVERIFY(CsvReading::blocks(DataFileWriter::read(csv)));
    // The planner's files stay for them to look at or restore.
    QVERIFY(QFileInfo::exists(folder.ownSetFolder() + QStringLiteral("/Rostrel.csv")));
}

void TestCommandLine::scenarioBeyondTheOwnSetNamesTheSet()
{
    const ProgramFolder folder(Layout::Beside);
    // The planner's set covers fewer staffings than the colleague's file names.
    folder.keepOwnSet(DataFileWriter::crlf({Row().line()}), "County fair");
    const QString scenario = folder.path(QStringLiteral("colleague.RSC"));
    writeFile(scenario, scenarioOf(Row().input(9, "4")));

    const HeadlessRun run =
        folder.run({QStringLiteral("--report"), scenario, QStringLiteral("--csv"), folder.path(QStringLiteral("out.csv"))});
    // Exit code 1 with one error line that also names the set the data in use came from.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1String("is not a Rostrel or is corrupted. The data in use was computed from the "
                                            "assumption set \"County fair\""))
                 && run.err.count(QLatin1Char('\n')) == 1,
             qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
