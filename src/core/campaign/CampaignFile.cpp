#include "CampaignFile.h"

#include "files/FileOutput.h"
#include "files/ShownText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace CampaignFile {

namespace {

namespace Key {
const QLatin1StringView name("name");
const QLatin1StringView people("people");
const QLatin1StringView doses("doses");
const QLatin1StringView daysBetweenDoses("daysBetweenDoses");
const QLatin1StringView firstDay("firstDay");
const QLatin1StringView days("days");
const QLatin1StringView closedWeekdays("closedWeekdays");
const QLatin1StringView sites("sites");
const QLatin1StringView staffPool("staffPool");
const QLatin1StringView scenario("scenario");
const QLatin1StringView maxPhysicians("maxPhysicians");
const QLatin1StringView maxNurses("maxNurses");
const QLatin1StringView maxOtherStaff("maxOtherStaff");
const QLatin1StringView physicians("physicians");
const QLatin1StringView nurses("nurses");
const QLatin1StringView otherStaff("otherStaff");
} // namespace Key

const std::array kCampaignKeys = {Key::name, Key::people, Key::doses, Key::daysBetweenDoses, Key::firstDay,
                                  Key::days, Key::closedWeekdays, Key::sites, Key::staffPool};
const std::array kSiteKeys = {Key::name, Key::scenario, Key::maxPhysicians, Key::maxNurses, Key::maxOtherStaff};
const std::array kPoolKeys = {Key::physicians, Key::nurses, Key::otherStaff};

constexpr qsizetype kLongestName = 200;

// A value as the file writes it.
QString shown(const QJsonValue &value)
{
    const QByteArray inArray = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return ShownText::of(QString::fromUtf8(inArray.mid(1, inArray.size() - 2)));
}

// Throws the first problem met, so that reading stops there; caught in fromJson only.
struct Refusal
{
    QString message;
};

[[noreturn]] void refuse(const QString &field, const QString &what, const QJsonValue &value)
{
    throw Refusal{QStringLiteral("%1 must be %2, not %3.").arg(field, what, shown(value))};
}

// Reads the keys of one JSON object, naming each field by its place in the file.
class ObjectReader
{
public:
    template<std::size_t N>
    ObjectReader(const QJsonObject &object, const QString &where, const std::array<QLatin1StringView, N> &known)
        : m_object(object)
        , m_where(where)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                throw Refusal{QStringLiteral("Unknown key \"%1\"%2: a campaign file has no such field.")
                                  .arg(ShownText::of(it.key()), m_where.isEmpty() ? QString() : QStringLiteral(" in ") + m_where)};
        }
    }

    QString field(QLatin1StringView key) const
    {
        return m_where.isEmpty() ? QString(key) : QStringLiteral("%1.%2").arg(m_where, key);
    }

    bool has(QLatin1StringView key) const { return m_object.contains(key); }

    QJsonValue required(QLatin1StringView key) const
    {
        if (!has(key))
            throw Refusal{QStringLiteral("%1 is missing.").arg(field(key))};
        return m_object.value(key);
    }

    qint64 whole(QLatin1StringView key, qint64 least, qint64 most) const
    {
        const QJsonValue value = required(key);
        const double number = value.toDouble();
        if (!value.isDouble() || std::floor(number) != number || number < double(least) || number > double(most))
            refuse(field(key), QStringLiteral("a whole number from %1 to %2").arg(least).arg(most), value);
        return qint64(number);
    }

    std::optional<int> cap(QLatin1StringView key) const
    {
        if (!has(key))
            return std::nullopt;
        return int(whole(key, 0, kMostStaff));
    }

    QString text(QLatin1StringView key) const
    {
        const QJsonValue value = required(key);
        if (!value.isString() || value.toString().size() > kLongestName)
            refuse(field(key), QStringLiteral("a text of at most %1 characters").arg(kLongestName), value);
        return value.toString();
    }

    QString optionalText(QLatin1StringView key) const { return has(key) ? text(key) : QString(); }

    QJsonArray array(QLatin1StringView key) const
    {
        const QJsonValue value = required(key);
        if (!value.isArray())
            refuse(field(key), QStringLiteral("a list"), value);
        return value.toArray();
    }

    QJsonObject object(QLatin1StringView key, const QString &what) const { return objectOf(required(key), field(key), what); }

    static QJsonObject objectOf(const QJsonValue &value, const QString &field, const QString &what)
    {
        if (!value.isObject())
            refuse(field, what, value);
        return value.toObject();
    }

