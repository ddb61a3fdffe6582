// The market analysis and news lists against the local back end: categories, likes that
// count once the server took them, subscriptions that every list follows with their alert,
// reloads after a change of trading account and the first-screen caches.

#include "services/cache/OVRINCacheManager.h"
#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeSubscribeAlertzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeTableViewCellzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeViewControllerzqv.h"
#include "discover/screens/news/OVRINHomeNewsViewControllerzqv.h"
#include "discover/screens/news/OVRINNewsTableViewCellzqv.h"
#include "discover/core/articles/OVRINCacheManager+Discover.h"
#include "discover/core/articles/OVRINNewsNetServicezqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextLayout.h"
#include "tests/discover/DiscoverTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/screens/login/OVRINLoginViewControllerzqv.h"

#include <QSet>

namespace {

using discovertest::DiscoverSuite;

// Holds the two list pages under test and the helpers to open them, reach their rows and find
// their alerts. Each page is opened by the test that needs it.
class NewsPages : public DiscoverSuite {
protected:
    void SetUp() override {
        DiscoverSuite::SetUp();
        // The quotation manager is shared by the process; a new one before and after each test
        // keeps prices and symbols of one test out of the next.
        OVRINQuotationManagerzqv::resetSharedInstance();
    }
    void TearDown() override {
        // The pages go first, while the quotation manager and the suite's own set-up, which they
        // may still use as they are destroyed, are in place.
        analysis.reset();
        news.reset();
        OVRINQuotationManagerzqv::resetSharedInstance();
        DiscoverSuite::TearDown();
    }
    void openAnalysis() {
        analysis = push(std::make_shared<OVRINHomeAnalyzeViewControllerzqv>());
        // The rows and the category strip load separately, so both are awaited. 20 rows are a full
        // first page, and more than one category means that the strip holds more than its leading
        // "All".
        waitFor([this] { return analysis->analyses().size() == 20 && analysis->header()->datas().size() > 1; });
    }
    void openNews() {
        news = push(std::make_shared<OVRINHomeNewsViewControllerzqv>());
        waitFor([this] { return news->articles().size() == 20 && news->header()->datas().size() > 1; });
    }
    template <class Cell>
    Cell* cellAt(OVRINBaseTableViewControllerzqv* page, int row) {
        // The row is brought into view and laid out before its cell is asked for. The result is
        // null if there is no cell or it is of another class, so tests check it before use. Fetch
        // it again after a reload, since a cell may be reused for another row.
        page->tableView()->scrollToRow({0, row}, platform::TableView::ScrollPosition::Middle, false);
        settle();
        return qobject_cast<Cell*>(page->tableView()->cellForRow({0, row}));
    }
    // Reads the figure the user sees, not the model's. A button without a title, or with one that
    // is no plain number, counts as 0.
    static qint64 count(platform::Button* button) {
        return button->title(platform::ControlState::Normal).value_or(QString()).toLongLong();
    }
    // Alerts that are hidden but not yet destroyed are still children of the window, so being
    // found is not enough; the alert has to be shown. Null means that none is.
    OVRINAlertViewzqv* shownAlert() const {
        for (OVRINAlertViewzqv* alert : window->findChildren<OVRINAlertViewzqv*>())
            if (platform::WidgetFinder::isShown(alert))
                return alert;
        return nullptr;
    }
    OVRINHomeAnalyzeSubscribeAlertzqv* shownSubscribeAlert() const {
        for (OVRINHomeAnalyzeSubscribeAlertzqv* alert : window->findChildren<OVRINHomeAnalyzeSubscribeAlertzqv*>())
            if (platform::WidgetFinder::isShown(alert))
                return alert;
        return nullptr;
    }
    // Compares pages by id and order, since a reload brings new model objects for the same
    // analyses.
    static QStringList analysisIds(const QList<OVRINMarketAnalyzeModelPtr>& list) {
        QStringList ids;
        for (const auto& model : list)
            ids.append(QString::number(model->id));
        return ids;
    }
    // Only the next request to the path gets the refusal, with code 1001 and its message in the
    // body; the one after it reaches the server. So a test can refuse a tap and then repeat it.
    static void refuseNext(const QString& path) {
        EXPECT_TRUE(sandbox().addHttpFault({{"action", "body"},
                                            {"path", path},
                                            {"count", 1},
                                            {"body", R"({"code":1001,"msg":"Try again later","data":null})"}}));
    }

