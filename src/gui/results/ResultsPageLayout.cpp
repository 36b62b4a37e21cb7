// The designed layout of the results page, its six result frames and the Sensitivity frame.
#include "ResultsExplanation.h"
#include "ResultsPage.h"
#include "resulttables/ResultTables.h"
#include "ResultTableView.h"
#include "charts/SensitivityPanel.h"
#include "widgets/Colours.h"
#include "widgets/FocusRingButton.h"
#include "widgets/PageBuilder.h"
#include "widgets/TabStrip.h"
#include "widgets/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

struct ResultTab
{
    const char *caption;
    const char *key;
    const char *toolTip;
};
constexpr std::array<ResultTab, ResultsPage::TabCount> ResultTabs{{
    {"People Treated", "out1", "Maximum number of people that can be treated in a 24-hour period."},
    {"Staff Utilization", "out2", "Staff utilization (% of time busy)"},
    {"Impact/Minus One", "out3", "Impact on the number of people treated by removing one staff per station shift"},
    {"Impact/Plus One", "out4", "Impact on number of people treated by adding one staff per station shift"},
    {"Average Time Spent", "out5", "Average time families spent at each station per shift"},
    {"Others", "out6", "Other personnel"},
    {"Sensitivity", "out7", "How the people treated move with each type of staff, and how busy the staff are"},
}};

struct GridPlace
{
    const char *titleName;
    double titleLeft, titleTop, titleWidth, titleHeight;
    double gridLeft, gridTop, gridHeight;
};
// T1 to T6; a screen reader names each grid by the title of its table.
constexpr std::array<GridPlace, ResultsPage::GridCount> GridPlaces{{
    {"Label28", 360, 1920, 6405, 285, 570, 2220, 3000}, // below the explanation of the figures
    {"Label20_0", 480, 270, 6105, 345, 660, 720, 2870},
    {"Label20_1", 540, 60, 6105, 615, 660, 720, 2865},
    {"Label20_2", 540, 60, 6105, 615, 660, 720, 2865},
    {"Label20_3", 540, 120, 6105, 615, 1410, 720, 2870},
    {"Label20_4", 120, 0, 6105, 405, 840, 360, 4305},
}};

QString str(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

void ResultsPage::buildLayout(QFrame &page)
{
    PageBuilder on(&page);
    // As long on each side of the title, and ending short of the Pin button beside it.
    on.band(QStringLiteral("Shape2"), page.palette().color(QPalette::Highlight), 2085, 210, 3495, 45);
    // The title sits on the rule, its opaque box interrupting it.
    QLabel *title = on.label(QStringLiteral("Label_Results"), QStringLiteral("Results"), 3240, 30, 1185, 465);
    PageBuilder::setFont(title, 12, true);
    PageBuilder::setBackground(title, page.palette().color(QPalette::Window));
    title->setAlignment(Qt::AlignCenter);

    // At the right end of the rule, clear of the title and of the result tabs below.
    auto *pin = new FocusRingButton(QStringLiteral("Pin for Comparison"), &page);
    pin->setObjectName(QStringLiteral("cmdPinForComparison"));
    pin->setToolTip(QStringLiteral("Set this scenario beside others in Tools > Compare Scenarios"));
    Twips::place(pin, 5640, 15, 1665, 345);
    connect(pin, &QPushButton::clicked, this, &ResultsPage::pinRequested);

    m_reportTabs = new TabStrip(&page);
    m_reportTabs->setObjectName(QStringLiteral("ReportTabs"));
    Twips::place(m_reportTabs, 0, 390, 8145, 5640);
    for (const ResultTab &tab : ResultTabs)
        m_reportTabs->addTab(str(tab.caption), str(tab.key), str(tab.toolTip));
    connect(m_reportTabs, &TabStrip::tabSelected, this, &ResultsPage::resultTabSelected);
    // Captions come out wider in the substitute face than in the design; the strip widens so
    // that every tab shows rather than hiding some behind scroll arrows.
    m_reportTabs->resize(std::max(m_reportTabs->width(), m_reportTabs->tabBar()->sizeHint().width() + 4),
                         m_reportTabs->height());
    m_designedReportTabs = m_reportTabs->size();

    for (int i = 0; i < GridCount; ++i) {
        const GridPlace &place = GridPlaces[i];
        m_frames[i] = new QFrame(&page);
        m_frames[i]->setObjectName(QStringLiteral("results_%1").arg(i));
        m_frames[i]->setFrameShape(QFrame::NoFrame);
        m_frames[i]->raise();

        PageBuilder inFrame(m_frames[i]);
        const QString tableTitle = ResultTables::title(i);
        QLabel *gridTitle = inFrame.label(str(place.titleName), tableTitle, place.titleLeft, place.titleTop,
                                          place.titleWidth, place.titleHeight);
        if (i == 1) {
            PageBuilder::setFont(gridTitle, 13.5);
        } else {
            PageBuilder::setFont(gridTitle, 12, true);
            gridTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }

        m_grids[i] = new ResultTableView(QStringLiteral("T%1").arg(i + 1), tableTitle, m_frames[i]);
        Twips::place(m_grids[i], place.gridLeft, place.gridTop, 6100, place.gridHeight);
    }
    buildFiguresFrame(m_frames[0]);
    buildSensitivityFrame(page);

    QLabel *warning = PageBuilder(m_frames[1]).label(
        QStringLiteral("lblUtilizationWarn"),
        QStringLiteral("NOTE: values in red indicate a high staff utilization (80% or above).  The staff in these "
                       "positions will be working almost non-stop and will require frequent breaks."),
        650, 3840, 5975, 475);
    PageBuilder::setTextColour(warning, Colours::red());
    m_explanation =
        new ResultsExplanation(m_frames, {m_lblMaxPeople, m_lblStaffPerShift[0], m_lblStaffPerShift[1]}, this);
}

void ResultsPage::rememberDesign(QFrame &page)
{
    const auto isOneOf = [](const auto &widgets, const QWidget *widget) {
        return std::find(widgets.cbegin(), widgets.cend(), widget) != widgets.cend();
    };
    // The result frames follow the result tabs, and the charts' frame lays its panel out itself.
    for (QWidget *placed : page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!isOneOf(m_frames, placed) && placed != m_sensitivityFrame)
            m_zoom.add(placed);
    }
    std::function<void(QWidget *)> rememberIn = [&](QWidget *container) {
        for (QWidget *placed : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (isOneOf(m_grids, placed)) {
                // A grid's measures follow its face.
                m_zoom.addPlaceOnly(placed);
                continue;
            }
            m_zoom.add(placed);
            // Plain frames group captions placed by hand inside them.
            if (placed->metaObject() == &QFrame::staticMetaObject)
                rememberIn(placed);
        }
    };
    for (QFrame *frame : m_frames)
        rememberIn(frame);
}

