/*
 * Saves and restores the main window's outer geometry as four decimal texts in the "Settings"
 * group, converting pixels to twips on store and twips to pixels on load. A missing key takes its
 * own default; load() falls back to the whole default placement when any text is not a number, the
 * size comes out zero or negative, or the rectangle meets no screen.
 */
#include "PlacementSettings.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <array>

namespace {

constexpr auto Group = "Settings";
const std::array<const char *, 4> Keys{"MainLeft", "MainTop", "MainWidth", "MainHeight"};
constexpr std::array<double, 4> Defaults{1000, 1000, 6500, 6500};

bool onSomeScreen(const QRect &placement)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // With no screens known there is nothing to check against, so the placement is kept.
    if (screens.isEmpty())
        return true;
    for (const QScreen *screen : screens) {
        // Any overlap with the available area of a screen's virtual desktop is enough, even a
        // sliver.
        if (screen->availableVirtualGeometry().intersects(placement))
            return true;
    }
    return false;
}

} // namespace

PlacementSettings::PlacementSettings(QSettings &settings)
    : m_settings(settings)
{
}

QRect PlacementSettings::defaultPlacement()
{
    return Twips::rect(Defaults[0], Defaults[1], Defaults[2], Defaults[3]);
}

QRect PlacementSettings::load() const
{
    std::array<double, 4> twips{};
    m_settings.beginGroup(QLatin1String(Group));
    bool allNumbers = true;
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        const QString text = m_settings.value(QLatin1String(Keys[i]), QString::number(Defaults[i])).toString();
        bool ok = false;
        twips[i] = text.trimmed().toFloat(&ok);
        allNumbers = allNumbers && ok;
    }
    m_settings.endGroup();

    const QRect placement = Twips::rect(twips[0], twips[1], twips[2], twips[3]);
    if (!allNumbers || placement.width() <= 0 || placement.height() <= 0 || !onSomeScreen(placement))
        return defaultPlacement();
    return placement;
}

void PlacementSettings::store(const QRect &outerGeometry)
{
    m_settings.beginGroup(QLatin1String(Group));
    const std::array<int, 4> pixels{outerGeometry.x(), outerGeometry.y(), outerGeometry.width(), outerGeometry.height()};
    for (std::size_t i = 0; i < Keys.size(); ++i)
        m_settings.setValue(QLatin1String(Keys[i]), QString::number(Twips::fromPixels(pixels[i])));
    m_settings.endGroup();
    // sync() writes the values out at once instead of leaving it to QSettings later.
    m_settings.sync();
}
