/*
 * Drives the symbol switcher panel, its category chips and the older landscape picker against a
 * sandbox back end. A test may sign in, then loads the category lists into the shared quotation
 * manager, makes the panel, opens it, and acts on it through the driver. Panel and manager share
 * the symbol models, so many checks compare pointers or read a price back from the manager. The
 * order matters: signing in must come before the lists are loaded, and the lists must be there
 * before a panel that is meant to show them.
 */
#include "services/cache/OVRINCacheManager.h"
#include "config/ConfigHooks.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/MarketTestSupport.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/symbol/OVRINHorizonSymbolSelectViewzqv.h"
#include "market/screens/symbol/OVRINQuotationChangeCategoryCellzqv.h"
#include "market/screens/symbol/OVRINQuotationChangeCellzqv.h"
#include "market/screens/symbol/OVRINQuotationChangeViewzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/ProgressHUD.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <gtest/gtest.h>

using markettest::codesOf;
using testing_support::spinUntil;

namespace {

// Compared as a whole list, so the order counts as well as the codes: search results must come in
// this order.
const QStringList kEuroCrosses{"EURUSD", "EURJPY", "EURGBP", "EURCHF"};

// Holds the panel under test, the choices it reports and the session token that the app's hooks
// read. The shared manager, cache and hooks outlive a single test, so they are put back at both
// ends.
class SymbolSwitcher : public markettest::MarketSandboxSuite<kittest::KitScreenFixture> {
protected:
    void SetUp() override {
        kittest::KitScreenFixture::SetUp();
        OVRINThemeManagerzqv::replaceSharedManager();
        ASSERT_TRUE(sandbox().reset());
        sandbox().clearHttpFaults();
        // Empties the sandbox's request log, so that requestsTo() counts only what the running
        // test has sent.
        sandbox().control("DELETE", QStringLiteral("api/requests"));
        sandbox().useForDeployment();
        // The cached values go before the manager is replaced, so that the new manager cannot
        // start from what an earlier test left in the cache.
        OVRINCacheManager::sharedManager().dropHeldValues();
        OVRINQuotationManagerzqv::resetSharedInstance();
        // Both hooks read m_token when they are called. A signIn() later in the test therefore
        // takes effect without setting them again, and an empty token means signed out.
        OVRINNetworkHooks::shared().token = [this] { return m_token; };
        ConfigHooks::shared().isLogin = [this] { return !m_token.isEmpty(); };
    }
    void TearDown() override {
        // The panel goes first, while the manager and the window it was built on are still there.
        // Deleting is harmless in a test that made no panel, as the QPointer is then null.
        delete panel.data();
        OVRINQuotationManagerzqv::resetSharedInstance();
        OVRINCacheManager::sharedManager().dropHeldValues();
        // The hooks capture this fixture, so they must be cleared before it is destroyed; a later
        // call would otherwise reach a dead object.
        OVRINNetworkHooks::shared().token = nullptr;
        ConfigHooks::shared() = ConfigHooks{};
        kittest::KitScreenFixture::TearDown();
    }

