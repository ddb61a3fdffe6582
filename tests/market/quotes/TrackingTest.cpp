// The AI tracking vocabulary, items, rows and header, and the market-fluctuation poll that
// raises the quote tab's red dot, against the local back end.

#include "WatchTrackingSupport.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/core/model/OVRINLatestQuotationModelzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingFluctuationListCellzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingHeaderViewzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingRiseFallListCellzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Timer.h"
#include "ui/pager/CategoryDotTitleView.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"

#include <QJsonDocument>

using testing_support::spinUntil;
using TrackingType = OVRINTrackingManagerzqv::TrackingType;

namespace {

// Parses one item from JSON text and moves it into a shared pointer, the form the rows and the
// manager take. Text that gives no model yields a null pointer instead of an empty item, so a test
// that dereferences the result asserts on it first.
OVRINTrackingListModelPtr trackingItem(const QString& json) {
    auto item = platform::modelFromJsonText<OVRINTrackingListModelzqv>(json);
    return item ? std::make_shared<OVRINTrackingListModelzqv>(std::move(*item)) : nullptr;
}

// Makes a row outside any table. The caller gets a raw pointer and deletes it at the end of its
// checks.
template <class Row>
Row* builtRow() {
    return OVRINBaseTableViewCellzqv::make<Row>();
}

} // namespace

TEST(TrackingVocabulary, TypesTitlesAndModels) {
    struct Case {
        QString type;
        TrackingType expected;
    };
    // Matching is exact and case-sensitive: "MARKET_FLUCTUATION" is known while
    // "market_fluctuation" is not. Empty and null strings also map to Unknown.
    const Case cases[] = {{"MARKET_FLUCTUATION", TrackingType::MarketFluctuation},
                          {"CONTINUE_RISE_FALL", TrackingType::ContinueRiseFall},
                          {"RECENT_LT_LOW", TrackingType::RecentLow},
                          {"market_fluctuation", TrackingType::Unknown},
                          {"", TrackingType::Unknown},
                          {QString(), TrackingType::Unknown}};
    for (const Case& c : cases)
        EXPECT_EQ(OVRINTrackingManagerzqv::typeWithString(c.type), c.expected) << c.type.toStdString();

    // Unknown still gives three titles, all empty, so the list has the same length as for a real
    // type and columns 0 to 2 can be indexed.
    EXPECT_EQ(OVRINTrackingManagerzqv::ovrin_headerTitlesWithType(TrackingType::Unknown), QStringList({"", "", ""}));
    EXPECT_EQ(OVRINTrackingManagerzqv::ovrin_headerTitlesWithType(TrackingType::VolumeTop),
              QStringList({NSLocalizedString("Symbol"), NSLocalizedString("Symobol_Trend"), NSLocalizedString("Symbol_Volume")}));
    EXPECT_EQ(OVRINTrackingManagerzqv::ovrin_headerTitlesWithType(TrackingType::ContinueRiseFall).at(2),
              NSLocalizedString("Symbol_Volume") + " | " + NSLocalizedString("Deal_Setting_RiseFall"));
    // The fluctuation column names the day the manager was first used, "5th Mar 2024" style.
    const QString updated = OVRINTrackingManagerzqv::ovrin_headerTitlesWithType(TrackingType::MarketFluctuation).at(0);
    // The date is only a part of the column's text, hence contains and not equality.
    EXPECT_TRUE(updated.contains(OVRINTrackingManagerzqv::sharedManager().fluctuationHeaderTitle)) << updated.toStdString();
    // Checks the shape of the date and not its value, since the day depends on when the test runs.
    // "5th Mar 2024" matches, "05 March 2024" does not: a suffix must follow the day and the month
    // has exactly three letters.
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}(st|nd|rd|th) [A-Z][a-z]{2} \\d{4}$")
                    .match(OVRINTrackingManagerzqv::sharedManager().fluctuationHeaderTitle)
                    .hasMatch());

    const QList<OVRINTrackingTypeModelzqv> models = OVRINTrackingManagerzqv::typeModels();
    ASSERT_EQ(models.size(), 5);
    EXPECT_EQ(models.first().type, "MARKET_FLUCTUATION");
    EXPECT_TRUE(models.first().isSelected);
    // The flag on the first entry alone would not show that the others are clear; exactly one of
    // the five may start selected.
    EXPECT_EQ(std::count_if(models.begin(), models.end(), [](const auto& m) { return m.isSelected; }), 1);
    EXPECT_EQ(models.at(4).title, NSLocalizedString("Symbol_Consecitive"));
}

