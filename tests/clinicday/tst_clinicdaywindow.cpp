// Tools > Clinic Day as a planner uses it, over the small clinic's data worked out by the model.
#include "clinicday/ClinicDayFile.h"
#include "clinicday/ClinicDayWindow.h"
#include "NamedChild.h"
#include "OffscreenScreens.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "session/PlanningSession.h"
#include "SmallClinicFolder.h"
#include "table/ResultsTable.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// The letter after the one "&" of a caption; none where there is no "&" or more than one.
QChar mnemonicOf(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size() || caption.indexOf(QLatin1Char('&'), at + 1) >= 0)
        return {};
    return caption[at + 1].toLower();
}

// The screen the window is made for, and to its right a small one as on an old projector.
const QRect DeskScreen(0, 0, 1280, 1024);
const QRect SmallScreen(1280, 0, 800, 600);

} // namespace

class TestClinicDayWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void runsTheDayAndWritesItOut();
    void refusesAtTheField();
    void cancelStopsTheRun();
    void newAssumptionsClearTheFigures();
    void opensASavedDay();
    void seedIsAWholeNumber_data();
    void seedIsAWholeNumber();
    void everyInputIsReachedByItsCaption();
    void opensOverItsOpenerShowingEverything();
    void fitsASmallScreen();
    void opensWhereItWasClosed();

private:
    template <typename T>
    T *child(const QString &name) const
    {
        return namedChild<T>(*m_window, name);
    }
    void type(const QString &field, const QString &text) const { child<QLineEdit>(field)->setText(text); }
    void run() const { QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdRunDay")), Qt::LeftButton); }
    QString headline() const { return child<QLabel>(QStringLiteral("lblPeopleVaccinated"))->text(); }
    void useTableAgain();
    void openWindow();

    SmallClinicFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<PlanningSession> m_session;
    // Stands for the main window the tool is opened from.
    std::unique_ptr<QWidget> m_opener;
    std::unique_ptr<ClinicDayWindow> m_window;
};

void TestClinicDayWindow::useTableAgain()
{
    const TableLoadResult loaded = ResultsTable::load(m_folder.dataFile());
    QVERIFY(loaded);
    m_session->useTable(loaded.table());
}

void TestClinicDayWindow::init()
{
    m_dialogs = ScriptedDialogs();
    m_settings = std::make_unique<QSettings>(m_folder.path(QStringLiteral("settings.ini")), QSettings::IniFormat);
    m_settings->clear();
    m_session = std::make_unique<PlanningSession>();
    useTableAgain();
    m_opener = std::make_unique<QWidget>();
    m_opener->setGeometry(40, 50, 1200, 940);
    m_opener->show();
    openWindow();
}

void TestClinicDayWindow::openWindow()
{
    m_window = std::make_unique<ClinicDayWindow>(
        *m_session, m_dialogs, *m_settings,
        [this] { return ClinicDayWindow::ScenarioShown{m_folder.scenarioFile(), SmallClinicFolder::smallestScenario()}; },
        [] {}, m_opener.get());
    m_window->show();
}

void TestClinicDayWindow::cleanup()
{
    m_window.reset();
    m_opener.reset();
    m_session.reset();
    m_settings.reset();
}

void TestClinicDayWindow::runsTheDayAndWritesItOut()
{
    QVERIFY(child<QLabel>(QStringLiteral("lblClinicDaySource"))->text().contains(QStringLiteral("shipped assumptions")));
    type(QStringLiteral("txtOpens"), QStringLiteral("08:00"));
    type(QStringLiteral("txtCloses"), QStringLiteral("20:00"));
    type(QStringLiteral("txtReplications"), QStringLiteral("5"));
    run();
    QTRY_VERIFY(headline().startsWith(QStringLiteral("People vaccinated: ")));
    // One row a station the families visit, all nine here, and the door-to-door line.
    QCOMPARE(child<QTableWidget>(QStringLiteral("grdClinicDayStations"))->rowCount(), 10);
    QVERIFY(child<QLabel>(QStringLiteral("lblClinicDaySentences"))->text().contains(QStringLiteral("The worst hour")));
    QVERIFY(child<QPushButton>(QStringLiteral("cmdRunDay"))->isEnabled());

    const QString csv = m_folder.path(QStringLiteral("day.csv"));
    const QString pdf = m_folder.path(QStringLiteral("day.pdf"));
    m_dialogs.nextSaveNames << csv << pdf;
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdExportCsv")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdSavePdf")), Qt::LeftButton);
    QCOMPARE(m_dialogs.messages.size(), 0);
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file keeps the mean to a tenth; the window shows it rounded.
    const QByteArray contents = written.readAll();
    const qsizetype row = contents.indexOf("People vaccinated,");
    QVERIFY(row >= 0);
    const double mean = contents.mid(row).split('\n').first().split(',').at(1).toDouble();
    QCOMPARE(QLocale(QLocale::English, QLocale::UnitedStates).toString(qRound64(mean)),
             headline().section(QLatin1Char(' '), 2, 2));
    // One page, the charts below the figures; pdftotext ends each page with a form feed.
    const QString page = PdfText::of(pdf);
    QCOMPARE(page.count(QLatin1Char('\f')), 1);
    QVERIFY(page.indexOf(QStringLiteral("Door to door")) < page.indexOf(QStringLiteral("Families waiting at each station")));
    QVERIFY(page.indexOf(QStringLiteral("Door to door")) >= 0 && page.contains(QStringLiteral("People on site")));
}

