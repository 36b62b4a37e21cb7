/*
 * Edits the inputs of a vaccination campaign and converts them to and from CampaignInputs. The
 * constructor lays out the campaign fields, the boxes for closed weekdays, an optional staff pool
 * and a table of sites, and any change to these is re-emitted as the form's edited signal. inputs
 * reads the widgets back, or returns an error message when there is no site or a staff cap cannot
 * be parsed. show writes a CampaignInputs into the widgets without emitting edited. Sites come
 * from a scenario file picked in addSite, one per table row.
 */
#include "CampaignForm.h"

#include "dialogs/Dialogs.h"
#include "planning/StaffingTarget.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column order of the sites table. The three cap columns follow PhysiciansColumn in staff order,
// so PhysiciansColumn + type reaches each one, and SiteColumns is the column count.
enum SiteColumn { NameColumn, ScenarioColumn, PhysiciansColumn, NursesColumn, OtherColumn, SiteColumns };

// These serve both as the cap column headers and in the error inputs returns for a bad cap, in the
// same staff order.
const std::array<const char *, 3> kCapTitles{"Max physicians", "Max nurses", "Max other staff"};

QSpinBox *spinBox(const QString &name, int lowest, int highest, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(lowest, highest);
    box->setGroupSeparatorShown(true);
    return box;
}

QString capText(const std::optional<int> &cap)
{
    // An absent cap shows as an empty cell, which inputs reads back as no limit.
    return cap ? QString::number(*cap) : QString();
}

} // namespace

