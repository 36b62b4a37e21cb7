#include "AboutDialog.h"

#include "AboutTexts.h"
#include "SystemInfoLauncher.h"
#include "widgets/PageBuilder.h"
#include "widgets/Twips.h"
#include "widgets/UiFont.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

AboutDialog::AboutDialog(QWidget *owner, SystemInfoLauncher &systemInfo)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_systemInfo(systemInfo)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Rostrel"));
    setFixedSize(Twips::rect(0, 0, 5865, 3525).size());
    setModal(true);

    createButtons();
    createTexts();
    createSeparator();
}

void AboutDialog::createTexts()
{
    PageBuilder on(this);
    on.picture(QStringLiteral("picIcon"), QStringLiteral(":/images/about-icon.svg"), 150, 210, 795, 660);

    QLabel *title = on.label(QStringLiteral("lblTitle"), AboutTexts::title(), 1050, 240, 4092, 480);
    PageBuilder::setFont(title, UiFont::sans(12, true));
    PageBuilder::setTextColour(title, Qt::black);

    on.label(QStringLiteral("lblVersion"), AboutTexts::version(), 1050, 780, 4092, 225);

    QLabel *description = on.label(QStringLiteral("lblDescription"), AboutTexts::description(), 1050, 1125, 4092, 1170);
    description->setWordWrap(true);
    PageBuilder::setTextColour(description, Qt::black);

    auto *credits = new QPlainTextEdit(this);
    credits->setObjectName(QStringLiteral("lblDisclaimer"));
    credits->setReadOnly(true);
    credits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    credits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = credits->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    credits->setPalette(colours);
    credits->setPlainText(AboutTexts::credits());
    Twips::place(credits, 150, 2520, 4065, 885);
}

// An etched rule: a grey line with a white one just below it.
void AboutDialog::createSeparator()
{
    PageBuilder on(this);
    on.band(QStringLiteral("Line1_1"), QColor(128, 128, 128), 225, 2430, 5657 - 225, Twips::PerPixel);
    on.band(QStringLiteral("Line1_0"), Qt::white, 240, 2445, 5657 - 240, 2 * Twips::PerPixel);
}

void AboutDialog::createButtons()
{
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    Twips::place(ok, 4245, 2625, 1467, 345);
    // Esc closes the box as well: a dialog rejects on Esc.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *sysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    Twips::place(sysInfo, 4260, 3075, 1452, 345);
    connect(sysInfo, &QPushButton::clicked, this, [this] { m_systemInfo.launch(); });

    ok->setFocus();
}

void AboutDialog::showCentred(QWidget *owner, SystemInfoLauncher &systemInfo)
{
    // Guarded: the owner may be destroyed while the box is open, and takes the box with it.
    QPointer<AboutDialog> about = new AboutDialog(owner, systemInfo);
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        about->move(area.x() + (area.width() - about->width()) / 2, area.y() + (area.height() - about->height()) / 2);
    }
    about->exec();
    delete about;
}
