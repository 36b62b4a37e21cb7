/*
 * A form of captioned line edits, each with a hidden red message under it, plus an arrival-pattern
 * combo box, for a clinic day's inputs. setInputs writes ClinicDayInputs into the fields as text.
 * inputs reads them back, shows a message under each field it cannot parse and returns nothing if
 * any read failed. showProblems puts the model's own problem messages under their fields. m_fields
 * maps each DayPlanField to its edit and message; addField fills it in the constructor. Only the
 * fields the chosen pattern uses are enabled, and they are refreshed after every pattern change
 * and after setInputs.
 */
#include "ClinicDayForm.h"

#include "clinicday/DayClock.h"
#include "clinicday/SeedText.h"
#include "widgets/Placeholder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

using namespace rostrel::model;
using enum DayPlanField;

namespace {

// In the order of the model's patterns.
const QStringList PatternNames{QStringLiteral("Steady walk-ins"), QStringLiteral("Morning surge"),
                               QStringLiteral("Appointments"), QStringLiteral("Hourly profile")};

QString decimalText(double value)
{
    // Twelve significant digits in 'g' form, so 2.5 gives "2.5" rather than "2.500000", and 3.0
    // gives "3".
    return QString::number(value, 'g', 12);
}

std::optional<double> decimalOf(const QLineEdit *edit)
{
    bool ok = false;
    const double value = edit->text().trimmed().remove(QLatin1Char('%')).toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<int> wholeOf(const QLineEdit *edit)
{
    bool ok = false;
    // toInt rejects a decimal point, so "2.5" is refused rather than rounded.
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

ClinicDayForm::ClinicDayForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmClinicDayInputs"));
    auto *layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The rows appear on the form in the order of these calls.
    addField(*layout, Opening, QStringLiteral("txtOpens"), QStringLiteral("&Doors open (HH:MM)"));
    addField(*layout, Closing, QStringLiteral("txtCloses"), QStringLiteral("Doors &close (HH:MM)"));
    addField(*layout, FamiliesPerDay, QStringLiteral("txtFamilies"), QStringLiteral("&Families in the day"));
    m_pattern = new QComboBox(this);
    m_pattern->setObjectName(QStringLiteral("cboArrivals"));
    // The combo box's index is cast straight to ArrivalPattern in inputs and enablePatternFields,
    // so each name's position is its pattern.
    m_pattern->addItems(PatternNames);
    addCaptioned(*layout, QStringLiteral("Arr&ivals"), m_pattern, m_pattern);
    // The fields are first enabled by setInputs at the end of the constructor; from then on, each
    // change of pattern refreshes them.
    connect(m_pattern, &QComboBox::currentIndexChanged, this, &ClinicDayForm::enablePatternFields);
    addField(*layout, SurgePercent, QStringLiteral("txtSurgePercent"), QStringLiteral("Sur&ge: % of the families"));
    addField(*layout, SurgeHours, QStringLiteral("txtSurgeHours"), QStringLiteral("Surge: in the first ho&urs"));
    addField(*layout, AppointmentInterval, QStringLiteral("txtSlotMinutes"), QStringLiteral("A slo&t every (minutes)"));
    addField(*layout, FamiliesPerAppointment, QStringLiteral("txtSlotFamilies"), QStringLiteral("Families boo&ked a slot"));
    addField(*layout, NoShow, QStringLiteral("txtNoShow"), QStringLiteral("&Missed appointments (%)"));
    addField(*layout, Punctuality, QStringLiteral("txtPunctuality"), QStringLiteral("Earl&y or late by (minutes)"));
    setPlaceholder(
        addField(*layout, HourlyProfile, QStringLiteral("txtHourlyProfile"), QStringLiteral("Share of e&ach hour")),
        QStringLiteral("one number an opening hour, e.g. 3, 2, 1, 1"));
    addField(*layout, ObservationMinutes, QStringLiteral("txtObservationMinutes"), QStringLiteral("O&bservation (minutes)"));
    addField(*layout, ObservationChairs, QStringLiteral("txtChairs"), QStringLiteral("Observatio&n chairs"));
    addField(*layout, Replications, QStringLiteral("txtReplications"), QStringLiteral("Days to simu&late"));
    m_fields[Replications].edit->setToolTip(QStringLiteral("More days give a surer range and take longer."));
    addField(*layout, Seed, QStringLiteral("txtSeed"), QStringLiteral("S&eed"))
        ->setToolTip(QStringLiteral("The same seed runs the same days again; another gives other days."));
    // Starting from default inputs gives every field the default's text and sets which fields are
    // enabled.
    setInputs(ClinicDayInputs());
}

QLineEdit *ClinicDayForm::addField(QFormLayout &layout, DayPlanField field, const QString &name, const QString &caption)
{
    // The edit and its message are stacked with no spacing, so the message reads as part of its
    // field.
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    auto *message = new QLabel(this);
    message->setObjectName(name + QStringLiteral("Message"));
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #b00020"));
    message->hide();
    column->addWidget(edit);
    column->addWidget(message);
    addCaptioned(layout, caption, edit, column);
    // One entry per DayPlanField: showAt, clearMessages and the readers reach the widgets only
    // through this map.
    m_fields[field] = {edit, message};
    return edit;
}

template <typename Holder>
void ClinicDayForm::addCaptioned(QFormLayout &layout, const QString &caption, QWidget *input, Holder *field)
{
    // The caption is the input's buddy, so that its mnemonic takes the keyboard there, and
    // the input is known by the caption to a screen reader.
    auto *label = new QLabel(caption, this);
    label->setBuddy(input);
    // Mnemonic ampersands are dropped from the accessible name: "&Doors open (HH:MM)" becomes
    // "Doors open (HH:MM)".
    input->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    layout.addRow(label, field);
}

void ClinicDayForm::setInputs(const ClinicDayInputs &inputs)
{
    const ClinicDayPlan &plan = inputs.plan;
    const auto set = [this](DayPlanField field, const QString &text) { m_fields[field].edit->setText(text); };
    set(Opening, DayClock::textOf(plan.opensAtMinute));
    set(Closing, DayClock::textOf(plan.closesAtMinute));
    set(FamiliesPerDay, inputs.familiesPerDay ? QString::number(*inputs.familiesPerDay) : QString());
    // A changed index fires enablePatternFields through the signal; the call at the end covers an
    // index that stays the same.
    m_pattern->setCurrentIndex(int(plan.pattern));
    set(SurgePercent, decimalText(plan.surgePercent));
    set(SurgeHours, decimalText(plan.surgeHours));
    set(AppointmentInterval, QString::number(plan.appointmentEveryMinutes));
    set(FamiliesPerAppointment, QString::number(plan.familiesPerAppointment));
    set(NoShow, decimalText(plan.noShowPercent));
    set(Punctuality, decimalText(plan.punctualitySpreadMinutes));
    // The weights are joined with a comma and a space, which the split in inputs reads back.
    QStringList weights;
    for (double weight : plan.hourlyWeights)
        weights << decimalText(weight);
    set(HourlyProfile, weights.join(QStringLiteral(", ")));
    set(ObservationMinutes, QString::number(plan.observationMinutes));
    set(ObservationChairs, QString::number(plan.observationChairs));
    set(Replications, QString::number(plan.replications));
    set(Seed, QString::number(plan.seed));
    // Messages from an earlier read would no longer match the new text.
    clearMessages();
    enablePatternFields();
}

std::optional<ClinicDayInputs> ClinicDayForm::inputs()
{
    // Each read starts with no messages, so only this read's problems show.
    clearMessages();
    ClinicDayInputs inputs;
    ClinicDayPlan &plan = inputs.plan;
    // Every field is still read after a failure, so a single read shows messages at all bad fields
    // at once.
    bool complete = true;
    const auto refuse = [this, &complete](DayPlanField field, const QString &message) {
        showAt(field, message);
        complete = false;
    };
    // On a failed read the plan keeps its default minute; that plan is never returned, because
    // complete is then false.
    const auto time = [this, &refuse](DayPlanField field, int &minute) {
        if (const std::optional<int> read = DayClock::minuteOf(m_fields[field].edit->text().trimmed()))
            minute = *read;
        else
            refuse(field, QStringLiteral("Write a time of day such as 08:00, or 24:00 for midnight at the end."));
    };
    const auto whole = [this, &refuse](DayPlanField field, int &value) {
        if (const std::optional<int> read = wholeOf(m_fields[field].edit))
            value = *read;
        else
            refuse(field, QStringLiteral("Write a whole number."));
    };
    const auto decimal = [this, &refuse](DayPlanField field, double &value) {
        if (const std::optional<double> read = decimalOf(m_fields[field].edit))
            value = *read;
        else
            refuse(field, QStringLiteral("Write a number."));
    };

    time(Opening, plan.opensAtMinute);
    time(Closing, plan.closesAtMinute);
    // An empty families field leaves familiesPerDay unset; otherwise emplace makes the value that
    // whole then fills.
    if (!m_fields[FamiliesPerDay].edit->text().trimmed().isEmpty())
        whole(FamiliesPerDay, inputs.familiesPerDay.emplace());
    // The pattern comes straight from the index; fields that belong to other patterns are still
    // read and must still parse.
    plan.pattern = ArrivalPattern(m_pattern->currentIndex());
    decimal(SurgePercent, plan.surgePercent);
    decimal(SurgeHours, plan.surgeHours);
    whole(AppointmentInterval, plan.appointmentEveryMinutes);
    whole(FamiliesPerAppointment, plan.familiesPerAppointment);
    decimal(NoShow, plan.noShowPercent);
    decimal(Punctuality, plan.punctualitySpreadMinutes);
    const QString profile = m_fields[HourlyProfile].edit->text();
    // The text is split on any run of commas, semicolons or white space, skipping empty pieces, so
    // "3, 2;1  1" gives four weights.
    for (const QString &weight : profile.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        // A weight that fails to parse is still pushed, as 0. It is refused only under the
        // hourly-profile pattern, where the loop stops at the first bad weight.
        plan.hourlyWeights.push_back(weight.toDouble(&ok));
        if (!ok && plan.pattern == ArrivalPattern::HourlyProfile) {
            refuse(HourlyProfile, QStringLiteral("Write one number an opening hour, separated by commas."));
            break;
        }
    }
    whole(ObservationMinutes, plan.observationMinutes);
    whole(ObservationChairs, plan.observationChairs);
    whole(Replications, plan.replications);
    // SeedText reads the trimmed text into an unsigned 64-bit seed; text it cannot read is
    // refused.
    if (const std::optional<std::uint64_t> seed = SeedText::read(m_fields[Seed].edit->text().trimmed()))
        plan.seed = *seed;
    else
        refuse(Seed, QStringLiteral("Write a whole number of 0 or more, such as 1."));
    // The inputs are returned only when every read succeeded.
    return complete ? std::optional(inputs) : std::nullopt;
}

void ClinicDayForm::showProblems(const std::vector<DayPlanProblem> &problems)
{
    // Earlier messages are cleared first; where two problems name one field, showAt keeps the
    // first of them.
    clearMessages();
    for (const DayPlanProblem &problem : problems)
        showAt(problem.field, QString::fromStdString(problem.message));
}

void ClinicDayForm::setPlannedFamiliesPerHour(double familiesPerHour)
{
    // With a rate of 7, the text reads "the scenario's rate: 7.0 an hour": one decimal place
    // always.
    setPlaceholder(m_fields[FamiliesPerDay].edit,
                   QStringLiteral("the scenario's rate: %1 an hour").arg(QString::number(familiesPerHour, 'f', 1)));
}

void ClinicDayForm::showAt(DayPlanField field, const QString &message)
{
    Field &shown = m_fields[field];
    // A field can have two problems; the first is the one to mend first.
    if (!shown.message->text().isEmpty())
        return;
    shown.message->setText(message);
    shown.message->setVisible(true);
    // The message also becomes the edit's accessible description, so a screen reader gives it
    // along with the field.
    shown.edit->setAccessibleDescription(message);
}

void ClinicDayForm::clearMessages()
{
    // Every field's message is emptied, since showAt skips any field whose message still has text.
    for (auto &[field, shown] : m_fields) {
        shown.message->clear();
        shown.message->hide();
        shown.edit->setAccessibleDescription(QString());
    }
}

void ClinicDayForm::enablePatternFields()
{
    // Disabled edits keep their text, and inputs still reads and checks them.
    const auto pattern = ArrivalPattern(m_pattern->currentIndex());
    const auto enable = [this](std::initializer_list<DayPlanField> fields, bool enabled) {
        for (DayPlanField field : fields)
            m_fields[field].edit->setEnabled(enabled);
    };
    enable({SurgePercent, SurgeHours}, pattern == ArrivalPattern::MorningSurge);
    enable({AppointmentInterval, FamiliesPerAppointment, NoShow, Punctuality}, pattern == ArrivalPattern::Appointments);
    enable({HourlyProfile}, pattern == ArrivalPattern::HourlyProfile);
    enable({FamiliesPerDay}, pattern != ArrivalPattern::Appointments);
}