void TestClinicDayWindow::refusesAtTheField()
{
    type(QStringLiteral("txtOpens"), QStringLiteral("8 am"));
    run();
    QVERIFY(child<QLabel>(QStringLiteral("txtOpensMessage"))->text().startsWith(QStringLiteral("Write a time of day")));

    type(QStringLiteral("txtOpens"), QStringLiteral("08:00"));
    type(QStringLiteral("txtCloses"), QStringLiteral("07:00"));
    type(QStringLiteral("txtChairs"), QStringLiteral("0"));
    run();
    QVERIFY(child<QLabel>(QStringLiteral("txtOpensMessage"))->text().isEmpty());
    QVERIFY(child<QLabel>(QStringLiteral("txtClosesMessage"))->text().contains(QStringLiteral("must close after it opens")));
    QVERIFY(child<QLabel>(QStringLiteral("txtChairsMessage"))->text().contains(QStringLiteral("at least one chair")));
    // Nothing was started.
    QVERIFY(child<QPushButton>(QStringLiteral("cmdRunDay"))->isEnabled());
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdExportCsv"))->isEnabled());
}

void TestClinicDayWindow::cancelStopsTheRun()
{
    type(QStringLiteral("txtFamilies"), QStringLiteral("20000"));
    type(QStringLiteral("txtReplications"), QStringLiteral("1000"));
    run();
    QVERIFY(child<QPushButton>(QStringLiteral("cmdCancelDay"))->isEnabled());
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdRunDay"))->isEnabled());
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdCancelDay")), Qt::LeftButton);
    QTRY_COMPARE(child<QLabel>(QStringLiteral("lblClinicDayStatus"))->text(), QStringLiteral("Cancelled."));
    QVERIFY(child<QPushButton>(QStringLiteral("cmdRunDay"))->isEnabled());
    QVERIFY(!headline().startsWith(QStringLiteral("People vaccinated")));
}

void TestClinicDayWindow::newAssumptionsClearTheFigures()
{
    type(QStringLiteral("txtReplications"), QStringLiteral("3"));
    run();
    QTRY_VERIFY(headline().startsWith(QStringLiteral("People vaccinated: ")));
    useTableAgain();
    QVERIFY(headline().startsWith(QStringLiteral("Other assumptions are now in use")));
    QCOMPARE(child<QTableWidget>(QStringLiteral("grdClinicDayStations"))->rowCount(), 0);
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdSavePdf"))->isEnabled());
}

void TestClinicDayWindow::opensASavedDay()
{
    ClinicDayInputs saturday;
    saturday.plan.opensAtMinute = 9 * 60;
    saturday.plan.closesAtMinute = 13 * 60 + 30;
    saturday.plan.pattern = rostrel::model::ArrivalPattern::Appointments;
    saturday.plan.appointmentEveryMinutes = 5;
    saturday.plan.observationChairs = 12;
    saturday.plan.seed = 20261213;
    const QString path = m_folder.path(QStringLiteral("saturday.json"));
    QCOMPARE(ClinicDayFile::write(path, saturday), QString());
    m_dialogs.nextOpenNames << path;
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdOpenDay")), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(QStringLiteral("txtCloses"))->text(), QStringLiteral("13:30"));
    QCOMPARE(child<QLineEdit>(QStringLiteral("txtSlotMinutes"))->text(), QStringLiteral("5"));
    QCOMPARE(child<QLineEdit>(QStringLiteral("txtSeed"))->text(), QStringLiteral("20261213"));
    QVERIFY(child<QLineEdit>(QStringLiteral("txtSlotMinutes"))->isEnabled());
    QVERIFY(!child<QLineEdit>(QStringLiteral("txtSurgePercent"))->isEnabled());

    // Saved again, the day is the one read.
    const QString again = m_folder.path(QStringLiteral("again.json"));
    m_dialogs.nextSaveNames << again;
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdSaveDay")), Qt::LeftButton);
    const ClinicDayFile::Reading reading = ClinicDayFile::read(again);
    QVERIFY2(reading.inputs, qPrintable(reading.problem));
    QVERIFY(*reading.inputs == saturday);
}