void ResultsPage::buildSensitivityFrame(QFrame &page)
{
    m_sensitivityFrame = new QFrame(&page);
    m_sensitivityFrame->setObjectName(QStringLiteral("results_%1").arg(SensitivityTab));
    m_sensitivityFrame->setFrameShape(QFrame::NoFrame);
    m_sensitivityFrame->raise();
    // Charts take whatever room the tab gives them, so the frame lays its panel out rather
    // than placing it by the design's measures.
    auto *layout = new QVBoxLayout(m_sensitivityFrame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_sensitivity = new SensitivityPanel(m_dialogs, m_sensitivityFrame));
}

void ResultsPage::buildFiguresFrame(QFrame *frame)
{
    auto *figures = new QFrame(frame);
    figures->setObjectName(QStringLiteral("Frame3"));
    Twips::place(figures, 60, 120, 6795, 1065);
    PageBuilder on(figures);

    const auto caption = [&](const QString &text, double top, double width, double height, const QColor &colour) {
        QLabel *label = on.label(QString(), text, top == 660 ? 60 : 2100, top, width, height);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PageBuilder::setBackground(label, colour);
        return label;
    };
    const auto figure = [&](const QString &name, double top) {
        QLabel *label = on.label(name, QStringLiteral("0000"), 5190, top, 1365, 315);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        PageBuilder::setFont(label, 12, true);
        PageBuilder::makeReadable(label);
        return label;
    };

    // Each caption labels its figure, so that a screen reader names the number it reads out.
    caption(QStringLiteral("Total number of staff available per shift: "), 60, 2925, 255, Colours::lightYellow())
        ->setBuddy(m_lblStaffPerShift[1] = figure(QStringLiteral("lblStaffPerShift_1"), 0));
    caption(QStringLiteral("Actual number of staff used per shift:"), 360, 2925, 255, Colours::lightYellow())
        ->setBuddy(m_lblStaffPerShift[0] = figure(QStringLiteral("lblStaffPerShift_0"), 330));
    caption(QStringLiteral("Maximum number of people that can be treated in a 24-hour period: "), 660, 5025, 315,
            Colours::lightGreen())
        ->setBuddy(m_lblMaxPeople = figure(QStringLiteral("lblMaxPeople"), 660));
    on.band(QStringLiteral("Line_figures"), Qt::black, 5130, 60, 15, 990);
    // The keys reach the figures in the order they stand, above the grid they sum up.
    QWidget::setTabOrder(m_lblStaffPerShift[1], m_lblStaffPerShift[0]);
    QWidget::setTabOrder(m_lblStaffPerShift[0], m_lblMaxPeople);
    QWidget::setTabOrder(m_lblMaxPeople, m_grids[0]);
}