TEST(TrackingItem, PricesAreNormalisedAndDerivedFieldsFollow) {
    struct Case {
        QString json;
        QString bid, ask, preClose;
        bool up;
        qsizetype points;
    };
    // Prices lose trailing zeros and are rounded to six decimals: "0.000120" becomes "0.00012" and
    // "1.23456789" becomes "1.234568". A price absent from the JSON reads as "0", not as an empty
    // text. Only the exact word "UP" sets the up flag, so "up" counts as not rising. The last case
    // has no direction or prices and checks that each diagram entry gives one point.
    const Case cases[] = {
        {R"({"bidPrice":"1.250","askPrice":"0.000120","preClose":"3","direction":"UP"})", "1.25", "0.00012", "3", true, 0},
        {R"({"bidPrice":"1.23456789","askPrice":"2","direction":"up"})", "1.234568", "2", "0", false, 0},
        {R"({"diagramList":[{"c":"1","t":1},{"c":"2","t":2},{"c":"3","t":3}]})", "0", "0", "0", false, 3},
    };
    for (const Case& c : cases) {
        const OVRINTrackingListModelPtr item = trackingItem(c.json);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->bidPrice, c.bid) << c.json.toStdString();
        EXPECT_EQ(item->askPrice, c.ask) << c.json.toStdString();
        EXPECT_EQ(item->preClose, c.preClose) << c.json.toStdString();
        EXPECT_EQ(item->u_direction, c.up) << c.json.toStdString();
        EXPECT_EQ(item->u_diagramList.size(), c.points);
    }
    // Stored and read back (the first-screen cache): the same texts, the same derived fields.
    const OVRINTrackingListModelPtr item = trackingItem(cases[2].json);
    // The JSON of this item had no direction, so the flag found after the round trip can only come
    // from the value set here and written out with the item.
    item->setDirection("UP");
    const OVRINTrackingListModelPtr again = trackingItem(platform::modelToJsonText(*item));
    EXPECT_TRUE(again->u_direction);
    ASSERT_EQ(again->u_diagramList.size(), 3);
    EXPECT_EQ(again->u_diagramList.at(2).c, "3");
    // The derived points follow the setter too: replacing the list with an empty one leaves no old
    // points behind.
    item->setDiagramList({});
    EXPECT_TRUE(item->u_diagramList.isEmpty());
}

