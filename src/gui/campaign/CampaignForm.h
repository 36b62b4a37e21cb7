#pragma once

#include "campaign/CampaignInputs.h"

#include <QWidget>

#include <array>
#include <variant>

class Dialogs;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// The campaign as the planner types it: people, doses, days, closed weekdays, the staff pool,
// and the sites with the scenario file each runs and the staff it may take. Sites hold their
// scenario files by full path; the campaign file keeps them relative to itself.
class CampaignForm final : public QWidget
{
    Q_OBJECT

public:
    explicit CampaignForm(Dialogs &dialogs, QWidget *parent = nullptr);

    // The inputs, or one line naming the field that is not a value.
    std::variant<CampaignInputs, QString> inputs() const;
    void show(const CampaignInputs &inputs);

Q_SIGNALS:
    void edited();

private:
    void addSite();
    void removeSite();
    void appendSite(const CampaignSite &site);

    Dialogs &m_dialogs;
    QLineEdit *m_name;
    QSpinBox *m_people;
    QSpinBox *m_doses;
    QSpinBox *m_interval;
    QDateEdit *m_firstDay;
    QSpinBox *m_days;
    std::array<QCheckBox *, 7> m_closed{};
    QGroupBox *m_pool;
    std::array<QSpinBox *, 3> m_poolStaff{};
    QTableWidget *m_sites;
};
