#include "ModelFixture.h"
#include "ParameterCatalogue.h"
#include "ParameterFile.h"
#include "ParameterText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

using namespace rostrel::model;

// What an editor of the parameters relies on: every value with its notes, values written back
// without losing a note, and each refusal placed at the field to show it beside.
class TestParameterEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void catalogueHoldsEveryKeyInFileOrder();
    void catalogueEntriesCarryUnitAndNotes_data();
    void catalogueEntriesCarryUnitAndNotes();
    void changedValuesKeepEveryOtherByte();
    void changesTheTextCannotTakeAreRefused();
    void problemsArePlacedAtTheirKey_data();
    void problemsArePlacedAtTheirKey();

private:
    std::vector<CatalogueEntry> m_catalogue;
    QByteArray m_shipped;
};

void TestParameterEditing::initTestCase()
{
    QFile file(QStringLiteral(ROSTREL_SHIPPED_PARAMETERS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_shipped = file.readAll();
    m_catalogue = parameterCatalogue(m_shipped.toStdString(), "clinic-parameters.ini");
}

void TestParameterEditing::catalogueHoldsEveryKeyInFileOrder()
{
    // Read independently: every "key = value" line under its heading, top to bottom.
    const QRegularExpression heading(QStringLiteral("^\\[(\\w+)\\]$"));
    const QRegularExpression value(QStringLiteral("^(\\w+) = (.+)$"));
    QStringList expected;
    QString section;
    for (const QString &line : QString::fromUtf8(m_shipped).split(u'\n')) {
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch())
            section = match.captured(1);
        else if (const QRegularExpressionMatch match = value.match(line); match.hasMatch())
            expected.append(section + u'/' + match.captured(1) + u'=' + match.captured(2));
    }
    QStringList listed;
    for (const CatalogueEntry &entry : m_catalogue)
        listed.append(QString::fromStdString(entry.section + '/' + entry.key + '=' + entry.value));
    QVERIFY(expected.size() > 30);
    QCOMPARE(listed, expected);
}

void TestParameterEditing::catalogueEntriesCarryUnitAndNotes_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("explanationStart"); // empty: no note stands right above the key
    QTest::addColumn<QString>("explanationEnd");

    // The note right below the heading is about the first key.
    QTest::newRow("first key of a section") << "families" << "people_per_family" << "people"
                                            << "People who arrive" << "on average.";
    // A note of several lines is one text.
    QTest::newRow("note over lines") << "families" << "form_help_percent" << "%" << "Families (of those"
                                     << "form. Whole percent.";
    QTest::newRow("minutes") << "planning" << "waiting_target_minutes" << "minutes" << "A clinic is planned"
                             << "for a seat). Minutes.";
    QTest::newRow("ratio") << "planning" << "service_time_variation" << "standard deviation / mean"
                           << "How much the time" << "their fixed length.";
    // The notes above "[triage]" are parted from it by a blank line: they are about all stations.
    QTest::newRow("no note of its own") << "triage" << "staff" << "staff types" << "" << "";
    QTest::newRow("per person") << "vaccinator" << "minutes_per_person" << "minutes" << "" << "";
    QTest::newRow("station of the data set") << "data_set" << "witness" << "Y, N" << "" << "";
    QTest::newRow("count of the data set") << "data_set" << "nurses" << "" << "" << "";
    QTest::newRow("share of the data set") << "data_set" << "screener_percent" << "%" << "" << "";
}

void TestParameterEditing::catalogueEntriesCarryUnitAndNotes()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, unit);
    QFETCH(QString, explanationStart);
    QFETCH(QString, explanationEnd);

    const auto entry = std::find_if(m_catalogue.begin(), m_catalogue.end(), [&](const CatalogueEntry &e) {
        return e.section == section.toStdString() && e.key == key.toStdString();
    });
    QVERIFY(entry != m_catalogue.end());
    QCOMPARE(QString::fromStdString(entry->unit), unit);
    const QString explanation = QString::fromStdString(entry->explanation);
    QVERIFY2(explanation.startsWith(explanationStart) && explanation.endsWith(explanationEnd), qPrintable(explanation));
    QVERIFY2(explanationStart.isEmpty() == explanation.isEmpty(), qPrintable(explanation));
    QVERIFY(!explanation.contains(u'#'));
}

