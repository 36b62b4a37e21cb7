/*
 * Exercises AssumptionStore, AssumptionComputation, AssumptionLibrary, AssumptionFile and
 * StartingSet against a fresh temporary folder in each case. init builds a store over
 * user/assumptions and a county-fair set, which is the small clinic's parameters with
 * minutes_per_person = 1 replaced by 3. compute runs one computation until its finished signal and
 * returns that signal's arguments: the result first, then the problem text. Cases then reopen the
 * store as after a restart, damage or lock its folders by hand, and check which set is in use,
 * which sets the library keeps, and which notes StartingSet::choose gives.
 */
#include "assumptions/AssumptionComputation.h"
#include "assumptions/AssumptionFile.h"
#include "assumptions/AssumptionLibrary.h"
#include "assumptions/AssumptionStore.h"
#include "assumptions/StartingSet.h"
#include "explain/ModelParameters.h"
#include "records/ScenarioRecord.h"
#include "reportcontent/ReportContent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

// A planner's own assumption set: computed off the caller's thread into the user's folder,
// in use from then on, also after a restart, and never at the cost of the data in use.
class TestAssumptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every case, so each case starts with an empty store in a new temporary folder
    // and with nothing in use.
    void init();
    void computedSetIsInUseFromThenOn();
    void cancelledOrFailedComputationKeepsTheDataInUse_data();
    void cancelledOrFailedComputationKeepsTheDataInUse();
    void setsLeavingUseAreKept();
    void keptSetsAreRenamedAndDeletedOneByOne();
    void documentedSetsAreReadyToCompute();
    void anotherProgramChangingSetsIsLeftAlone();
    void swapInterruptedByAKillIsSettled_data();
    void swapInterruptedByAKillIsSettled();
    void spoiltSetGivesWayToTheShippedOne_data();
    void spoiltSetGivesWayToTheShippedOne();
    void exportedSetImportsAsItWas();
    void longSetNameStaysOnTheReportsLine();
    void importRefusesWhatTheModelRefuses();

private:
    static QByteArray contentsOf(const QString &path);
    static void writeFile(const QString &path, const QByteArray &contents);
    // Runs one computation to its end; the finished signal's arguments.
    static QList<QVariant> compute(AssumptionComputation &computation, const AssumptionSet &set);
    QStringList keptNames() const;

    // Recreated by init for each case. The store's folder and every file the cases write lie
    // inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AssumptionStore> m_store;
    // Set up by init from the small clinic file and then computed in most cases as the first set
    // in use.
    AssumptionSet m_countyFair;
};

QByteArray TestAssumptions::contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array rather than a failure, so callers can
    // compare contents without checking for errors.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestAssumptions::writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // A failing QVERIFY or QCOMPARE here returns from this helper only. The calling case carries
    // on, with the failure already recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