    static OVRINQuotationManagerzqv& manager() { return OVRINQuotationManagerzqv::sharedInstance(); }
    // The back end's categories (and, signed in, the user's watch list) in the manager.
    void loadLists() {
        // The manager answers through a callback, so the helper spins the event loop until the
        // flag is set. A failed ASSERT here leaves this helper only, and the calling test carries
        // on.
        bool done = false;
        manager().ovrin_syncMarketSymbolListOnCompletionBlock([&](const auto&) { done = true; });
        ASSERT_TRUE(spinUntil([&] { return done; }));
        ASSERT_FALSE(manager().categorySymbolList().isEmpty());
        // The watch list belongs to a user, so it is asked for only with a token. The callback's
        // bool is ignored: the flag says that an answer came, not that it was a success.
        if (!m_token.isEmpty()) {
            bool synced = false;
            manager().ovrin_syncWatchListFromServer([&](bool) { synced = true; });
            ASSERT_TRUE(spinUntil([&] { return synced; }));
        }
    }
    // Call this before loadLists(), which looks at the token to decide whether to fetch the watch
    // list.
    void signIn(const QString& userId) {
        m_token = sandbox().control("POST", QStringLiteral("api/session"), {{"userId", userId}}).toObject().value("token").toString();
        ASSERT_FALSE(m_token.isEmpty());
    }
    // Makes the panel as the detail page does: on the whole window.
    void makePanel(const QString& code, quint64 direction = 0, bool watchList = false) {
        // A direction of 0 puts the panel along the left edge and 1 along the right, as the x
        // checks in the tests show. The callback collects each choice in chosen, so a test can
        // also prove that none was made.
        panel = OVRINQuotationChangeViewzqv::viewWithSymbolCode(code, false, direction, watchList,
                                                                [this](const OVRINSymbolModelPtr& s) { chosen.append(s); });
        window->addSubview(panel);
        panel->setFrame(window->bounds());
        settle();
    }
    // Shows the panel and then forces layout from the outside in, the panel before its table. The
    // rows must exist before a test looks through visibleCells() or taps one of them. May be
    // called again on an open panel to move it to another code.
    void openPanel(const QString& code) {
        panel->showPanel(code);
        settle();
        panel->layoutIfNeeded();
        panel->symbolTableView()->layoutIfNeeded();
        settle();
    }
    // Counts the logged requests whose path is exactly this one. Each comparison adds 0 or 1 to
    // the count.
    static int requestsTo(const QString& path) {
        int count = 0;
        for (const QJsonValue& r : sandbox().control("GET", QStringLiteral("api/requests")).toArray())
            count += r.toObject().value("path").toString() == path;
        return count;
    }
    // Reads the titles from the cells and not from the models, so comparing with codesOf() proves
    // what the rows really display, in order. Only section 0 is read.
    static QStringList shownCodes(platform::TableView* table) {
        QStringList codes;
        for (int row = 0; row < table->numberOfRows(0); ++row)
            if (auto* cell = qobject_cast<OVRINQuotationChangeCellzqv*>(table->cellForRow(platform::IndexPath(0, row))))
                codes.append(cell->titleLabel()->text());
        return codes;
    }
    // Finds a row by its model's code among the cells now on screen. The result is null when the
    // code is not listed or its row is scrolled out of view, so callers assert it before use.
    OVRINQuotationChangeCellzqv* visibleCell(platform::TableView* table, const QString& code) const {
        for (platform::TableViewCell* cell : table->visibleCells())
            if (auto* row = qobject_cast<OVRINQuotationChangeCellzqv*>(cell); row && row->model() && row->model()->symbolCode == code)
                return row;
        return nullptr;
    }
    // Gives the first non-empty message of a HUD anywhere in the window, or an empty string while
    // there is none, which lets a test poll it with spinUntil().
    QString hudMessage() const {
        for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
            if (hud->label() && !hud->label()->text().isEmpty())
                return hud->label()->text();
        return QString();
    }

    // A QPointer, because the window takes the panel as a subview: should the panel be deleted
    // elsewhere, this turns null and TearDown() does not delete it twice.
    QPointer<OVRINQuotationChangeViewzqv> panel;
    QList<OVRINSymbolModelPtr> chosen;
    // Empty while signed out. It decides what the login hook answers and whether loadLists()
    // fetches a watch list.
    QString m_token;
};

} // namespace

