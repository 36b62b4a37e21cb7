/*
 * Tests IniRegistryReader, which answers registry lookups from an INI text. initTestCase writes a
 * fixed CRLF text once to a temporary folder. In it, sections are named by key paths and values
 * are written as TYPE:data. Each data row looks up one root, key and name, then compares the
 * success flag and the text handed back. Two further tests cover a missing file and check that
 * reading leaves the file and its folder unchanged.
 */
#include "about/IniRegistryReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The root under which every key in the file is found; any other root, as in the last data row,
// finds nothing.
const QString LocalMachine = RegistryReader::localMachine();

// Section names separate key parts with single backslashes, while string data doubles each
// backslash, which reads back as one; the quoted entry keeps its comma inside the text.
const QByteArray Registry = "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
                            "PATH=REG_SZ:/usr/bin/sysinfo-tool\r\n"
                            "\r\n"
                            "[SOFTWARE\\Microsoft\\Shared Tools Location]\r\n"
                            "MSINFO=REG_SZ:/usr/lib/sysinfo\r\n"
                            "\r\n"
                            "[SOFTWARE\\Rostrel\\Types]\r\n"
                            "Text=REG_SZ:C:\\\\Program Files\\\\Rostrel\r\n"
                            "EmptyText=REG_SZ:\r\n"
                            "QuotedText=\"REG_SZ:Tarnell, Wexmoor\"\r\n"
                            "Expandable=REG_EXPAND_SZ:%SystemRoot%\\\\system32\r\n"
                            "Decimal=REG_DWORD:30000\r\n"
                            "Hex=REG_DWORD:0x00007530\r\n"
                            "Largest=REG_DWORD:0xffffffff\r\n"
                            "Binary=REG_BINARY:01,02,03\r\n"
                            "Lines=REG_MULTI_SZ:one\r\n"
                            "NoType=/usr/bin/sysinfo-tool\r\n"
                            "OtherType=REG_QWORD:5\r\n"
                            "NotANumber=REG_DWORD:thirty\r\n"
                            "TooLarge=REG_DWORD:0x100000000\r\n";

} // namespace

class TestIniRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsValuesByType_data();
    void readsValuesByType();
    void missingFileHasNoValues();
    void readingLeavesTheFileAsItWas();

private:
    // Removed with all its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
};

void TestIniRegistry::initTestCase()
{
    m_path = m_dir.filePath(QStringLiteral("registry.ini"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The full write is checked so every row reads the text exactly as given here.
    QCOMPARE(file.write(Registry), Registry.size());
}

void TestIniRegistry::readsValuesByType_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("value");
    const QString msInfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
    const QString types = QStringLiteral("SOFTWARE\\Rostrel\\Types");
    // Every row made by this lambda looks under LocalMachine and takes the value name as Latin-1;
    // only the last row uses another root.
    const auto row = [&](const char *name, const QString &key, const char *value, bool read, const QString &text) {
        QTest::newRow(name) << LocalMachine << key << QString::fromLatin1(value) << read << text;
    };

    row("text", msInfo, "PATH", true, QStringLiteral("/usr/bin/sysinfo-tool"));
    row("key with spaces", QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), "MSINFO", true,
        QStringLiteral("/usr/lib/sysinfo"));
    row("text with backslashes", types, "Text", true, QStringLiteral("C:\\Program Files\\Rostrel"));
    // An empty REG_SZ still counts as read and yields an empty text.
    row("empty text", types, "EmptyText", true, QString());
    row("quoted text with a comma", types, "QuotedText", true, QStringLiteral("Tarnell, Wexmoor"));
    // Expandable, binary and multi-string values are found and reported as read, but yield no
    // text.
    row("expandable text reads empty", types, "Expandable", true, QString());
    row("double word", types, "Decimal", true, QStringLiteral("30000"));
    // 0x00007530 is 7×4096 + 5×256 + 3×16 = 30000, so the hex and decimal forms read alike.
    row("double word in hex", types, "Hex", true, QStringLiteral("30000"));
    // 0xffffffff is the largest 32-bit value, 4294967295, and is accepted; 0x100000000, one past
    // it, fails in the TooLarge row.
    row("largest double word", types, "Largest", true, QStringLiteral("4294967295"));
    row("binary reads empty", types, "Binary", true, QString());
    row("multiple texts read empty", types, "Lines", true, QString());
    row("value without a type", types, "NoType", false, QString());
    row("unknown type", types, "OtherType", false, QString());
    row("double word not a number", types, "NotANumber", false, QString());
    row("double word too large", types, "TooLarge", false, QString());
    // The test expects names to match by case: Path does not find PATH.
    row("missing value", msInfo, "Path", false, QString());
    row("missing key", QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO32"), "PATH", false, QString());
    QTest::newRow("other root") << QStringLiteral("HKEY_CURRENT_USER") << msInfo << QStringLiteral("PATH") << false
                                << QString();
}

void TestIniRegistry::readsValuesByType()
{
    QFETCH(QString, root);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, read);
    QFETCH(QString, value);

    const IniRegistryReader registry(m_path);
    // Preset so the test also proves that the reader overwrites the out-parameter, clearing it
    // whenever the lookup fails.
    QString text = QStringLiteral("left over");
    QCOMPARE(registry.keyValue(root, key, name, text), read);
    QCOMPARE(text, value);
}

void TestIniRegistry::missingFileHasNoValues()
{
    const IniRegistryReader registry(m_dir.filePath(QStringLiteral("absent.ini")));
    QString text = QStringLiteral("left over");
    QVERIFY(!registry.keyValue(LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                  QStringLiteral("PATH"), text));
    QCOMPARE(text, QString());
    // Looking up values in a missing file must not create it.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("absent.ini"))));
}

// The registry belongs to the system: the program only ever reads it.
void TestIniRegistry::readingLeavesTheFileAsItWas()
{
    {
        const IniRegistryReader registry(m_path);
        QString text;
        QVERIFY(registry.keyValue(LocalMachine, QStringLiteral("SOFTWARE\\Rostrel\\Types"),
                                     QStringLiteral("Decimal"), text));
    }
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Registry);
    // Only the one file remains, so reading left no lock, backup or temporary file behind.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("registry.ini")});
}

QTEST_APPLESS_MAIN(TestIniRegistry)
#include "tst_iniregistry.moc"
