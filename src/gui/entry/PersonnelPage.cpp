/*
 * Lays out the Personnel page: three staff-per-shift lists and a shifts-per-24-hours list, each
 * buddied to its caption and stored at its fixed index in cboResources. Below them, a Total staff
 * frame holds four yellow value labels, which EntryPages::resourceSelected rewrites whenever a
 * resource list's selection changes. The file also defines indexed, which every entry layout uses
 * to name controls after their place in an EntryControls array.
 */
#include "EntryControls.h"
#include "EntryPageLayouts.h"
#include "widgets/Colours.h"
#include "widgets/PageBuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace EntryPageLayouts {

// The name fills %1 and the index fills %2, written in decimal with no padding: ("lblTotals", 3)
// gives lblTotals_3.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

void buildPersonnel(QWidget *page, EntryControls &controls)
{
    PageBuilder on(page);
    QLabel *step = on.label(QStringLiteral("lblStep1_0"),
                            QStringLiteral("Step 1:  Please select the number of staff available per shift:"), 210, 450,
                            5250, 240);
    PageBuilder::setBackground(step, Colours::lightYellow());
    PageBuilder::setFont(step, 9.75);
    step->setWordWrap(false);
    // With word wrap off, adjustSize sizes the heading to its one line of text, which replaces the
    // designed width of 5250.
    step->adjustSize();

    // The assignment inside setBuddy stores the new list in cboResources and hands the same
    // pointer on, so the caption is buddied to exactly the list that EntryPages fills and reads.
    on.label(QStringLiteral("Label1"), QStringLiteral("Number of Physicians per shift"), 660, 1170, 2295, 285)
        ->setBuddy(controls.cboResources[EntryControls::PhysiciansIndex] =
                      on.dropDown(indexed("cboResources", EntryControls::PhysiciansIndex), 3090, 1110, 765));
    on.label(QStringLiteral("Label2"), QStringLiteral("Number of *Nurses per shift:"), 660, 1650, 2055, 285)
        ->setBuddy(controls.cboResources[EntryControls::NursesIndex] =
                      on.dropDown(indexed("cboResources", EntryControls::NursesIndex), 3090, 1560, 765));
    on.label(QStringLiteral("Label3"), QStringLiteral("Number of other staff per shift:"), 660, 2070, 2175, 255)
        ->setBuddy(controls.cboResources[EntryControls::OtherStaffIndex] =
                      on.dropDown(indexed("cboResources", EntryControls::OtherStaffIndex), 3090, 2010, 765));
    QLabel *shifts =
        on.label(QStringLiteral("Label4"), QStringLiteral("Number of shifts per 24 hrs:"), 4530, 1170, 1305, 465);
    // The shifts caption is 465 high, room for two lines, and stands above its list rather than
    // beside it, so it is centred over the list.
    shifts->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    shifts->setBuddy(controls.cboResources[EntryControls::ShiftsIndex] =
                      on.dropDown(indexed("cboResources", EntryControls::ShiftsIndex), 4800, 1620, 765));

    QGroupBox *totals = on.frame(QStringLiteral("frmTotalStaff"), QStringLiteral("Total staff "), 480, 2730, 5595, 1845);
    PageBuilder inTotals(totals);
    // Builds one yellow, centred value label named lblTotals_<index>. Its text "00" only holds the
    // place until resourceSelected writes a total into it.
    const auto total = [&](int index, double left, double top, double width) {
        QLabel *value = inTotals.label(indexed("lblTotals", index), QStringLiteral("00"), left, top, width, 285);
        PageBuilder::setBackground(value, Colours::lightYellow());
        PageBuilder::setFont(value, 12);
        value->setAlignment(Qt::AlignCenter);
        return value;
    };
    inTotals.label(QStringLiteral("Label6"), QStringLiteral("Total physicians in 24-hour period:"), 420, 450, 2565, 255);
    // Indices 0 to 2 go to staffTotals by staff type. resourceSelected sets each to that type's
    // staff times the number of shifts: 2 physicians on 3 shifts show 6.
    at(controls.staffTotals, StaffType::Physician) = total(0, 3000, 330, 555);
    inTotals.label(QStringLiteral("Label37"), QStringLiteral("Total nurses in 24-hour period:"), 420, 780, 2625, 225);
    at(controls.staffTotals, StaffType::Nurse) = total(1, 3000, 690, 555);
    inTotals.label(QStringLiteral("Label38"), QStringLiteral("Total other staff in 24-hour period:"), 420, 1110, 2565, 195);
    at(controls.staffTotals, StaffType::Other) = total(2, 3000, 1050, 555);
    inTotals.label(QStringLiteral("Label39"), QStringLiteral("Total staff in 24-hour period"), 4020, 360, 1395, 465)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Index 3 holds the rounded per-24-hour total of all staff, so it is wider (795) than the
    // three per-type labels.
    controls.allStaffTotal = total(3, 4350, 840, 795);

    // The asterisk answers the one in the nurses caption above.
    QLabel *note = on.label(QStringLiteral("Label35"),
                            QStringLiteral("*Nurses and other medical assistants. Click HELP button for more info."), 510,
                            4770, 5625, 165);
    PageBuilder::setFont(note, 8.25);
    QLabel *recommend = on.label(
        QStringLiteral("lblRecommend"),
        QStringLiteral("RECOMMENDATION: to see how adding or removing one staff member can greatly affect the results, "
                       "change the values on this screen and switch to the \"See Results\" tab."),
        510, 5040, 5970, 645);
    PageBuilder::setBackground(recommend, Colours::lightYellow());
    PageBuilder::setFont(recommend, 8.25);
}

} // namespace EntryPageLayouts
