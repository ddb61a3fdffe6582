// The add-to-watch-list screen: the search filter, and against the local back end the
// category pages' stars, the search results' stars (also when the results changed while a
// star waited), signing in first, and Cancel.

#include "WatchTrackingSupport.h"

#include "config/OVRINAnalyticszqv.h"

#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectListTableViewCellzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectListViewControllerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectViewControllerzqv.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/list/TableView.h"

#include <QApplication>
#include <QKeyEvent>

using testing_support::spinUntil;
using Record = OVRINWatchSelectViewControllerzqv::SearchRecord;

namespace {

// Writes a record as "category:symbol", for example "FOREX:EURUSD", so the same symbol found in
// two categories stays two distinguishable entries. The order of the records is kept. No value and
// an empty list both come out empty, so a test that cares about the difference has to ask
// has_value() itself.
QStringList codesOfRecords(const std::optional<QList<Record>>& records) {
    QStringList codes;
    // value_or returns a list by value, and the range-for keeps that temporary alive until the
    // loop ends.
    for (const Record& r : records.value_or(QList<Record>{}))
        codes.append(r.categoryCode + ":" + r.symbolCode);
    return codes;
}

} // namespace

TEST(WatchSelectSearch, EveryWordMustBeFoundInOneOfTheFourFields) {
    // Results are expected in the order of this index. EURUSD stands in it twice, under FOREX and
    // FAVOURITES, to show that matches are not merged by symbol.
    const QList<Record> index{{"FOREX", "Forex", "EURUSD", "Euro vs US Dollar"},
                              {"FOREX", "Forex", "USDJPY", "US Dollar vs Yen"},
                              {"METAL", "Metals", "XAUUSD", "Gold vs US Dollar"},
                              {"CRYPTO", "Crypto", "BTCUSD", "Bitcoin vs US Dollar"},
                              {"FAVOURITES", "Café", "EURUSD", "Euro vs US Dollar"}};
    struct Case {
        QString text;
        QStringList expected;
    };
    // The words are looked for separately, each as a part of some field. For "forex usd", the
    // first two records have "forex" in the category and "usd" in the symbol. FAVOURITES:EURUSD
    // has "usd" but no "forex", so it drops out. For "dollar yen", four other records contain
    // "dollar" but lack "yen".
    const Case cases[] = {
        {"eurusd", {"FOREX:EURUSD", "FAVOURITES:EURUSD"}},                   // any case; once per category
        {"  gold\t", {"METAL:XAUUSD"}},                                      // trimmed
        {"dollar yen", {"FOREX:USDJPY"}},                                    // every word, any field
        {"forex usd", {"FOREX:EURUSD", "FOREX:USDJPY"}},                     // category code and symbol
        {"metals", {"METAL:XAUUSD"}},                                        // category name
        {"CAFÉ", {"FAVOURITES:EURUSD"}},                                     // accents count
        {"cafe", {}},
        {"   ", {"FOREX:EURUSD", "FOREX:USDJPY", "METAL:XAUUSD", "CRYPTO:BTCUSD", "FAVOURITES:EURUSD"}},
        {"zzz", {}},
    };
    // The brackets in the failure message make leading and trailing blanks of the search text
    // visible.
    for (const Case& c : cases)
        EXPECT_EQ(codesOfRecords(OVRINWatchSelectViewControllerzqv::ovrin_filterWithString(c.text, index)), c.expected)
            << "[" << c.text.toStdString() << "]";
    // Empty or null text means that no search is on, and gives no value at all. That differs from
    // blanks, which match every record, and from "zzz", which gives a list with nothing in it.
    EXPECT_FALSE(OVRINWatchSelectViewControllerzqv::ovrin_filterWithString("", index).has_value());
    EXPECT_FALSE(OVRINWatchSelectViewControllerzqv::ovrin_filterWithString(QString(), index).has_value());
}

