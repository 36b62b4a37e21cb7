#pragma once

#include <QRect>

class QSettings;

// Where the main window stood when it was last closed: its outer left, top, width and
// height in twips, kept as decimal text in the per-user settings.
class PlacementSettings
{
public:
    explicit PlacementSettings(QSettings &settings);

    // The stored placement in pixels, or the default placement when a value is missing,
    // is not a number, or would put the window off every screen.
    QRect load() const;
    void store(const QRect &outerGeometry);

    static QRect defaultPlacement();

private:
    QSettings &m_settings;
};