QList<QVariant> TestAssumptions::compute(AssumptionComputation &computation, const AssumptionSet &set)
{
    // The spy is attached before start, so a finished signal emitted at once is still caught.
    QSignalSpy finished(&computation, &AssumptionComputation::finished);
    computation.start(set);
    // After a minute with no finished signal, an empty list is returned instead of failing here.
    if (!finished.wait(60'000))
        return {};
    // takeFirst hands back the arguments of the first finished emission: the result, then the
    // problem text.
    return finished.takeFirst();
}

QStringList TestAssumptions::keptNames() const
{
    QStringList names;
    // Every expected list in these cases is in alphabetical order of name, and the lists are
    // compared whole, so the order that library().sets() gives matters.
    for (const AssumptionLibrary::KeptSet &kept : m_store->library().sets())
        names << kept.set.name;
    return names;
}

void TestAssumptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = std::make_unique<AssumptionStore>(m_dir->filePath(QStringLiteral("user/assumptions")));
    m_countyFair = {QStringLiteral("County fair clinic, 3-min vaccination"),
                    contentsOf(QStringLiteral(ROSTREL_SMALL_CLINIC))
                        .replace("minutes_per_person = 1", "minutes_per_person = 3")};
    // Guards the replace above. If the small clinic file stopped holding that exact text, every
    // case would run with the clinic's unchanged parameters.
    QVERIFY(m_countyFair.parameterText.contains("minutes_per_person = 3"));
}

void TestAssumptions::computedSetIsInUseFromThenOn()
{
    const QString shipped = m_dir->filePath(QStringLiteral("program"));
    // Before any computation nothing is in use, and dataFolder hands back the shipped folder it is
    // given.
    QVERIFY(!m_store->inUse());
    QCOMPARE(m_store->dataFolder(shipped), shipped);

    AssumptionComputation computation(*m_store);
    QSignalSpy progress(&computation, &AssumptionComputation::progressed);
    const QList<QVariant> finished = compute(computation, m_countyFair);
    QCOMPARE(finished.value(0).value<AssumptionComputation::Result>(), AssumptionComputation::Result::Computed);
    QCOMPARE(finished.value(1).toString(), QString());
    QVERIFY(!computation.isRunning());
    // The last progress report is 144 of 144, which matches the 144 CRLF-ended lines that the data
    // file holds after the restart.
    QCOMPARE(progress.last(), (QList<QVariant>{qint64(144), qint64(144)}));

    // As the program finds it after a restart: a store of its own over the same folder.
    const AssumptionStore afterRestart(m_store->folder());
    const std::optional<AssumptionSet> inUse = afterRestart.inUse();
    QVERIFY(inUse);
    QCOMPARE(inUse->name, m_countyFair.name);
    QCOMPARE(inUse->parameterText, m_countyFair.parameterText);
    // Once a set is in use, the store's own folder takes the place of the shipped one.
    QCOMPARE(afterRestart.dataFolder(shipped), m_store->folder());
    QCOMPARE(contentsOf(afterRestart.dataFilePath()).count("\r\n"), 144);
    // The parameters beside the data file are what the explanations of the results read.
    const ModelParameters parameters = ModelParameters::fromFile(afterRestart.parameterFilePath());
    QVERIFY2(parameters.clinic(), qPrintable(parameters.problem()));
    // The model keeps minutes in thousandths, so 3 minutes per person is 3000.
    QCOMPARE(parameters.clinic()->station(rostrel::model::Station::Vaccinator).minutesPerPerson,
             rostrel::model::Thousandths{3000});
}

void TestAssumptions::cancelledOrFailedComputationKeepsTheDataInUse_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QByteArray>("parameterText");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("problem");

    const QByteArray shipped = contentsOf(QStringLiteral(ROSTREL_SHIPPED_PARAMETERS));
    QTest::newRow("cancelled on the way") << true << shipped << int(AssumptionComputation::Result::Cancelled)
                                          << QString();
    QTest::newRow("parameters the model refuses")
        << false << QByteArray(shipped).replace("people_per_family = 2.5", "people_per_family = 0.5")
        << int(AssumptionComputation::Result::Failed) << QStringLiteral("\"people_per_family\" in [families]");
}