namespace {

// Fixture for the add screen. Its helpers open the screen, find a symbol's row and run a search.
// Tests that need a signed-in user with a synced list start with openSignedIn; the others call
// showScreen or build the screen themselves.
class WatchSelectScreen : public quotestest::SignedInQuotesSuite {
protected:
    void SetUp() override {
        SignedInQuotesSuite::SetUp();
        // Categories are loaded before a test body runs, so that the screen finds them and can
        // build its pager at once. The test that wants them absent resets the manager first.
        loadCategories();
    }
    std::shared_ptr<OVRINWatchSelectViewControllerzqv> showScreen() {
        // Opened over a first screen, as the watch list pushes it.
        auto below = std::make_shared<platform::ViewController>();
        // The page below gives Cancel something to go back to. It has to be shown before the push,
        // which goes through nav.
        show(below);
        auto screen = std::make_shared<OVRINWatchSelectViewControllerzqv>();
        nav->pushViewController(screen, false);
        quotestest::settle();
        return screen;
    }
    // Looks through the visible cells, after a layout so that they match the table's current data.
    // Null therefore means "not in sight", which is not the same as "not in the list". Rows can be
    // reused for other symbols, so look the row up again after the results or the page changed.
    static OVRINWatchSelectListTableViewCellzqv* rowOf(platform::TableView* table, const QString& code) {
        table->layoutIfNeeded();
        for (platform::TableViewCell* cell : table->visibleCells())
            if (auto* row = qobject_cast<OVRINWatchSelectListTableViewCellzqv*>(cell); row && row->symbolModel()->symbolCode == code)
                return row;
        return nullptr;
    }
    // Sets the text and then calls the change handler directly, so the search runs without key
    // events. It does not start editing; tests that need that call shouldBeginEditing beforehand.
    void search(OVRINWatchSelectViewControllerzqv& screen, const QString& text) {
        screen.searchField()->setText(text);
        screen.ovrin_searchTextChanged(text);
        quotestest::settle();
    }
    // Asks the manager's list in memory. What was really saved is checked apart from this, through
    // storedWatchList.
    static bool watched(const QString& code) { return OVRINQuotationManagerzqv::sharedInstance().isWatchedWithSymbolCode(code); }
    // Signs the user in with the server's watch list, opens the screen and waits for its
    // first category page's symbols.
    void openSignedIn(const QString& user, std::shared_ptr<OVRINWatchSelectViewControllerzqv>& screen,
                      std::shared_ptr<OVRINWatchSelectListViewControllerzqv>& first) {
        // The list is synced before the screen opens, so the first stars drawn already reflect it.
        // The assertions in here need a void function, which is why the screen and page are handed
        // back through reference parameters.
        signIn(user);
        bool synced = false;
        // The callback's flag is ignored: the wait is for an answer, whether or not the sync
        // succeeded.
        OVRINQuotationManagerzqv::sharedInstance().ovrin_syncWatchListFromServer([&](bool) { synced = true; });
        ASSERT_TRUE(spinUntil([&] { return synced; }));
        screen = showScreen();
        ASSERT_NE(screen->pager(), nullptr);
        first = screen->pager()->page(0);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(spinUntil([&] { return first->isViewLoaded() && !first->symbols().isEmpty(); }));
    }
};

} // namespace

// Three saves in a row: GBPUSD is added, EURUSD is removed, and adding EURUSD again is refused.
// The steps build on one another, so their order matters.
TEST_F(WatchSelectScreen, StarsOnTheCategoryPagesWatchAndUnwatchAtOnce) {
    std::shared_ptr<OVRINWatchSelectViewControllerzqv> screen;
    std::shared_ptr<OVRINWatchSelectListViewControllerzqv> forex;
    openSignedIn("901", screen, forex);
    // A failed assertion inside the helper leaves just the helper. Without this check the test
    // would go on with a null screen or page.
    if (HasFatalFailure())
        return;
    EXPECT_EQ(screen->pager()->titleArray.size(), OVRINQuotationManagerzqv::sharedInstance().categorySymbolList().size());
    EXPECT_TRUE(screen->resultTableView()->isHidden());

    auto* eur = rowOf(forex->tableView(), "EURUSD");
    auto* gbp = rowOf(forex->tableView(), "GBPUSD");
    ASSERT_NE(eur, nullptr);
    ASSERT_NE(gbp, nullptr);
    EXPECT_TRUE(eur->checkButton()->isSelected()); // on the default list
    EXPECT_FALSE(gbp->checkButton()->isSelected());
    render("watch-add.png");

    driver->tap(gbp->checkButton());
    // Has to be checked straight after the tap, before the next wait lets the answer arrive and
    // enables the star again.
    EXPECT_FALSE(gbp->checkButton()->isEnabled()); // waiting
    ASSERT_TRUE(spinUntil([&] { return gbp->checkButton()->isEnabled(); }));
    EXPECT_TRUE(gbp->checkButton()->isSelected());
    ASSERT_TRUE(spinUntil([&] { return storedWatchList("901").contains("GBPUSD"); }));

    driver->tap(eur->checkButton());
    ASSERT_TRUE(spinUntil([&] { return eur->checkButton()->isEnabled(); }));
    EXPECT_FALSE(eur->checkButton()->isSelected());
    ASSERT_TRUE(spinUntil([&] { return !storedWatchList("901").contains("EURUSD"); }));

    // A refused save puts the star back to what the server holds.
    refuseNext("/market/watchlist/update");
    // The star is off here because EURUSD was just removed, so this tap asks to add it. If the
    // refusal went unnoticed, the star would end up selected.
    driver->tap(eur->checkButton());
    ASSERT_TRUE(spinUntil([&] { return eur->checkButton()->isEnabled(); }));
    EXPECT_FALSE(eur->checkButton()->isSelected());
    EXPECT_FALSE(watched("EURUSD"));
    EXPECT_FALSE(storedWatchList("901").contains("EURUSD"));
}