CampaignForm::CampaignForm(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_name(new QLineEdit(this))
    , m_people(spinBox(QStringLiteral("campaignPeople"), 1, 1'000'000'000, this))
    , m_doses(spinBox(QStringLiteral("campaignDoses"), 1, 2, this))
    , m_interval(spinBox(QStringLiteral("campaignInterval"), 0, 365, this))
    , m_firstDay(new QDateEdit(QDate::currentDate(), this))
    , m_days(spinBox(QStringLiteral("campaignDays"), 1, 3660, this))
    , m_pool(new QGroupBox(QStringLiteral("Staff pool per shift, all sites to&gether"), this))
    , m_sites(new QTableWidget(0, SiteColumns, this))
{
    m_name->setObjectName(QStringLiteral("campaignName"));
    m_people->setValue(10'000);
    m_days->setValue(10);
    m_interval->setValue(21);
    m_interval->setSuffix(QStringLiteral(" days"));
    m_days->setSuffix(QStringLiteral(" days"));
    m_firstDay->setObjectName(QStringLiteral("campaignFirstDay"));
    m_firstDay->setCalendarPopup(true);
    m_firstDay->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));

    auto *form = new QFormLayout;
    const auto row = [&](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        // The caption without its mnemonic and colon names the field for screen readers; "Campaign
        // &name:" becomes "Campaign name".
        field->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        form->addRow(label, field);
    };
    row(QStringLiteral("Campaign &name:"), m_name);
    row(QStringLiteral("People to va&ccinate:"), m_people);
    row(QStringLiteral("&Doses a person:"), m_doses);
    row(QStringLiteral("Days &between doses:"), m_interval);
    row(QStringLiteral("&First day:"), m_firstDay);
    row(QStringLiteral("Days ava&ilable:"), m_days);

    auto *closedRow = new QHBoxLayout;
    // QLocale numbers the days from 1 for Monday to 7 for Sunday; the box for day d is kept at
    // m_closed[d - 1].
    for (int day = 1; day <= 7; ++day) {
        auto *box = new QCheckBox(QLocale().dayName(day, QLocale::ShortFormat), this);
        box->setObjectName(QStringLiteral("campaignClosed_%1").arg(day));
        box->setAccessibleName(QStringLiteral("Closed on %1").arg(QLocale().dayName(day)));
        closedRow->addWidget(box);
        m_closed[std::size_t(day - 1)] = box;
        connect(box, &QCheckBox::toggled, this, &CampaignForm::edited);
    }
    closedRow->addStretch();
    auto *closedLabel = new QLabel(QStringLiteral("Closed on:"), this);
    form->addRow(closedLabel, closedRow);

    m_pool->setObjectName(QStringLiteral("campaignPool"));
    // While unchecked, the pool group disables its spin boxes, and inputs leaves staffPool unset.
    m_pool->setCheckable(true);
    m_pool->setChecked(false);
    auto *poolRow = new QHBoxLayout(m_pool);
    const std::array<QString, 3> poolCaptions{QStringLiteral("Ph&ysicians:"), QStringLiteral("N&urses:"),
                                              QStringLiteral("Other staff:")};
    for (std::size_t type = 0; type < m_poolStaff.size(); ++type) {
        m_poolStaff[type] = spinBox(QStringLiteral("campaignPool_%1").arg(type), 0, 10'000, m_pool);
        auto *label = new QLabel(poolCaptions[type], m_pool);
        label->setBuddy(m_poolStaff[type]);
        // "Ph&ysicians:" becomes "Pool of physicians per shift": the mnemonic is removed, the
        // colon chopped off and the word lower-cased.
        m_poolStaff[type]->setAccessibleName(QStringLiteral("Pool of %1 per shift")
                                                 .arg(QString(poolCaptions[type]).remove(QLatin1Char('&')).chopped(1).toLower()));
        poolRow->addWidget(label);
        poolRow->addWidget(m_poolStaff[type]);
        connect(m_poolStaff[type], &QSpinBox::valueChanged, this, &CampaignForm::edited);
    }
    poolRow->addStretch();

    m_sites->setObjectName(QStringLiteral("campaignSites"));
    m_sites->setAccessibleName(QStringLiteral("Sites"));
    m_sites->setHorizontalHeaderLabels({QStringLiteral("Site"), QStringLiteral("Scenario file"),
                                        QString::fromLatin1(kCapTitles[0]), QString::fromLatin1(kCapTitles[1]),
                                        QString::fromLatin1(kCapTitles[2])});
    m_sites->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_sites->horizontalHeader()->setSectionResizeMode(ScenarioColumn, QHeaderView::Stretch);
    m_sites->verticalHeader()->hide();
    // Tab leaves the table instead of walking its cells.
    m_sites->setTabKeyNavigation(false);
    m_sites->setToolTip(QStringLiteral("Leave a maximum empty for no limit on that staff type at the site"));
    auto *sitesLabel = new QLabel(QStringLiteral("Si&tes:"), this);
    sitesLabel->setBuddy(m_sites);
    auto *addSite = new QPushButton(QStringLiteral("&Add Site..."), this);
    addSite->setObjectName(QStringLiteral("cmdAddSite"));
    auto *removeSite = new QPushButton(QStringLiteral("&Remove Site"), this);
    removeSite->setObjectName(QStringLiteral("cmdRemoveSite"));
    auto *siteButtons = new QHBoxLayout;
    siteButtons->addWidget(addSite);
    siteButtons->addWidget(removeSite);
    siteButtons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_pool);
    layout->addWidget(sitesLabel);
    layout->addWidget(m_sites, 1);
    layout->addLayout(siteButtons);

    connect(addSite, &QPushButton::clicked, this, &CampaignForm::addSite);
    connect(removeSite, &QPushButton::clicked, this, &CampaignForm::removeSite);
    // Days between doses matters only for two doses, so the box follows the dose count. It starts
    // disabled because the dose box starts at its minimum of 1.
    connect(m_doses, &QSpinBox::valueChanged, this, [this](int doses) { m_interval->setEnabled(doses == 2); });
    m_interval->setEnabled(false);
    for (QSpinBox *box : {m_people, m_doses, m_interval, m_days})
        connect(box, &QSpinBox::valueChanged, this, &CampaignForm::edited);
    connect(m_name, &QLineEdit::textEdited, this, &CampaignForm::edited);
    connect(m_firstDay, &QDateEdit::dateChanged, this, &CampaignForm::edited);
    connect(m_pool, &QGroupBox::toggled, this, &CampaignForm::edited);
    // itemChanged catches typed name and cap edits; appendSite blocks it while it fills a row.
    connect(m_sites, &QTableWidget::itemChanged, this, &CampaignForm::edited);
}

std::variant<CampaignInputs, QString> CampaignForm::inputs() const
{
    CampaignInputs inputs;
    inputs.name = m_name->text().trimmed();
    inputs.people = m_people->value();
    inputs.doses = m_doses->value();
    // With one dose, the interval is stored as 0 whatever the disabled box shows.
    inputs.daysBetweenDoses = inputs.doses == 2 ? m_interval->value() : 0;
    inputs.firstDay = m_firstDay->date();
    inputs.days = m_days->value();
    for (int day = 1; day <= 7; ++day)
        inputs.closedOn[std::size_t(day)] = m_closed[std::size_t(day - 1)]->isChecked();
    if (m_pool->isChecked())
        inputs.staffPool = StaffPool{m_poolStaff[0]->value(), m_poolStaff[1]->value(), m_poolStaff[2]->value()};
    // An empty site list is returned as a message rather than as inputs.
    if (m_sites->rowCount() == 0)
        return QStringLiteral("Add at least one site, with the scenario file it runs.");
    for (int row = 0; row < m_sites->rowCount(); ++row) {
        CampaignSite site;
        site.name = m_sites->item(row, NameColumn)->text().trimmed();
        // The full scenario path comes from the item's user data; the cell shows only the file
        // name.
        site.scenario = m_sites->item(row, ScenarioColumn)->data(Qt::UserRole).toString();
        std::array<std::optional<int> *, 3> caps{&site.caps.physicians, &site.caps.nurses, &site.caps.otherStaff};
        for (int type = 0; type < 3; ++type) {
            const QString text = m_sites->item(row, PhysiciansColumn + type)->text().trimmed();
            // An empty cap stays unset, which means no limit at that site.
            if (text.isEmpty())
                continue;
            *caps[std::size_t(type)] = StaffingTarget::parseCap(text);
            // A cap that parseCap refuses ends reading at once. row + 1 numbers sites from 1, so
            // "abc" in the nurses column of the first row reads "Max nurses of site 1 must be a
            // whole number...".
            if (!*caps[std::size_t(type)])
                return QStringLiteral("%1 of site %2 must be a whole number of 0 or more, or empty for no limit, not "
                                      "'%3'.")
                    .arg(QString::fromLatin1(kCapTitles[std::size_t(type)]))
                    .arg(row + 1)
                    .arg(text);
        }
        inputs.sites.push_back(site);
    }
    return inputs;
}

void CampaignForm::show(const CampaignInputs &inputs)
{
    // Blocking the form's own signals stops edited, which the child widgets' signals re-emit, but
    // those child signals still run: setting the dose count still enables or disables the interval
    // box.
    const QSignalBlocker quiet(this);
    m_name->setText(inputs.name);
    // The spin box tops out at 1,000,000,000, so a larger count shows as that maximum.
    m_people->setValue(int(std::min<qint64>(inputs.people, m_people->maximum())));
    m_doses->setValue(inputs.doses);
    m_interval->setValue(inputs.daysBetweenDoses);
    m_firstDay->setDate(inputs.firstDay);
    m_days->setValue(inputs.days);
    for (int day = 1; day <= 7; ++day)
        m_closed[std::size_t(day - 1)]->setChecked(inputs.closedOn[std::size_t(day)]);
    m_pool->setChecked(inputs.staffPool.has_value());
    // A missing pool leaves the group unchecked and fills the spin boxes from a default StaffPool.
    const StaffPool pool = inputs.staffPool.value_or(StaffPool{});
    m_poolStaff[0]->setValue(pool.physicians);
    m_poolStaff[1]->setValue(pool.nurses);
    m_poolStaff[2]->setValue(pool.otherStaff);
    // The rows are rebuilt from scratch, in the order of inputs.sites.
    m_sites->setRowCount(0);
    for (const CampaignSite &site : inputs.sites)
        appendSite(site);
}

void CampaignForm::addSite()
{
    const QString path = m_dialogs.getOpenFileName(
        {QStringLiteral("Add Site"), QStringLiteral("Scenario files (*.RSC)|*.RSC|All files (*.*)|*.*"), QStringLiteral("RSC")});
    if (path.isEmpty())
        return;
    // The site is named after its file, so /data/north.clinic.RSC gives north.clinic; the path is
    // stored absolute, and no caps are set.
    appendSite({QFileInfo(path).completeBaseName(), QFileInfo(path).absoluteFilePath(), {}});
    // appendSite blocks the table's signals, so the change is announced here, once.
    Q_EMIT edited();
}

void CampaignForm::removeSite()
{
    // Without a current row, nothing is removed.
    if (m_sites->currentRow() < 0)
        return;
    m_sites->removeRow(m_sites->currentRow());
    Q_EMIT edited();
}

void CampaignForm::appendSite(const CampaignSite &site)
{
    // This blocks itemChanged for the five setItem calls; callers emit edited themselves when it
    // is needed.
    const QSignalBlocker quiet(m_sites);
    const int row = m_sites->rowCount();
    m_sites->insertRow(row);
    m_sites->setItem(row, NameColumn, new QTableWidgetItem(site.name));
    auto *scenario = new QTableWidgetItem(QFileInfo(site.scenario).fileName());
    scenario->setData(Qt::UserRole, site.scenario);
    scenario->setToolTip(site.scenario);
    // The scenario cell is read-only, so its text and the path in its user data cannot drift
    // apart.
    scenario->setFlags(scenario->flags() & ~Qt::ItemIsEditable);
    m_sites->setItem(row, ScenarioColumn, scenario);
    m_sites->setItem(row, PhysiciansColumn, new QTableWidgetItem(capText(site.caps.physicians)));
    m_sites->setItem(row, NursesColumn, new QTableWidgetItem(capText(site.caps.nurses)));
    m_sites->setItem(row, OtherColumn, new QTableWidgetItem(capText(site.caps.otherStaff)));
}
