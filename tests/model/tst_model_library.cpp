#include "DataFileOutput.h"
#include "GenerationControl.h"
#include "ModelFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace rostrel::model;

// The data file as the program computes it: followed on a bar, stopped at will, and never
// different from the file the tool writes.
class TestModelLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writesTheToolsBytesAndReportsItsProgress();
    void cancelledGenerationLeavesTheOldFile_data();
    void cancelledGenerationLeavesTheOldFile();

private:
    ParameterSet m_shipped;
};

void TestModelLibrary::initTestCase()
{
    m_shipped = readParameterFile(ROSTREL_SHIPPED_PARAMETERS);
}

void TestModelLibrary::writesTheToolsBytesAndReportsItsProgress()
{
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("Rostrel.csv"));
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    const std::thread::id caller = std::this_thread::get_id();
    bool everyReportOnTheCaller = true;
    GenerationControl control;
    control.progress = [&](std::int64_t done, std::int64_t total) {
        reports.emplace_back(done, total);
        everyReportOnTheCaller = everyReportOnTheCaller && std::this_thread::get_id() == caller;
    };

    const std::int64_t rows = writeDataFile(m_shipped, target.toStdString(), 2, control);

    QFile written(target);
    QFile shipped(QStringLiteral(ROSTREL_SHIPPED_DATA_FILE));
    QVERIFY(written.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes == shipped.readAll());
    QCOMPARE(rows, bytes.count('\n'));

    // The bar moves in small even steps up to the end, never back, and only where the caller
    // can touch its widgets.
    QVERIFY(everyReportOnTheCaller);
    QVERIFY(reports.size() > 2);
    QCOMPARE(reports.front(), std::make_pair(std::int64_t{0}, rows));
    QCOMPARE(reports.back(), std::make_pair(rows, rows));
    std::int64_t before = 0;
    for (const auto &[done, total] : std::vector(reports.begin() + 1, reports.end())) {
        QCOMPARE(total, rows);
        QVERIFY(done > before);
        QVERIFY2(done - before <= rows / 100, qPrintable(QString::number(done - before)));
        before = done;
    }
    QVERIFY(!QFile::exists(target + QStringLiteral(".partial")));
}

void TestModelLibrary::cancelledGenerationLeavesTheOldFile_data()
{
    QTest::addColumn<qint64>("cancelAtRow"); // -1: cancelled before it starts
    QTest::addColumn<int>("threads");

    QTest::newRow("before the start") << qint64(-1) << 2;
    QTest::newRow("at the opening report") << qint64(0) << 2;
    QTest::newRow("after the first block") << qint64(1) << 2;
    QTest::newRow("halfway, one thread") << qint64(100'000) << 1;
    QTest::newRow("halfway, more threads than cores") << qint64(100'000) << 4;
}

void TestModelLibrary::cancelledGenerationLeavesTheOldFile()
{
    QFETCH(qint64, cancelAtRow);
    QFETCH(int, threads);

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("in-use.csv"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the data in use\r\n");
    old.close();

    std::atomic<bool> cancel = cancelAtRow < 0;
    int reportsAfterCancel = 0;
    GenerationControl control;
    control.cancel = &cancel;
    // Set from another thread, as a Cancel button does.
    control.progress = [&](std::int64_t done, std::int64_t) {
        if (cancel)
            ++reportsAfterCancel;
        else if (done >= cancelAtRow)
            std::thread([&cancel] { cancel = true; }).join();
    };

    QVERIFY_THROWS_EXCEPTION(GenerationCancelled, writeDataFile(m_shipped, target.toStdString(), threads, control));
    QCOMPARE(reportsAfterCancel, 0);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the data in use\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("in-use.csv")});
}

QTEST_APPLESS_MAIN(TestModelLibrary)
#include "tst_model_library.moc"