TEST_F(WatchSelectScreen, AStarAnswersForItsSymbolAlsoAfterTheResultsChanged) {
    signIn("902");
    auto screen = showScreen();
    // Calls the field's editing hook directly, in place of a tap on the field.
    screen->shouldBeginEditing(*screen->searchField());
    search(*screen, "gbp");
    EXPECT_FALSE(screen->resultTableView()->isHidden());
    ASSERT_FALSE(screen->searchResultArray().isEmpty());
    auto* gbpusd = rowOf(screen->resultTableView(), "GBPUSD");
    ASSERT_NE(gbpusd, nullptr);
    EXPECT_TRUE(gbpusd->nameLabel()->attributedText().string() == "GBPUSD");
    render("watch-add-search.png");

    // The save is slow; meanwhile the user searches for something else. The answer (seen
    // through the "watch_select" event each answer logs) updates the GBPUSD row only.
    QList<AttributionEvent> events;
    OVRINAnalyticszqv::setTracker([&](const AttributionEvent& event) { events.append(event); });
    // Holds back one save by 400 ms and leaves later ones alone. The second search has to finish
    // within that time, or the answer would meet the old results and the case would not be tested.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 400}, {"path", "/market/watchlist/update"}, {"count", 1}}));
    driver->tap(gbpusd->checkButton());
    search(*screen, "usd");
    // "usd" also matches GBPUSD, so its row is still among the new results and its final star can
    // be compared with the other rows.
    ASSERT_NE(rowOf(screen->resultTableView(), "GBPUSD"), nullptr);
    // Proves that the answer was still outstanding when the results changed.
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(spinUntil([&] { return events.size() == 1; }));
    // The tracker holds a reference to the local events list, so it is taken off once the one
    // expected event has been counted.
    OVRINAnalyticszqv::setTracker(nullptr);
    EXPECT_EQ(events.first().token, OVRINAnalyticszqv::eventTokenForEvent("watch_select"));
    // The event must name the symbol that was tapped, not the one the same row may show by now.
    EXPECT_TRUE(events.first().callbackParameters.contains(qMakePair(QString("symbolId"), QString("GBPUSD"))));
    quotestest::settle();
    // Every row shows its own symbol's state, enabled.
    for (platform::TableViewCell* cell : screen->resultTableView()->visibleCells()) {
        auto* row = qobject_cast<OVRINWatchSelectListTableViewCellzqv*>(cell);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->checkButton()->isEnabled()) << row->symbolModel()->symbolCode.toStdString();
        // Comparing every visible row with the manager also catches a star that landed on the
        // wrong symbol.
        EXPECT_EQ(row->checkButton()->isSelected(), watched(row->symbolModel()->symbolCode))
            << row->symbolModel()->symbolCode.toStdString();
    }
    ASSERT_TRUE(spinUntil([&] { return storedWatchList("902").contains("GBPUSD"); }));

    // Cancel ends the search and keeps the screen; a second Cancel leaves it.
    driver->tap(screen->cancelButton());
    quotestest::settle();
    EXPECT_TRUE(screen->resultTableView()->isHidden());
    EXPECT_TRUE(screen->searchField()->text().isEmpty());
    // The text is reset to null, which the filter treats as no search, so the category pages take
    // over again.
    EXPECT_TRUE(screen->searchText().isNull());
    EXPECT_EQ(nav->topViewController(), screen.get());
    driver->tap(screen->cancelButton());
    quotestest::settle();
    EXPECT_NE(nav->topViewController(), screen.get());
}