void TestAssumptions::cancelledOrFailedComputationKeepsTheDataInUse()
{
    QFETCH(bool, cancel);
    QFETCH(QByteArray, parameterText);
    QFETCH(int, result);
    QFETCH(QString, problem);

    // A first set is computed so that there is data in use to protect.
    AssumptionComputation computation(*m_store);
    QCOMPARE(compute(computation, m_countyFair).value(0).value<AssumptionComputation::Result>(),
             AssumptionComputation::Result::Computed);
    const QByteArray dataInUse = contentsOf(m_store->dataFilePath());
    const QByteArray parametersInUse = contentsOf(m_store->parameterFilePath());

    if (cancel)
        connect(&computation, &AssumptionComputation::progressed, &computation, &AssumptionComputation::cancel);
    const QList<QVariant> finished = compute(computation, {QStringLiteral("Another set"), parameterText});
    QCOMPARE(int(finished.value(0).value<AssumptionComputation::Result>()), result);
    QVERIFY2(finished.value(1).toString().contains(problem), qPrintable(finished.value(1).toString()));
    // Problem text is present exactly when one is expected: empty for a cancel, not empty for a
    // failure.
    QVERIFY(problem.isEmpty() == finished.value(1).toString().isEmpty());

    // The data and parameters in use and the set's name are all as the first computation left
    // them.
    QVERIFY(contentsOf(m_store->dataFilePath()) == dataInUse);
    QCOMPARE(contentsOf(m_store->parameterFilePath()), parametersInUse);
    QCOMPARE(m_store->inUse()->name, m_countyFair.name);
    // Sorting with IgnoreCase puts clinic-parameters.ini before Rostrel.csv. Any extra file left
    // in the folder would fail this check.
    QCOMPARE(QDir(m_store->folder()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
             (QStringList{QStringLiteral("clinic-parameters.ini"), QStringLiteral("Rostrel.csv")}));
    // No staging folder is left behind by either outcome.
    QVERIFY(!QFileInfo::exists(m_store->stagingFolder()));
}

void TestAssumptions::setsLeavingUseAreKept()
{
    AssumptionComputation computation(*m_store);
    compute(computation, m_countyFair);
    const QByteArray countyFairData = contentsOf(m_store->dataFilePath());

    // Going back to the shipped set puts the planner's set aside whole.
    QCOMPARE(m_store->restoreShipped(), QString());
    // A fresh store over the same folder also sees nothing in use, so the change is on disk and
    // not only in this object.
    QVERIFY(!AssumptionStore(m_store->folder()).inUse());
    QCOMPARE(m_store->dataFolder(QStringLiteral("/program")), QStringLiteral("/program"));
    // Nothing left to put aside is no failure.
    QCOMPARE(m_store->restoreShipped(), QString());
    // restoreShipped was called twice, yet only one set was put aside.
    QCOMPARE(keptNames(), QStringList{m_countyFair.name});
    const AssumptionLibrary::KeptSet countyFair = m_store->library().sets().front();
    // The kept copy's data file is byte for byte the one that was in use.
    QVERIFY(contentsOf(QDir(countyFair.folder).filePath(QStringLiteral("Rostrel.csv"))) == countyFairData);

    // Going back to a kept set needs no computation; the set it replaces is kept in turn.
    const AssumptionSet harbour{QStringLiteral("Harbour clinic"), m_countyFair.parameterText};
    compute(computation, harbour);
    // An empty string from useKept, as from the other store calls here, means success.
    QCOMPARE(m_store->useKept(countyFair), QString());
    QCOMPARE(m_store->inUse()->name, m_countyFair.name);
    QVERIFY(contentsOf(m_store->dataFilePath()) == countyFairData);
    QCOMPARE(m_store->dataFolder(QStringLiteral("/program")), m_store->folder());
    QCOMPARE(keptNames(), QStringList{harbour.name});

    // The set in use, edited and computed again under its own name, is replaced.
    compute(computation, m_countyFair);
    QCOMPARE(keptNames(), QStringList{harbour.name});
    // A set computed under a new name keeps the one it replaces.
    compute(computation, {QStringLiteral("Airport clinic"), m_countyFair.parameterText});
    QCOMPARE(keptNames(), (QStringList{m_countyFair.name, harbour.name}));

    // Two sets of one name are two sets: going back to the older one keeps the newer.
    compute(computation, harbour);
    const std::vector<AssumptionLibrary::KeptSet> kept = m_store->library().sets();
    // At this point the library holds just one set named Harbour clinic, the older one, because
    // the newer one is in use.
    const auto olderHarbour = std::find_if(kept.begin(), kept.end(), [&](const AssumptionLibrary::KeptSet &set) {
        return set.set.name == harbour.name;
    });
    QVERIFY(olderHarbour != kept.end());
    QCOMPARE(m_store->useKept(*olderHarbour), QString());
    QCOMPARE(keptNames(), (QStringList{QStringLiteral("Airport clinic"), m_countyFair.name, harbour.name}));
    // No folder with .old appended is left once the swap between the kept set and the set in use
    // has finished.
    QVERIFY(!QFileInfo::exists(m_store->folder() + QStringLiteral(".old")));
}

void TestAssumptions::keptSetsAreRenamedAndDeletedOneByOne()
{
    AssumptionComputation computation(*m_store);
    compute(computation, m_countyFair);
    compute(computation, {QStringLiteral("Harbour clinic"), m_countyFair.parameterText});
    QCOMPARE(m_store->restoreShipped(), QString());
    QCOMPARE(keptNames(), (QStringList{m_countyFair.name, QStringLiteral("Harbour clinic")}));

    const AssumptionLibrary::KeptSet countyFair = m_store->library().sets().front();
    QCOMPARE(m_store->renameKept(countyFair, QStringLiteral("Fairground")), QString());
    QCOMPARE(keptNames(), (QStringList{QStringLiteral("Fairground"), QStringLiteral("Harbour clinic")}));
    // Renaming changes only the name; the parameter text kept with the set is unchanged.
    QCOMPARE(m_store->library().sets().front().set.parameterText, m_countyFair.parameterText);

    // Only a folder of the library is ever removed, whatever the caller passes.
    QVERIFY(!m_store->removeKept({m_dir->path(), m_countyFair, {}}).isEmpty());
    // The temporary root, passed as a kept set's folder, is refused with a message, and the user
    // folder beneath it survives.
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("user"))));

    QCOMPARE(m_store->removeKept(m_store->library().sets().front()), QString());
    QCOMPARE(keptNames(), QStringList{QStringLiteral("Harbour clinic")});
    // Removing a kept set deletes its folder from disk, not just its entry.
    QVERIFY(!QFileInfo::exists(countyFair.folder));
}

