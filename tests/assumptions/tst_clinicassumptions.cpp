#include "assumptions/ClinicAssumptions.h"

#include <QFile>
#include <QTest>

#include <algorithm>

class TestClinicAssumptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void valuesComeInFileOrderWithTheirNotes();
    void newValueChangesOnlyItsOwnBytes();
    void refusedValueIsPlacedAtItsKey_data();
    void refusedValueIsPlacedAtItsKey();
    void textWithoutSectionsOffersNothingAndKeepsItsBytes();

private:
    static QByteArray replaced(const QByteArray &text, const char *before, const char *after)
    {
        QByteArray copy = text;
        return copy.replace(before, after);
    }

    QByteArray m_shipped;
};

void TestClinicAssumptions::initTestCase()
{
    QFile file(QStringLiteral(ROSTREL_SHIPPED_PARAMETERS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_shipped = file.readAll();
}

void TestClinicAssumptions::valuesComeInFileOrderWithTheirNotes()
{
    const ClinicAssumptions assumptions(m_shipped);
    QVERIFY(assumptions.hasUsableLayout());
    const QList<ClinicAssumptions::Value> &values = assumptions.values();
    QVERIFY(values.size() > 2);
    QCOMPARE(values[0].section, QStringLiteral("families"));
    QCOMPARE(values[0].key, QStringLiteral("people_per_family"));
    QCOMPARE(values[0].value, QStringLiteral("2.5"));
    QVERIFY(values[0].explanation.startsWith(QLatin1String("People who arrive")));
    QCOMPARE(values[1].key, QStringLiteral("form_help_percent"));
    const auto waiting = std::find_if(values.cbegin(), values.cend(), [](const ClinicAssumptions::Value &value) {
        return value.key == QLatin1String("waiting_target_minutes");
    });
    QVERIFY(waiting != values.cend());
    QCOMPARE(waiting->section, QStringLiteral("planning"));
    QVERIFY(!waiting->unit.isEmpty());
}

void TestClinicAssumptions::newValueChangesOnlyItsOwnBytes()
{
    const ClinicAssumptions assumptions(m_shipped);
    QCOMPARE(assumptions.withValues({{QStringLiteral("families"), QStringLiteral("people_per_family"),
                                      QStringLiteral("3.25")}}),
             replaced(m_shipped, "people_per_family = 2.5", "people_per_family = 3.25"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             assumptions.withValues({{QStringLiteral("families"), QStringLiteral("no_such_key"),
                                                      QStringLiteral("1")}}));
}

void TestClinicAssumptions::refusedValueIsPlacedAtItsKey_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::newRow("not a number") << replaced(m_shipped, "people_per_family = 2.5", "people_per_family = many")
                                  << QStringLiteral("families") << QStringLiteral("people_per_family");
    QTest::newRow("unknown key") << replaced(m_shipped, "form_help_percent = 30", "form_help_percent = 30\nextra = 1")
                                 << QStringLiteral("families") << QStringLiteral("extra");
}

void TestClinicAssumptions::refusedValueIsPlacedAtItsKey()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QVERIFY(!ClinicAssumptions::problemIn(m_shipped));
    const std::optional<ClinicAssumptions::Problem> problem = ClinicAssumptions::problemIn(text);
    QVERIFY(problem);
    QCOMPARE(problem->section, section);
    QCOMPARE(problem->key, key);
    QVERIFY(!problem->message.isEmpty());
    // Without the name and line the editor shows it beside the field.
    QVERIFY(!problem->message.startsWith(QLatin1String("parameters")));
}

void TestClinicAssumptions::textWithoutSectionsOffersNothingAndKeepsItsBytes()
{
    const QByteArray text("people_per_family = 2.5\n[families\n");
    const ClinicAssumptions assumptions(text);
    QVERIFY(!assumptions.hasUsableLayout());
    QVERIFY(assumptions.values().isEmpty());
    QCOMPARE(assumptions.withValues({}), text);
}

QTEST_GUILESS_MAIN(TestClinicAssumptions)
#include "tst_clinicassumptions.moc"
