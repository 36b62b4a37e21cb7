#include "HelpBrowser.h"

#include <QHelpEngineCore>
#include <QTextCursor>

HelpBrowser::HelpBrowser(const QHelpEngineCore &engine, QWidget *parent)
    : QTextBrowser(parent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("helpBrowser"));
    document()->setDocumentMargin(10);
    // With a caret the arrow keys move through the topic line by line and word by word, and a
    // screen reader reads each; without one they only scroll, and the topic is read in one go.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    // Moving the caret off a link, or to another topic, leaves no link to describe.
    connect(this, &QTextEdit::cursorPositionChanged, this, &HelpBrowser::describeSelectedLink);
    connect(this, &QTextBrowser::sourceChanged, this, &HelpBrowser::describeSelectedLink);
}

// Tab moves from link to link by selecting each one's words, which a reader leaves unsaid (and
// Qt tells no one of); a reader does say a new description of what has the keyboard.
bool HelpBrowser::focusNextPrevChild(bool next)
{
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    describeSelectedLink();
    return moved;
}

void HelpBrowser::describeSelectedLink()
{
    const QTextCursor selection = textCursor();
    QString link;
    if (hasFocus() && selection.hasSelection()) {
        // A cursor's format is that of the character before it: here the first one selected.
        QTextCursor first(document());
        first.setPosition(selection.selectionStart() + 1);
        if (first.charFormat().isAnchor())
            link = QStringLiteral("Link: %1").arg(selection.selectedText());
    }
    setAccessibleDescription(link);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // Topics name their style sheet and each other relative to themselves ("../style.css");
    // the document resolves the names it loads, a caller from outside may not have.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == QLatin1String("qthelp"))
        return m_engine.fileData(url);
    return QTextBrowser::loadResource(type, name);
}
