#include "HelpBrowser.h"

#include <QHelpEngineCore>

HelpBrowser::HelpBrowser(const QHelpEngineCore &engine, QWidget *parent)
    : QTextBrowser(parent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("helpBrowser"));
    document()->setDocumentMargin(10);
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