TEST(TrackingRows, ChangeVolumeDaysAndTicks) {
    quotestest::CleanQuoteState state;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    struct ChangeCase {
        QString percent;
        QString direction;
        QString shown;
        QColor colour;
    };
    // The percent arrives as a fraction and is shown times 100 with two decimals: "0.012345" is
    // 1.2345, shown as "1.23%". The colour comes from the direction and not from the sign, which
    // is why "-0.0156" with "UP" has the rising colour. An empty percent shows as zero, and an
    // empty direction takes the falling colour.
    const ChangeCase changes[] = {{"0.012345", "UP", "1.23%", theme.increasePriceColor},
                                  {"-0.0156", "DOWN", "-1.56%", theme.decreasePriceColor},
                                  {"-0.0156", "UP", "-1.56%", theme.increasePriceColor}, // the direction decides
                                  {"", "", "0.00%", theme.decreasePriceColor}};
    // One row takes all the cases in turn, as a reused cell would, so each model must replace the
    // text and colour of the one before. The last case stays in the row, and the price and change
    // checks after the loop read it.
    auto* row = builtRow<OVRINTrackingRiseFallListCellzqv>();
    for (const ChangeCase& c : changes) {
        row->setModel(trackingItem(QStringLiteral(R"({"symbol":"EURUSD","bidPrice":"1.1","askPrice":"1.2","volatilityPercent":"%1","direction":"%2"})")
                                       .arg(c.percent, c.direction)));
        EXPECT_EQ(row->chgLabel()->text(), c.shown);
        EXPECT_EQ(row->chgLabel()->textColor(), c.colour) << c.shown.toStdString();
    }
    const QString line = row->priceLabel()->text();
    EXPECT_EQ(line, NSLocalizedString("Market_Bid") + ": 1.1 / " + NSLocalizedString("Market_Ask") + ": 1.2");
    // Only a tick of the row's symbol rewrites the price line, with the tick's texts.
    OVRINLatestQuotationModelzqv tick;
    // The row holds EURUSD, so this tick must leave the line untouched.
    tick.s = "GBPUSD", tick.b = "9", tick.a = "9.5";
    row->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(row->priceLabel()->text(), line);
    // Tick prices are shown as they come: "1.10010" keeps its last zero, which a price parsed from
    // the item's JSON would lose.
    tick.s = "EURUSD", tick.b = "1.10010", tick.a = "1.10030";
    row->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(row->priceLabel()->text(), NSLocalizedString("Market_Bid") + ": 1.10010 / " + NSLocalizedString("Market_Ask") + ": 1.10030");
    // The tick is written into the row's item as well as the label, so the item holds the latest
    // price in the tick's own form.
    EXPECT_EQ(row->model()->bidPrice, "1.10010");
    // The tick carries prices only here; the change text still shows the empty percent of the last
    // case.
    EXPECT_EQ(row->chgLabel()->text(), "0.00%");
    // None keeps the row.
    row->setModel(nullptr);
    // Setting a null item is ignored: the row still holds the EURUSD item and does not clear
    // itself.
    EXPECT_EQ(row->model()->symbol, "EURUSD");
    delete row;

    auto* volume = builtRow<OVRINTrackingTradeVolumeListCellzqv>();
    // The volume text is shown exactly as received, with no grouping or rounding. Its colour is
    // the neutral one although the direction is "DOWN".
    volume->setModel(trackingItem(R"({"symbol":"AAPL","totalVolume":"1234567.89","direction":"DOWN"})"));
    EXPECT_EQ(volume->chgLabel()->text(), "1234567.89");
    EXPECT_EQ(volume->chgLabel()->textColor(), theme.themeAuxiliaryColor);
    EXPECT_TRUE(volume->lineView()->isHidden());
    delete volume;

    auto* days = builtRow<OVRINTrackingContinueListCellzqv>();
    // Zero days is a value to show and not a missing one, so the label reads "0" with its unit.
    // The days take the rising colour from the direction, as the change does.
    days->setModel(trackingItem(R"({"symbol":"XAUUSD","continueDays":0,"volatilityPercent":"0.02","direction":"UP"})"));
    EXPECT_EQ(days->daysLabel()->text(), "0 " + NSLocalizedString("Days"));
    EXPECT_EQ(days->daysLabel()->textColor(), theme.increasePriceColor);
    EXPECT_EQ(days->chgLabel()->text(), "2.00%");
    EXPECT_FALSE(days->arrowImageView()->image().isNull());
    delete days;

    auto* recent = builtRow<OVRINTrackingRecentListCell>();
    // Built in local time and sent as milliseconds since the epoch; the row turns it back into
    // local time, so the expected text is the same in every time zone.
    const QDateTime local(QDate(2026, 3, 21), QTime(9, 5, 7));
    recent->setModel(trackingItem(QStringLiteral(R"({"symbol":"USDJPY","bidPrice":"151.420","createTime":%1})")
                                      .arg(local.toMSecsSinceEpoch())));
    // This row puts the time before the date on one line; the fluctuation row puts the date first,
    // with a line break between. The 21st also covers the "st" ending.
    EXPECT_EQ(recent->timeLabel()->text(), "09:05:07, 21st Mar");
    // The "151.420" of the JSON was already normalised when the item was parsed, so the last zero
    // is gone.
    EXPECT_EQ(recent->priceLabel()->text(), "151.42");
    delete recent;
}

