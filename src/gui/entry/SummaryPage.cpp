/*
 * Lays out the Summary page, which only echoes the entry lists. A band across the top shows the
 * three staff-per-shift values and the two staff totals. Below it, a station diagram carries a
 * captioned value for each station and for the orientation room size. Each echo label is stored at
 * its list's index in lblSummary, which resourceSelected sets to that list's current text. The two
 * totals go into lblSummaryTotal. A hidden shifts echo fills index 3, so every index from 0 to 13
 * has a label for resourceSelected to write.
 */
#include "EntryControls.h"
#include "EntryPageLayouts.h"
#include "widgets/Colours.h"
#include "widgets/LeaderLines.h"
#include "widgets/PageBuilder.h"

#include <QFrame>
#include <QLabel>

namespace EntryPageLayouts {

namespace {

// Both helpers return their label, so they can wrap a builder call inline.
QLabel *centred(QLabel *label)
{
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QLabel *rightAligned(QLabel *label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

// Each caption labels the value under it, so that a screen reader names the number it reads out.
void buildTotalsBand(PageBuilder &on, EntryControls &controls)
{
    // Makes the echo label for one staff list, stores it in lblSummary at that list's index and
    // buddies the caption to it, so the caption names the value.
    const auto value = [&](QLabel *caption, int index, double left, double top, double height) {
        QLabel *label = on.label(indexed("lblSummary", index), index <= 2 ? QStringLiteral("0") : QString(), left, top,
                                 705, height);
        label->setAlignment(Qt::AlignCenter);
        PageBuilder::setFont(label, 9.75);
        PageBuilder::makeReadable(label);
        caption->setBuddy(label);
        controls.lblSummary[index] = label;
    };
    // Makes a bold total label: index 0 is staff per shift and index 1 is staff per 24 hours, the
    // order in which resourceSelected fills lblSummaryTotal.
    const auto total = [&](QLabel *caption, int index, double left, double top, double height) {
        QLabel *label = on.label(indexed("lblSummaryTotal", index), QStringLiteral("0"), left, top, 705, height);
        label->setAlignment(Qt::AlignCenter);
        PageBuilder::setFont(label, 9.75, true);
        PageBuilder::makeReadable(label);
        caption->setBuddy(label);
        controls.lblSummaryTotal[index] = label;
    };

    const auto caption = [&](const QString &name, const QString &text, double left, double top, double width,
                             double height) { return centred(on.label(name, text, left, top, width, height)); };
    // The "+" and "=" labels between the values make the band read as a sum: physicians + nurses +
    // other staff = total staff per shift.
    value(caption(QStringLiteral("lblSummaryPhy_0"), QStringLiteral("# of physicians per shift"), 270, 150, 945, 645),
          0, 390, 840, 345);
    on.label(QStringLiteral("Label18_0"), QStringLiteral("+"), 1230, 750, 135, 285);
    value(caption(QStringLiteral("lblSummaryNurse"), QStringLiteral("# of nurses per shift"), 1470, 330, 945, 465),
          1, 1590, 810, 345);
    on.label(QStringLiteral("Label18_1"), QStringLiteral("+"), 2490, 810, 135, 285);
    value(caption(QStringLiteral("lblSummaryOther"), QStringLiteral("# of Other staff per shift"), 2670, 360, 1155,
                  435),
          2, 2910, 810, 345);
    on.label(QStringLiteral("Label18_2"), QStringLiteral("="), 3960, 780, 135, 285);
    total(caption(QStringLiteral("lblSummaryShTot"), QStringLiteral("TOTAL STAFF per Shift"), 4140, 360, 1155, 465),
          0, 4440, 780, 345);
    // The left edge is 22 less than 5430, so the 45-wide band is centred on 5430, between the
    // per-shift total (ending at 5145) and the per-24-hour total (starting at 5790).
    on.band(QStringLiteral("Line10"), Colours::grey(), 5430 - 22, 150, 45, 1020);
    total(caption(QStringLiteral("lblSummaryStfTot_4"), QStringLiteral("TOTAL STAFF per 24 hrs"), 5580, 300, 1215, 405),
          1, 5790, 780, 255);
    // Above the separator, not on it.
    on.picture(QStringLiteral("Image1"), QStringLiteral(":/images/app-icon.svg"), 6660, 540, 480, 480);
    on.band(QStringLiteral("separator"), Colours::silver(), 60, 1080, 7035, 75);
}

void buildStations(QWidget *page, PageBuilder &on, EntryControls &controls)
{
    // Created before the station labels, so as the older sibling it lies beneath any of them that
    // overlap it.
    on.picture(QStringLiteral("Image2_0"), QStringLiteral(":/images/station-diagram.svg"), 1230, 1410, 4020, 4215);

    // right picks right alignment for the caption. index is the shared place in cboResources and
    // lblSummary. The value fields place the echo label, which is always 705 wide.
    struct Station
    {
        const char *labelName;
        const char *caption;
        double left, top, width, height;
        bool right;
        int index;
        double valueLeft, valueTop, valueHeight;
    };
    // Indices 4 to 12 follow the stations in input order from FirstStationIndex, matching
    // stationList. Index 13 is RoomSizeIndex.
    const Station stations[] = {
        {"Label8_1", "Triage:", 270, 1200, 555, 255, true, 4, 270, 1440, 255},
        {"Label33", "Orientation:", 120, 1920, 795, 165, true, 5, 150, 2160, 255},
        {"Label10_1", "Referral personnel:", 60, 3390, 915, 435, true, 6, 300, 3840, 255},
        {"Label34", "Medical form helper:", 180, 4290, 915, 375, false, 7, 240, 4710, 255},
        {"Label7_1", "Medical screener:", 180, 5190, 765, 375, true, 8, 270, 5610, 285},
        {"Label9_1", "Physician evaluator:", 5400, 2490, 795, 405, true, 9, 5460, 2910, 285},
        {"Label11_1", "Vaccinator:", 5310, 4200, 855, 195, true, 10, 5400, 4440, 285},
        {"Label12_1", "Witnesses:", 5280, 4860, 885, 255, true, 11, 5430, 5100, 285},
        {"Label13_1", "Exit review personnel:", 3270, 5670, 2175, 225, true, 12, 5460, 5610, 285},
        {"Label9_3", "Orientation room size:", 5340, 1350, 795, 405, true, 13, 5430, 1770, 285},
    };
    for (const Station &station : stations) {
        QLabel *caption = on.label(QString::fromLatin1(station.labelName), QString::fromLatin1(station.caption),
                                   station.left, station.top, station.width, station.height);
        // Medical form helper is the only row whose caption keeps left alignment.
        if (station.right)
            rightAligned(caption);
        QLabel *value = on.label(indexed("lblSummary", station.index), QString(), station.valueLeft, station.valueTop,
                                 705, station.valueHeight);
        PageBuilder::setBackground(value, Colours::lightBlue());
        PageBuilder::setFont(value, 9.75, true);
        value->setAlignment(Qt::AlignCenter);
        PageBuilder::makeReadable(value);
        caption->setBuddy(value);
        controls.lblSummary[station.index] = value;
    }
    // The echo at index 6, Referral personnel, takes dark grey text, unlike the other station
    // values.
    PageBuilder::setTextColour(controls.lblSummary[6], Colours::darkGrey());

    // The shifts list has no place on this page. This hidden label still takes index 3, so
    // resourceSelected can write to every index without a null check.
    QLabel *shifts = on.label(indexed("lblSummary", EntryControls::ShiftsIndex), QString(), 6360, 2160, 495, 255);
    shifts->hide();
    controls.lblSummary[EntryControls::ShiftsIndex] = shifts;

    // Created last, so as the newest child of the page it is stacked above the diagram and the
    // labels.
    auto *lines = new LeaderLines(page);
    lines->setObjectName(QStringLiteral("leaderLines_3"));
    lines->add(1500, 1410, 930, 1290);
    lines->add(1290, 1980, 1020, 2070);
    lines->add(1230, 3510, 1050, 3810);
    lines->add(1380, 4140, 1080, 4620);
    lines->add(1230, 5010, 1050, 5340);
    lines->add(5370, 1830, 4890, 2190);
    lines->add(5190, 2850, 5400, 2820);
    lines->add(5190, 4980, 5370, 5070, Colours::darkBlue());
    lines->add(3870, 5580, 4230, 5670);
}

} // namespace

// The band and the stations share one builder on the page. The band goes first, so the diagram's
// widgets are stacked above it.
void buildSummary(QWidget *page, EntryControls &controls)
{
    PageBuilder on(page);
    buildTotalsBand(on, controls);
    buildStations(page, on, controls);
}

} // namespace EntryPageLayouts
