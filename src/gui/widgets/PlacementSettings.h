#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QSettings;

// Where a window stood when it was last closed: its outer left, top, width and height in
// twips, kept as decimal text in the per-user settings under keys that begin with the
// window's name ("MainLeft", "MainTop", ... for the main window).
class PlacementSettings
{
public:
    explicit PlacementSettings(QSettings &settings, QString window = QStringLiteral("Main"));

    // The stored placement in pixels, a missing value taken from the defaults; nothing when
    // none is stored (the first run) or a value is not a number.
    std::optional<QRect> load() const;
    void store(const QRect &outerGeometry);

private:
    QString key(std::size_t index) const;

    QSettings &m_settings;
    QString m_window;
};
