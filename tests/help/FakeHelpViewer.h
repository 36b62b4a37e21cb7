#pragma once

#include "help/HelpViewer.h"

#include <QStringList>

// Records what the help was asked to show, as "topic 1000", "contents", "search" or
// "popup 10100 at 500,200", and answers every request with nextError.
class FakeHelpViewer final : public HelpViewer
{
public:
    QStringList calls;
    Error nextError;

    Error showTopic(int contextId) override
    {
        calls.append(QStringLiteral("topic %1").arg(contextId));
        return nextError;
    }

    Error showContents() override
    {
        calls.append(QStringLiteral("contents"));
        return nextError;
    }

    Error showSearch() override
    {
        calls.append(QStringLiteral("search"));
        return nextError;
    }

    Error showPopup(int popupId, QPoint screenPos) override
    {
        calls.append(QStringLiteral("popup %1 at %2,%3").arg(popupId).arg(screenPos.x()).arg(screenPos.y()));
        return nextError;
    }
};
