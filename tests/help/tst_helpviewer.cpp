#include "DataFileWriter.h"
#include "help/HelpBrowser.h"
#include "help/HelpCache.h"
#include "help/HelpCollection.h"
#include "help/HelpContext.h"
#include "help/HelpWindow.h"
#include "help/HintPopup.h"
#include "help/QtHelpViewer.h"
#include "ScratchDisk.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

// The help as built for the program, installed into a folder of the test's own, with a
// per-user cache of the test's own.
class TestHelpViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyContextIdHasATopic_data();
    void everyContextIdHasATopic();
    void topicOpensInTheOneHelpWindow();
    void keysCloseTheWindow_data();
    void keysCloseTheWindow();
    void topicsFindTheirStyleSheetAndLinks();
    void topicIsReadLineByLine();
    void unknownIdIsAnError();
    void everyHintHasItsText_data();
    void everyHintHasItsText();
    void hintOfThePageWithoutOneIsAnError();
    void hintClosesOnClickAndEscape_data();
    void hintClosesOnClickAndEscape();
    void newHintReplacesTheOpenOne();
    void hintIsReadWhereTheFocusGoes();
    void hintTextIsShownAsWritten();
    void contentsStartAtTheHomePage();
    void oneClickOnAnEntryOpensItsTopic();
    void searchFindsTopics();
    void searchWorksInAReadOnlyInstallation();
    void searchFindsEitherSpelling();
    void missingOrBrokenHelpIsAnError_data();
    void missingOrBrokenHelpIsAnError();
    void missingOrDamagedDocumentationIsAnError_data();
    void missingOrDamagedDocumentationIsAnError();
    void userCopyFollowsTheInstalledHelp();
    void helpWithoutAUserFolderStillShowsTopics();

private:
    HelpWindow *helpWindow() const { return m_owner->findChild<HelpWindow *>(QStringLiteral("HelpWindow")); }
    HelpBrowser *browser() const { return helpWindow()->findChild<HelpBrowser *>(QStringLiteral("helpBrowser")); }
    HintPopup *popup() const { return m_owner->findChild<HintPopup *>(QStringLiteral("HintPopup")); }

    bool searchFinds(QtHelpViewer &viewer, const QString &words, const QString &topic);
    QStringList installedFiles() const
    {
        return QDir(m_help.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_help;
    QTemporaryDir m_cache;
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<QtHelpViewer> m_viewer;
};

void TestHelpViewer::initTestCase()
{
    QVERIFY(m_help.isValid());
    for (const char *name : {"RostrelHv20.qhc", "RostrelHv20.qch"}) {
        const QString file = QString::fromLatin1(name);
        QVERIFY2(QFile::copy(QDir(QStringLiteral(ROSTREL_BUILT_HELP_DIR)).filePath(file), m_help.filePath(file)),
                 qPrintable(file));
    }
}

void TestHelpViewer::init()
{
    m_owner = std::make_unique<QWidget>();
    m_viewer = std::make_unique<QtHelpViewer>(m_owner.get(), m_help.path(), m_cache.path());
}

void TestHelpViewer::cleanup()
{
    m_viewer.reset();
    m_owner.reset();
}

void TestHelpViewer::everyContextIdHasATopic_data()
{
    // Every id the main window's buttons can ask for.
    QTest::addColumn<int>("id");
    QTest::addRow("contact %d", HelpContexts::ContactTopic) << HelpContexts::ContactTopic;
    for (const HelpContexts::Topics &topics : HelpContexts::Table) {
        QTest::addRow("help %d", topics.help) << topics.help;
        QTest::addRow("version %d", topics.version) << topics.version;
    }
}

void TestHelpViewer::everyContextIdHasATopic()
{
    QFETCH(int, id);
    const HelpViewer::Error error = m_viewer->showTopic(id);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QVERIFY(helpWindow()->isVisible());
    QVERIFY(browser()->source().path().startsWith(QLatin1String("/doc/topics/")));
    QVERIFY(!browser()->documentTitle().isEmpty());
}

void TestHelpViewer::topicOpensInTheOneHelpWindow()
{
    QVERIFY(!m_viewer->showTopic(1000));
    HelpWindow *window = helpWindow();
    QVERIFY(window->isWindow());
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), m_owner.get());
    QCOMPARE(window->windowTitle(), QStringLiteral("Rostrel Vodozerezor 2.0 Help"));
    QCOMPARE(browser()->source(), HelpCollection::url(QStringLiteral("topics/enter-personnel.html")));
    QCOMPARE(browser()->documentTitle(), QStringLiteral("Enter Personnel"));

    window->hide();
    QVERIFY(!m_viewer->showTopic(2000));
    QCOMPARE(m_owner->findChildren<HelpWindow *>().size(), 1);
    QVERIFY(window->isVisible());
    QCOMPARE(browser()->documentTitle(), QStringLiteral("Enter % of Families"));
}

