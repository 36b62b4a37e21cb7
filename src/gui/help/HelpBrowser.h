#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

// Shows help topics straight out of the compiled help: pages, their style sheet and the
// pages their links lead to, all addressed by qthelp URLs.
class HelpBrowser final : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(const QHelpEngineCore &engine, QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    const QHelpEngineCore &m_engine;
};