    std::shared_ptr<OVRINHomeAnalyzeViewControllerzqv> analysis;
    std::shared_ptr<OVRINHomeNewsViewControllerzqv> news;
};

} // namespace

TEST_F(NewsPages, AnalysesListByMarketCategoryUnderTheStripAndTheCacheKeepsTheFirstPage) {
    openAnalysis();
    EXPECT_EQ(analysis->header()->datas().first().categoryName, "All");
    // Under "All" the key is left out altogether, not sent empty.
    EXPECT_FALSE(paramsOf(firstRequestTo("/news/analysis/list")).contains("categoryCode"));
    auto* row = cellAt<OVRINHomeAnalyzeTableViewCellzqv>(analysis.get(), 0);
    ASSERT_TRUE(row);
    const auto first = analysis->analyses().first();
    EXPECT_EQ(row->titleL()->text(), first->name);
    EXPECT_EQ(row->typeL()->text(), first->u_bullish() ? "Bullish" : "Bearish");
    EXPECT_EQ(row->subscribeB()->currentTitle(), "Subscribe");
    EXPECT_EQ(count(row->likeB()), first->support);
    render("analysis-list.png");
    // Compared as lists of ids, so the cache must hold the same rows in the same order.
    EXPECT_EQ(analysisIds(discoverAnalysis(OVRINCacheManager::sharedManager())), analysisIds(analysis->analyses()));

    // The next page is appended; the cache keeps the first.
    const QStringList firstPage = analysisIds(analysis->analyses());
    ovrin_startInfiniteScrolling(analysis->tableView());
    waitFor([this] { return analysis->analyses().size() > 20; });
    EXPECT_EQ(analysisIds(discoverAnalysis(OVRINCacheManager::sharedManager())), firstPage);

    // A change of trading account loads the first page again, without repeating rows.
    analysis->ovrin_onMTAccountManagerCurrentAccountChanged();
    // Coming back from more than 20 rows to exactly 20 shows that the reload replaces the list;
    // appending would have made it longer.
    waitFor([this] { return analysis->analyses().size() == 20; });
    EXPECT_EQ(analysisIds(analysis->analyses()), firstPage);
    EXPECT_EQ(paramsOf(lastRequestTo("/news/analysis/list")).value("pageNo").toString(), "1");

    // A category chip narrows the list to the category.
    int metal = -1;
    // The chip is looked up by its code, so the test does not depend on the order of the server's
    // categories. Index 0 is "All" and -1 means not found, hence the check for more than 0.
    for (int i = 0; i < analysis->header()->datas().size(); ++i)
        if (analysis->header()->datas().at(i).categoryCode == "METAL")
            metal = i;
    ASSERT_GT(metal, 0);
    analysis->header()->pick(metal);
    waitFor([this] { return paramsOf(lastRequestTo("/news/analysis/list")).value("categoryCode").toString() == "METAL"; });
    // The request alone does not prove that its answer has arrived. The old list has 20 rows and
    // would pass a mere check for not being empty; fewer than 20 tells the category's rows from
    // it.
    waitFor([this] { return !analysis->analyses().isEmpty() && analysis->analyses().size() < 20; });
    for (const auto& model : analysis->analyses())
        EXPECT_EQ(model->catalog, "METAL") << model->name.toStdString();
}

// The analysis text breaks its lines between words: a figure or a word at a line's end moves
// whole to the next line.
TEST_F(NewsPages, AnAnalysisBreaksItsLinesBetweenWordsNeverInsideOne) {
    openAnalysis();
    auto* cell = cellAt<OVRINHomeAnalyzeTableViewCellzqv>(analysis.get(), 0);
    ASSERT_TRUE(cell);
    // A copy, so the long text does not change the analysis in the page's own list.
    auto model = std::make_shared<OVRINMarketAnalyzeModelzqv>(*analysis->analyses().first());
    // The text offers both kinds of trap: a figure with a point inside, 204.40, and a word with a
    // hyphen, 20-day, which may be broken after the hyphen.
    model->content = QStringLiteral("Resistance stands at 204.40 while momentum fades into the 20-day average again and again");
    cell->setModel(model);
    platform::TextStyle style;
    style.font = cell->contentL()->font();
    // Zero lifts the limit on lines; with a limit the text would be cut and its later breaks would
    // go unchecked.
    style.maxLines = 0;
    const QString text = model->content;
    // 35 widths, from 120 to 358 in steps of 7, move the breaks through the text, so that many
    // different words come to stand at a line's end.
    for (double width = 120; width <= 360; width += 7) {
        platform::TextLayout layout(cell->contentL()->attributedText(), style, width);
        // With a single line the inner loop would check nothing and the test would pass without
        // having tested a break.
        ASSERT_GT(layout.lineCount(), 1);
        const double lineHeight = layout.size().height() / layout.lineCount();
        const QRectF rect(QPointF(0, 0), layout.size());
        for (int line = 1; line < layout.lineCount(); ++line) {
            const int first = layout.characterIndexAt(QPointF(0.5, lineHeight * (line + 0.5)), rect);
            // Must stop the test, because the next check reads the character before this one.
            ASSERT_GT(first, 0) << "line " << line << " at width " << width;
            // The character before a line's first must be a space or a hyphen. "20-" followed by
            // "day" passes; "204." followed by "40" does not.
            EXPECT_TRUE(text.at(first - 1).isSpace() || text.at(first - 1) == u'-')
                << "a line starts inside \"" << text.mid(first - 4, 8).toStdString() << "\" at width " << width;
        }
    }
}

