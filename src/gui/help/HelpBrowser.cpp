#include "HelpBrowser.h"

#include <QAccessible>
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
}

// Tab moves from link to link by selecting each one's words, but Qt tells a screen reader
// nothing of it and the link goes unsaid; told of the new selection, a reader reads its words.
bool HelpBrowser::focusNextPrevChild(bool next)
{
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor link = textCursor();
    if (hasFocus() && link.hasSelection()) {
        QAccessibleTextSelectionEvent selected(this, link.selectionStart(), link.selectionEnd());
        selected.setCursorPosition(link.position());
        QAccessible::updateAccessibility(&selected);
    }
    return moved;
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
