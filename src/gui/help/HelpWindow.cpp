#include "HelpWindow.h"

#include "HelpBrowser.h"
#include "HelpCollection.h"
#include "SearchSpelling.h"
#include "widgets/WindowPlacement.h"

#include <QHBoxLayout>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const QString &collectionFile, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_engine(std::make_unique<QHelpEngine>(collectionFile))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // The help is only read; the engine must never create or change a collection.
    m_engine->setReadOnly(true);
    m_engine->setupData();
    setWindowTitle(
        m_engine->customValue(QStringLiteral("WindowTitle"), QStringLiteral("Rostrel Vodozerezor Help")).toString());

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("helpSplitter"));
    splitter->setChildrenCollapsible(false);

    m_browser = new HelpBrowser(*m_engine, nullptr);
    m_panes = new QTabWidget(splitter);
    m_panes->setObjectName(QStringLiteral("helpPanes"));
    m_contents = m_engine->contentWidget();
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setAccessibleName(QStringLiteral("Help contents"));
    m_browser->setAccessibleName(QStringLiteral("Help topic"));
    m_panes->addTab(m_contents, QStringLiteral("Contents"));
    m_searchPane = createSearchPane();
    m_panes->addTab(m_searchPane, QStringLiteral("Search"));
    splitter->addWidget(m_panes);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 600});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(WindowPlacement::fittingSize({860, 600}, parentWidget()));
    // A help window is put away as other viewers are, from the keyboard too.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    connect(m_contents, &QHelpContentWidget::linkActivated, m_browser,
            [this](const QUrl &url) { m_browser->setSource(url); });
    // One click on an entry opens its topic, as in other help viewers; Enter still does too.
    connect(m_contents, &QHelpContentWidget::clicked, m_browser, [this](const QModelIndex &entry) {
        if (const QHelpContentItem *item = m_engine->contentModel()->contentItemAt(entry))
            m_browser->setSource(item->url());
    });
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::selectInContents);
    // The contents are read in the background; the page shown before they arrive gets its
    // entry selected when they do.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this,
            [this] { selectInContents(m_browser->source()); });
}

// The contents and search widgets show the engine's models, and the engine keeps pointers to
// them: they go before the engine does.
HelpWindow::~HelpWindow()
{
    delete m_panes;
}

QWidget *HelpWindow::createSearchPane()
{
    QHelpSearchEngine *search = m_engine->searchEngine();
    auto *pane = new QWidget;
    pane->setObjectName(QStringLiteral("helpSearch"));
    QHelpSearchQueryWidget *query = search->queryWidget();
    query->setObjectName(QStringLiteral("helpSearchQuery"));
    QHelpSearchResultWidget *results = search->resultWidget();
    results->setObjectName(QStringLiteral("helpSearchResults"));
    auto *layout = new QVBoxLayout(pane);
    layout->addWidget(query);
    layout->addWidget(results, 1);

    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(SearchSpelling::inUsEnglish(query->searchInput())); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, m_browser, [this](const QUrl &url) {
        m_browser->setSource(url);
    });
    // The index is built afresh in the background each time the window is created (the help
    // is small); a search asked for before it is ready would find nothing.
    query->setEnabled(false);
    connect(search, &QHelpSearchEngine::indexingFinished, query, [query] { query->setEnabled(true); });
    search->reindexDocumentation();
    return pane;
}

void HelpWindow::showPage(const QUrl &url)
{
    m_browser->setSource(url);
    present();
}

void HelpWindow::showContents()
{
    m_panes->setCurrentWidget(m_contents);
    showHomePageIfEmpty();
    present();
}

void HelpWindow::showSearch()
{
    m_panes->setCurrentWidget(m_searchPane);
    showHomePageIfEmpty();
    present();
    m_engine->searchEngine()->queryWidget()->setFocus();
}

void HelpWindow::showHomePageIfEmpty()
{
    if (m_browser->source().isEmpty())
        m_browser->setSource(HelpCollection::homePage());
}

void HelpWindow::selectInContents(const QUrl &url)
{
    const QModelIndex entry = m_contents->indexOf(url);
    if (!entry.isValid())
        return;
    m_contents->setCurrentIndex(entry);
    m_contents->scrollTo(entry);
}

void HelpWindow::present()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}