TEST_F(NewsPages, ALikeCountsWhenTheServerTookItAndTheNextTapTakesItBack) {
    openAnalysis();
    auto* row = cellAt<OVRINHomeAnalyzeTableViewCellzqv>(analysis.get(), 0);
    ASSERT_TRUE(row);
    tap(row->likeB());
    EXPECT_TRUE(qobject_cast<OVRINLoginViewControllerzqv*>(nav->topViewController())) << "a guest signs in first";
    // The tap must not reach the server before the sign-in, not even to be refused there.
    EXPECT_TRUE(requestsTo("/social/support").isEmpty());
    nav->popToRootViewController(false);
    // The guest's page is dropped, so that the next one is built and loaded for the signed-in
    // user. The row pointer from before belongs to the old page and is fetched anew below.
    analysis.reset();
    settle();

    signIn();
    openAnalysis();
    row = cellAt<OVRINHomeAnalyzeTableViewCellzqv>(analysis.get(), 0);
    const auto model = analysis->analyses().first();
    const qint64 before = model->support;
    refuseNext("/social/support");
    tap(row->likeB());
    // Waiting for the request and then settling lets the refusal arrive. Checked earlier, the
    // unchanged count would prove nothing.
    waitFor([] { return requestsTo("/social/support").size() == 1; });
    settle();
    EXPECT_EQ(count(row->likeB()), before) << "refused: nothing changes";
    EXPECT_FALSE(row->likeB()->isSelected());
    EXPECT_FALSE(model->supportFlag);
    waitFor([this] { return shownHudMessage() == "Try again later"; });
    // The message has to be gone before the next tap, so that it cannot get in its way.
    waitFor([this] { return shownHudMessage().isEmpty(); }, 5000);

    tap(row->likeB());
    waitFor([&] { return count(row->likeB()) == before + 1; });
    EXPECT_TRUE(row->likeB()->isSelected());
    EXPECT_TRUE(model->supportFlag);
    // The flag carries the wanted state, 1 to like and 0 to take it back, and the type tells the
    // server that the id is an analysis.
    EXPECT_EQ(paramsOf(lastRequestTo("/social/support")).value("supportFlag").toString(), "1");
    EXPECT_EQ(paramsOf(lastRequestTo("/social/support")).value("type").toString(), "ANALYSIS");
    tap(row->likeB());
    waitFor([&] { return count(row->likeB()) == before; });
    EXPECT_EQ(paramsOf(lastRequestTo("/social/support")).value("supportFlag").toString(), "0") << "the next tap takes it back";
    EXPECT_FALSE(model->supportFlag);

    // The server keeps the like: a fresh list shows it.
    tap(row->likeB());
    waitFor([&] { return model->supportFlag; });
    analysis->ovrin_requestMarketAnalyze();
    // The old model already has its flag set, so the flag alone would end the wait at once. A
    // different object in first place shows that the reloaded list is in.
    waitFor([&] { return analysis->analyses().first() != model && analysis->analyses().first()->supportFlag; });
    EXPECT_EQ(analysis->analyses().first()->support, before + 1);
}