void TestParameterEditing::changedValuesKeepEveryOtherByte()
{
    for (const QByteArray &lineEnd : {QByteArray("\n"), QByteArray("\r\n")}) {
        const QByteArray original = QByteArray(m_shipped).replace("\n", lineEnd);
        const std::string changed = withValues(original.toStdString(),
                                               {{"vaccinator", "minutes_per_person", "3.5"}, {"data_set", "shifts", "1, 2"}},
                                               "clinic-parameters.ini");

        const QByteArray expected = QByteArray(original)
                                        .replace("minutes_per_person = 1" + lineEnd, "minutes_per_person = 3.5" + lineEnd)
                                        .replace("shifts = 2" + lineEnd, "shifts = 1, 2" + lineEnd);
        QVERIFY(expected != original);
        QCOMPARE(QByteArray::fromStdString(changed), expected);

        const ParameterSet parameters = parseParameters(changed, "changed.ini");
        QCOMPARE(parameters.clinic.station(Station::Vaccinator).minutesPerPerson, Thousandths{3500});
        QCOMPARE(parameters.dataSet.values[kShiftsField], (std::vector<int>{1, 2}));
    }
    // A file without an end to its last line keeps it that way.
    QCOMPARE(withValues("[a]\nb = 1", {{"a", "b", "2"}}, "short.ini"), std::string("[a]\nb = 2"));
}

void TestParameterEditing::changesTheTextCannotTakeAreRefused()
{
    const std::string text = m_shipped.toStdString();
    // The key exists, in another section.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, withValues(text, {{"triage", "session_minutes", "5"}}, "p.ini"));
    // A value spanning lines would smuggle in lines of its own.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             withValues(text, {{"triage", "staff", "nurse\n[extra]"}}, "p.ini"));
}

void TestParameterEditing::problemsArePlacedAtTheirKey_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("problem");

    QTest::newRow("value out of range") << QByteArray("form_help_percent = 30") << QByteArray("form_help_percent = 130")
                                        << "families" << "form_help_percent" << "\"form_help_percent\" in [families] must be at most 100";
    QTest::newRow("not a number") << QByteArray("minutes_per_family = 8") << QByteArray("minutes_per_family = eight")
                                  << "evaluator" << "minutes_per_family" << "at most three decimals";
    QTest::newRow("target no staffing meets") << QByteArray("waiting_target_minutes = 10")
                                              << QByteArray("waiting_target_minutes = 7") << "planning"
                                              << "waiting_target_minutes" << "cannot be met by any staffing";
    QTest::newRow("no staff type") << QByteArray("staff = nurse\n") << QByteArray("staff = \n") << "triage" << "staff"
                                   << "expected \"key = value\"";
    // Checked across keys, and placed where the file's reader places it.
    QTest::newRow("shares together") << QByteArray("turned_away_percent = 5") << QByteArray("turned_away_percent = 99")
                                     << "data_set" << "treated_elsewhere_percent" << "more than 100";
    QTest::newRow("station without time") << QByteArray("minutes_per_person = 1\n") << QByteArray("\n")
                                          << "vaccinator" << "" << "[vaccinator] needs minutes_per_family";
    QTest::newRow("missing section") << QByteArray("[witness]") << QByteArray("[witnesses]") << "" << ""
                                     << "the section [witness] is missing";
}

void TestParameterEditing::problemsArePlacedAtTheirKey()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, problem);

    QCOMPARE(findParameterProblem(m_shipped.toStdString(), "p.ini").has_value(), false);
    QCOMPARE(m_shipped.count(from), 1);
    const QByteArray text = QByteArray(m_shipped).replace(from, to);
    const std::optional<ParameterProblem> found = findParameterProblem(text.toStdString(), "p.ini");
    QVERIFY(found.has_value());
    QCOMPARE(QString::fromStdString(found->section), section);
    QCOMPARE(QString::fromStdString(found->key), key);
    const QString message = QString::fromStdString(found->message);
    QVERIFY2(message.contains(problem) && !message.startsWith(QStringLiteral("p.ini")), qPrintable(message));
}

QTEST_APPLESS_MAIN(TestParameterEditing)
#include "tst_parameter_editing.moc"
