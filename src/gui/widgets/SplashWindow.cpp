/*
 * Builds a frameless splash window of fixed twips size, centred on its screen's available area,
 * holding an oversized frame, the artwork as a label and a hidden progress bar over the artwork.
 * loadTable() shows and paints the window, then loads the table with an indicator driving the bar.
 */
#include "SplashWindow.h"

#include "ProgressBarIndicator.h"
#include "Twips.h"
#include "table/ResultsTable.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSvgRenderer>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap splashPicture()
{
    QPixmap picture(382, 309);
    // A new pixmap's contents are undefined, so it is filled white before the artwork is drawn
    // over it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QSvgRenderer(QStringLiteral(":/images/splash.svg")).render(&painter);
    return picture;
}

} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Twips::rect(0, 0, 5760, 4590).size());
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    // The frame is larger than the window so that its border lies outside the visible area.
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraMainFrame"));
    frame->setFrameShape(QFrame::Box);
    Twips::place(frame, -810, -2250, 7380, 6990);

    auto *logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setPixmap(splashPicture());
    // Frame offset plus this one puts the logo 30 twips right and 60 twips above the window's top
    // left corner.
    logo->move(Twips::point(840, 2190));
    logo->adjustSize();

    // Being a child of the logo, the bar is placed from the logo's corner, over the artwork.
    m_pb = new QProgressBar(logo);
    m_pb->setObjectName(QStringLiteral("pb"));
    m_pb->setRange(0, 100);
    m_pb->setTextVisible(false);
    Twips::place(m_pb, 90, 4350, 5505, 255);
    m_pb->hide();

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TableLoadResult SplashWindow::loadTable(const QString &path)
{
    show();
    // Painted at once, because loading holds the event loop until it ends.
    repaint();
    // The indicator lives only while the table loads.
    ProgressBarIndicator progress(*m_pb);
    return ResultsTable::load(path, &progress);
}