void TestAssumptions::documentedSetsAreReadyToCompute()
{
    const ModelParameters shipped = ModelParameters::fromFile(QStringLiteral(ROSTREL_SHIPPED_PARAMETERS));
    QVERIFY(shipped.clinic());
    const QDir documented(QStringLiteral(ROSTREL_DOCUMENTED_SETS));
    const QStringList files = documented.entryList({QStringLiteral("*.ini")}, QDir::Files);
    // An empty folder would let the loop pass without checking anything, so at least one file is
    // required.
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        const AssumptionFile::ReadResult read = AssumptionFile::read(documented.filePath(file));
        QVERIFY2(read.set, qPrintable(read.problem));
        // Named in its own words, not after its file.
        QVERIFY2(read.set->name != QFileInfo(file).completeBaseName(), qPrintable(file));
        const ModelParameters parameters = ModelParameters::fromFile(documented.filePath(file));
        QVERIFY2(parameters.clinic(), qPrintable(parameters.problem()));
        // Each documented set must differ from the shipped parameters in the vaccinator's minutes
        // per person.
        QVERIFY2(parameters.clinic()->station(rostrel::model::Station::Vaccinator).minutesPerPerson
                     != shipped.clinic()->station(rostrel::model::Station::Vaccinator).minutesPerPerson,
                 qPrintable(file));
    }
}

void TestAssumptions::anotherProgramChangingSetsIsLeftAlone()
{
    AssumptionComputation computation(*m_store);
    compute(computation, m_countyFair);
    const QByteArray dataInUse = contentsOf(m_store->dataFilePath());
    // Another program computing a set of its own, half way through.
    const std::unique_ptr<QLockFile> otherProgram = m_store->lockForChange();
    QVERIFY(otherProgram);
    QVERIFY(QDir().mkpath(m_store->stagingFolder()));
    writeFile(QDir(m_store->stagingFolder()).filePath(QStringLiteral("Rostrel.csv")), "half of a data file");

    const QList<QVariant> finished = compute(computation, {QStringLiteral("Another set"), m_countyFair.parameterText});
    QCOMPARE(finished.value(0).value<AssumptionComputation::Result>(), AssumptionComputation::Result::Busy);
    QCOMPARE(finished.value(1).toString(), AssumptionStore::anotherProgramIsChanging());
    // restoreShipped is refused with the same message, while recoverInterruptedSwap reports
    // nothing and leaves the other program's half-written staging file in place.
    QCOMPARE(m_store->restoreShipped(), AssumptionStore::anotherProgramIsChanging());
    QCOMPARE(m_store->recoverInterruptedSwap(), QString());

    QCOMPARE(m_store->inUse()->name, m_countyFair.name);
    QVERIFY(contentsOf(m_store->dataFilePath()) == dataInUse);
    QCOMPARE(contentsOf(QDir(m_store->stagingFolder()).filePath(QStringLiteral("Rostrel.csv"))),
             QByteArray("half of a data file"));

    // Once the other program is done, the lock is free again.
    otherProgram->unlock();
    // The same store computes normally once the lock is released.
    QCOMPARE(compute(computation, m_countyFair).value(0).value<AssumptionComputation::Result>(),
             AssumptionComputation::Result::Computed);
}

