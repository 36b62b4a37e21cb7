/*
 * Builds the Sensitivity tab from two chart views in one container, a hidden figures grid, a
 * failure label and three buttons, and draws a scenario only while the panel is on screen.
 * showScenario records what to draw and whether it differs from what is drawn. Either that call or
 * showEvent then runs drawPendingScenario, which looks the rows up, fills both charts and the
 * grid, and remembers what it drew. dataFileChanged forgets the drawn table, so the next
 * showScenario draws again. Copy and Save take the chart container with a caption built from the
 * last scenario given.
 */
#include "SensitivityPanel.h"

#include "ChartCaption.h"
#include "ChartPicture.h"
#include "dialogs/Dialogs.h"
#include "files/FileOutput.h"
#include "PeopleTreatedChart.h"
#include "SensitivityFigures.h"
#include "sensitivity/Sensitivity.h"
#include "sensitivity/SensitivityTable.h"
#include "table/DataFileError.h"
#include "UtilisationChart.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// A chart is a picture to a screen reader: its name says what it shows, and a table holds its
// figures in words.
QChartView *chartView(const QString &name, const QString &accessibleName, QWidget *parent)
{
    // The view takes the new chart as its own; each fill call later replaces what this chart shows
    // rather than making another.
    auto *view = new QChartView(new QChart, parent);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    return pushButton;
}

} // namespace

SensitivityPanel::SensitivityPanel(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("SensitivityPanel"));
    // Both chart views share one container so that a copied or saved picture holds both and Show
    // as Table hides them together.
    m_charts = new QWidget(this);
    m_charts->setObjectName(QStringLiteral("SensitivityCharts"));
    m_peopleTreated = chartView(QStringLiteral("chtPeopleTreated"),
                                QStringLiteral("Chart of people treated as one staff type varies"), m_charts);
    m_peopleTreated->setAccessibleDescription(QStringLiteral("Show as Table lists its figures"));
    m_utilisation = chartView(QStringLiteral("chtUtilisation"), QStringLiteral("Chart of staff utilization per station"),
                              m_charts);
    auto *charts = new QVBoxLayout(m_charts);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(0);
    charts->addWidget(m_peopleTreated);
    charts->addWidget(m_utilisation);
    m_figures = new SensitivityFigures(this);
    // The grid and the failure label start hidden: the toggle below shows the grid, and
    // drawPendingScenario shows the label only when it has text.
    m_figures->hide();

    m_failure = new QLabel(this);
    m_failure->setObjectName(QStringLiteral("lblSensitivityFailure"));
    m_failure->setWordWrap(true);
    m_failure->hide();

    QPushButton *asTable = button(QStringLiteral("btnShowAsTable"), QStringLiteral("Show as Table"), this);
    asTable->setCheckable(true);
    QPushButton *copy = button(QStringLiteral("btnCopyChart"), QStringLiteral("Copy Chart"), this);
    QPushButton *save = button(QStringLiteral("btnSaveChart"), QStringLiteral("Save Chart..."), this);
    connect(asTable, &QPushButton::toggled, this, [this, copy, save](bool showTable) {
        m_charts->setVisible(!showTable);
        m_figures->setVisible(showTable);
        // The pictures are of the charts; with the table on screen there is none to take.
        copy->setEnabled(!showTable);
        save->setEnabled(!showTable);
    });
    connect(copy, &QPushButton::clicked, this, &SensitivityPanel::copyChart);
    connect(save, &QPushButton::clicked, this, &SensitivityPanel::saveChart);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(asTable);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(save);
    // The table comes straight after the button that shows it.
    setTabOrder(asTable, m_figures);
    setTabOrder(m_figures, copy);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_charts, 1);
    layout->addWidget(m_figures, 1);
    layout->addWidget(m_failure);
    layout->addLayout(buttons);
}

void SensitivityPanel::showScenario(const std::shared_ptr<const ResultsTable> &table, const ScenarioInputs &inputs,
                                    const QString &assumptions)
{
    m_shownInputs = inputs;
    m_assumptions = assumptions;
    // Same table object and same inputs as last drawn: a pending scenario from an earlier call is
    // dropped, since drawing it would replace the charts with one that is no longer current. An
    // expired drawn table locks to null, which differs from any live table given.
    if (m_drawnTable.lock() == table && m_drawnInputs == inputs) {
        m_pendingTable.reset();
        return;
    }
    m_pendingTable = table;
    m_pendingInputs = inputs;
    // While hidden, the lookup waits for showEvent.
    if (isVisible())
        drawPendingScenario();
}

void SensitivityPanel::dataFileChanged()
{
    m_drawnTable.reset();
}

void SensitivityPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    drawPendingScenario();
}

void SensitivityPanel::drawPendingScenario()
{
    if (!m_pendingTable)
        return;
    // The table is taken out before the lookup, so a scenario that fails is not tried again on the
    // next show.
    const std::shared_ptr<const ResultsTable> table = std::exchange(m_pendingTable, nullptr);
    // Stays default-constructed when the lookup throws, so the charts and grid are still replaced
    // rather than keeping the last scenario's figures.
    Sensitivity sensitivity;
    try {
        sensitivity = Sensitivity::of(*table, m_pendingInputs);
        m_failure->clear();
        m_drawnTable = table;
        m_drawnInputs = m_pendingInputs;
    } catch (const DataFileError &error) {
        m_failure->setText(error.message());
        // Forgetting the drawn table means the same scenario is looked up again on the next
        // showScenario instead of being skipped.
        m_drawnTable.reset();
    }
    // The label's text is the only record of a failure: cleared on success, set from the
    // DataFileError.
    m_failure->setVisible(!m_failure->text().isEmpty());
    PeopleTreatedChart::fill(*m_peopleTreated->chart(), sensitivity.staff);
    UtilisationChart::fill(*m_utilisation->chart(), sensitivity.utilisation);
    m_figures->setFigures(SensitivityTable::of(sensitivity.staff));
}

QString SensitivityPanel::caption() const
{
    // Built afresh at each copy or save, so the date is the day the picture is taken, not the day
    // the charts were drawn.
    return ChartCaption::text(m_shownInputs, m_assumptions, QDate::currentDate());
}

void SensitivityPanel::copyChart()
{
    QApplication::clipboard()->setImage(ChartPicture::image(*m_charts, caption()));
}

void SensitivityPanel::saveChart()
{
    const QString path = m_dialogs.getSaveFileName(
        {QStringLiteral("Save Chart"), QStringLiteral("PNG Image (*.png)|*.png|SVG Drawing (*.svg)|*.svg"),
         QStringLiteral("png")});
    // An empty path is taken as no file chosen.
    if (path.isEmpty())
        return;
    // forFile picks SVG or PNG from the path's suffix; the whole picture is built in memory before
    // the file is touched.
    const QByteArray picture = ChartPicture::forFile(*m_charts, path, QStringLiteral("Sensitivity"), caption());
    // An empty string from replaceOrSayWhy is success; any other text is shown to the user as a
    // warning.
    if (const QString failure = FileOutput::replaceOrSayWhy(path, picture); !failure.isEmpty())
        m_dialogs.showMessage({failure, QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
}
