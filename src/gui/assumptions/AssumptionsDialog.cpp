/*
 * Edits one clinic assumption set, a name plus parameter text, and starts its computation into the
 * data in use. showSet puts a set into a fresh ParameterForm inside the scroll area, and every
 * name or field edit runs revalidate, which gates the Compute button and shows the estimated data
 * size. compute locks the editing widgets and hands editedSet to the AssumptionComputation member.
 * That member's progressed and finished signals drive the bar and computationFinished, which
 * unlocks the dialog and either accepts it or reports the problem. Import and Export read and
 * write the edited set as an .ini file through AssumptionFile.
 */
#include "AssumptionsDialog.h"

#include "ParameterForm.h"
#include "assumptions/AssumptionFile.h"
#include "assumptions/DataSetSize.h"
#include "dialogs/Dialogs.h"
#include "widgets/DialogButton.h"
#include "widgets/Placeholder.h"
#include "widgets/WindowPlacement.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One file choice serves both import and export, so both offer the same *.ini filter.
const Dialogs::FileChoice kSetFiles{QStringLiteral("Assumption Set"),
                                    QStringLiteral("Clinic parameters (*.ini)|*.ini"), QStringLiteral("ini")};

} // namespace

AssumptionsDialog::AssumptionsDialog(const AssumptionSet &current, const QByteArray &shippedText,
                                     const AssumptionStore &store, Dialogs &dialogs, WindowHooks hooks,
                                     QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_maySetAsideScenario(std::move(hooks.maySetAsideScenario))
    , m_shippedText(shippedText)
    , m_computation(store)
    , m_name(new QLineEdit(this))
    , m_scroll(new QScrollArea(this))
    , m_progress(new QProgressBar(this))
    , m_dataSetSize(new QLabel(this))
    , m_compute(dialogButton(QStringLiteral("&Compute"), QStringLiteral("btnCompute"), this))
    , m_cancelCompute(dialogButton(QStringLiteral("Cancel"), QStringLiteral("btnCancelCompute"), this))
    , m_setButtons(new QWidget(this))
{
    setObjectName(QStringLiteral("frmClinicAssumptions"));
    setWindowTitle(QStringLiteral("Clinic Assumptions"));
    resize(WindowPlacement::fittingSize({760, 640}, parent));

    m_name->setObjectName(QStringLiteral("setName"));
    m_name->setMaxLength(AssumptionSet::ShownNameLength);
    setPlaceholder(m_name, QStringLiteral("e.g. County fair clinic, 3-min vaccination"));
    auto *nameRow = new QHBoxLayout;
    auto *nameLabel = new QLabel(QStringLiteral("Set &name:"), this);
    nameLabel->setBuddy(m_name);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);

    m_scroll->setObjectName(QStringLiteral("parameterScroll"));
    m_scroll->setWidgetResizable(true);
    // The fields inside take focus; the area around them would be a stop with nothing to say.
    m_scroll->setFocusPolicy(Qt::NoFocus);

    // Import, Export, Help, Compute and Close all sit inside m_setButtons, so compute can disable
    // them with one call. Cancel sits in the progress row outside it, so it stays usable.
    auto *setRow = new QHBoxLayout(m_setButtons);
    setRow->setContentsMargins(0, 0, 0, 0);
    QPushButton *importButton = dialogButton(QStringLiteral("&Import..."), QStringLiteral("btnImport"), m_setButtons);
    QPushButton *exportButton = dialogButton(QStringLiteral("&Export..."), QStringLiteral("btnExport"), m_setButtons);
    QPushButton *helpButton = dialogButton(QStringLiteral("&Help"), QStringLiteral("btnHelp"), m_setButtons);
    QPushButton *closeButton = dialogButton(QStringLiteral("Close"), QStringLiteral("btnClose"), m_setButtons);
    setRow->addWidget(importButton);
    setRow->addWidget(exportButton);
    setRow->addWidget(helpButton);
    setRow->addStretch();
    m_dataSetSize->setObjectName(QStringLiteral("lblDataSetSize"));
    setRow->addWidget(m_dataSetSize);
    setRow->addWidget(m_compute);
    setRow->addWidget(closeButton);
    // The buttons are made before the row they sit in; Tab takes them left to right.
    const QList<QWidget *> buttonsInRow = {importButton, exportButton, helpButton, m_compute, closeButton};
    for (qsizetype i = 1; i < buttonsInRow.size(); ++i)
        QWidget::setTabOrder(buttonsInRow.at(i - 1), buttonsInRow.at(i));

    m_progress->setObjectName(QStringLiteral("computeProgress"));
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancelCompute);
    // The progress row stays hidden until compute shows it, and computationFinished hides it
    // again.
    m_progress->hide();
    m_cancelCompute->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(progressRow);
    layout->addWidget(m_setButtons);

    // Only user edits revalidate; setText in showSet does not emit textEdited, so showSet calls
    // revalidate itself.
    connect(m_name, &QLineEdit::textEdited, this, &AssumptionsDialog::revalidate);
    connect(m_compute, &QPushButton::clicked, this, &AssumptionsDialog::compute);
    // Cancel goes straight to the computation; the dialog learns the outcome only through
    // finished.
    connect(m_cancelCompute, &QPushButton::clicked, &m_computation, &AssumptionComputation::cancel);
    connect(importButton, &QPushButton::clicked, this, &AssumptionsDialog::importSet);
    connect(exportButton, &QPushButton::clicked, this, &AssumptionsDialog::exportSet);
    // The help hook is moved in as the slot, with the dialog as context, so the connection ends
    // with the dialog.
    connect(helpButton, &QPushButton::clicked, this, std::move(hooks.showHelp));
    connect(closeButton, &QPushButton::clicked, this, &AssumptionsDialog::reject);
    // Example: 3 of 8 steps done gives 3 * 1000 / 8 = 375, which compute's 0..1000 range shows as
    // 37.5 percent.
    connect(&m_computation, &AssumptionComputation::progressed, this, [this](qint64 done, qint64 total) {
        // Per mille keeps the bar's range within an int for any data set.
        m_progress->setValue(total > 0 ? int(done * 1000 / total) : 0);
    });
    connect(&m_computation, &AssumptionComputation::finished, this, &AssumptionsDialog::computationFinished);

    // This must come after the widget setup and connections: m_form is null until here, and
    // revalidate dereferences it.
    showSet(current);
}