TEST_F(SymbolSwitcher, OpensOnTheSymbolsTabWithItsRowMarkedAndTheBackEndsPrices) {
    // White behind the panel gives the dimmed pixel checked further down a known starting colour.
    screen->view()->setBackgroundColor(Qt::white);
    loadLists();
    makePanel("XAUUSD");
    EXPECT_TRUE(panel->isHidden()) << "made hidden";
    // Signed out there is no watch list tab, so the tab index equals the category index: gold is
    // the first symbol of category 1.
    EXPECT_EQ(panel->selectCategoryIndex(), 1);
    EXPECT_EQ(panel->selectSymbolIndex(), 0);
    const double side = qj_shorterSide();
    // The width grows with the screen up to 320 and stops there: a shorter side of 360 gives 360 x
    // 320 / 375 = 307.2, while 390 gives 320.
    EXPECT_DOUBLE_EQ(panel->leftContainerWidth(), side > 375 ? 320 : side * 320 / 375);
    ASSERT_TRUE(spinUntil([] { return !manager().categorySymbolList().at(1).symbolList.first()->bid.isEmpty(); }));
    // The panel asks for prices once.
    EXPECT_TRUE(spinUntil([] { return requestsTo("/market/symbol/price") >= 1; }));
    // Waiting for at least one request and then comparing with exactly one catches a panel that
    // asks twice.
    EXPECT_EQ(requestsTo("/market/symbol/price"), 1);

    openPanel("XAUUSD");
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->isPanelShown());
    EXPECT_EQ(panel->leftContainer()->x(), 0);
    EXPECT_EQ(panel->categoryTitleView()->selectedIndex(), 1);
    EXPECT_EQ(panel->categoryTitleView()->titles().size(), manager().categorySymbolList().size());
    EXPECT_EQ(shownCodes(panel->symbolTableView()), codesOf(manager().categorySymbolList().at(1).symbolList));
    OVRINQuotationChangeCellzqv* gold = visibleCell(panel->symbolTableView(), "XAUUSD");
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->selectFlag());
    EXPECT_EQ(gold->backgroundColor(), OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    // The row shows the shared model's bid as it came and its day change.
    const OVRINSymbolModelPtr model = manager().categorySymbolList().at(1).symbolList.first();
    // Compares pointers: the row must hold the manager's own model and not a copy, or later price
    // changes would pass it by.
    EXPECT_EQ(gold->model(), model);
    EXPECT_EQ(gold->priceLabel()->text(), model->bid);
    EXPECT_EQ(gold->chgLabel()->text(), model->u_amplitude());
    OVRINQuotationChangeCellzqv* silver = visibleCell(panel->symbolTableView(), "XAGUSD");
    ASSERT_TRUE(silver);
    EXPECT_FALSE(silver->selectFlag());
    EXPECT_EQ(panel->titleLabel()->text(), "Switch symbol");
    // The tab bar lies within the panel, scrolled inside its content: the chosen tab shows.
    const platform::CollectionView* tabs = panel->categoryTitleView()->collectionView();
    EXPECT_GE(tabs->contentOffset().x(), 0);
    // The largest offset is the content width less the visible width. The max() covers tabs that
    // all fit, where that difference is negative and the offset has to be 0.
    EXPECT_LE(tabs->contentOffset().x(), std::max(0.0, tabs->contentSize().width() - tabs->width()));
    EXPECT_EQ(tabs->adjustedContentInset(), QMarginsF()) << "the panel waited off screen, which is no safe-area inset";
    // Beside the panel the page shows through the dimmed backdrop.
    const QImage picture = platform::ScreenRender::render(window.get(), 1.0);
    const QColor dimmed = picture.pixelColor(panel->width() - 10, panel->height() / 2);
    // White at 255 under a black layer of 60% leaves 255 x 0.4 = 102; the tolerance of 3 absorbs
    // rounding in the blend.
    EXPECT_NEAR(dimmed.red(), 102, 3);
    EXPECT_EQ(picture.pixelColor(10, panel->height() - 10), OVRINThemeManagerzqv::sharedManager().backgroundColor) << "the panel";
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("symbol-switcher.png")));

    // Another tab lists its own symbols; the panel opened again for gold goes back to it.
    panel->categoryTitleView()->selectItemAtIndex(3);
    settle();
    EXPECT_EQ(shownCodes(panel->symbolTableView()), codesOf(manager().categorySymbolList().at(3).symbolList));
    // Despite its name, hidden() is the action that closes the panel; isHidden() is the question.
    panel->hidden();
    settle();
    EXPECT_TRUE(panel->isHidden());
    // The alpha must be back at 1 after closing, or the next opening could start out transparent.
    EXPECT_DOUBLE_EQ(panel->alpha(), 1.0);
    openPanel("XAUUSD");
    EXPECT_EQ(panel->categoryTitleView()->selectedIndex(), 1);
}