TEST_F(NewsPages, ASubscriptionShowsItsAlertEveryListFollowsAndTheAlertOffersPushMessages) {
    signIn();
    // The push offer depends on this switch being off, so it is turned off on the server first,
    // whatever the account starts with.
    const OVRINResponseResultzqv off = await([](auto done) {
        OVRINCommonNetService::updateCommonSwitchWithType(QStringLiteral("NEWS_ANALYSIS_PUSH_MESSAGE"), false, done);
    });
    ASSERT_EQ(off.responseCode, 200);
    // The shared manager may still hold the earlier state. A new one loads the switches again, and
    // isSetted tells when they are in; asking sooner would read a state not yet loaded.
    OVRINCommonSwitchManagerzqv::replaceSharedManager();
    waitFor([] { return OVRINCommonSwitchManagerzqv::sharedManager().isSetted; });
    ASSERT_FALSE(OVRINCommonSwitchManagerzqv::switchForType(OVRINHomeAnalyzeSubscribeAlertzqv::kAnalysisPushSwitch));

    openAnalysis();
    // A second list, narrowed to the same symbol and never put on screen. It stands for the other
    // lists that must follow a subscription made elsewhere.
    auto other = std::make_shared<OVRINHomeAnalyzeViewControllerzqv>();
    other->resetSymbolCode(analysis->analyses().first()->name);
    other->loadViewIfNeeded();
    waitFor([&] { return !other->analyses().isEmpty(); });
    const QString symbol = analysis->analyses().first()->name;
    auto* row = cellAt<OVRINHomeAnalyzeTableViewCellzqv>(analysis.get(), 0);
    tap(row->subscribeB());

    OVRINHomeAnalyzeSubscribeAlertzqv* alert = nullptr;
    waitFor([&] { return (alert = shownSubscribeAlert()) != nullptr; });
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->symbolCode(), symbol);
    // The symbol's name has to appear in the alert's text, not only in its property.
    EXPECT_TRUE(alert->contentL()->text().contains(symbol));
    EXPECT_TRUE(alert->offersMailBinding()) << "the user signed up with a phone";
    render("analysis-subscribed-alert.png");
    // Both lists are searched for the symbol, as several analyses may share it: each of them must
    // be marked, not only the row that was tapped.
    for (const auto& list : {analysis->analyses(), other->analyses()}) {
        for (const auto& model : list) {
            if (model->name == symbol) {
                EXPECT_TRUE(model->u_subscribeStatus());
            }
        }
    }
    EXPECT_EQ(paramsOf(lastRequestTo("/common/switch/updateSymbolSwitch")).value("type").toString(), "NEWS_ANALYSIS");
    row = cellAt<OVRINHomeAnalyzeTableViewCellzqv>(analysis.get(), 0);
    EXPECT_EQ(row->subscribeB()->currentTitle(), "Subscribed");

    // Not now: the push check offers analysis push messages, which the server then keeps.
    tap(alert->giveUpButton());
    OVRINAlertViewzqv* prompt = nullptr;
    waitFor([&] { return (prompt = shownAlert()) != nullptr; });
    ASSERT_TRUE(prompt);
    tap(platform::WidgetFinder(prompt).find(platform::WidgetFinder::Role::Button, "Turn on"));
    // Waits on the manager's own switch, the one asserted to be off at the start.
    waitFor([] { return OVRINCommonSwitchManagerzqv::switchForType(OVRINHomeAnalyzeSubscribeAlertzqv::kAnalysisPushSwitch); });

    // Leaving the symbol's analyses shows no alert.
    waitFor([&] { return !shownAlert() && !shownSubscribeAlert() && shownHudMessage().isEmpty(); }, 5000);
    row = cellAt<OVRINHomeAnalyzeTableViewCellzqv>(analysis.get(), 0);
    ASSERT_TRUE(row);
    tap(row->subscribeB());
    waitFor([&] { return !analysis->analyses().first()->u_subscribeStatus(); });
    // Gives an alert time to appear after the status has changed; without it the check below could
    // pass too early.
    settle();
    EXPECT_FALSE(shownSubscribeAlert());
}