TEST(TrackingRows, FluctuationRowDrawsTheMoveAndFollowsOtherRowsOfItsSymbol) {
    quotestest::CleanQuoteState state;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Two rows share a symbol but hold separate items, so a change can reach both only through the
    // notification. The third has another symbol and must stay out of it.
    auto* rise = builtRow<OVRINTrackingFluctuationListCellzqv>();
    auto* same = builtRow<OVRINTrackingFluctuationListCellzqv>();
    auto* other = builtRow<OVRINTrackingFluctuationListCellzqv>();
    const QDateTime local(QDate(2026, 3, 5), QTime(14, 3, 22));
    rise->setModel(trackingItem(QStringLiteral(R"({"symbol":"EURUSD","direction":"UP","volatilityPercent":"0.01234","createTime":%1})")
                                    .arg(local.toMSecsSinceEpoch())));
    same->setModel(trackingItem(R"({"symbol":"EURUSD","direction":"UP","subscribeStatus":false})"));
    // No direction is given here, and the row still reports a rapid fall with "-0.50%", from
    // -0.005 times 100.
    other->setModel(trackingItem(R"({"symbol":"GBPUSD","volatilityPercent":"-0.005","subscribeStatus":true})"));
    EXPECT_EQ(rise->chgLabel()->text(), "1.23%");
    EXPECT_EQ(rise->contentLabel()->text(), NSLocalizedString("Symbol_Rapid_Rise"));
    EXPECT_EQ(rise->contentLabel()->textColor(), theme.increasePriceColor);
    EXPECT_EQ(rise->timeLabel()->text(), "5th Mar\n14:03:22");
    EXPECT_EQ(other->chgLabel()->text(), "-0.50%");
    EXPECT_EQ(other->contentLabel()->text(), NSLocalizedString("Symbol_Rapid_Fall"));
    EXPECT_TRUE(other->subscribeButton()->isSelected());
    // The argument says whether the line is shown: false hides the upper one, true shows the lower
    // one.
    rise->handleTopLine(false);
    rise->ovrin_handleBottomLine(true);
    EXPECT_TRUE(rise->line()->isHidden());
    EXPECT_FALSE(rise->bottomLine()->isHidden());

    // The rows are checked right after the post with no wait, so they must react while it is being
    // delivered. The symbol code in the user info picks the rows, and the status is the new state
    // of the bell.
    platform::NotificationCenter::defaultCenter().post(kMarketFluctuationSubscribeStatedChangedNotification, nullptr,
                                                       {{"symbolCode", "EURUSD"}, {"status", true}});
    EXPECT_TRUE(rise->subscribeButton()->isSelected());
    // The item is checked here, where the line above checks the button: a row must update both, or
    // a later redraw from the item would bring the old state back.
    EXPECT_TRUE(same->model()->subscribeStatus);
    EXPECT_TRUE(other->subscribeButton()->isSelected()); // another symbol: as it was
    delete rise;
    delete same;
    delete other;
}

