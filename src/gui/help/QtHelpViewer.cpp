/*
 * Opens the installed help collection on first need, preferring a user copy made by HelpCache, and
 * keeps it to look up topics and hint texts. Each show call opens the collection first and returns
 * its error as it stands. The help window and the current hint popup are made on demand with the
 * main window as owner and are deleted in the destructor.
 */
#include "QtHelpViewer.h"

#include "HelpCache.h"
#include "HelpCollection.h"
#include "HelpWindow.h"
#include "HintPopup.h"
#include "PopupTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QStandardPaths>

QtHelpViewer::QtHelpViewer(QWidget *owner, QString programFolder, QString cacheFolder)
    : m_owner(owner)
    , m_programFolder(std::move(programFolder))
    , m_cacheFolder(std::move(cacheFolder))
{
}

QString QtHelpViewer::defaultCacheFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("help"));
}

QtHelpViewer::~QtHelpViewer()
{
    delete m_popup;
    delete m_window;
}

HelpViewer::Error QtHelpViewer::showTopic(int contextId)
{
    if (Error error = openCollection())
        return error;
    // The context id is looked up as its decimal string, so 1000 becomes "1000"; when several
    // documents match, the first is shown.
    const QList<QHelpLink> topics = m_collection->documentsForIdentifier(QString::number(contextId));
    if (topics.isEmpty())
        return QStringLiteral("The help has no topic for context %1.").arg(contextId);
    window().showPage(topics.first().url);
    return std::nullopt;
}

HelpViewer::Error QtHelpViewer::showContents()
{
    if (Error error = openCollection())
        return error;
    window().showContents();
    return std::nullopt;
}

HelpViewer::Error QtHelpViewer::showSearch()
{
    if (Error error = openCollection())
        return error;
    window().showSearch();
    return std::nullopt;
}

HelpViewer::Error QtHelpViewer::showPopup(int popupId, QPoint screenPos)
{
    if (Error error = openCollection())
        return error;
    const std::optional<QString> text = PopupTexts::find(m_collection->fileData(HelpCollection::popupTexts()), popupId);
    if (!text)
        return QStringLiteral("The help has no hint for topic %1.").arg(popupId);
    // Only one hint is open at a time: the earlier one is closed before the new one is made.
    if (m_popup)
        m_popup->close();
    m_popup = new HintPopup(*text, m_owner);
    m_popup->showAt(screenPos);
    return std::nullopt;
}

HelpViewer::Error QtHelpViewer::openCollection()
{
    // Once a collection has opened, later calls reuse it; a failed attempt leaves m_collection
    // empty, so the next call tries again.
    if (m_collection)
        return std::nullopt;
    const QString path = installedCollection();
    const Error unavailable = QStringLiteral("The help file %1 cannot be opened.").arg(QDir::toNativeSeparators(path));
    // Asked for a file that is not there, the engine would make an empty collection of it.
    if (!QFileInfo(path).isFile())
        return unavailable;
    // Without a folder of the user's the installed help is read as it is; only its search
    // may then find nothing.
    const QString copy = HelpCache::userCopy(path, m_cacheFolder);
    // An empty copy path means the cache could not be made, and the installed file is then opened
    // directly.
    const QString opened = copy.isEmpty() ? path : copy;
    auto collection = std::make_unique<QHelpEngineCore>(opened);
    collection->setReadOnly(true);
    if (!collection->setupData() || collection->registeredDocumentations().isEmpty())
        return unavailable;
    // A collection whose documentation is missing or damaged still opens, but every page of
    // it would be blank.
    if (collection->fileData(HelpCollection::homePage()).isEmpty())
        return unavailable;
    m_collection = std::move(collection);
    // The help window later builds its own engine from this path, so window() is only called after
    // openCollection has succeeded.
    m_openedCollection = opened;
    return std::nullopt;
}

HelpWindow &QtHelpViewer::window()
{
    // Made on first use and reused afterwards; it stays open beside its owner between calls.
    if (!m_window)
        m_window = new HelpWindow(m_openedCollection, m_owner);
    return *m_window;
}

QString QtHelpViewer::installedCollection() const
{
    return QDir(m_programFolder).filePath(HelpCollection::fileName());
}
