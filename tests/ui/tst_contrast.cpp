// Text against what it stands on: every pair of colours the windows draw text in reads at
// 4.5:1 or better, the least the WCAG asks of text this size.
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "assumptions/ParameterForm.h"
#include "finder/FindStaffingDialog.h"
#include "widgets/ColourContrast.h"
#include "widgets/TabStrip.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <cmath>

using DataFileWriter::Row;

namespace {

// What a translucent text colour comes out as, drawn on the ground (placeholders are drawn so).
QColor drawnOn(const QColor &text, const QColor &ground)
{
    const double alpha = text.alphaF();
    const auto mix = [alpha](double top, double bottom) { return alpha * top + (1 - alpha) * bottom; };
    return QColor::fromRgbF(float(mix(text.redF(), ground.redF())), float(mix(text.greenF(), ground.greenF())),
                            float(mix(text.blueF(), ground.blueF())));
}

constexpr double LeastContrast = 4.5;

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_fixture.reset(); }

    void ratioOfKnownPairs_data();
    void ratioOfKnownPairs();
    void textReadsAgainstItsGround_data();
    void textReadsAgainstItsGround();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestContrast::initTestCase()
{
    // The physicians of the first station 85% busy: their figure is drawn in the warning red.
    m_fixture = std::make_unique<MainWindowFixture>(
        DataFileWriter::crlf({Row().result(47, "85").line(), Row().input(9, "4").line()}));
    m_fixture->window().show();
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(MainWindow::ResultsPageIndex);
}

void TestContrast::ratioOfKnownPairs_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    QTest::newRow("pure red on white") << QColor(0xFF, 0, 0) << QColor(Qt::white) << 4.0;
    // The lightest grey that passes on white, and the next one that does not.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("half-clear black on white") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.0;
}

void TestContrast::ratioOfKnownPairs()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    const double found = ColourContrast::ratio(drawnOn(one, other), other);
    QVERIFY2(std::abs(found - ratio) < 0.01, qPrintable(QString::number(found)));
}

void TestContrast::textReadsAgainstItsGround_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");

    auto *utilisation = m_fixture->find<QTableView>(QStringLiteral("T2"));
    const QModelIndex busy = utilisation->model()->index(1, 1);
    if (busy.data(Qt::AccessibleDescriptionRole).toString().isEmpty())
        qFatal("the fixture's busy station is not marked");
    QTest::newRow("busy station's figure") << busy.data(Qt::ForegroundRole).value<QBrush>().color()
                                           << utilisation->palette().color(QPalette::Base);

    auto *note = m_fixture->find<QLabel>(QStringLiteral("lblUtilizationWarn"));
    QTest::newRow("note on busy staff") << note->palette().color(QPalette::WindowText)
                                        << note->palette().color(QPalette::Window);

    const ParameterForm form("[families]\n# People who arrive together, on average.\npeople_per_family = 2.5\n", {});
    auto *explanation = form.findChild<QLabel *>(QStringLiteral("note_families_people_per_family"));
    if (!explanation)
        qFatal("the form shows no note");
    // A style sheet's colour reaches the palette only once the widget is polished.
    explanation->ensurePolished();
    QTest::newRow("parameter's note") << explanation->palette().color(QPalette::WindowText)
                                      << explanation->palette().color(QPalette::Window);

    const FindStaffingDialog finder(m_fixture->table(), m_fixture->window().scenario(), m_fixture->dialogs(), [] {});
    auto *target = finder.findChild<QLineEdit *>(QStringLiteral("txtTarget"));
    if (target->placeholderText().isEmpty())
        qFatal("the field shows no placeholder");
    QTest::newRow("placeholder") << target->palette().color(QPalette::PlaceholderText)
                                 << target->palette().color(QPalette::Base);
}

void TestContrast::textReadsAgainstItsGround()
{
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    const QColor drawn = drawnOn(text, ground);
    const double ratio = ColourContrast::ratio(drawn, ground);
    QVERIFY2(ratio >= LeastContrast,
             qPrintable(QStringLiteral("%1 on %2: %3:1").arg(drawn.name(), ground.name()).arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
