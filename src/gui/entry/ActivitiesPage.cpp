#include "EntryControls.h"
#include "EntryPageLayouts.h"
#include "widgets/Colours.h"
#include "widgets/LeaderLines.h"
#include "widgets/PageBuilder.h"

#include <QComboBox>
#include <QLabel>

namespace EntryPageLayouts {

void buildActivities(QWidget *page, EntryControls &controls)
{
    PageBuilder on(page);
    QLabel *step = on.label(QStringLiteral("lblStep2_1"),
                            QStringLiteral("Step 2:  Please indicate the station's activities supported."), 210, 180,
                            5070, 240);
    PageBuilder::setBackground(step, Colours::lightYellow());
    PageBuilder::setFont(step, 9.75);
    step->setWordWrap(false);
    step->adjustSize();

    on.picture(QStringLiteral("Image2_1"), QStringLiteral(":/images/station-diagram.svg"), 1740, 1050, 4020, 4215);
    on.picture(QStringLiteral("Picture2"), QStringLiteral(":/images/app-icon.svg"), 6960, 300, 525, 525);

    struct Station
    {
        const char *labelName;
        const char *caption;
        double left, top, width, height;
        int index;
        double listLeft, listTop;
    };
    const Station stations[] = {
        {"Label8_0", "Triage:", 690, 660, 1185, 195, 4, 1350, 600},
        {"Label31", "Orientation", 630, 1500, 825, 165, 5, 660, 1740},
        {"Label10_0", "Referral personnel:", 180, 3150, 1365, 195, 6, 750, 3420},
        {"Label32", "Medical Form Helper", 150, 4050, 1515, 465, 7, 720, 4290},
        {"Label7_0", "Medical screener:", 270, 4860, 1395, 225, 8, 720, 5160},
        {"Label9_0", "Physician evaluator:", 5910, 1950, 825, 495, 9, 5940, 2400},
        // Level with their labels rather than indented: the lists keep clear of Next Page.
        {"Label11_0", "Vaccinator:", 5850, 3750, 885, 195, 10, 5850, 3960},
        {"Label12_0", "Witness:", 5940, 4500, 885, 285, 11, 5850, 4740},
        {"Label13_0", "Exit review personnel:", 3990, 5400, 1275, 375, 12, 4920, 5460},
        {"Label9_2", "Size of orientation room:", 5370, 600, 1455, 375, 13, 5940, 900},
    };
    for (const Station &station : stations) {
        QLabel *caption = on.label(QString::fromLatin1(station.labelName), QString::fromLatin1(station.caption),
                                   station.left, station.top, station.width, station.height);
        controls.cboResources[station.index] =
            on.dropDown(indexed("cboResources", station.index), station.listLeft, station.listTop, 735);
        caption->setBuddy(controls.cboResources[station.index]);
    }

    auto *lines = new LeaderLines(page);
    lines->setObjectName(QStringLiteral("leaderLines_1"));
    lines->add(2010, 1080, 1830, 960);
    lines->add(1800, 1620, 1530, 1710);
    lines->add(1740, 3150, 1560, 3450);
    lines->add(1890, 3780, 1590, 4260);
    lines->add(1740, 4650, 1560, 4980);
    lines->add(5490, 1680, 6120, 1200);
    lines->add(5700, 2490, 5910, 2460);
    lines->add(5700, 4620, 5940, 4710, Colours::darkBlue());
    lines->add(4380, 5220, 4830, 5400);
}

} // namespace EntryPageLayouts