void TestHelpViewer::keysCloseTheWindow_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestHelpViewer::keysCloseTheWindow()
{
    QFETCH(QKeySequence, keys);
    // From the contents, where a planner who only listens lands, and from the topic.
    for (const QString &pane : {QStringLiteral("helpContents"), QStringLiteral("helpBrowser")}) {
        QVERIFY(!m_viewer->showContents());
        HelpWindow *window = helpWindow();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *focus = window->findChild<QWidget *>(pane);
        QVERIFY2(focus, qPrintable(pane));
        QVERIFY(!focus->accessibleName().isEmpty());
        focus->setFocus();
        QTest::keySequence(focus, keys);
        QVERIFY2(!window->isVisible(), qPrintable(pane));
    }
}

void TestHelpViewer::topicsFindTheirStyleSheetAndLinks()
{
    QVERIFY(!m_viewer->showTopic(1000));
    HelpBrowser *page = browser();

    const QByteArray styleSheet =
        page->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("../style.css"))).toByteArray();
    QVERIFY(styleSheet.contains("h1 {"));
    // The style sheet colours the headings; without it they would be black.
    QTextBlock heading = page->document()->begin();
    while (heading.isValid() && heading.blockFormat().headingLevel() != 1)
        heading = heading.next();
    QVERIFY(heading.isValid());
    QCOMPARE(heading.charFormat().foreground().color(), QColor(0x1f, 0x4e, 0x79));

    const QString link = QStringLiteral("staffing-conversions.html");
    QTextCursor anchor(page->document());
    while (!anchor.atEnd() && anchor.charFormat().anchorHref() != link)
        anchor.movePosition(QTextCursor::NextCharacter);
    QVERIFY2(!anchor.atEnd(), "the topic has no link to staffing-conversions.html");
    anchor.movePosition(QTextCursor::NextCharacter);
    page->setTextCursor(anchor);
    page->ensureCursorVisible();
    const QPoint onLink = page->cursorRect(anchor).center() - QPoint(2, 0);
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(page->source(), HelpCollection::url(QStringLiteral("topics/staffing-conversions.html")));
    QCOMPARE(page->documentTitle(), QStringLiteral("Staffing conversions"));
}

void TestHelpViewer::topicIsReadLineByLine()
{
    QVERIFY(!m_viewer->showTopic(1000));
    HelpWindow *window = helpWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    HelpBrowser *page = browser();
    page->setFocus();
    QTRY_VERIFY(page->hasFocus());
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(page);

    // A reader reads the line the caret is on; Down must move the caret, not only the view.
    QAccessibleTextInterface *text = heard->textInterface();
    QVERIFY(text);
    const int before = text->cursorPosition();
    QTest::keyClick(page, Qt::Key_Down);
    QVERIFY(text->cursorPosition() > before);
}

void TestHelpViewer::unknownIdIsAnError()
{
    const HelpViewer::Error error = m_viewer->showTopic(12345);
    QVERIFY(error);
    QVERIFY2(error->contains(QLatin1String("12345")), qPrintable(*error));
    QVERIFY(!helpWindow());
}