void TestAssumptions::swapInterruptedByAKillIsSettled_data()
{
    QTest::addColumn<bool>("newSetWhole");
    QTest::addColumn<QString>("nameInUse");
    QTest::addColumn<QString>("note");

    QTest::newRow("computed set was whole") << true << QStringLiteral("Another set")
                                            << QStringLiteral("it has now been completed");
    QTest::newRow("computed set was not whole") << false << QStringLiteral("County fair clinic, 3-min vaccination")
                                                << QStringLiteral("it has been undone");
}

void TestAssumptions::swapInterruptedByAKillIsSettled()
{
    QFETCH(bool, newSetWhole);
    QFETCH(QString, nameInUse);
    QFETCH(QString, note);

    AssumptionComputation computation(*m_store);
    compute(computation, m_countyFair);
    // Killed between the two renames: the set in use was moved aside, the new one not yet in.
    const QString previous = m_store->folder() + QStringLiteral(".old");
    QVERIFY(QDir().rename(m_store->folder(), previous));
    QVERIFY(QDir().mkpath(m_store->stagingFolder()));
    // Only the data file is copied into staging. The parameter file, which carries the set's name,
    // is written only in the first row.
    QVERIFY(QFile::copy(QDir(previous).filePath(QStringLiteral("Rostrel.csv")),
                        QDir(m_store->stagingFolder()).filePath(QStringLiteral("Rostrel.csv"))));
    if (newSetWhole)
        writeFile(QDir(m_store->stagingFolder()).filePath(QStringLiteral("clinic-parameters.ini")),
                  AssumptionSet{QStringLiteral("Another set"), m_countyFair.parameterText}.toIniFile());

    // choose settles the interrupted swap and reports it in one note, which names the set now in
    // use.
    const StartingSet start = StartingSet::choose(*m_store, QStringLiteral("/program"));
    QCOMPARE(start.notes.size(), 1);
    QVERIFY2(start.notes.constFirst().contains(note) && start.notes.constFirst().contains(nameInUse),
             qPrintable(start.notes.constFirst()));
    QCOMPARE(start.dataFolder, m_store->folder());
    QCOMPARE(m_store->inUse()->name, nameInUse);
    // The folder that was moved aside is gone in both outcomes.
    QVERIFY(!QFileInfo::exists(previous));
    // Nothing is left to settle the next time.
    QCOMPARE(m_store->recoverInterruptedSwap(), QString());
}

void TestAssumptions::spoiltSetGivesWayToTheShippedOne_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");

    QTest::newRow("data file overwritten by an export")
        << QStringLiteral("Rostrel.csv") << QByteArray("Scenario,People treated\r\n1/3/5,1213\r\n")
        << QStringLiteral("is not a data file");
    QTest::newRow("data file emptied") << QStringLiteral("Rostrel.csv") << QByteArray() << QStringLiteral("is not a data file");
    // Its name is in the file that cannot be read.
    QTest::newRow("parameter file replaced by a pipe")
        << QStringLiteral("clinic-parameters.ini") << QByteArray("fifo") << QStringLiteral("not a regular file.");
    // A name line followed by a bare section heading. The name is still read, so the note names
    // the county fair set.
    QTest::newRow("parameter file spoilt")
        << QStringLiteral("clinic-parameters.ini") << QByteArray("# Assumption set: County fair clinic, 3-min vaccination\n[families]\n")
        << QStringLiteral("its parameter file");
}

void TestAssumptions::spoiltSetGivesWayToTheShippedOne()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);

    AssumptionComputation computation(*m_store);
    compute(computation, m_countyFair);
    // Right after computing, the set is sound and choose gives no notes.
    QCOMPARE(StartingSet::choose(*m_store, QStringLiteral("/program")).notes, QStringList());
    const QString spoilt = QDir(m_store->folder()).filePath(fileName);
    if (contents == "fifo") {
        QVERIFY(QFile::remove(spoilt));
        // The parameter file is removed and replaced by a named pipe readable and writable by its
        // owner only (0600).
        QCOMPARE(::mkfifo(QFile::encodeName(spoilt).constData(), 0600), 0);
    } else {
        writeFile(spoilt, contents);
    }

    const StartingSet start = StartingSet::choose(*m_store, QStringLiteral("/program"));
    // A spoilt set makes choose fall back to the shipped folder it was passed.
    QCOMPARE(start.dataFolder, QStringLiteral("/program"));
    QCOMPARE(start.notes.size(), 1);
    // With the parameter file replaced by a pipe, the set's name cannot be read, so the note uses
    // Local assumptions instead.
    const QString name = contents == "fifo" ? QStringLiteral("Local assumptions") : m_countyFair.name;
    QVERIFY2(start.notes.constFirst().startsWith(QStringLiteral("Your assumption set \"%1\" cannot be used: ").arg(name))
                 && start.notes.constFirst().contains(reason),
             qPrintable(start.notes.constFirst()));
    // The planner's files stay for them to look at.
    QVERIFY(QFileInfo::exists(spoilt));
}

