/*
 * Checks the About box with Qt Test. Before each test, init builds a fresh AboutDialog parented to
 * one shared owner widget and resets the RecordingSystemInfo it launches through; cleanup destroys
 * the dialog, so no test sees another's state. Tests find controls by object name and check their
 * texts, fonts, colours, geometry and key handling. The last test drops the dialog early and
 * drives the static showCentred path instead, closing the modal box from a zero-delay timer.
 */
#include "about/AboutDialog.h"
#include "about/AboutTexts.h"
#include "RecordingSystemInfo.h"
#include "startup/ApplicationFont.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void isAFixedModalDialogOfItsOwner();
    void namesTheProgramAndThisBuild();
    void descriptionIsOneSentenceWithoutFullStopAndFits();
    void creditsAreTheTeamsRolesLineByLine();
    void everyControlLiesInsideTheBox();
    void enterAndEscapeClose_data();
    void enterAndEscapeClose();
    void systemInfoKeepsTheBoxOpen();
    void showCentredCentresOnTheScreenAndDeletesTheBox();

private:
    // Finds a control by object name among the dialog's descendants and ends the whole run with
    // qFatal when none matches, so callers never receive null; it needs init to have built m_about
    // first.
    template<typename T>
    T *find(const char *name) const
    {
        T *found = m_about->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Outlives every dialog: each test's AboutDialog is given it as parent, and showCentred's box
    // is looked for among its children.
    QWidget m_owner;
    // Counts launches made through the System Info button; init replaces it with a new value so
    // the count starts at zero in each test.
    RecordingSystemInfo m_systemInfo;
    // The dialog under test, destroyed in cleanup and, in the showCentred test, before anything
    // else so the owner has no other AboutDialog child.
    std::unique_ptr<AboutDialog> m_about;
};

void TestAbout::initTestCase()
{
    // Installed once for the whole run so the title's font family can be compared with the
    // application font's.
    ApplicationFont::install();
    m_owner.setWindowTitle(QStringLiteral("owner"));
}

void TestAbout::init()
{
    m_systemInfo = RecordingSystemInfo();
    m_about = std::make_unique<AboutDialog>(&m_owner, m_systemInfo);
}

void TestAbout::cleanup()
{
    m_about.reset();
}

void TestAbout::isAFixedModalDialogOfItsOwner()
{
    QCOMPARE(m_about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(m_about->windowTitle(), QStringLiteral("About Rostrel"));
    QVERIFY(m_about->isWindow());
    QCOMPARE(m_about->parentWidget(), &m_owner);
    QVERIFY(m_about->isModal());
    // Fixed size: the minimum and the maximum both equal the designed rectangle's size, so the box
    // cannot be resized.
    const QSize designed = Twips::rect(0, 0, 5865, 3525).size();
    QCOMPARE(m_about->minimumSize(), designed);
    QCOMPARE(m_about->maximumSize(), designed);
    const Qt::WindowFlags flags = m_about->windowFlags();
    // Neither a minimise nor a maximise button is requested in the window flags.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void TestAbout::namesTheProgramAndThisBuild()
{
    const QLabel *title = find<QLabel>("lblTitle");
    QCOMPARE(title->text(), QStringLiteral("Tarnell/Wexmoor Rostrel Vodozerezor"));
    // The face of the rest of the program's text, in the title's size.
    QCOMPARE(QFontInfo(title->font()).family(), QFontInfo(QApplication::font()).family());
    QCOMPARE(title->font().pointSizeF(), 12.0);
    QVERIFY(title->font().bold());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The version comes from the project's version, not from a text of its own.
    QCOMPARE(find<QLabel>("lblVersion")->text(), QStringLiteral("Version " ROSTREL_PROJECT_VERSION));
}

void TestAbout::descriptionIsOneSentenceWithoutFullStopAndFits()
{
    const QLabel *description = find<QLabel>("lblDescription");
    QCOMPARE(description->text(), AboutTexts::description());
    QVERIFY(description->text().startsWith(QLatin1String("In the event of a pandemic, ")));
    QVERIFY(description->text().endsWith(QLatin1String("for vaccinating the people efficiently")));
    QVERIFY(description->wordWrap());
    QCOMPARE(description->palette().color(QPalette::WindowText), QColor(Qt::black));
    // heightForWidth gives the height the wrapped text needs at the label's present width; if it
    // exceeded the label's height, the last words would be cut off.
    QVERIFY2(description->heightForWidth(description->width()) <= description->height(),
             "the description does not fit its box");
}

void TestAbout::creditsAreTheTeamsRolesLineByLine()
{
    const QString credits = AboutTexts::credits();
    // No trailing line break, so splitting yields no empty last line and the count of 6 is exact.
    QVERIFY(!credits.endsWith(QLatin1Char('\n')));
    // Lines are separated by CRLF; the loop below proves that no stray CR or LF from some other
    // separator is left inside a line.
    const QStringList lines = credits.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.first(), QStringLiteral("Rostrel development team:"));
    for (const QString &line : lines) {
        QVERIFY(!line.isEmpty());
        QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), qPrintable(line));
    }

    const auto *box = find<QPlainTextEdit>("lblDisclaimer");
    // The box shows the same lines joined by a plain LF, as QPlainTextEdit reports its text.
    QCOMPARE(box->toPlainText(), lines.join(QLatin1Char('\n')));
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A Base colour equal to Button makes the read-only text area match the dialog's background
    // instead of looking like an input field.
    QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button));
}