// Replaces the whole form rather than updating fields, so an imported set with other sections or
// keys gets its own fields; the old form's edited connection goes with the deleted form.
void AssumptionsDialog::showSet(const AssumptionSet &set)
{
    m_name->setText(set.name);
    m_form = new ParameterForm(set.parameterText, m_shippedText);
    m_scroll->setWidget(m_form); // deletes the form shown before
    connect(m_form, &ParameterForm::edited, this, &AssumptionsDialog::revalidate);
    // Each new form's fields must be threaded into the focus chain again, after the name.
    followFormInTabOrder();
    revalidate();
}

// A form shown later joins the end of the focus chain; Tab should read it as the eye does, from
// the set's name down through the fields to the buttons below.
void AssumptionsDialog::followFormInTabOrder()
{
    // setTabOrder(previous, field) puts each field right after the one before; a form with no
    // fields leaves the chain as it is.
    QWidget *previous = m_name;
    for (QWidget *field : m_form->fieldsInOrder()) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
}

void AssumptionsDialog::revalidate()
{
    // validate also shows or hides the form's error labels, so it runs on every edit, not only
    // before computing.
    const bool valid = m_form->validate();
    // Compute needs both a form the model accepts and a name that is not blank after trimming; a
    // name of only spaces keeps it disabled.
    m_compute->setEnabled(valid && !m_name->text().trimmed().isEmpty());
    // The size is estimated only for valid text; an invalid form, or an estimate DataSetSize
    // cannot give, blanks the label.
    const std::optional<DataSetSize::Estimate> size = valid ? DataSetSize::of(m_form->text()) : std::nullopt;
    m_dataSetSize->setText(size ? QStringLiteral("Computes %1").arg(DataSetSize::describe(*size)) : QString());
}