void TestAssumptions::longSetNameStaysOnTheReportsLine()
{
    const QString path = m_dir->filePath(QStringLiteral("clinic-parameters.ini"));
    // 2850 characters, well past ShownNameLength, and the full name still reads back from the
    // file.
    const QString pasted(2850, QLatin1Char('x'));
    writeFile(path, AssumptionSet{pasted, m_countyFair.parameterText}.toIniFile());
    const ModelParameters parameters = ModelParameters::fromFile(path);
    QCOMPARE(parameters.assumptionSetName(), pasted);

    const QString header =
        ReportContent::explained(QStringLiteral("plan.RSC"), {}, {}, std::nullopt, parameters).assumptions;
    QVERIFY2(header.startsWith(QStringLiteral("Assumptions: xxx")), qPrintable(header));
    // The line holds at most the Assumptions: prefix plus ShownNameLength characters of the name.
    QVERIFY(header.size() <= QStringLiteral("Assumptions: ").size() + AssumptionSet::ShownNameLength);
}

void TestAssumptions::exportedSetImportsAsItWas()
{
    const QString path = m_dir->filePath(QStringLiteral("county fair.ini"));
    // An empty string from write means the file was written.
    QCOMPARE(AssumptionFile::write(m_countyFair, path), QString());
    const AssumptionFile::ReadResult read = AssumptionFile::read(path);
    QVERIFY2(read.set, qPrintable(read.problem));
    QCOMPARE(read.set->name, m_countyFair.name);
    QCOMPARE(read.set->parameterText, m_countyFair.parameterText);
    // The exported file is one the model tool reads as it stands.
    QVERIFY2(ModelParameters::fromFile(path).clinic(), qPrintable(ModelParameters::fromFile(path).problem()));

    // A parameter file written by hand has no name line: it is named after the file.
    const QString plain = m_dir->filePath(QStringLiteral("Harbour clinic.ini"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the parameter text is written, with no name line ahead of it.
    file.write(m_countyFair.parameterText);
    file.close();
    QCOMPARE(AssumptionFile::read(plain).set->name, QStringLiteral("Harbour clinic"));
    QCOMPARE(AssumptionFile::read(plain).set->parameterText, m_countyFair.parameterText);
}

void TestAssumptions::importRefusesWhatTheModelRefuses()
{
    const QString path = m_dir->filePath(QStringLiteral("broken.ini"));
    AssumptionSet broken = m_countyFair;
    // A session length of zero is a value the model refuses.
    broken.parameterText.replace("session_minutes = 15", "session_minutes = 0");
    QCOMPARE(AssumptionFile::write(broken, path), QString());
    const AssumptionFile::ReadResult read = AssumptionFile::read(path);
    QVERIFY(!read.set);
    // At the line an editor shows, counting the set's name line.
    const int line = int(AssumptionSet{broken.name, QByteArray()}.toIniFile().count('\n'))
                     + int(broken.parameterText.left(broken.parameterText.indexOf("session_minutes = 0")).count('\n')) + 1;
    // The problem starts with the file name and line, then the key and its section.
    QVERIFY2(read.problem.startsWith(QStringLiteral("broken.ini:%1: \"session_minutes\" in [orientation]").arg(line)),
             qPrintable(read.problem));

    const AssumptionFile::ReadResult missing = AssumptionFile::read(m_dir->filePath(QStringLiteral("none.ini")));
    QVERIFY(!missing.set);
    // A missing file is refused with a problem that starts with its file name, not its full path.
    QVERIFY(missing.problem.startsWith(QStringLiteral("none.ini cannot be read")));
}

// No widgets are created, so the cases run without a GUI application.
QTEST_GUILESS_MAIN(TestAssumptions)
#include "tst_assumptions.moc"