TEST(TrackingHeader, ChipsTitlesAndSelectionByCode) {
    quotestest::CleanQuoteState state;
    // One header of each kind: with category chips, with the info view, and of a type the
    // vocabulary does not know. The chips make the first one 58 high; the other two stay at 24,
    // and the unknown one shows neither chips nor info and has an empty left title.
    OVRINTrackingHeaderViewzqv risers("RISE_TOP");
    OVRINTrackingHeaderViewzqv fluctuation("MARKET_FLUCTUATION");
    OVRINTrackingHeaderViewzqv unknown("SOMETHING");
    EXPECT_EQ(risers.height(), 58);
    EXPECT_FALSE(risers.collection()->isHidden());
    EXPECT_TRUE(risers.infoView()->isHidden());
    EXPECT_EQ(fluctuation.height(), 24);
    EXPECT_TRUE(fluctuation.collection()->isHidden());
    EXPECT_FALSE(fluctuation.infoView()->isHidden());
    EXPECT_EQ(unknown.height(), 24);
    EXPECT_TRUE(unknown.infoView()->isHidden());
    EXPECT_EQ(unknown.leftLabel()->text(), "");
    EXPECT_EQ(risers.rightLabel()->text(), NSLocalizedString("Deal_Setting_RiseFall"));

    // With no categories there is nothing to choose, so the current category is an empty optional;
    // it has to be tested before it is read.
    risers.setCategoryDataSource({});
    EXPECT_FALSE(risers.currentCategory().has_value());

    // Two categories carry one name: only the chosen one draws as selected.
    OVRINCategoryModelzqv forex, metals, twin;
    forex.categoryCode = "FOREX", forex.categoryName = "Forex";
    metals.categoryCode = "METAL", metals.categoryName = "Metals";
    twin.categoryCode = "FOREX_MINOR", twin.categoryName = "Forex";
    QStringList reported;
    risers.categoryBlock = [&](const QString& code) { reported.append(code); };
    // The header needs a size before its collection is laid out, as the checks below read the
    // chips' cells.
    risers.resize(390, 58);
    risers.setCategoryDataSource({forex, metals, twin});
    risers.collection()->layoutIfNeeded();
    // Filling the header chooses the first category by itself but does not call the block; only a
    // selection reports a code.
    EXPECT_TRUE(reported.isEmpty());
    ASSERT_TRUE(risers.currentCategory().has_value());
    EXPECT_EQ(risers.currentCategory()->categoryCode, "FOREX");
    // Reads the flag from the drawn cell and not from the header's state. An index without a cell
    // counts as not selected.
    auto selected = [&risers](int index) {
        auto* chip = qobject_cast<OVRINTrackingHeaderCategoryCellzqv*>(
            risers.collection()->cellForItem(platform::IndexPath(0, index)));
        return chip && chip->selectedFlag();
    };
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(2));
    // Index 2 has the same name as index 0 but its own code. A comparison by name would leave both
    // chips selected.
    risers.didSelectItem(*risers.collection(), platform::IndexPath(0, 2));
    risers.collection()->layoutIfNeeded();
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(2));
    // Choosing the chip that is already selected reports its code again, so the list below holds
    // it twice.
    risers.didSelectItem(*risers.collection(), platform::IndexPath(0, 2));
    EXPECT_EQ(reported, QStringList({"FOREX_MINOR", "FOREX_MINOR"}));

    OVRINCategoryModelzqv unnamed;
    // A category without a name still gets a chip of 20 by 20, not an empty size.
    EXPECT_EQ(OVRINTrackingHeaderCategoryCellzqv::itemSize(unnamed), QSizeF(20, 20));
}

namespace {

// Counts how often the manager asks for the dot to be shown, and gives the tests a poll step that
// returns once its answer has been handled, so a count can be compared right after it.
class FluctuationPoll : public quotestest::SignedInQuotesSuite {
protected:
    void SetUp() override {
        SignedInQuotesSuite::SetUp();
        platform::NotificationCenter::defaultCenter().addObserver(
            &m_observer, kMarketFluctuationShowNotification, [this](const platform::Notification&) { ++shown; });
    }
    // The observer's block uses this fixture, so it is removed before the base suite takes down
    // the rest, in the reverse order of SetUp.
    void TearDown() override {
        platform::NotificationCenter::defaultCenter().removeObserver(&m_observer);
        SignedInQuotesSuite::TearDown();
    }
    // One poll step, answered (a failed one once the back end has used up its fault).
    void poll() {
        // Both values are taken before the request goes out. Read afterwards, the count might
        // already include it and the wait would never see it grow.
        const qsizetype before = requestsTo("/ai/statistics/marketFluctuationList").size();
        const bool failing = !sandbox().control("GET", "faults").toArray().isEmpty();
        OVRINTrackingManagerzqv::sharedManager().ovrin_requestMarketFluctuation();
        // A step with a fault pending ends when the back end's fault list is empty; any other ends
        // when the request count rises, for example from 0 to 1. A failed assertion here leaves
        // only this method, not the test that called it.
        ASSERT_TRUE(spinUntil([&] {
            return failing ? sandbox().control("GET", "faults").toArray().isEmpty()
                           : requestsTo("/ai/statistics/marketFluctuationList").size() > before;
        }));
        // The back end records a request before the client has dealt with its answer, so the
        // answer is awaited as well before the step counts as done.
        ASSERT_TRUE(testing_support::answersIn());
        quotestest::settle();
    }

    QObject m_observer;
    int shown = 0;
};

} // namespace