void TestHelpViewer::everyHintHasItsText_data()
{
    QTest::addColumn<int>("id");
    for (const HelpContexts::Topics &topics : HelpContexts::Table) {
        if (topics.hint)
            QTest::addRow("%d", *topics.hint) << *topics.hint;
    }
}

void TestHelpViewer::everyHintHasItsText()
{
    QFETCH(int, id);
    const QPoint topCentre(500, 200);
    const HelpViewer::Error error = m_viewer->showPopup(id, topCentre);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));

    HintPopup *hint = popup();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QTextDocument text;
    text.setHtml(hint->findChild<QLabel *>(QStringLiteral("lblHint"))->text());
    QVERIFY(text.toPlainText().size() > 20);
    QVERIFY(!text.toPlainText().contains(QLatin1String(".topic")));
    QCOMPARE(hint->y(), topCentre.y());
    QVERIFY(qAbs(hint->x() + hint->width() / 2 - topCentre.x()) <= 1);
    QVERIFY(!helpWindow());
}

void TestHelpViewer::hintOfThePageWithoutOneIsAnError()
{
    const HelpViewer::Error error = m_viewer->showPopup(10200, QPoint(500, 200));
    QVERIFY(error);
    QVERIFY2(error->contains(QLatin1String("10200")), qPrintable(*error));
    QVERIFY(!popup());
}

void TestHelpViewer::hintClosesOnClickAndEscape_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("click") << true;
    QTest::newRow("Esc") << false;
}

void TestHelpViewer::hintClosesOnClickAndEscape()
{
    QFETCH(bool, click);
    QVERIFY(!m_viewer->showPopup(10100, QPoint(500, 200)));
    QPointer<HintPopup> hint = popup();
    QVERIFY(hint);
    if (click)
        QTest::mouseClick(hint, Qt::LeftButton, {}, QPoint(10, 10));
    else
        QTest::keyClick(hint, Qt::Key_Escape);
    QTRY_VERIFY(!hint);
}

void TestHelpViewer::newHintReplacesTheOpenOne()
{
    QVERIFY(!m_viewer->showPopup(10100, QPoint(500, 200)));
    QPointer<HintPopup> first = popup();
    QVERIFY(!m_viewer->showPopup(10300, QPoint(500, 200)));
    QTRY_VERIFY(!first);
    QCOMPARE(m_owner->findChildren<HintPopup *>().size(), 1);
    QVERIFY(popup()->findChild<QLabel *>()->text().contains(QLatin1String("Only the percentage")));
}

void TestHelpViewer::hintIsReadWhereTheFocusGoes()
{
    QVERIFY(!m_viewer->showPopup(10300, QPoint(500, 200)));
    auto *text = popup()->findChild<QLabel *>(QStringLiteral("lblHint"));
    // A reader speaks what takes the focus: the hint's words, not its markup.
    QTRY_COMPARE(QApplication::focusWidget(), text);
    const QString heard = QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name);
    QVERIFY2(heard.contains(QLatin1String("Only the percentage")), qPrintable(heard));
    QVERIFY2(!heard.contains(QLatin1Char('<')), qPrintable(heard));
    // Esc still closes it from there.
    QPointer<HintPopup> hint = popup();
    QTest::keyClick(text, Qt::Key_Escape);
    QTRY_VERIFY(!hint);
}

void TestHelpViewer::hintTextIsShownAsWritten()
{
    const QString written = QStringLiteral("Staff < 3 & <b>no</b> relief:\nplan breaks.");
    HintPopup hint(written, m_owner.get());
    QTextDocument shown;
    shown.setHtml(hint.findChild<QLabel *>(QStringLiteral("lblHint"))->text());
    QCOMPARE(shown.toPlainText(), written);
    QCOMPARE(shown.blockCount(), 2);
}