TEST_F(SymbolSwitcher, TheWatchListTabComesFirstAndANullCodeLeavesTabAndMarking) {
    signIn("3101");
    loadLists();
    ASSERT_FALSE(manager().watchList().isEmpty());
    makePanel("", 1, true);
    // A null code selects nothing: the panel stays on tab 0, the watch list, and no row is marked.
    openPanel(QString());
    EXPECT_EQ(panel->categoryTitleView()->titles().first(), "Watchlist");
    EXPECT_EQ(panel->selectCategoryIndex(), 0);
    EXPECT_EQ(shownCodes(panel->symbolTableView()), codesOf(manager().watchList()));
    for (platform::TableViewCell* cell : panel->symbolTableView()->visibleCells())
        EXPECT_FALSE(static_cast<OVRINQuotationChangeCellzqv*>(cell)->selectFlag());
    // Along the right edge.
    EXPECT_EQ(panel->leftContainer()->geometry().right() + 1, panel->width());

    // With the watch list in front, the categories move one tab on.
    openPanel("USOIL");
    // USOIL is in category 2, and the watch list in front makes that tab 3.
    EXPECT_EQ(panel->selectCategoryIndex(), 3);
    EXPECT_EQ(panel->categoryTitleView()->selectedIndex(), 3);
    ASSERT_TRUE(visibleCell(panel->symbolTableView(), "USOIL"));
    EXPECT_TRUE(visibleCell(panel->symbolTableView(), "USOIL")->selectFlag());

    // An unknown code keeps the tab shown before.
    openPanel("NOPE");
    EXPECT_EQ(panel->selectCategoryIndex(), 3);
}

TEST_F(SymbolSwitcher, SearchMatchesCodesInAnyCaseAlsoOnTheSearchKey) {
    loadLists();
    makePanel("EURUSD");
    openPanel("EURUSD");
    driver->type(panel->searchField(), "eur");
    settle();
    EXPECT_FALSE(panel->resultTableView()->isHidden());
    // Typed in lower case while the codes are in upper case, so this also proves that case is
    // ignored.
    EXPECT_EQ(codesOf(panel->results()), kEuroCrosses);
    EXPECT_EQ(shownCodes(panel->resultTableView()), kEuroCrosses);
    ASSERT_TRUE(visibleCell(panel->resultTableView(), "EURUSD"));
    EXPECT_TRUE(visibleCell(panel->resultTableView(), "EURUSD")->selectFlag()) << "results are marked too";

    // The search key searches as typing does, and the keyboard stays up.
    EXPECT_TRUE(panel->shouldReturn(*panel->searchField()));
    EXPECT_EQ(codesOf(panel->results()), kEuroCrosses);
    // The call above asks the panel's handler directly; this sends a real key press through the
    // field, which must reach the same search and leave the field in editing.
    driver->key(panel->searchField(), Qt::Key_Return);
    settle();
    EXPECT_EQ(codesOf(panel->results()), kEuroCrosses);
    EXPECT_TRUE(panel->searchField()->isEditing());

    // Choosing a result hands over the shared model and closes.
    driver->tap(visibleCell(panel->resultTableView(), "EURGBP"));
    settle();
    ASSERT_EQ(chosen.size(), 1);
    const QList<OVRINSymbolModelPtr>& forex = manager().categorySymbolList().first().symbolList;
    // The choice is looked up again in the manager's forex list by its code, and the two pointers
    // must be the same.
    EXPECT_EQ(chosen.first(), forex.at(codesOf(forex).indexOf("EURGBP"))) << "the manager's own model";
    EXPECT_EQ(chosen.first()->symbolCode, "EURGBP");
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(panel->searchField()->isEditing());

    // Shown again, the search is reset; clearing the field shows the list again.
    openPanel("EURUSD");
    EXPECT_TRUE(panel->searchField()->text().isEmpty());
    EXPECT_TRUE(panel->results().isEmpty());
    EXPECT_TRUE(panel->resultTableView()->isHidden());
    driver->type(panel->searchField(), "x");
    settle();
    EXPECT_FALSE(panel->resultTableView()->isHidden());
    // One backspace empties the one-letter text. The result table must hide on that change alone,
    // without the panel being closed and opened.
    driver->key(panel->searchField(), Qt::Key_Backspace);
    settle();
    EXPECT_TRUE(panel->searchField()->text().isEmpty());
    EXPECT_TRUE(panel->resultTableView()->isHidden());
}

