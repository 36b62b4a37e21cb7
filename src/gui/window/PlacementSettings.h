#pragma once

#include <QRect>

#include <optional>

class QSettings;

// Where the main window stood when it was last closed: its outer left, top, width and
// height in twips, kept as decimal text in the per-user settings.
class PlacementSettings
{
public:
    explicit PlacementSettings(QSettings &settings);

    // The stored placement in pixels, a missing value taken from the defaults; nothing when
    // none is stored (the first run) or a value is not a number.
    std::optional<QRect> load() const;
    void store(const QRect &outerGeometry);

private:
    QSettings &m_settings;
};