void TestHelpViewer::contentsStartAtTheHomePage()
{
    QVERIFY(!m_viewer->showContents());
    auto *panes = helpWindow()->findChild<QTabWidget *>(QStringLiteral("helpPanes"));
    QCOMPARE(panes->currentWidget()->objectName(), QStringLiteral("helpContents"));
    QCOMPARE(browser()->source(), HelpCollection::homePage());
    // The entry of the page shown is selected once the contents have been read.
    auto *contents = helpWindow()->findChild<QHelpContentWidget *>(QStringLiteral("helpContents"));
    QTRY_COMPARE(contents->currentIndex().data().toString(), QStringLiteral("Welcome / Getting started"));

    QVERIFY(!m_viewer->showTopic(5000));
    QVERIFY(!m_viewer->showContents());
    QCOMPARE(browser()->documentTitle(), QStringLiteral("Staff Utilization"));
    QCOMPARE(contents->currentIndex().data().toString(), QStringLiteral("Staff Utilization"));
}

void TestHelpViewer::oneClickOnAnEntryOpensItsTopic()
{
    QVERIFY(!m_viewer->showContents());
    auto *contents = helpWindow()->findChild<QHelpContentWidget *>(QStringLiteral("helpContents"));
    QTRY_VERIFY(contents->currentIndex().isValid());
    contents->expandAll();
    const QModelIndexList found = contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole,
                                                           QStringLiteral("Staff Utilization"), 1,
                                                           Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    contents->scrollTo(found[0]);

    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(found[0]).center());
    QCOMPARE(browser()->documentTitle(), QStringLiteral("Staff Utilization"));
}

void TestHelpViewer::searchFindsTopics()
{
    QVERIFY(searchFinds(*m_viewer, QStringLiteral("translator"), QStringLiteral("Others")));
    // The index went to the user's copy: an installed program's folder is not writable.
    QCOMPARE(installedFiles(), (QStringList{QStringLiteral("RostrelHv20.qch"), QStringLiteral("RostrelHv20.qhc")}));
}

void TestHelpViewer::searchFindsEitherSpelling()
{
    // The help says "utilization"; a planner may type it the British way.
    QVERIFY(searchFinds(*m_viewer, QStringLiteral("utilisation"), QStringLiteral("Find Staffing")));
}

void TestHelpViewer::searchWorksInAReadOnlyInstallation()
{
    const ScratchDisk installation(1024);
    ROSTREL_REQUIRE_SCRATCH_DISK(installation);
    for (const QString &file : {QStringLiteral("RostrelHv20.qhc"), QStringLiteral("RostrelHv20.qch")})
        installation.put(file, DataFileWriter::read(m_help.filePath(file)));
    installation.makeReadOnly();
    QtHelpViewer viewer(m_owner.get(), installation.filePath(QString()), m_cache.path());
    QVERIFY(searchFinds(viewer, QStringLiteral("translator"), QStringLiteral("Others")));
}

bool TestHelpViewer::searchFinds(QtHelpViewer &viewer, const QString &words, const QString &topic)
{
    const HelpViewer::Error error = viewer.showSearch();
    if (error) {
        qWarning("%s", qPrintable(*error));
        return false;
    }
    auto *panes = helpWindow()->findChild<QTabWidget *>(QStringLiteral("helpPanes"));
    if (panes->currentWidget()->objectName() != QLatin1String("helpSearch"))
        return false;
    auto *query = helpWindow()->findChild<QHelpSearchQueryWidget *>(QStringLiteral("helpSearchQuery"));
    if (!QTest::qWaitFor([query] { return query->isEnabled(); }, 20000)) // indexed
        return false;
    auto *input = query->findChild<QLineEdit *>();
    QTest::keyClicks(input, words);
    QTest::keyClick(input, Qt::Key_Return);
    auto *results = helpWindow()->findChild<QHelpSearchResultWidget *>(QStringLiteral("helpSearchResults"));
    auto *list = results->findChild<QTextBrowser *>();
    return QTest::qWaitFor([list, topic] { return list->toPlainText().contains(topic); }, 20000);
}

void TestHelpViewer::missingOrBrokenHelpIsAnError_data()
{
    QTest::addColumn<QByteArray>("collection"); // empty: no file at all
    QTest::newRow("no help file") << QByteArray();
    QTest::newRow("not a help file") << QByteArray("This is not a help collection.\n");
}

