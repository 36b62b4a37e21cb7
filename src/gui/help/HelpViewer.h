#pragma once

#include <QPoint>
#include <QString>

#include <optional>

// What the program asks of its help. Every call answers with the description of what went
// wrong, for the caller to show, or with nothing when the help is on screen.
class HelpViewer
{
public:
    using Error = std::optional<QString>;

    virtual ~HelpViewer() = default;

    // The topic registered for a numeric context id.
    [[nodiscard]] virtual Error showTopic(int contextId) = 0;
    // The help window with its table of contents.
    [[nodiscard]] virtual Error showContents() = 0;
    // The help window with its full-text search.
    [[nodiscard]] virtual Error showSearch() = 0;
    // A hint text in a small window whose top centre stands at the given screen pixel.
    [[nodiscard]] virtual Error showPopup(int popupId, QPoint screenPos) = 0;
};
