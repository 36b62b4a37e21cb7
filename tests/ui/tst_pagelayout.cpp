// The designed positions were measured in a narrower face than the ones this platform
// substitutes: checks that on every page each caption still fits its label and that the
// Next Page button, which floats over the pages, covers nothing on them.
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "widgets/TabStrip.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using DataFileWriter::Row;

class TestPageLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyCaptionFitsItsLabel_data();
    void everyCaptionFitsItsLabel();
    void nextPageCoversNothingOnThePage_data();
    void nextPageCoversNothingOnThePage();

private:
    QFrame *showPage(int page);

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestPageLayout::init()
{
    // Three-digit staff counts and percentages: the widest items a list may have to show.
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf(
        {Row().line(), Row().input(9, "100").input(10, "100").input(11, "100").input(16, "100").line()}));
    m_fixture->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_fixture->window()));
}

void TestPageLayout::cleanup()
{
    m_fixture.reset();
}

QFrame *TestPageLayout::showPage(int page)
{
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(page);
    QApplication::processEvents();
    return m_fixture->find<QFrame>(QStringLiteral("Page_%1").arg(page));
}

void TestPageLayout::everyCaptionFitsItsLabel_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < MainWindow::PageCount; ++page)
        QTest::addRow("page %d", page) << page;
}

void TestPageLayout::everyCaptionFitsItsLabel()
{
    QFETCH(int, page);
    QFrame *shown = showPage(page);
    for (QLabel *label : shown->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(shown) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const QRect needed = label->wordWrap()
            ? metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text())
            : metrics.boundingRect(label->text());
        QVERIFY2(needed.width() <= room.width() && (!label->wordWrap() || needed.height() <= room.height()),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                                .arg(label->objectName(), label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

void TestPageLayout::nextPageCoversNothingOnThePage_data()
{
    QTest::addColumn<int>("page");
    // The button is hidden on the last page.
    for (int page = 0; page + 1 < MainWindow::PageCount; ++page)
        QTest::addRow("page %d", page) << page;
}

void TestPageLayout::nextPageCoversNothingOnThePage()
{
    QFETCH(int, page);
    QFrame *shown = showPage(page);
    auto *next = m_fixture->find<QToolButton>(QStringLiteral("btnNext"));
    QVERIFY(next->isVisible());
    const QRect button(next->mapTo(&m_fixture->window(), QPoint()), next->size());
    // A list close to the button is one slip of the mouse from a changed staff count.
    constexpr int ListClearance = 8;
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        // The leader lines' layer spans the whole page but draws only its lines.
        if (!widget->isVisibleTo(shown) || widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const int clearance = qobject_cast<QComboBox *>(widget) ? ListClearance : 0;
        const QRect area =
            QRect(widget->mapTo(&m_fixture->window(), QPoint()), widget->size())
                .adjusted(-clearance, -clearance, clearance, clearance);
        QVERIFY2(!area.intersects(button), qPrintable(widget->objectName()));
    }
}

QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