TEST_F(NewsPages, NewsFollowTheCategoriesWithABigFirstRowAndALikeThatCounts) {
    signIn();
    openNews();
    EXPECT_EQ(news->header()->datas().first().categoryName, "All");
    EXPECT_EQ(paramsOf(firstRequestTo("/news/list")).value("category").toString(), "");
    const auto first = news->articles().first();
    // The tall first row needs a picture, so without one the checks of height and cell class below
    // would fail for the wrong reason.
    ASSERT_TRUE(first->u_hasPicture()) << "the newest seeded article has pictures";
    EXPECT_DOUBLE_EQ(news->heightForRow(*news->tableView(), {0, 0}), 220);
    auto* big = cellAt<OVRINNewsBigImageTableViewCellzqv>(news.get(), 0);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->pictureAddress(), first->bannerImg) << "the wide picture";
    // Starts at 1: only the first row is tall at 220, and the others stay at 112 even if their
    // article has pictures.
    for (int i = 1; i < news->articles().size(); ++i)
        EXPECT_DOUBLE_EQ(news->heightForRow(*news->tableView(), {0, i}), 112);
    ASSERT_TRUE(testing_support::answersIn()); // the rows' pictures
    settle();
    render("news-list.png");

    auto* row = cellAt<OVRINNewsTableViewCellzqv>(news.get(), 1);
    const auto article = news->articles().at(1);
    const qint64 before = count(row->likeB());
    tap(row->likeB());
    waitFor([&] { return count(row->likeB()) == before + 1; });
    EXPECT_TRUE(article->supportFlag);
    EXPECT_EQ(paramsOf(lastRequestTo("/social/support")).value("type").toString(), "NEWS");
    refuseNext("/social/support");
    tap(row->likeB());
    // Two requests in all: the like that was taken and this one, which is refused. Settling then
    // lets the refusal be handled before the count is read.
    waitFor([] { return requestsTo("/social/support").size() == 2; });
    settle();
    EXPECT_EQ(count(row->likeB()), before + 1) << "refused: the like stays";
    EXPECT_TRUE(article->supportFlag);

    // A category, then a change of account: the first page again, no row twice.
    int forex = -1;
    for (int i = 0; i < news->header()->datas().size(); ++i)
        if (news->header()->datas().at(i).categoryCode == "FOREX")
            forex = i;
    ASSERT_GT(forex, 0);
    news->header()->pick(forex);
    waitFor([this] { return paramsOf(lastRequestTo("/news/list")).value("category").toString() == "FOREX"; });
    // As with the analyses, fewer than 20 rows tells the category's list from the full page under
    // "All".
    waitFor([this] { return !news->articles().isEmpty() && news->articles().size() < 20; });
    const int rows = int(news->articles().size());
    news->ovrin_onMTAccountManagerCurrentAccountChanged();
    waitFor([this] { return paramsOf(lastRequestTo("/news/list")).value("pageNo").toString() == "1"; });
    settle();
    // A set drops repeated ids, so its size falls below the number of rows if an article is listed
    // twice. Both sizes must equal the count from before the change of account: no row twice and
    // none lost.
    QSet<qint64> ids;
    for (const auto& a : news->articles())
        ids.insert(a->id);
    EXPECT_EQ(ids.size(), rows);
    EXPECT_EQ(int(news->articles().size()), rows);
    EXPECT_EQ(discoverNews(OVRINCacheManager::sharedManager()).size(), rows) << "the cache keeps the first page";
}

// The server counts a reading when it serves the article's page: the row counts the user's
// own reading at once, the figure the list's next load brings, instead of the count from
// before until a later visit.
TEST_F(NewsPages, AnArticleReadCountsOnItsRowAsTheServerCountsIt) {
    openNews();
    auto* row = cellAt<OVRINNewsTableViewCellzqv>(news.get(), 1);
    ASSERT_TRUE(row);
    const OVRINNewsModelPtr article = news->articles().at(1);
    const qint64 before = count(row->seeB());
    EXPECT_EQ(before, article->pageviews);
    // Asks the server for the first page under no category and returns the article's count there.
    // It gives -1 if the list did not come or the article is not on it, which cannot match the
    // expected count.
    auto onServer = [&article] {
        const OVRINResponseResultzqv list = await([](auto done) {
            OVRINNewsNetServicezqv::ovrin_newsListWithCategory<OVRINNewsModelPtr>(QString(), 1, 20, done);
        });
        if (const auto* page = list.responseDataAs<QList<OVRINNewsModelPtr>>())
            for (const OVRINNewsModelPtr& item : *page)
                if (item->id == article->id)
                    return item->pageviews;
        return qint64(-1);
    };
    tap(row);
    waitFor([this] { return nav->topViewController() != news.get(); });
    // The visit counts when the server serves the article's page, which can be after the page has
    // opened. Going back before that would compare the row with a reading not yet counted. Each
    // round of the wait asks for the list again.
    waitFor([&] { return onServer() == before + 1; });
    nav->popViewController(false);
    settle();
    // The row is fetched again after the return, because the table may have given its cell to
    // another row.
    row = cellAt<OVRINNewsTableViewCellzqv>(news.get(), 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(count(row->seeB()), before + 1) << "the row still shows the count from before the reading";
}