private:
    const QJsonObject &m_object;
    QString m_where;
};

const std::array<QString, 8> kWeekdayNames = {QString(),
                                              QStringLiteral("Monday"),
                                              QStringLiteral("Tuesday"),
                                              QStringLiteral("Wednesday"),
                                              QStringLiteral("Thursday"),
                                              QStringLiteral("Friday"),
                                              QStringLiteral("Saturday"),
                                              QStringLiteral("Sunday")};

std::array<bool, 8> closedWeekdaysOf(const ObjectReader &read)
{
    std::array<bool, 8> closed{};
    if (!read.has(Key::closedWeekdays))
        return closed;
    const QJsonArray names = read.array(Key::closedWeekdays);
    for (const QJsonValue &name : names) {
        const auto day = std::find(kWeekdayNames.begin() + 1, kWeekdayNames.end(), name.toString());
        if (!name.isString() || day == kWeekdayNames.end())
            refuse(read.field(Key::closedWeekdays), QStringLiteral("a list of weekdays such as \"Sunday\""), name);
        closed[std::size_t(day - kWeekdayNames.begin())] = true;
    }
    if (std::all_of(closed.begin() + 1, closed.end(), [](bool isClosed) { return isClosed; }))
        refuse(read.field(Key::closedWeekdays), QStringLiteral("a list leaving at least one weekday open"), names);
    return closed;
}

QDate firstDayOf(const ObjectReader &read)
{
    const QJsonValue value = read.required(Key::firstDay);
    const QString text = value.toString();
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!value.isString() || text.size() != 10 || !day.isValid() || day.year() < 2000 || day.year() > 2999)
        refuse(read.field(Key::firstDay), QStringLiteral("a date such as \"2027-03-01\""), value);
    return day;
}

CampaignSite siteOf(const QJsonValue &value, int index)
{
    const QString where = QStringLiteral("sites[%1]").arg(index);
    const QJsonObject object = ObjectReader::objectOf(value, where, QStringLiteral("an object with a \"scenario\""));
    const ObjectReader read(object, where, kSiteKeys);
    CampaignSite site;
    site.name = read.optionalText(Key::name);
    site.scenario = read.text(Key::scenario);
    if (site.scenario.trimmed().isEmpty())
        refuse(read.field(Key::scenario), QStringLiteral("the path of a scenario file"), object.value(Key::scenario));
    site.caps = {read.cap(Key::maxPhysicians), read.cap(Key::maxNurses), read.cap(Key::maxOtherStaff)};
    return site;
}

std::vector<CampaignSite> sitesOf(const ObjectReader &read)
{
    const QJsonArray array = read.array(Key::sites);
    if (array.isEmpty() || array.size() > kMostSites)
        refuse(read.field(Key::sites), QStringLiteral("a list of 1 to %1 sites").arg(kMostSites), array);
    std::vector<CampaignSite> sites;
    for (qsizetype i = 0; i < array.size(); ++i)
        sites.push_back(siteOf(array.at(i), int(i)));
    return sites;
}

StaffPool poolOf(const ObjectReader &campaign)
{
    const QJsonObject object = campaign.object(Key::staffPool, QStringLiteral("an object of staff per shift"));
    const ObjectReader read(object, QString(Key::staffPool), kPoolKeys);
    return {int(read.whole(Key::physicians, 0, kMostStaff)), int(read.whole(Key::nurses, 0, kMostStaff)),
            int(read.whole(Key::otherStaff, 0, kMostStaff))};
}

