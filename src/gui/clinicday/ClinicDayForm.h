#pragma once

#include "clinicday/ClinicDayInputs.h"

#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// The day's inputs as a planner fills them in, each with room for a message beside it: a text
// that is no value is refused there, and so is a value the day cannot be simulated with.
class ClinicDayForm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClinicDayForm)

public:
    explicit ClinicDayForm(QWidget *parent = nullptr);

    void setInputs(const ClinicDayInputs &inputs);
    // The inputs as they stand, or none when a text is no value; each such field then shows why.
    std::optional<ClinicDayInputs> inputs();
    // Shows each problem at its field; the fields without one are cleared.
    void showProblems(const std::vector<rostrel::model::DayPlanProblem> &problems);
    // What an empty Families field stands for, shown in it.
    void setPlannedFamiliesPerHour(double familiesPerHour);

private:
    struct Field
    {
        QLineEdit *edit = nullptr;
        QLabel *message = nullptr;
    };

    QLineEdit *addField(QFormLayout &layout, rostrel::model::DayPlanField field, const QString &name,
                        const QString &caption);
    // field is the input itself, or a layout holding it.
    template <typename Holder>
    void addCaptioned(QFormLayout &layout, const QString &caption, QWidget *input, Holder *field);
    void showAt(rostrel::model::DayPlanField field, const QString &message);
    void clearMessages();
    void enablePatternFields();

    QComboBox *m_pattern = nullptr;
    std::map<rostrel::model::DayPlanField, Field> m_fields;
};
