/*
 * Reads and writes a window's outer geometry as four twips values in the settings group, under
 * keys made of the window's name and Left, Top, Width or Height. load() gives a rectangle only
 * when at least one key exists, every value parses as a finite number and the size is positive;
 * store() writes all four keys and syncs.
 */
#include "PlacementSettings.h"

#include "Twips.h"

#include <QSettings>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr auto Group = "Settings";
const std::array<const char *, 4> Keys{"Left", "Top", "Width", "Height"};
// Twips used for any key that is missing while another of the four is stored.
constexpr std::array<double, 4> Defaults{1000, 1000, 6500, 6500};
constexpr double MaxTwips = 1e9;

} // namespace

PlacementSettings::PlacementSettings(QSettings &settings, QString window)
    : m_settings(settings)
    , m_window(std::move(window))
{
}

QString PlacementSettings::key(std::size_t index) const
{
    return m_window + QLatin1String(Keys[index]);
}

std::optional<QRect> PlacementSettings::load() const
{
    std::array<double, 4> twips{};
    m_settings.beginGroup(QLatin1String(Group));
    bool allNumbers = true;
    bool anyStored = false;
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        anyStored = anyStored || m_settings.contains(key(i));
        const QString text = m_settings.value(key(i), QString::number(Defaults[i])).toString();
        bool ok = false;
        // Surrounding spaces are accepted, but text that is not a number, such as "abc", makes the
        // whole placement unusable.
        const float value = text.trimmed().toFloat(&ok);
        allNumbers = allNumbers && ok && std::isfinite(value);
        // Far beyond any desktop, yet still a number of pixels; the screen bounds it later.
        twips[i] = std::clamp(double(value), -MaxTwips, MaxTwips);
    }
    m_settings.endGroup();

    if (!anyStored || !allNumbers)
        return std::nullopt;
    const QRect placement = Twips::rect(twips[0], twips[1], twips[2], twips[3]);
    // A stored width or height that comes out zero or negative gives nothing rather than an empty
    // window.
    if (placement.width() <= 0 || placement.height() <= 0)
        return std::nullopt;
    return placement;
}

void PlacementSettings::store(const QRect &outerGeometry)
{
    m_settings.beginGroup(QLatin1String(Group));
    const std::array<int, 4> pixels{outerGeometry.x(), outerGeometry.y(), outerGeometry.width(), outerGeometry.height()};
    for (std::size_t i = 0; i < Keys.size(); ++i)
        m_settings.setValue(key(i), QString::number(Twips::fromPixels(pixels[i])));
    m_settings.endGroup();
    // Writes the settings to storage now instead of later.
    m_settings.sync();
}
