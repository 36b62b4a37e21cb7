#pragma once

#include "resulttables/ResultTables.h"
#include "widgets/PageZoom.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <memory>

class ResultsTable;
class Dialogs;
class QFrame;
class QLabel;
class ResultTableView;
class ResultsExplanation;
class SensitivityPanel;
class TabStrip;
struct ScenarioInputs;
struct ScenarioRecord;

// The "See Results" page: three figures and six result tables behind the result tabs, and
// the Sensitivity charts after them, rebuilt from the data file's rows for the current
// scenario at every showing; the charts only when their tab is opened after the scenario or
// the data set changed.
class ResultsPage final : public QObject
{
    Q_OBJECT

public:
    static constexpr int GridCount = ResultTables::Count;
    static constexpr int SensitivityTab = GridCount;
    static constexpr int TabCount = GridCount + 1;

    ResultsPage(QFrame &page, Dialogs &dialogs);

    void setupResultGrids();
    // Looks the scenario up and fills the page; a scenario the table cannot give leaves the
    // tables empty under their headers and the figures at "0000", and gives false. The
    // assumption set's name goes under the charts when they are copied or saved.
    bool showResults(const std::shared_ptr<const ResultsTable> &table, const ScenarioInputs &inputs,
                     const QString &assumptions);

    int selectedTab() const;
    void selectTab(int index);
    void showFrame(int index);
    void showSelectedFrame();
    void fitSelectedFrame();
    // Shows the page's designed layout scaled, its top left corner at origin in the page.
    void zoom(double scale, QPoint origin);
    // The width, as designed, that the page's contents take from its left edge.
    int designedUsedWidth() const { return m_zoom.designedRight(); }

Q_SIGNALS:
    void resultTabSelected(int index);
    // The planner wants the scenario shown set beside others in the comparison.
    void pinRequested();

private:
    void buildLayout(QFrame &page);
    void buildFiguresFrame(QFrame *frame);
    void buildSensitivityFrame(QFrame &page);
    // Everything placed by hand so far, as designed; the result tabs' frames follow the tabs.
    void rememberDesign(QFrame &page);
    void clearAll();
    void fillFromRecord(const ScenarioRecord &record);
    QFrame *frame(int tab) const;
    // Sizes the result tabs for the tab and lays its frame in them.
    void fitFrame(int tab);

    Dialogs &m_dialogs;
    TabStrip *m_reportTabs = nullptr;
    QSize m_designedReportTabs;
    PageZoom m_zoom;
    double m_scale = 1.0;
    std::array<QFrame *, GridCount> m_frames{};
    std::array<ResultTableView *, GridCount> m_grids{};
    QLabel *m_lblMaxPeople = nullptr;
    std::array<QLabel *, 2> m_lblStaffPerShift{};
    ResultsExplanation *m_explanation = nullptr;
    QFrame *m_sensitivityFrame = nullptr;
    SensitivityPanel *m_sensitivity = nullptr;
};
