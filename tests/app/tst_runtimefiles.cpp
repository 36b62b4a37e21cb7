/*
 * Checks that RuntimeFiles::folderOf, given a file name and the program's folder, prefers the
 * folder beside the program to the installed share folder. When the file is in neither folder, it
 * falls back to the program's folder. Each data row lists the folders, under a temporary root,
 * that get an empty Rostrel.csv, together with the folder expected back.
 */
#include "program/RuntimeFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestRuntimeFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderOfLooksBesideTheProgramFirst_data();
    void folderOfLooksBesideTheProgramFirst();
};

void TestRuntimeFiles::folderOfLooksBesideTheProgramFirst_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    const QString beside = QStringLiteral("prefix/bin");
    const QString installed = QStringLiteral("prefix/share/rostrel-vodozerezor");
    QTest::newRow("beside only") << QStringList{beside} << beside;
    QTest::newRow("installed only") << QStringList{installed} << installed;
    // The installed folder is listed first, so the choice cannot come from the order in which the
    // files were created.
    QTest::newRow("both: beside wins") << QStringList{installed, beside} << beside;
    // A message about the missing file then names the program's own folder.
    QTest::newRow("neither") << QStringList{} << beside;
}

void TestRuntimeFiles::folderOfLooksBesideTheProgramFirst()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);

    const QTemporaryDir root;
    const QDir dir(root.path());
    // The program folder is made even for rows that list no files, so the folder passed to
    // folderOf exists in every row.
    dir.mkpath(QStringLiteral("prefix/bin"));
    for (const QString &folder : files) {
        QVERIFY(dir.mkpath(folder));
        QFile file(dir.filePath(folder + QStringLiteral("/Rostrel.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const QString found = RuntimeFiles::folderOf(QStringLiteral("Rostrel.csv"), dir.filePath(QStringLiteral("prefix/bin")));
    // The found path is normalised with cleanPath before comparing, so a path that differs only by
    // . or .. segments still matches.
    QCOMPARE(QDir::cleanPath(found), dir.filePath(expected));
}

// These cases create no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(TestRuntimeFiles)
#include "tst_runtimefiles.moc"