TEST_F(SymbolSwitcher, ABackdropTapClosesOnlyBesideThePanel) {
    loadLists();
    makePanel("EURUSD");
    openPanel("EURUSD");
    // The cast drops any fraction. With a width of 320 the taps land at x = 310, 320 and 321: the
    // first two count as the panel, and only the last closes it.
    const int edge = int(panel->leftContainerWidth());
    // Taps above the title: on the panel's own background, not on a row.
    driver->tap(QPointF(edge - 10, 20));
    settle();
    EXPECT_FALSE(panel->isHidden()) << "a tap on the panel";
    driver->tap(QPointF(edge, 20));
    settle();
    EXPECT_FALSE(panel->isHidden()) << "a tap on the panel's edge";
    driver->tap(QPointF(edge + 1, 20));
    settle();
    EXPECT_TRUE(panel->isHidden());
    // Closing by the backdrop must not report a symbol.
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(SymbolSwitcher, TicksMoveTheSharedModelsAndAStarTapChangesTheWatchList) {
    signIn("3102");
    loadLists();
    makePanel("XAUUSD");
    // The first price answer has to be in before the tick is sent, or it could arrive later and
    // overwrite the tick's 9999.50.
    ASSERT_TRUE(spinUntil([] { return !manager().categorySymbolList().at(1).symbolList.first()->bid.isEmpty(); }));
    openPanel("XAUUSD");
    OVRINQuotationChangeCellzqv* gold = visibleCell(panel->symbolTableView(), "XAUUSD");
    ASSERT_TRUE(gold);
    OVRINLatestQuotationModelzqv tick;
    tick.s = "XAUUSD";
    tick.b = "9999.50";
    tick.a = "9999.90";
    // The tick is handed straight to the cell, with no socket involved. The cell writes it to the
    // shared model, which is why the next checks find the new bid in the manager too.
    gold->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(gold->priceLabel()->text(), "9999.50");
    EXPECT_EQ(manager().categorySymbolList().at(1).symbolList.first()->bid, "9999.50");
    EXPECT_EQ(gold->priceLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    tick.s = "XAGUSD";
    // A cell is offered ticks of other symbols as well and must ignore those whose code is not its
    // own.
    gold->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(gold->titleLabel()->text(), "XAUUSD");
    EXPECT_EQ(manager().categorySymbolList().at(1).symbolList.first()->bid, "9999.50");

    // The starting state is read and not assumed, so the test holds whether the tap adds the
    // symbol or removes it.
    const bool watched = manager().isWatchedWithSymbolCode("XAGUSD");
    OVRINQuotationChangeCellzqv* silver = visibleCell(panel->symbolTableView(), "XAGUSD");
    ASSERT_TRUE(silver);
    EXPECT_EQ(silver->watchButton()->isSelected(), watched);
    driver->tap(silver->watchButton());
    // The star follows the server's answer.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return silver->watchButton()->isSelected() != watched && manager().isWatchedWithSymbolCode("XAGUSD") != watched;
    }));
    EXPECT_TRUE(chosen.isEmpty()) << "the star is not a choice";
}

TEST_F(SymbolSwitcher, ARefusedPriceRequestShowsTheMessageAndKeepsThePrices) {
    loadLists();
    // The fault is set after the lists are loaded and before the panel is made, because making the
    // panel is what sends the price request. The refusal sits in the body's code, and its msg is
    // what the user must see.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/market/symbol/price"},
                                        {"body", R"({"code":500,"msg":"Quotes are resting","data":null})"}}));
    const QString before = manager().categorySymbolList().first().symbolList.first()->bid;
    makePanel("EURUSD");
    ASSERT_TRUE(spinUntil([this] { return hudMessage() == "Quotes are resting"; }));
    EXPECT_EQ(manager().categorySymbolList().first().symbolList.first()->bid, before);
}

TEST_F(SymbolSwitcher, WithoutCategoriesThePanelOpensEmpty) {
    // loadLists() is left out on purpose: SetUp() has just reset the manager, so it has no
    // categories. The panel must cope with a code it cannot find and fall back to index 0.
    makePanel("EURUSD");
    openPanel("EURUSD");
    EXPECT_TRUE(panel->categoryTitleView()->titles().isEmpty());
    EXPECT_EQ(panel->symbolTableView()->numberOfRows(0), 0);
    EXPECT_EQ(panel->selectCategoryIndex(), 0);
}