CampaignInputs inputsOf(const QJsonObject &object)
{
    const ObjectReader read(object, QString(), kCampaignKeys);
    CampaignInputs inputs;
    inputs.name = read.optionalText(Key::name);
    inputs.people = read.whole(Key::people, 1, kMostPeople);
    inputs.doses = int(read.whole(Key::doses, 1, 2));
    inputs.firstDay = firstDayOf(read);
    inputs.days = int(read.whole(Key::days, 1, kMostDays));
    if (inputs.doses == 2) {
        const QJsonValue interval = read.required(Key::daysBetweenDoses);
        inputs.daysBetweenDoses = int(read.whole(Key::daysBetweenDoses, 1, kMostDays));
        if (inputs.daysBetweenDoses >= inputs.days)
            refuse(read.field(Key::daysBetweenDoses),
                   QStringLiteral("fewer than the %1 days of the campaign, so that a second dose fits in it")
                       .arg(inputs.days),
                   interval);
    } else if (read.has(Key::daysBetweenDoses)) {
        refuse(read.field(Key::daysBetweenDoses), QStringLiteral("left out for a single dose"),
               object.value(Key::daysBetweenDoses));
    }
    inputs.closedOn = closedWeekdaysOf(read);
    inputs.sites = sitesOf(read);
    if (read.has(Key::staffPool))
        inputs.staffPool = poolOf(read);
    return inputs;
}

void insertCap(QJsonObject &object, QLatin1StringView key, std::optional<int> cap)
{
    if (cap)
        object.insert(key, *cap);
}

// The JSON reader would take broken bytes for replacement characters without a word.
bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    static_cast<void>(QString(utf8.decode(bytes)));
    return !utf8.hasError();
}

} // namespace

Reading fromJson(const QByteArray &json)
{
    if (!isUtf8(json))
        return QStringLiteral("The campaign file is not UTF-8 text.");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("Not a campaign file: %1 at character %2.").arg(error.errorString()).arg(error.offset);
    if (!document.isObject())
        return QStringLiteral("Not a campaign file: it holds no JSON object.");
    try {
        return inputsOf(document.object());
    } catch (const Refusal &refusal) {
        return refusal.message;
    }
}

QByteArray toJson(const CampaignInputs &inputs)
{
    QJsonArray closed;
    for (int day = 1; day <= 7; ++day) {
        if (inputs.closedOn[std::size_t(day)])
            closed.append(kWeekdayNames[std::size_t(day)]);
    }
    QJsonArray sites;
    for (const CampaignSite &site : inputs.sites) {
        QJsonObject object{{Key::scenario, site.scenario}};
        if (!site.name.isEmpty())
            object.insert(Key::name, site.name);
        insertCap(object, Key::maxPhysicians, site.caps.physicians);
        insertCap(object, Key::maxNurses, site.caps.nurses);
        insertCap(object, Key::maxOtherStaff, site.caps.otherStaff);
        sites.append(object);
    }
    QJsonObject object{{Key::people, double(inputs.people)},
                       {Key::doses, inputs.doses},
                       {Key::firstDay, inputs.firstDay.toString(Qt::ISODate)},
                       {Key::days, inputs.days},
                       {Key::closedWeekdays, closed},
                       {Key::sites, sites}};
    if (!inputs.name.isEmpty())
        object.insert(Key::name, inputs.name);
    if (inputs.doses == 2)
        object.insert(Key::daysBetweenDoses, inputs.daysBetweenDoses);
    if (const std::optional<StaffPool> &pool = inputs.staffPool)
        object.insert(Key::staffPool, QJsonObject{{Key::physicians, pool->physicians},
                                                  {Key::nurses, pool->nurses},
                                                  {Key::otherStaff, pool->otherStaff}});
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

Reading read(const QString &path)
{
    const QFileInfo info(path);
    // Only a regular file is read: a pipe or a device could hold the program up for ever.
    if (!info.isFile())
        return QStringLiteral("The campaign file %1 does not exist.").arg(path);
    if (info.size() > kLargestFile)
        return QStringLiteral("%1 is too large to be a campaign file.").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
    Reading reading = fromJson(file.read(kLargestFile));
    if (QString *problem = std::get_if<QString>(&reading))
        *problem = QStringLiteral("%1: %2").arg(path, *problem);
    return reading;
}

QString write(const QString &path, const CampaignInputs &inputs)
{
    return FileOutput::replaceOrSayWhy(path, toJson(inputs));
}

QString scenarioPath(const QString &campaignFile, const CampaignSite &site)
{
    return QDir::cleanPath(QFileInfo(campaignFile).absoluteDir().absoluteFilePath(site.scenario));
}

} // namespace CampaignFile