// The screen opens with the caret in the search field, so what the user types at once is
// searched and not lost; a search matching nothing says so instead of a blank page.
TEST_F(WatchSelectScreen, OpensReadyToTypeAndSaysWhenNothingMatches) {
    // Opened by the quote tab's search button, as the user looks for a symbol.
    platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);
    auto root = std::make_shared<OVRINQuotationViewControllerzqv>();
    show(root);
    quotestest::settle();
    driver->tap(root->searchButton());
    std::shared_ptr<OVRINWatchSelectViewControllerzqv> screen;
    // Until the search button's push has happened, the last controller is the quote page and the
    // cast gives null, so the wait goes on.
    ASSERT_TRUE(spinUntil([&] {
        screen = std::dynamic_pointer_cast<OVRINWatchSelectViewControllerzqv>(nav->viewControllers().last());
        return screen != nullptr;
    }));
    quotestest::settle();
    ASSERT_TRUE(spinUntil([&] { return screen->searchField()->isEditing(); }));
    // Until the user types, the category pages stay in sight.
    EXPECT_TRUE(screen->resultTableView()->isHidden());
    EXPECT_FALSE(platform::WidgetFinder::isShown(screen->noResultsLabel()));

    // Typed where the keyboard's focus is, without a tap on the field first.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // The focus may sit on the field itself or on a widget inside it; both receive what is typed.
    ASSERT_TRUE(focused == screen->searchField() || screen->searchField()->isAncestorOf(focused));
    for (const QChar c : QStringLiteral("xqzzy")) {
        // For Latin letters the Qt key code equals the upper-case character, so 'x' is sent as
        // Key_X, while the event's text keeps the lower-case letter that ends up in the field.
        QKeyEvent down(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &down);
        QKeyEvent up(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &up);
    }
    quotestest::settle();
    EXPECT_EQ(screen->searchField()->text(), QStringLiteral("xqzzy"));
    // Checked besides the field's own text, because it shows that typing reached the screen's
    // search without the search() helper calling the handler.
    EXPECT_EQ(screen->searchText(), QStringLiteral("xqzzy"));
    EXPECT_FALSE(screen->resultTableView()->isHidden());
    EXPECT_TRUE(screen->searchResultArray().isEmpty());
    ASSERT_TRUE(platform::WidgetFinder::isShown(screen->noResultsLabel()));
    EXPECT_EQ(screen->noResultsLabel()->text(), QStringLiteral("No symbols match your search"));
    render("watch-add-no-results.png");

    // A search that finds symbols shows them without the line.
    search(*screen, "eur");
    EXPECT_FALSE(screen->searchResultArray().isEmpty());
    EXPECT_NE(rowOf(screen->resultTableView(), "EURUSD"), nullptr);
    EXPECT_FALSE(platform::WidgetFinder::isShown(screen->noResultsLabel()));

    // An emptied field brings the pages back; Cancel then leaves the screen.
    search(*screen, QString());
    EXPECT_TRUE(screen->resultTableView()->isHidden());
    EXPECT_FALSE(platform::WidgetFinder::isShown(screen->noResultsLabel()));
    // One Cancel is enough here since no search is on. With a search still on, the first would
    // just end it.
    driver->tap(screen->cancelButton());
    quotestest::settle();
    EXPECT_NE(nav->topViewController(), screen.get());
}