TEST_F(SymbolSwitcher, CategoryChipsShowTheNameTheSelectionAndTheCount) {
    OVRINCategorySymbolModelzqv fx;
    fx.categoryName = "FX";
    for (int i = 0; i < 12; ++i)
        fx.symbolList.append(std::make_shared<OVRINSymbolModelzqv>());
    // The count appears only when a chip is selected and also filled through setModel(); the other
    // three combinations show the bare name.
    struct Case {
        bool selected;
        bool counting;
        const char* text;
    } cases[] = {{true, true, "FX(12)"}, {true, false, "FX"}, {false, true, "FX"}, {false, false, "FX"}};
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new cell for each case, so no text, colour or dot is carried over from the one before.
        auto cell = std::make_unique<OVRINQuotationChangeCategoryCellzqv>();
        cell->ovrin_build();
        fx.selectFlag = c.selected;
        c.counting ? cell->setModel(&fx) : cell->setNormalModel(&fx);
        EXPECT_EQ(cell->titleL()->text(), c.text);
        EXPECT_EQ(cell->titleL()->textColor(), c.selected ? theme.titleColor : theme.subTitleColor);
        EXPECT_EQ(cell->dotView()->isHidden(), !c.selected);
        // The chip is drawn again only when filled again.
        fx.selectFlag = !c.selected;
        EXPECT_EQ(cell->dotView()->isHidden(), !c.selected);
        // Filling with null must leave the chip as it was and not clear it.
        cell->setNormalModel(nullptr);
        EXPECT_EQ(cell->titleL()->text(), c.text);
    }
    OVRINCategorySymbolModelzqv empty;
    // An empty name still measures 1 wide, and the counting size adds a fixed 24, which makes 25.
    // The same 24 is added for twelve symbols below, so it does not depend on the number shown.
    EXPECT_EQ(OVRINQuotationChangeCategoryCellzqv::ovrin_calculateNormalSizeWithModel(empty), QSizeF(1, 24));
    EXPECT_EQ(OVRINQuotationChangeCategoryCellzqv::ovrin_calculateSizeWithModel(empty), QSizeF(25, 24));
    const QSizeF plain = OVRINQuotationChangeCategoryCellzqv::ovrin_calculateNormalSizeWithModel(fx);
    EXPECT_GT(plain.width(), 1);
    EXPECT_DOUBLE_EQ(OVRINQuotationChangeCategoryCellzqv::ovrin_calculateSizeWithModel(fx).width(), plain.width() + 24);
}

TEST_F(SymbolSwitcher, TheOlderLandscapePickerListsEveryCategoryAndClosesOnAChoice) {
    loadLists();
    QList<OVRINSymbolModelPtr> picked;
    // Held in a QPointer, because the picker deletes itself on closing; the pointer turning null
    // is how the test sees that.
    QPointer<OVRINHorizonSymbolSelectViewzqv> picker = OVRINHorizonSymbolSelectViewzqv::showSymbolSelectViewWithCode(
        "USOIL", *screen->view(), [&](const OVRINSymbolModelPtr& s) { picked.append(s); });
    settle();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->parentWidget(), screen->view());
    platform::TableView* table = picker->tableView();
    // This picker has no tabs: each category is a section of one table, so USOIL in category 2 is
    // found at section 2, row 0.
    EXPECT_EQ(table->numberOfSections(), manager().categorySymbolList().size());
    EXPECT_EQ(table->width(), 180);
    EXPECT_EQ(table->y(), 44);
    EXPECT_EQ(table->geometry().bottom() + 1, picker->height()) << "unrolled to the bottom";
    EXPECT_EQ(table->numberOfRows(2), manager().categorySymbolList().at(2).symbolList.size());
    platform::TableViewCell* oil = table->cellForRow(platform::IndexPath(2, 0));
    ASSERT_TRUE(oil);
    EXPECT_TRUE(oil->isSelected());
    EXPECT_EQ(oil->textLabel()->text(), "USOIL");
    EXPECT_EQ(oil->textLabel()->palette().color(QPalette::WindowText), OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("symbol-landscape-picker.png")));

    // Scrolled without animation, so that the row has a cell and lies on screen when it is tapped.
    table->scrollToRow(platform::IndexPath(2, 1), platform::TableView::ScrollPosition::Middle, false);
    settle();
    platform::TableViewCell* brent = table->cellForRow(platform::IndexPath(2, 1));
    ASSERT_TRUE(brent);
    driver->tap(brent);
    settle();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first(), manager().categorySymbolList().at(2).symbolList.at(1));
    EXPECT_FALSE(picker) << "closed and gone";

    // A touch beside the list closes a picker without a choice.
    picker = OVRINHorizonSymbolSelectViewzqv::showSymbolSelectViewWithCode("USOIL", *screen->view(), {});
    settle();
    driver->tap(QPointF(300, 300));
    settle();
    EXPECT_FALSE(picker);
    // Still the one choice from the first picker: the touch beside the list added nothing.
    EXPECT_EQ(picked.size(), 1);
}
