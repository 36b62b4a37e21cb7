#pragma once

#include "assumptions/AssumptionComputation.h"
#include "assumptions/AssumptionSet.h"

#include <QDialog>

#include <functional>

class Dialogs;
class ParameterForm;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;

// Tools > Clinic Assumptions: the planner's own clinic parameters, named, checked as they are
// typed and computed into the data file the program uses from then on. The dialog stays open
// while the data is computed, with a bar and a Cancel button; it closes once the set is in use.
class AssumptionsDialog final : public QDialog
{
    Q_OBJECT

public:
    struct WindowHooks
    {
        // Asked before computing: the new data resets the scenario, so its unsaved changes may
        // want saving first, or the computation put off.
        std::function<bool()> maySetAsideScenario;
        std::function<void()> showHelp;
    };

    AssumptionsDialog(const AssumptionSet &current, const QByteArray &shippedText, const AssumptionStore &store,
                      Dialogs &dialogs, WindowHooks hooks, QWidget *parent = nullptr);

Q_SIGNALS:
    // A new set is in use: its data file waits to be loaded.
    void computed();

private:
    void showSet(const AssumptionSet &set);
    void followFormInTabOrder();
    void revalidate();
    AssumptionSet editedSet() const;
    void compute();
    void computationFinished(AssumptionComputation::Result result, const QString &problem);
    void exportSet();
    void importSet();
    void tellProblem(const QString &problem);
    void reject() override;

    Dialogs &m_dialogs;
    std::function<bool()> m_maySetAsideScenario;
    QByteArray m_shippedText;
    AssumptionComputation m_computation;
    QLineEdit *m_name;
    QScrollArea *m_scroll;
    ParameterForm *m_form = nullptr;
    QProgressBar *m_progress;
    QLabel *m_dataSetSize;
    QPushButton *m_compute;
    QPushButton *m_cancelCompute;
    QWidget *m_setButtons;
};