void TestHelpViewer::missingOrBrokenHelpIsAnError()
{
    QFETCH(QByteArray, collection);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("RostrelHv20.qhc"));
    if (!collection.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(collection);
    }
    QtHelpViewer viewer(m_owner.get(), folder.path(), m_cache.path());

    const QList<HelpViewer::Error> errors{viewer.showTopic(1000), viewer.showContents(), viewer.showSearch(),
                                          viewer.showPopup(10100, QPoint(500, 200))};
    for (const HelpViewer::Error &error : errors) {
        QVERIFY(error);
        QVERIFY2(error->contains(path), qPrintable(*error));
    }
    QVERIFY(!helpWindow());
    QVERIFY(!popup());
    // The help is only read: nothing is made in its place.
    QCOMPARE(QFile::exists(path), !collection.isEmpty());
}

void TestHelpViewer::missingOrDamagedDocumentationIsAnError_data()
{
    QTest::addColumn<QByteArray>("documentation"); // empty: no file at all
    QTest::newRow("no documentation file") << QByteArray();
    QTest::newRow("damaged documentation") << QByteArray("This is not compiled help.\n");
}

void TestHelpViewer::missingOrDamagedDocumentationIsAnError()
{
    QFETCH(QByteArray, documentation);
    const QString documentationFile = m_help.filePath(QStringLiteral("RostrelHv20.qch"));
    QVERIFY(QFile::remove(documentationFile));
    if (!documentation.isEmpty()) {
        QFile file(documentationFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(documentation);
    }
    for (const HelpViewer::Error &error : {m_viewer->showContents(), m_viewer->showTopic(1000), m_viewer->showSearch(),
                                           m_viewer->showPopup(10100, QPoint(500, 200))}) {
        QVERIFY(error);
        QVERIFY2(error->contains(m_help.filePath(QStringLiteral("RostrelHv20.qhc"))), qPrintable(*error));
    }
    QVERIFY(!helpWindow());
    // The next tests want the help whole again.
    QVERIFY(!QFile::exists(documentationFile) || QFile::remove(documentationFile));
    QVERIFY(QFile::copy(QDir(QStringLiteral(ROSTREL_BUILT_HELP_DIR)).filePath(QStringLiteral("RostrelHv20.qch")),
                        documentationFile));
}

void TestHelpViewer::userCopyFollowsTheInstalledHelp()
{
    const QString installed = m_help.filePath(QStringLiteral("RostrelHv20.qhc"));
    const QTemporaryDir cache;
    const QString copy = HelpCache::userCopy(installed, cache.path());
    QCOMPARE(copy, cache.filePath(QStringLiteral("RostrelHv20.qhc")));
    QVERIFY(QFile::exists(cache.filePath(QStringLiteral("RostrelHv20.qch"))));

    // Kept while the installed help is the same: the search index built there stays.
    QVERIFY(QDir(cache.path()).mkdir(QStringLiteral(".index")));
    QCOMPARE(HelpCache::userCopy(installed, cache.path()), copy);
    QVERIFY(QFileInfo::exists(cache.filePath(QStringLiteral(".index"))));

    // Another installation of the help: copied afresh, without the old index.
    QFile documentation(m_help.filePath(QStringLiteral("RostrelHv20.qch")));
    QVERIFY(documentation.open(QIODevice::ReadWrite));
    QVERIFY(documentation.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    documentation.close();
    QCOMPARE(HelpCache::userCopy(installed, cache.path()), copy);
    QVERIFY(!QFileInfo::exists(cache.filePath(QStringLiteral(".index"))));
    QVERIFY(QFile::exists(cache.filePath(QStringLiteral("RostrelHv20.qch"))));
}

void TestHelpViewer::helpWithoutAUserFolderStillShowsTopics()
{
    // A cache folder that cannot be made: its parent is a file.
    const QString blocked = m_help.filePath(QStringLiteral("RostrelHv20.qhc")) + QStringLiteral("/help");
    QtHelpViewer viewer(m_owner.get(), m_help.path(), blocked);
    const HelpViewer::Error error = viewer.showTopic(1000);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QVERIFY(!browser()->documentTitle().isEmpty());
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
