/*
 * Scans the shared hint file line by line for the heading of one id, then collects the trimmed
 * lines after it until a blank line or the next heading.
 */
#include "PopupTexts.h"

#include <QStringList>

namespace PopupTexts {

namespace {

constexpr QLatin1String Heading(".topic");

bool isHeading(QStringView line)
{
    // The heading word must be exactly ".topic", alone or followed by whitespace, so ".topics 5"
    // is no heading.
    return line.startsWith(Heading) && (line.size() == Heading.size() || line.at(Heading.size()).isSpace());
}

bool isHeadingOf(QStringView line, int id)
{
    if (!isHeading(line))
        return false;
    bool ok = false;
    const int heading = line.mid(Heading.size()).trimmed().toInt(&ok);
    return ok && heading == id;
}

} // namespace

std::optional<QString> find(const QByteArray &file, int id)
{
    const QStringList lines = QString::fromUtf8(file).split(QLatin1Char('\n'));
    QStringList text;
    bool inTopic = false;
    for (const QString &line : lines) {
        // Trimming also drops the carriage return of CR LF line ends.
        const QStringView trimmed = QStringView(line).trimmed();
        if (!inTopic) {
            // Every line before the wanted heading, other topics included, is skipped; only that
            // heading starts the collecting.
            inTopic = isHeadingOf(trimmed, id);
            continue;
        }
        if (trimmed.isEmpty() || isHeading(trimmed))
            break;
        text.append(trimmed.toString());
    }
    if (text.isEmpty())
        return std::nullopt;
    return text.join(QLatin1Char('\n'));
}

} // namespace PopupTexts