void TestClinicDayWindow::seedIsAWholeNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("the largest") << QStringLiteral("18446744073709551615") << true;
    QTest::newRow("spaces around") << QStringLiteral(" 42 ") << true;
    QTest::newRow("zero") << QStringLiteral("0") << true;
    QTest::newRow("letters") << QStringLiteral("12ab") << false;
    QTest::newRow("negative") << QStringLiteral("-1") << false;
    QTest::newRow("plus sign") << QStringLiteral("+7") << false;
    QTest::newRow("decimal") << QStringLiteral("1.5") << false;
    QTest::newRow("beyond 64 bits") << QStringLiteral("18446744073709551616") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestClinicDayWindow::seedIsAWholeNumber()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    type(QStringLiteral("txtSeed"), typed);
    const QString path = m_folder.path(QStringLiteral("seeded.json"));
    QFile::remove(path);
    m_dialogs.nextSaveNames << path;
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdSaveDay")), Qt::LeftButton);
    const QString message = child<QLabel>(QStringLiteral("txtSeedMessage"))->text();
    if (!taken) {
        QVERIFY2(message.startsWith(QStringLiteral("Write a whole number")), qPrintable(message));
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(message, QString());
    const ClinicDayFile::Reading reading = ClinicDayFile::read(path);
    QVERIFY2(reading.inputs, qPrintable(reading.problem));
    QCOMPARE(reading.inputs->plan.seed, typed.trimmed().toULongLong());
}

void TestClinicDayWindow::everyInputIsReachedByItsCaption()
{
    QList<QWidget *> inputs;
    for (QWidget *input : m_window->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(input) || qobject_cast<QComboBox *>(input))
            inputs << input;
    }
    // The thirteen fields of the day and the arrival pattern at least.
    QVERIFY(inputs.size() >= 14);
    QMap<QChar, QString> mnemonics;
    const auto claim = [&mnemonics](const QString &caption) {
        const QChar mnemonic = mnemonicOf(caption);
        QVERIFY2(!mnemonic.isNull(), qPrintable(caption));
        QVERIFY2(!mnemonics.contains(mnemonic), qPrintable(caption + QStringLiteral(" and ") + mnemonics.value(mnemonic)));
        mnemonics.insert(mnemonic, caption);
    };
    for (const QPushButton *button : m_window->findChildren<QPushButton *>()) {
        if (button->text().contains(QLatin1Char('&')))
            claim(button->text());
    }
    const QList<QLabel *> labels = m_window->findChildren<QLabel *>();
    for (const QWidget *input : inputs) {
        const auto caption = std::find_if(labels.begin(), labels.end(), [input](QLabel *label) { return label->buddy() == input; });
        QVERIFY2(caption != labels.end(), qPrintable(input->objectName()));
        claim((*caption)->text());
        QCOMPARE(input->accessibleName(), QString((*caption)->text()).remove(QLatin1Char('&')));
    }
    // A caption with no input to go to would show its "&".
    for (const QLabel *label : labels)
        QVERIFY2(!label->text().contains(QLatin1Char('&')) || label->buddy(), qPrintable(label->text()));

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(QStringLiteral("txtChairs")));
}

void TestClinicDayWindow::opensOverItsOpenerShowingEverything()
{
    QCOMPARE(m_window->frameGeometry().center(), m_opener->frameGeometry().center());
    QVERIFY(DeskScreen.contains(m_window->frameGeometry()));
    type(QStringLiteral("txtReplications"), QStringLiteral("3"));
    run();
    QTRY_VERIFY(headline().startsWith(QStringLiteral("People vaccinated: ")));
    // Every input, every station's row and both charts at once.
    QCOMPARE(m_window->findChild<QScrollArea *>()->verticalScrollBar()->maximum(), 0);
    auto *stations = child<QTableWidget>(QStringLiteral("grdClinicDayStations"));
    QCOMPARE(stations->verticalScrollBar()->maximum(), 0);
    QCOMPARE(stations->horizontalScrollBar()->maximum(), 0);
    for (const QString &chart : {QStringLiteral("chtClinicDayQueues"), QStringLiteral("chtClinicDayOnSite")}) {
        const auto *view = child<QWidget>(chart);
        QVERIFY2(view->isVisible() && view->height() >= view->minimumHeight(), qPrintable(chart));
    }
}

void TestClinicDayWindow::fitsASmallScreen()
{
    m_opener->setGeometry(SmallScreen.adjusted(100, 100, -100, -100));
    openWindow();
    QVERIFY(SmallScreen.contains(m_window->frameGeometry()));
    QCOMPARE(m_window->frameGeometry().center(), SmallScreen.center());
}

void TestClinicDayWindow::opensWhereItWasClosed()
{
    const QRect placed(300, 200, 900, 760);
    m_window->setGeometry(placed);
    m_window->close();
    openWindow();
    QCOMPARE(m_window->geometry(), placed);

    // Still open when the program ends, as the main window takes it along.
    const QRect moved(20, 30, 1000, 800);
    m_window->setGeometry(moved);
    m_window.reset();
    openWindow();
    QCOMPARE(m_window->geometry(), moved);
}

int main(int argc, char *argv[])
{
    return OffscreenScreens::run({{"desk", DeskScreen}, {"small", SmallScreen}}, argc, argv, [](int count, char **arguments) {
        TestClinicDayWindow test;
        return QTest::qExec(&test, count, arguments);
    });
}
#include "tst_clinicdaywindow.moc"