void TestAbout::everyControlLiesInsideTheBox()
{
    for (const char *name : {"picIcon", "lblTitle", "lblVersion", "lblDescription", "Line1_1", "Line1_0",
                             "lblDisclaimer", "cmdOK", "cmdSysInfo"}) {
        const QWidget *control = find<QWidget>(name);
        // A child's geometry is given in its parent's coordinates, so containment in rect() means
        // no control spills past the fixed size.
        QVERIFY2(m_about->rect().contains(control->geometry()), name);
    }
}

void TestAbout::enterAndEscapeClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Return and keypad Enter press the default OK button and accept the dialog; Escape rejects
    // it.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TestAbout::enterAndEscapeClose()
{
    QFETCH(int, key);
    QFETCH(int, result);
    auto *ok = find<QPushButton>("cmdOK");
    QVERIFY(ok->isDefault());
    // -1 is neither Accepted nor Rejected, so the final comparison proves that the key itself set
    // the result.
    m_about->setResult(-1);
    m_about->show();
    m_about->activateWindow();
    // Keys reach only the active window, so the test waits for activation and then requires focus
    // to be on OK.
    QVERIFY(QTest::qWaitForWindowActive(m_about.get()));
    QCOMPARE(QApplication::focusWidget(), ok);

    // The key goes to whatever widget has focus, as a real keystroke would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!m_about->isVisible());
    QCOMPARE(m_about->result(), result);
}

void TestAbout::systemInfoKeepsTheBoxOpen()
{
    m_about->show();
    QTest::mouseClick(find<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    // Exactly one launch is recorded and, unlike OK, the button leaves the dialog shown.
    QCOMPARE(m_systemInfo.launches, 1);
    QVERIFY(m_about->isVisible());
    QCOMPARE(find<QPushButton>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
}

void TestAbout::showCentredCentresOnTheScreenAndDeletesTheBox()
{
    // Dropped so that the owner's only AboutDialog child is the one showCentred creates.
    m_about.reset();
    QPoint position;
    bool modal = false;
    // The test expects showCentred to block in a modal loop until the box closes, so the checks
    // run from a zero-delay timer fired inside that loop: it records the position and modality,
    // then presses Escape to end the loop.
    QTimer::singleShot(0, this, [&] {
        auto *about = m_owner.findChild<AboutDialog *>();
        if (!about)
            return;
        position = about->pos();
        modal = about->isVisible() && QApplication::activeModalWidget() == about;
        QTest::keyClick(about, Qt::Key_Escape);
    });
    AboutDialog::showCentred(&m_owner, m_systemInfo);

    const QRect screen = m_owner.screen()->geometry();
    const QSize size = Twips::rect(0, 0, 5865, 3525).size();
    // Centred on the screen: for example, a 1920×1080 screen and a 400×240 box give (760, 420).
    // Integer division drops any odd pixel.
    QCOMPARE(position, QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2));
    QVERIFY(modal);
    // No AboutDialog child is left after showCentred returns, so the box is deleted once it
    // closes.
    QVERIFY(!m_owner.findChild<AboutDialog *>());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