TEST_F(FluctuationPoll, TheNewestItemRaisesTheDotOnceAndIsRemembered) {
    // A failed poll changes nothing.
    refuseNext("/ai/statistics/marketFluctuationList");
    // The fault set above makes this step fail. No dot is raised and no id is stored, so the next
    // good answer still counts as new.
    poll();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(platform::UserDefaults::standard().string(kAITrackingKey).isNull());

    poll();
    ASSERT_TRUE(spinUntil([&] { return shown == 1; }));
    const QString id = platform::UserDefaults::standard().string(kAITrackingKey);
    EXPECT_TRUE(id.startsWith("MF-")) << id.toStdString();
    ASSERT_NE(OVRINTrackingManagerzqv::sharedManager().lastModel(), nullptr);
    // The stored id and the one held in memory must agree, as the stored one is what a new manager
    // starts from.
    EXPECT_EQ(OVRINTrackingManagerzqv::sharedManager().lastModel()->id, id);
    const QJsonObject asked = requestsTo("/ai/statistics/marketFluctuationList").last();
    // The poll needs only the newest item, so it asks for one page of one.
    EXPECT_EQ(asked.value("pageNo").toString(), "1");
    EXPECT_EQ(asked.value("pageSize").toString(), "1");

    // The same newest item again: nothing; also after a restart, which reads the stored id.
    poll();
    // Drops the shared manager; the next call to sharedManager builds a new one, whose last model
    // comes back from the id in the user defaults.
    OVRINTrackingManagerzqv::resetSharedManager();
    ASSERT_NE(OVRINTrackingManagerzqv::sharedManager().lastModel(), nullptr);
    EXPECT_EQ(OVRINTrackingManagerzqv::sharedManager().lastModel()->id, id);
    poll();
    // Two more polls, one before and one after the reset, have left the count at one.
    EXPECT_EQ(shown, 1);

    // A newer item (another id) raises it again.
    OVRINTrackingManagerzqv::sharedManager().setLastModel(trackingItem(R"({"id":"an older one"})"));
    // Setting the last model stores its id at once, without waiting for a poll.
    EXPECT_EQ(platform::UserDefaults::standard().string(kAITrackingKey), "an older one");
    // The comparison is by id alone: the newest item differs from the id just set, so it counts as
    // new although it was announced before. The count goes from 1 to 2 and its id is stored again.
    poll();
    EXPECT_TRUE(spinUntil([&] { return shown == 2; }));
    EXPECT_EQ(platform::UserDefaults::standard().string(kAITrackingKey), id);
}

TEST_F(FluctuationPoll, StartingTwiceKeepsOnePollAndTheTabShowsTheDot) {
    auto root = std::make_shared<OVRINQuotationViewControllerzqv>();
    platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);
    show(root);
    // The quote tab starts the poll when it is first shown; its first step runs at once.
    ASSERT_TRUE(spinUntil([&] { return shown == 1; }));
    EXPECT_TRUE(OVRINTrackingManagerzqv::sharedManager().isNotifying());
    auto* bar = qobject_cast<CategoryDotTitleView*>(root->categoryView());
    ASSERT_NE(bar, nullptr);
    // Of the four titles only the third, at index 2, carries the dot.
    EXPECT_EQ(bar->dotStates(), QList<bool>({false, false, true, false}));
    const platform::Timer* timer = OVRINTrackingManagerzqv::sharedManager().timer();
    ASSERT_NE(timer, nullptr);
    // 300 * 1000 milliseconds is five minutes between steps, far longer than the test, so the only
    // request expected is that of the first step.
    EXPECT_EQ(timer->interval(), std::chrono::milliseconds(300 * 1000));

    // A second start neither asks again nor adds a timer.
    const qsizetype asked = requestsTo("/ai/statistics/marketFluctuationList").size();
    OVRINTrackingManagerzqv::sharedManager().startNotifying();
    OVRINTrackingManagerzqv::sharedManager().startNotifying();
    // A request that must not come cannot be waited for, so the loop is given time to run and the
    // answers to arrive before the count is compared.
    quotestest::settle();
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(requestsTo("/ai/statistics/marketFluctuationList").size(), asked);
    // The same pointer as before shows that the running timer was kept and not replaced by a new
    // one.
    EXPECT_EQ(OVRINTrackingManagerzqv::sharedManager().timer(), timer);
    root.reset();
}