AssumptionSet AssumptionsDialog::editedSet() const
{
    // The name is trimmed here as in revalidate, so what is computed or exported matches what
    // enabled Compute.
    return {m_name->text().trimmed(), m_form->text()};
}

void AssumptionsDialog::compute()
{
    // Returns when Compute is disabled or when the hook declines to set the scenario aside; in
    // either case nothing is locked or started.
    if (!m_compute->isEnabled() || !m_maySetAsideScenario())
        return;
    // Name, fields and set buttons stay disabled for the whole run, so the set being computed
    // cannot change under it.
    m_scroll->setEnabled(false);
    m_name->setEnabled(false);
    m_setButtons->setEnabled(false);
    // The range is reset each time to match the per mille values the progressed handler sets.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->show();
    m_cancelCompute->show();
    m_computation.start(editedSet());
}

void AssumptionsDialog::computationFinished(AssumptionComputation::Result result, const QString &problem)
{
    // Whatever the outcome, the dialog is unlocked first, so after a reported problem it is ready
    // to edit and compute again.
    m_progress->hide();
    m_cancelCompute->hide();
    m_scroll->setEnabled(true);
    m_name->setEnabled(true);
    m_setButtons->setEnabled(true);
    if (result == AssumptionComputation::Result::Computed) {
        // accept closes the dialog before computed is emitted, so listeners find it already
        // finished.
        accept();
        Q_EMIT computed();
        return;
    }
    switch (result) {
    case AssumptionComputation::Result::Failed:
        tellProblem(QStringLiteral("The data could not be computed:\r\n%1\r\nThe data in use is unchanged.").arg(problem));
        break;
    case AssumptionComputation::Result::NotAdopted:
        // The store's reason says whether the set in use is untouched.
        tellProblem(QStringLiteral("The data was computed but could not be put in use:\r\n%1").arg(problem));
        break;
    case AssumptionComputation::Result::Busy:
        // Busy carries its own full message, which is shown without a prefix.
        tellProblem(problem);
        break;
    case AssumptionComputation::Result::Computed:
    // Cancelled follows the user's own request, and Computed was handled above, so neither is
    // reported.
    case AssumptionComputation::Result::Cancelled:
        break;
    }
}

void AssumptionsDialog::exportSet()
{
    // An empty path means no file was chosen, and nothing is written.
    const QString path = m_dialogs.getSaveFileName(kSetFiles);
    if (path.isEmpty())
        return;
    // The written set is whatever is typed now, valid or not; a non-empty string from write is the
    // problem to show.
    const QString problem = AssumptionFile::write(editedSet(), path);
    if (!problem.isEmpty())
        tellProblem(problem);
}

void AssumptionsDialog::importSet()
{
    const QString path = m_dialogs.getOpenFileName(kSetFiles);
    if (path.isEmpty())
        return;
    const AssumptionFile::ReadResult read = AssumptionFile::read(path);
    // A read without a set is reported, and the shown set is kept.
    if (!read.set) {
        tellProblem(read.problem);
        return;
    }
    // The imported set replaces the form and is validated, but nothing is computed until Compute.
    showSet(*read.set);
}

void AssumptionsDialog::tellProblem(const QString &problem)
{
    // Every problem is shown as a critical message with the dialog's title and an OK button.
    m_dialogs.showMessage({problem, windowTitle(), Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

// Close is disabled during a run, but Escape and closing the window still reach this override.
void AssumptionsDialog::reject()
{
    // Closing while the data is computed stops the computation; the data in use stays.
    if (m_computation.isRunning()) {
        m_computation.cancel();
        return;
    }
    QDialog::reject();
}