TEST_F(WatchSelectScreen, OpenedBeforeTheCategoriesArrivedTheFirstPageShowsItsSymbols) {
    // As on a first start: no categories held yet, their request on its way.
    OVRINQuotationManagerzqv::sharedInstance().reset();
    // SetUp has already loaded the categories. If they were still held, the pager could be built
    // at once and the late arrival would not be tested.
    ASSERT_TRUE(OVRINQuotationManagerzqv::sharedInstance().categorySymbolList().isEmpty());
    // Pushed as the watch list pushes it: sliding in, without the tab bar.
    auto below = std::make_shared<platform::ViewController>();
    show(below);
    auto screen = std::make_shared<OVRINWatchSelectViewControllerzqv>();
    screen->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(screen, true);
    quotestest::settle();
    // The pager stays null until the categories have arrived, hence the longer time limit.
    ASSERT_TRUE(spinUntil([&] { return screen->pager() != nullptr; }, 10000));
    auto forex = screen->pager()->page(0);
    ASSERT_NE(forex, nullptr);
    ASSERT_TRUE(spinUntil([&] { return forex->isViewLoaded() && !forex->symbols().isEmpty(); }, 10000));
    quotestest::settle();
    auto* eur = rowOf(forex->tableView(), "EURUSD");
    ASSERT_NE(eur, nullptr) << "the first page shows no rows";
    EXPECT_TRUE(platform::WidgetFinder::isShown(eur));
    EXPECT_TRUE(platform::WidgetFinder::isShown(forex->tableView()));
    // Rules out a page squeezed to the height of a single row or less.
    EXPECT_GT(forex->tableView()->height(), eur->height());
    // The row's rectangle in window coordinates. A row can count as shown and still lie beyond the
    // window's edge, for instance if the page kept an offset from sliding in.
    const QRect inWindow(eur->mapTo(eur->window(), QPoint()), eur->size());
    EXPECT_TRUE(eur->window()->rect().contains(inWindow)) << "the row lies outside the window";
    render("watch-add-first-opening.png");
}

TEST_F(WatchSelectScreen, AStarGivenInTheResultsShowsOnTheCategoryPageAfterCancel) {
    std::shared_ptr<OVRINWatchSelectViewControllerzqv> screen;
    std::shared_ptr<OVRINWatchSelectListViewControllerzqv> forex;
    openSignedIn("903", screen, forex);
    if (HasFatalFailure())
        return;
    auto* listed = rowOf(forex->tableView(), "GBPUSD");
    ASSERT_NE(listed, nullptr);
    // The star has to be off before the search, or finding it on at the end would prove nothing.
    ASSERT_FALSE(listed->checkButton()->isSelected());

    screen->shouldBeginEditing(*screen->searchField());
    search(*screen, "gbpusd");
    auto* found = rowOf(screen->resultTableView(), "GBPUSD");
    ASSERT_NE(found, nullptr);
    driver->tap(found->checkButton());
    // Waits for both: the manager holds the symbol and the star is enabled again, so the save has
    // been answered before Cancel.
    ASSERT_TRUE(spinUntil([&] { return watched("GBPUSD") && found->checkButton()->isEnabled(); }));

    driver->tap(screen->cancelButton());
    quotestest::settle();
    ASSERT_TRUE(screen->resultTableView()->isHidden());
    // Looked up afresh, as the row found before the search may since have been reused or replaced.
    listed = rowOf(forex->tableView(), "GBPUSD");
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(listed->checkButton()->isSelected()) << "the category page still shows the star it had before the search";
}

TEST_F(WatchSelectScreen, SignedOutAStarOpensSignInAndChangesNothing) {
    // There is no signIn in this test. The categories from SetUp are enough to search, so the star
    // is the first thing that needs a user.
    auto screen = showScreen();
    screen->shouldBeginEditing(*screen->searchField());
    search(*screen, "nzdusd");
    auto* nzd = rowOf(screen->resultTableView(), "NZDUSD");
    ASSERT_NE(nzd, nullptr);
    driver->tap(nzd->checkButton());
    ASSERT_TRUE(spinUntil([&] { return openedLogin() != nullptr; }));
    EXPECT_FALSE(watched("NZDUSD"));
    // Goes back to the results without having signed in.
    nav->popViewController(false);
    quotestest::settle();
    nzd = rowOf(screen->resultTableView(), "NZDUSD");
    ASSERT_NE(nzd, nullptr);
    EXPECT_FALSE(nzd->checkButton()->isSelected());
    // A star disabled while waiting must not stay so when the sign-in is abandoned, or the user
    // could not tap it again.
    EXPECT_TRUE(nzd->checkButton()->isEnabled());
}
