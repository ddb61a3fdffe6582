// The channel list and the amount page against the local back end: the catalogue, the
// choice and Next; the amount typed on the keypad, checked against the channel's limits
// and previewed with fee, rate and reward; the channel switch and a rate that comes too
// late; each channel's hand-off to its page; and the payment web page, whose order only a
// page of the app's web domain may name and whose question is asked once.

#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "funding/screens/deposit/OVRINChannelListViewControllerzqv.h"
#include "funding/screens/deposit/OVRINChannelSheetViewzqv.h"
#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINQuickDepositInputGridCellzqv.h"
#include "funding/screens/deposit/OVRINSafeServiceViewzqv.h"
#include "funding/screens/deposit/OVRINVashelCapitalTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINTradingSafeSheetzqv.h"
#include "funding/screens/deposit/OVRINVashelAmountTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINVashelCoinTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINVashelPaxyWayTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINVashelViewControllerzqv.h"
#include "funding/screens/deposit/OVRINZADerodArizzqv.h"
#include "funding/screens/deposit/QZRVashelH5ResultConfirmView.h"
#include "platform/core/AppState.h"
#include "platform/core/Clock.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/web/WebView.h"
#include "tests/funding/FundingTestSupport.h"
#include "config/OVRINThemeManagerzqv.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <optional>

using namespace fundingtest;

namespace {

// The customer-service list another area builds; notes whether the safety sheet was still
// on screen when it was opened.
struct ServicePageStandIn : platform::ViewController {
    // Taken while the page is being made, the moment that matters. The value is static because the
    // router makes the page, and it is optional so that "never opened" differs from "opened with
    // no sheet on screen".
    ServicePageStandIn() { openedUnderSheet = tradetest::shownSheet<OVRINTradingSafeSheetzqv>() != nullptr; }
    static inline std::optional<bool> openedUnderSheet;
};

class DepositPages : public FundingScreenSuite {
protected:
    // Gives back the list with its channels loaded. The wait uses EXPECT because ASSERT cannot be
    // used in a function that returns a value; a caller may therefore get a list that is still
    // empty, with the test already marked as failed.
    std::shared_ptr<OVRINChannelListViewControllerzqv> showChannelList() {
        auto list = show(std::make_shared<OVRINChannelListViewControllerzqv>());
        EXPECT_TRUE(testing_support::spinUntil([&] { return list->channels().size() >= 5; }, 10000));
        settleScreens();
        return list;
    }
    // Finds the row by channel id and brings it to the middle before asking for it, so that it is
    // there to be read and tapped. Gives nullptr for an id the list does not hold. Rows are
    // reused, so ask again after scrolling rather than keep the pointer.
    OVRINDepositChannelListTableViewCellzqv* rowOf(OVRINChannelListViewControllerzqv* list, qint64 channelId) {
        const QList<OVRINChannelModelPtr> channels = list->channels();
        for (int i = 0; i < channels.size(); ++i)
            if (channels.at(i)->channelId == channelId) {
                list->tableView()->scrollToRow(platform::IndexPath(0, i), platform::TableView::ScrollPosition::Middle,
                                               false);
                settleScreens();
                return static_cast<OVRINDepositChannelListTableViewCellzqv*>(
                    list->tableView()->cellForRow(platform::IndexPath(0, i)));
            }
        return nullptr;
    }
    // The amount page of the channel, reached through the list's Next, with its rate in.
    OVRINVashelViewControllerzqv* openAmountPage(qint64 channelId) {
        auto list = showChannelList();
        OVRINDepositChannelListTableViewCellzqv* row = rowOf(list.get(), channelId);
        if (!row)
            return nullptr;
        // Choosing a row is what enables Next, so the tap on the row has to come first.
        tap(row);
        EXPECT_TRUE(list->nexButton()->isEnabled());
        tap(list->nexButton());
        auto* page = waitTopPage<OVRINVashelViewControllerzqv>();
        if (!page)
            return nullptr;
        // The page has no rate until its answer arrives. An amount typed before that could not be
        // previewed in the channel's currency.
        EXPECT_TRUE(testing_support::spinUntil([&] { return page->rateChannelModel() != nullptr; }, 10000));
        settleScreens();
        return page;
    }
    // Types the amount into the page's own-amount box.
    void typeAmount(OVRINVashelViewControllerzqv* page, const QString& amount) {
        // Selects the own-amount box if a preset or nothing is selected, then empties it and types
        // on the keypad. Without the emptying, 9.99 followed by 10 would read 9.9910.
        OVRINQuickDepositInputGridCellzqv* box = page->amountCell()->inputV();
        if (!box->isSelected())
            tap(box->customizeB());
        box->inputView()->setText(QString());
        typeOnKeypad(box->inputView(), amount);
    }
    // Switches the page to the channel at the index on its channel sheet.
    void switchChannel(OVRINVashelViewControllerzqv* page, int index) {
        // Works through the sheet as a user does: open it, mark a row, confirm. The index is the
        // row on the sheet and not the channel id: row 3 is the bank transfer, row 4 USDT. A
        // failed ASSERT in here leaves only this helper, so callers check the page's channel
        // themselves.
        tap(page->paxyWayCell());
        auto* sheet = tradetest::shownSheet<OVRINChannelSheetViewzqv>();
        ASSERT_TRUE(sheet);
        sheet->table()->scrollToRow(platform::IndexPath(0, index), platform::TableView::ScrollPosition::Middle, false);
        settleScreens();
        tap(sheet->table()->cellForRow(platform::IndexPath(0, index)));
        EXPECT_EQ(sheet->selectIndex(), index);
        tap(sheet->confirmButton());
        // The sheet lies over the page, so the next tap has to wait until it has gone.
        EXPECT_TRUE(
            testing_support::spinUntil([] { return tradetest::shownSheet<OVRINChannelSheetViewzqv>() == nullptr; }));
    }
    static QString rightText(OVRINVashelViewControllerzqv* page) {
        return page->amountCell()->rightInfoLabel()->text();
    }
    static QString leftText(OVRINVashelViewControllerzqv* page) { return page->amountCell()->infoLabel()->text(); }

    // The result of a script comes through a callback, so the event loop has to run until it is
    // there. The optional tells an answer without a value from no answer yet. After a timeout the
    // test is marked as failed and an empty value is returned.
    static QVariant evaluate(OVRINWebViewControllerzqv* page, const QString& script) {
        std::optional<QVariant> answer;
        page->webView()->evaluateJavaScript(script, [&](const QVariant& value) { answer = value; });
        EXPECT_TRUE(testing_support::spinUntil([&] { return answer.has_value(); }, 10000)) << script.toStdString();
        return answer.value_or(QVariant());
    }
    // Gives nullptr while no question is on screen, and the tests use that both to wait for it and
    // to show that it is gone.
    QZRVashelH5ResultConfirmView* question() const { return window->findChild<QZRVashelH5ResultConfirmView*>(); }
    // Picks a button by its localized title, so a test does not depend on the order of the
    // buttons. Gives nullptr when none has that title.
    static platform::Button* answer(QZRVashelH5ResultConfirmView* asked, const QString& key) {
        for (platform::Button* button : asked->alertView()->buttons())
            if (button->currentTitle() == NSLocalizedString(key))
                return button;
        return nullptr;
    }
};

} // namespace

// Goes from the list to the amount page twice. The first part reads the rows of two channels, the
// second chooses one and presses Next, and the last goes back and chooses another.
TEST_F(DepositPages, TheChannelListShowsTheCatalogueAndNextOpensOneAmountPage) {
    signInDepositor();
    auto list = showChannelList();
    EXPECT_EQ(list->title(), NSLocalizedString("Deposit_Options"));
    QList<qint64> ids;
    for (const OVRINChannelModelPtr& channel : list->channels())
        ids.append(channel->channelId);
    // The whole list is compared, so the order of the channels counts as well as which ones are
    // there.
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 3, 4, 5})) << "the Thai channel is for Thailand only";
    ASSERT_FALSE(list->nexButton()->isHidden());
    EXPECT_FALSE(list->nexButton()->isEnabled()) << "nothing chosen yet";

    OVRINDepositChannelListTableViewCellzqv* banking = rowOf(list.get(), OnlineBanking);
    ASSERT_TRUE(banking);
    EXPECT_EQ(banking->titleLabel()->text(), "Online banking");
    EXPECT_EQ(banking->feeLabel()->text(), "Fee 1.5%");
    EXPECT_EQ(banking->limitLabel()->text(), "Limit $10-$5000");
    EXPECT_EQ(banking->cashBonusL()->text(), "+5% " + NSLocalizedString("Ranking_Bonus"));
    EXPECT_TRUE(banking->timerRunning()) << "two days left: the clock runs";
    EXPECT_FALSE(banking->openTimeLabel()->isHidden());
    OVRINDepositChannelListTableViewCellzqv* card = rowOf(list.get(), Card);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->tagImageView()->isHidden()) << "the card channel is hot";
    EXPECT_TRUE(card->cashContainer()->isHidden());
    // Reading the rows has scrolled the list. It goes back to the top so that the picture and the
    // text checks below start from the first row.
    list->tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Top, false);
    render(QStringLiteral("deposit-channel-list.png"));
    EXPECT_TRUE(showsText("Online banking"));
    EXPECT_TRUE(showsText("Visa / Mastercard"));

    // The row is looked up again, as the list has been scrolled since it was first fetched.
    tap(rowOf(list.get(), OnlineBanking));
    EXPECT_EQ(list->selectChannel()->channelId, OnlineBanking);
    EXPECT_TRUE(list->nexButton()->isEnabled());
    tap(list->nexButton());
    auto* page = waitTopPage<OVRINVashelViewControllerzqv>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->channelModel()->channelId, OnlineBanking);
    // The page gets all the channels and not just the chosen one, since its channel sheet offers
    // them for switching.
    EXPECT_EQ(page->channels().size(), 5);

    // Back and Next again: the same page, now for another channel.
    nav->popViewController(false);
    settleScreens();
    tap(rowOf(list.get(), EWallet));
    tap(list->nexButton());
    auto* again = waitTopPage<OVRINVashelViewControllerzqv>();
    // The list brings back the page object it opened before instead of making a new one. That is
    // why the channel is checked too: the reused page has to take on the new choice.
    EXPECT_EQ(again, page);
    EXPECT_EQ(again->channelModel()->channelId, EWallet);
}

// The fault has a count of 1, so the first load fails and the second goes through to the back end.
TEST_F(DepositPages, AChannelListThatFailsToLoadHidesNext) {
    signInDepositor();
    ASSERT_TRUE(
        sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/pay/channel/list"}, {"count", 1}}));
    auto list = show(std::make_shared<OVRINChannelListViewControllerzqv>());
    // The list of faults is empty once the failing request has used the one added. Only then do
    // the hidden button and the empty list say something about a failure and not about an answer
    // still under way.
    ASSERT_TRUE(
        testing_support::spinUntil([] { return sandbox().control("GET", "faults").toArray().isEmpty(); }, 10000));
    ASSERT_TRUE(testing_support::answersIn());
    settleScreens();
    EXPECT_TRUE(list->nexButton()->isHidden());
    EXPECT_TRUE(list->channels().isEmpty());
    // Loaded again, the list shows Next.
    list->ovrin_getChannelList();
    // The failure must not leave Next hidden for good: a later load that succeeds brings it back.
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->channels().size() == 5; }, 10000));
    EXPECT_FALSE(list->nexButton()->isHidden());
}

TEST_F(DepositPages, TheAmountIsCheckedExactlyAgainstTheChannelsLimits) {
    signInDepositor();
    OVRINVashelViewControllerzqv* page = openAmountPage(OnlineBanking);
    ASSERT_TRUE(page);
    using Status = OVRINVashelAmountTableViewCellzqv::Status;
    // Both limits, 10 and 5000, belong to the range. One cent beyond either, 9.99 and 5000.01, is
    // refused, so the comparison may not round. 10000 and 0.1 are there for a comparison as text,
    // which would misplace them.
    const struct {
        QString typed;
        Status status;
    } cases[] = {
        {"9.99", Status::OutOfLimits},  {"10", Status::Previewed},        {"10.00", Status::Previewed},
        {"5000", Status::Previewed},    {"5000.01", Status::OutOfLimits}, {"0.1", Status::OutOfLimits},
        {"4999.99", Status::Previewed}, {"10000", Status::OutOfLimits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeAmount(page, c.typed);
        EXPECT_EQ(page->amountCell()->status(), c.status);
        // A refused amount changes two things together: the line turns into the limit tip and the
        // amount paid goes away, so no figure stands beside the refusal.
        const bool refused = c.status == Status::OutOfLimits;
        EXPECT_EQ(page->amountCell()->amountNameLabel()->text(),
                  NSLocalizedString(refused ? "Deposit_LimitTip" : "Deposit_ActualAmountPaid"));
        EXPECT_EQ(page->amountCell()->amountLabel()->isHidden(), refused);
    }
}

TEST_F(DepositPages, TheAmountPagePreviewsFeeRateRewardAndTheAmountPaid) {
    signInDepositor();
    OVRINVashelViewControllerzqv* page = openAmountPage(OnlineBanking);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), NSLocalizedString("Capital_Deposit"));
    EXPECT_EQ(page->rateChannelModel()->currency, "CNY");
    EXPECT_EQ(page->paxyWayCell()->channelLabel()->text(), "Online banking");
    // Before anything is typed the amount is neither refused nor previewed.
    EXPECT_EQ(page->amountCell()->status(), OVRINVashelAmountTableViewCellzqv::Status::Idle);
    EXPECT_TRUE(page->recordButton()->isHidden()) << "web payments keep no order list of their own";

    // 100 USD at 1.5 % is 101.50 USD, 720.65 CNY at 7.1; the channel's 5 % cash bonus is 5 USD.
    typeAmount(page, "100");
    // The page hands on the amount as typed, in USD and without the fee. The fee and the rate go
    // into the preview texts below.
    EXPECT_EQ(page->amount(), "100");
    EXPECT_EQ(page->amountCell()->status(), OVRINVashelAmountTableViewCellzqv::Status::Previewed);
    EXPECT_EQ(page->amountCell()->amountLabel()->text().trimmed(), "720.65CNY");
    EXPECT_TRUE(rightText(page).contains("101.50USD= 720.65CNY")) << rightText(page).toStdString();
    EXPECT_TRUE(rightText(page).contains("1.50USD")) << rightText(page).toStdString();
    EXPECT_TRUE(rightText(page).contains("+5.00 USD " + NSLocalizedString("Ranking_Bonus")))
        << rightText(page).toStdString();
    EXPECT_TRUE(leftText(page).contains("Fee 1.5%")) << leftText(page).toStdString();
    render(QStringLiteral("deposit-amount-page.png"));

    // A preset: "¥710" is 100 USD.
    page->amountCell()->selectPreset(1);
    settleScreens();
    EXPECT_EQ(page->amountCell()->selectIndex(), 1);
    // Shows merely that the preset filled in an amount. The exact figures of the presets are
    // compared in the test of the tiles further down.
    EXPECT_FALSE(page->amount().isEmpty());
}

// Next without an amount goes nowhere and says, under the amount, that one is needed; the
// next amount takes the line back.
TEST_F(DepositPages, NextWithoutAnAmountSaysOneIsNeeded) {
    signInDepositor();
    OVRINVashelViewControllerzqv* page = openAmountPage(Card);
    ASSERT_TRUE(page);
    // The page opens without an amount, which the rest of this test depends on.
    ASSERT_TRUE(page->amount().isEmpty());
    tap(page->nexButton());
    settleScreens();
    EXPECT_EQ(topPage<OVRINVashelViewControllerzqv>(), page) << "nothing opens";
    OVRINVashelAmountTableViewCellzqv* cell = page->amountCell();
    const QString needed = NSLocalizedString(QStringLiteral("Deposit_Amount_Empty"));
    EXPECT_EQ(cell->amountNameLabel()->text(), needed);
    // The red colour marks the line as an error; a normal name in the same place would not have
    // it.
    EXPECT_EQ(cell->amountNameLabel()->textColor(), QColor(Qt::red));
    EXPECT_TRUE(showsText(needed));
    render(QStringLiteral("deposit-next-without-amount.png"));
    typeAmount(page, "100");
    EXPECT_EQ(cell->status(), OVRINVashelAmountTableViewCellzqv::Status::Previewed);
    // The line has one place for the name, the limit tip and this message, so a previewed amount
    // has to replace it.
    EXPECT_FALSE(showsText(needed));
}

// A preset tile says what it deposits and what that costs in the channel's currency, the
// same figure the amount paid reads once it is chosen: the e-wallet's ฿3000 preset deposits
// 84.51 USD, which costs ฿3,000.11 at 35.5 (there is no whole-cent deposit of ฿3000).
TEST_F(DepositPages, APresetTileAndTheAmountPaidAgree) {
    signInDepositor();
    // Two channels with different currencies, so that the agreement does not hang on one rate or
    // one symbol.
    for (const qint64 channel : {qint64(EWallet), qint64(OnlineBanking)}) {
        OVRINVashelViewControllerzqv* page = openAmountPage(channel);
        ASSERT_TRUE(page);
        OVRINVashelAmountTableViewCellzqv* cell = page->amountCell();
        // A reference into the channel held by the cell. It is good for this round of the loop
        // only, since the next round opens another page.
        const OVRINVashelAmountListModelzqv& presets = *cell->channelModel()->amountList;
        // With no presets the loop below would run zero times and pass without checking a thing.
        ASSERT_FALSE(presets.amount.isEmpty());
        for (int i = 0; i < presets.amount.size(); ++i) {
            cell->selectPreset(i);
            settleScreens();
            ASSERT_EQ(cell->status(), OVRINVashelAmountTableViewCellzqv::Status::Previewed) << i;
            // The preset's amount in USD, which the page must take over unchanged when the preset
            // is chosen.
            const QString usd = *presets.usdAt(i);
            EXPECT_EQ(page->amount(), usd) << i;
            // "3,000.11THB": the figure, then the currency.
            const QString paid = cell->amountLabel()->text().trimmed().chopped(page->rateChannelModel()->currency.size());
            // Builds the tile's text from the figure read under the amount: for 84.51 USD and a
            // paid text of 3,000.11THB it is $84.51, a line break and =฿3,000.11. A tile that
            // rounded in its own way, or showed the preset's round 3000, would not be found on
            // screen.
            const QString tile = QStringLiteral("%1\n=%2%3").arg(
                OVRINQuotationUtilzqv::currencyString(usd, QStringLiteral("--"), QStringLiteral("$")), presets.currencySymbol, paid);
            EXPECT_TRUE(showsText(tile)) << tile.toStdString() << " in " << shownTexts().join('|').toStdString();
        }
        // The case where the two could differ: 84.50 USD would cost ฿2,999.75, and 84.51 USD costs
        // 3,000.105, shown as 3,000.11.
        if (channel == EWallet) {
            cell->selectPreset(1);
            settleScreens();
            EXPECT_EQ(cell->amountLabel()->text().trimmed(), "3,000.11THB");
            EXPECT_TRUE(showsText(QStringLiteral("$84.51\n=฿3,000.11")));
            render(QStringLiteral("deposit-ewallet-presets.png"));
        }
        // The next round opens a list and a page of its own, so the stack is cleared down to its
        // root first. The page and cell of this round are not used after it.
        nav->popToRootViewController(false);
        settleScreens();
    }
}

TEST_F(DepositPages, TheSafetyStripOpensTheSafetySheetWhoseServiceButtonOpensCustomerServiceOnceClosed) {
    OVRINRouterzqv::registerClass<ServicePageStandIn>(QStringLiteral("OVRINCustomeServiceListViewControllerzqv"));
    // The kit opens customer service through the router, as the app wires it at start-up.
    KitHooks::shared().openURL = [](const QString& url, platform::ViewController* from, const QVariantMap& parms) {
        return OVRINRouterzqv::openURLString(url, from, parms);
    };
    // The pointer is null, yet a shared_ptr still runs its deleter for it when it goes out of
    // scope. The hook is thus taken back even when an ASSERT leaves the test early. A unique_ptr
    // would not do, as it skips the deleter for null.
    const std::shared_ptr<void> unhook(nullptr, [](void*) { KitHooks::shared().openURL = nullptr; });
    signInDepositor();
    // The strip says "safe" as soon as the page's check came back: the server's answer
    // decides, not a timer.
    auto list = showChannelList();
    // The steps of openAmountPage are written out here because that helper settles the screens at
    // its end. The strip has to be read before such a wait, which could hide that it was late.
    OVRINDepositChannelListTableViewCellzqv* channelRow = rowOf(list.get(), OnlineBanking);
    ASSERT_TRUE(channelRow);
    tap(channelRow);
    tap(list->nexButton());
    OVRINVashelViewControllerzqv* page = waitTopPage<OVRINVashelViewControllerzqv>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->rateChannelModel() != nullptr; }, 10000));
    EXPECT_TRUE(page->safeView()->isChecked()) << "said as the answer came, long before any timer";
    settleScreens();

    // "I know" only closes the sheet, whose heading is the deposit one.
    tap(page->safeView());
    auto* sheet = tradetest::shownSheet<OVRINTradingSafeSheetzqv>();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isDraw());
    // Kept as a copy, since the sheet is closed before the heading is compared with the withdrawal
    // one at the end.
    const QString depositHeading = sheet->titleLable()->text();
    EXPECT_TRUE(depositHeading.startsWith(NSLocalizedString("Trading_Safety_Alert_Deposit_Title") + "\n"))
        << depositHeading.toStdString();
    EXPECT_EQ(sheet->items().size(), 3);
    render(QStringLiteral("deposit-safety-sheet.png"));
    tap(sheet->iknowButton());
    // The sheet must have gone before the strip is tapped again, or the second lookup could find
    // the first sheet still closing.
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINTradingSafeSheetzqv>() == nullptr; }));
    EXPECT_EQ(topPage<OVRINVashelViewControllerzqv>(), page);

    // Customer service opens once the sheet has gone.
    tap(page->safeView());
    sheet = tradetest::shownSheet<OVRINTradingSafeSheetzqv>();
    ASSERT_TRUE(sheet);
    // Forgets any earlier opening, so that the value read below comes from the tap that follows.
    ServicePageStandIn::openedUnderSheet.reset();
    tap(sheet->serviceButton());
    ASSERT_TRUE(waitTopPage<ServicePageStandIn>());
    // Compared with an optional that holds false: an empty one would mean that the service page
    // was never made, and true that it came while the sheet was still there.
    EXPECT_EQ(ServicePageStandIn::openedUnderSheet, std::optional<bool>(false)) << "not while the sheet is still closing";
    EXPECT_EQ(tradetest::shownSheet<OVRINTradingSafeSheetzqv>(), nullptr);

    // The withdrawal variant differs in its heading only.
    OVRINTradingSafeSheetzqv draw;
    // A sheet made without further settings is the withdrawal one.
    EXPECT_TRUE(draw.isDraw());
    EXPECT_TRUE(draw.titleLable()->text().startsWith(NSLocalizedString("Trading_Safety_Alert_Draw_Title") + "\n"));
    // The heading is its title, a line break and the text below. Cutting off the first line leaves
    // the part that both variants share.
    EXPECT_EQ(draw.titleLable()->text().section('\n', 1), depositHeading.section('\n', 1));
}

// Follows the row through its life: it signs up with the account manager when made, shows the
// capital known by then, takes each change, falls back to zero texts at sign-out and signs off
// when destroyed.
TEST_F(DepositPages, TheCapitalRowFollowsTheAccountsCapitalUntilSignOut) {
    signInDepositor();
    approveIdentity(userId);
    syncManager();
    deposit(liveId, QStringLiteral("1234.5"));
    // The sign-in's own capital fetch may answer after a refresh asked later: refresh until
    // the deposit shows.
    const auto funded = [] { return manager().capitalModel() && manager().capitalModel()->equity.toDouble() > 0; };
    for (int attempt = 0; attempt < 5 && !funded(); ++attempt)
        refreshPositionsAndCapital();
    ASSERT_TRUE(funded());
    // Others may be following the manager already, so the count is compared with this start and
    // not with a fixed number.
    const quint64 followers = manager().delegateCount();
    // The test owns the row through this pointer and can therefore destroy it at a chosen moment
    // further down.
    std::unique_ptr<OVRINVashelCapitalTableViewCellzqv> row(
        OVRINBaseTableViewCellzqv::make<OVRINVashelCapitalTableViewCellzqv>());
    EXPECT_EQ(manager().delegateCount(), followers + 1);
    // Reads the three labels afresh on each call, so it can also be polled while the sign-out
    // takes effect.
    const auto figures = [&row] {
        return QStringList{row->totalProfitView()->titleLabel()->text(), row->totalEquityView()->titleLabel()->text(),
                           row->marginLevelView()->titleLabel()->text()};
    };
    // The capital known when the row is made shows at once; without margin in use there is
    // no margin level (not 0 %, the level of an account about to be stopped out).
    const QStringList fundedTexts{"0.00 USD", "1,234.50 USD", "--"};
    EXPECT_EQ(figures(), fundedTexts);

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // A margin level of 0 and an empty one both show as "--". An empty equity reads 0.00 without
    // the currency, while a profit of 0 keeps its USD. The profit's colour follows its sign, and
    // zero has the plain title colour rather than that of a gain.
    const struct {
        QString profit;
        QString equity;
        QString level;
        QStringList shown;
        QColor profitColor;
    } cases[] = {
        {"-12.5", "987.5", "250.5", {"-12.50 USD", "987.50 USD", "250.50%"}, theme.decreasePriceColor},
        {"30", "1030", "0", {"30.00 USD", "1,030.00 USD", "--"}, theme.increasePriceColor},
        {"0", "", "", {"0.00 USD", "0.00", "--"}, theme.titleColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profit.toStdString());
        auto capital = std::make_shared<OVRINTradeCapitalModelzqv>();
        capital->floatProfitLoss = c.profit;
        capital->equity = c.equity;
        capital->marginLevel = c.level;
        // Calls the row the way the manager does on a change, so the figures can be chosen freely
        // without the back end.
        row->ovrin_onMTAccountManagerCapitalChanged(capital);
        EXPECT_EQ(figures(), c.shown);
        EXPECT_EQ(row->totalProfitView()->titleLabel()->textColor(), c.profitColor);
    }

    // Signing out sends no capital: the zero texts.
    row->ovrin_onMTAccountManagerCapitalChanged(manager().capitalModel());
    // The last case left texts close to the zero texts. With the funded ones back on the row, the
    // change at sign-out is plain to see.
    ASSERT_EQ(figures(), fundedTexts);
    session().logout();
    EXPECT_TRUE(testing_support::spinUntil([&] { return figures() == QStringList{"0.00", "0.00", "--"}; }))
        << figures().join(' ').toStdString();
    row.reset();
    // The row has to sign off in its destructor; the manager would otherwise go on telling an
    // object that no longer exists.
    EXPECT_EQ(manager().delegateCount(), followers) << "a row gone is no longer told";
}

// Two rate requests are under way at once, and the answer to the older one comes last. The page
// must keep the rate of the channel it shows now, not of the answer that came latest.
TEST_F(DepositPages, ARateThatArrivesForAnEarlierChannelIsDropped) {
    signInDepositor();
    auto list = showChannelList();
    tap(rowOf(list.get(), OnlineBanking));
    // The first rate answer (the online banking one) comes a second late.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/pay/exchange/rate/list"}, {"count", 1}}));
    tap(list->nexButton());
    auto* page = waitTopPage<OVRINVashelViewControllerzqv>();
    ASSERT_TRUE(page);

    // Switch to the e-wallet on the sheet before the late answer comes.
    tap(page->paxyWayCell());
    auto* sheet = tradetest::shownSheet<OVRINChannelSheetViewzqv>();
    ASSERT_TRUE(sheet);
    // The sheet opens with the page's present channel marked, here online banking in row 1.
    EXPECT_EQ(sheet->selectIndex(), 1);
    tap(sheet->table()->cellForRow(platform::IndexPath(0, 2)));
    EXPECT_EQ(sheet->selectIndex(), 2);
    tap(sheet->confirmButton());
    // Makes sure the switch has happened before the rate is awaited; otherwise the rate found
    // could be the one for online banking.
    ASSERT_EQ(page->channelModel()->channelId, EWallet);
    // The delay had a count of 1 and went to the first request, so the e-wallet's answer is not
    // held back and overtakes it.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->rateChannelModel() != nullptr; }, 10000));
    EXPECT_EQ(page->rateChannelModel()->currency, "THB");
    // The late answer for online banking arrives and changes nothing.
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo("/pay/exchange/rate/list").size() == 2; }));
    ASSERT_TRUE(testing_support::answersIn());
    settleScreens();
    // The same check as before the wait. Had the late answer been taken, the currency would now be
    // CNY, and the amounts below would be worked out at the wrong rate.
    EXPECT_EQ(page->rateChannelModel()->currency, "THB");
    typeAmount(page, "100");
    EXPECT_TRUE(page->amountCell()->amountLabel()->text().endsWith("THB"))
        << page->amountCell()->amountLabel()->text().toStdString();
}

// Next makes one order with one request however it is tapped twice: a second tap while the
// order is out, and a double tap's second press right after a fast answer, while the page
// goes to the order (the remittance order's page, the payment web page, the browser).
TEST_F(DepositPages, TwoTapsOnNextMakeOneOrderWithOneRequest) {
    signInDepositor();
    // Lets the simulated device open web links, so a payment that goes to the browser is noted in
    // openedURLs and no real browser is needed.
    platform::ExternalApps::shared().simulate({QStringLiteral("http"), QStringLiteral("https")});
    // The path is the request that makes the order for that channel, and beforeTheAnswer picks the
    // moment of the second tap: while the request is out, or right after its answer.
    struct Case {
        const char* what;
        qint64 channel;
        const char* path;
        bool beforeTheAnswer;
    };
    const QList<Case> cases{
        {"bank transfer, tapped again while it is out", BankTransfer, "/pay/remittance/order", true},
        {"bank transfer, a double tap", BankTransfer, "/pay/remittance/order", false},
        {"online banking, tapped again while it is out", OnlineBanking, "/pay/h5/h5Page", true},
        {"online banking, a double tap", OnlineBanking, "/pay/h5/h5Page", false},
        {"e-wallet, tapped again while it is out", EWallet, "/pay/h5/h5Page", true},
        {"e-wallet, a double tap", EWallet, "/pay/h5/h5Page", false},
    };
    platform::Clock::freeze(QDateTime(QDate::currentDate(), QTime(2, 0), Qt::UTC)); // within every channel's hours
    for (const Case& c : cases) {
        OVRINVashelViewControllerzqv* page = openAmountPage(c.channel);
        ASSERT_TRUE(page) << c.what;
        typeAmount(page, "150");
        // Orders add up over the cases, so each case counts from where the one before left off.
        const qsizetype orders = backEndOrders().size();
        // Empties the back end's record of requests, so that the count of 1 below belongs to this
        // case alone.
        sandbox().control("DELETE", "api/requests");
        const qsizetype opened = platform::ExternalApps::shared().openedURLs().size();
        // The answer came and the page goes to the order.
        const auto left = [&] {
            // A payment shows that it has moved on in one of two ways: another page is on top, or,
            // for the browser payment, one more link was opened while this page stays where it is.
            return nav->topViewController() != page || platform::ExternalApps::shared().openedURLs().size() > opened;
        };
        tapTwice(page->nexButton(), QString::fromLatin1(c.path), c.beforeTheAnswer, left);
        waitFor(left, "the order's page");
        settleScreens();
        // Both the orders and the requests are counted. One order alone could also mean that a
        // second request was sent and the back end turned it down.
        EXPECT_EQ(backEndOrders().size(), orders + 1) << c.what;
        EXPECT_EQ(requestsTo(QString::fromLatin1(c.path)).size(), 1) << c.what;
        if (c.channel == EWallet)
            EXPECT_EQ(platform::ExternalApps::shared().openedURLs().size(), opened + 1) << c.what;
        // Back on the page (from the order's page, or from the browser to the app), Next
        // takes a tap again.
        EXPECT_FALSE(page->nexButton()->isEnabled()) << c.what;
        // The e-wallet payment never left this page, so there is no page to go back from. Coming
        // back from the browser is played by the app going inactive and then active, and that has
        // to enable Next again.
        if (c.channel == EWallet) {
            platform::AppState::shared().resignActive();
            platform::AppState::shared().becomeActive();
        } else {
            nav->popToViewController(page, false);
        }
        settleScreens();
        EXPECT_TRUE(page->nexButton()->isEnabled()) << c.what;
    }
    // The clock and the simulated apps are shared by the tests, so both are put back at the end.
    platform::Clock::reset();
    platform::ExternalApps::shared().clearSimulation();
}

// Takes one amount page through three channels, switching on its sheet between them. Each hand-off
// checks the values the next page was given, and going back leaves the amount page ready for the
// next channel.
TEST_F(DepositPages, NextHandsEachChannelToItsPage) {
    signInDepositor();
    // The saved-card page with the channel and the amount.
    OVRINVashelViewControllerzqv* page = openAmountPage(Card);
    ASSERT_TRUE(page);
    tap(page->nexButton());
    EXPECT_TRUE(nav->topViewController() == page) << "no amount: Next does nothing";
    typeAmount(page, "100");
    tap(page->nexButton());
    auto* card = waitTopPage<CardPageStandIn>();
    ASSERT_TRUE(card);
    // The route's values arrive as text, so the channel id is compared as "1". The amount is
    // passed on as typed and not as 100.00.
    EXPECT_EQ(card->channelId, "1");
    EXPECT_EQ(card->amount, "100");
    nav->popViewController(false);
    settleScreens();

    // A remittance order is made on the back end, then its page opens.
    switchChannel(page, 3);
    // A failure inside switchChannel does not stop the test, so the channel is checked here before
    // more is built on it.
    ASSERT_EQ(page->channelModel()->channelId, BankTransfer);
    // The button to the records belongs to channels that keep orders of their own, such as this
    // one; for web payments it is hidden.
    EXPECT_FALSE(page->recordButton()->isHidden());
    EXPECT_EQ(page->recordButton()->currentTitle(), NSLocalizedString("Deposit_Btn_Record"));
    typeAmount(page, "150");
    tap(page->nexButton());
    auto* remit = waitTopPage<RemitPageStandIn>();
    ASSERT_TRUE(remit);
    const QJsonArray orders = backEndOrders();
    // One order in all, so the hand-off to the card page before it made none.
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.at(0).toObject().value("kind").toString(), "REMITTANCE");
    // The page has to open the order just made on the back end. Its id is a number there and text
    // in the route, hence the conversion.
    EXPECT_EQ(remit->remitId, QString::number(orders.at(0).toObject().value("id").toInteger()));
    EXPECT_EQ(remit->isFromRecord, "0");
    nav->popViewController(false);
    settleScreens();
    tap(page->recordButton());
    auto* records = waitTopPage<RecordsPageStandIn>();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->channleType, "2");
    nav->popViewController(false);
    settleScreens();

    // USDT: the coin card shows, and Next opens the networks.
    switchChannel(page, 4);
    ASSERT_EQ(page->channelModel()->channelId, Usdt);
    // The coin row is part of the page for this channel, so the switch has to rebuild the rows and
    // not just the texts.
    EXPECT_TRUE(page->rows().contains(OVRINVashelViewControllerzqv::Row::Coin));
    EXPECT_EQ(page->recordButton()->currentTitle(), NSLocalizedString("USDT_Btn_Record"));
    typeAmount(page, "250");
    tap(page->nexButton());
    auto* usdt = waitTopPage<UsdtPageStandIn>();
    ASSERT_TRUE(usdt);
    EXPECT_EQ(usdt->channelId, "5");
    EXPECT_EQ(usdt->amount, "250");
}

// The provider's payment page follows its order: paid elsewhere while the page is open, its
// Pay now and Decline go and the page says it is paid.
TEST_F(DepositPages, TheWebPaymentPageOfAnOrderPaidElsewhereOffersNoPayNow) {
    signInDepositor();
    // 02:00 UTC is 10:00 in GMT+8, inside the channel's hours of 09:00 to 21:00, so Next is not
    // refused whenever the test runs.
    platform::Clock::freeze(QDateTime(QDate::currentDate(), QTime(2, 0), Qt::UTC));
    OVRINVashelViewControllerzqv* page = openAmountPage(OnlineBanking);
    ASSERT_TRUE(page);
    typeAmount(page, "100");
    tap(page->nexButton());
    auto* web = waitTopPage<OVRINWebViewControllerzqv>();
    ASSERT_TRUE(web);
    // The order number comes from the payment page once it has loaded, not from the tap on Next,
    // so it has to be waited for.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !page->h5OrderNo().isEmpty(); }, 20000));
    const QString orderNo = page->h5OrderNo();
    // Gives one of two words. A script that fails gives neither, so it cannot pass for a hidden
    // button.
    const QString payShown = QStringLiteral("document.getElementById('pay').hidden ? 'hidden' : 'shown'");
    // The button must have been there first; if it never showed, finding it hidden later would
    // prove nothing.
    ASSERT_TRUE(testing_support::spinUntil([&] { return evaluate(web, payShown).toString() == "shown"; }, 10000));
    // Sets the order to paid straight on the back end, as a payment made somewhere else would.
    sandbox().control("POST", "pay/status", {{"orderNo", orderNo}, {"status", "SUCCESS"}});
    // The test does not reload the page, so the page has to find out the new status by itself.
    EXPECT_TRUE(testing_support::spinUntil([&] { return evaluate(web, payShown).toString() == "hidden"; }, 10000));
    EXPECT_EQ(evaluate(web, QStringLiteral("document.getElementById('status').textContent")).toString(),
              "Paid. The money is on its way to your account.");
    EXPECT_EQ(evaluate(web, QStringLiteral("document.getElementById('decline').hidden ? 'hidden' : 'shown'")).toString(),
              "hidden");
}

TEST_F(DepositPages, TheWebPaymentsOrderIsNamedOnlyByTheWebDomainAndItsQuestionAskedOnce) {
    signInDepositor();
    // Within the bank's hours, whatever the hour the test runs at: 10:00 in GMT+8.
    platform::Clock::freeze(QDateTime(QDate::currentDate(), QTime(2, 0), Qt::UTC));
    // Makes a real order first, so that there is a true number which the other host's message
    // could replace.
    OVRINVashelViewControllerzqv* page = openAmountPage(OnlineBanking);
    ASSERT_TRUE(page);
    typeAmount(page, "100");
    tap(page->nexButton());
    auto* web = waitTopPage<OVRINWebViewControllerzqv>();
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->url().toString().startsWith(sandbox().frontDomain() + "/cashier/"))
        << web->url().toString().toStdString();
    // The payment page names its order as soon as it has loaded.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !page->h5OrderNo().isEmpty(); }, 20000));
    const QString orderNo = page->h5OrderNo();
    const QJsonArray orders = backEndOrders();
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.at(0).toObject().value("orderNo").toString(), orderNo);
    // The order is for the amount to deposit, 100.00, and not for the 101.50 that includes the
    // fee.
    EXPECT_EQ(orders.at(0).toObject().value("amount").toString(), "100.00");

    // The same page under another host name is off the web domain: what it names is not heard.
    QList<platform::ScriptMessage> seen;
    // The handler already set is kept and called from the new one. The messages are noted on the
    // way, yet the app deals with them as before; replacing it outright would leave nothing to
    // test.
    const auto heard = web->didReceiveScriptMessageBlock;
    web->didReceiveScriptMessageBlock = [&seen, heard](const platform::ScriptMessage& message) {
        seen.append(message);
        heard(message);
    };
    // The same server and port under the name localhost, so just the host differs from the web
    // domain. The page loads normally and names the order given in its address.
    const QString offDomain =
        QStringLiteral("http://localhost:%1/cashier/index.html?orderNo=D-FORGED&token=x").arg(sandbox().port());
    // The trailing 1 gives the script a plain value to return, which evaluate waits for.
    evaluate(web, QStringLiteral("location.href = '%1'; 1").arg(offDomain));
    // Waits until the message with the other order number has really come in. Without this the
    // unchanged order below could mean that the page had not spoken yet.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            for (const platform::ScriptMessage& message : seen)
                if (message.name == "rechargeEvent"
                    && message.body.toObject().value("orderNo").toString() == "D-FORGED")
                    return true;
            return false;
        },
        20000));
    // The message was heard by the web page's handler, but it came from another host, so the
    // amount page has to keep its own order.
    EXPECT_EQ(page->h5OrderNo(), orderNo);

    // Closing the page asks once whether the payment was made.
    nav->popViewController(false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return question() != nullptr; }, 10000));
    settleScreens();
    EXPECT_TRUE(page->h5OrderNo().isEmpty()) << "the order is forgotten once asked about";
    EXPECT_TRUE(showsText(NSLocalizedString("Deposit_H5ResultConfirm_Title")));
    // The order number is no longer on the page by now, so the question has to carry it to the
    // status page, where it is compared below.
    tap(answer(question(), "Deposit_H5_Complete"));
    auto* status = waitTopPage<StatusPageStandIn>();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->orderNO, orderNo);
    EXPECT_EQ(status->isFromRecorder, "0");
    nav->popViewController(false);
    settleScreens();
    EXPECT_EQ(question(), nullptr);
    // Calls the closing step a second time by hand. With no order left there is nothing to ask
    // about, so no question may appear.
    page->ovrin_handleWebPageClosed();
    settleScreens();
    EXPECT_EQ(question(), nullptr) << "asked once only";

    // A new web payment starts without the order before; "not yet" only closes the question.
    tap(page->nexButton());
    web = waitTopPage<OVRINWebViewControllerzqv>();
    ASSERT_TRUE(web);
    // Read before the new payment page has named its order. The old number left here would tie the
    // new payment to the earlier order.
    EXPECT_TRUE(page->h5OrderNo().isEmpty());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !page->h5OrderNo().isEmpty(); }, 20000));
    // The second payment makes an order of its own and does not take up the first.
    EXPECT_NE(page->h5OrderNo(), orderNo);
    nav->popViewController(false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return question() != nullptr; }, 10000));
    settleScreens();
    tap(answer(question(), "Deposit_H5_Undone"));
    EXPECT_TRUE(testing_support::spinUntil([&] { return question() == nullptr; }));
    // "Not yet" leads to no status page; the user stays where the payment was started.
    EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(DepositPages, ABrowserPaymentThatNoBrowserOpensSaysSoAndHandsOverItsLink) {
    signInDepositor();
    OVRINVashelViewControllerzqv* page = openAmountPage(EWallet);
    ASSERT_TRUE(page);
    platform::ExternalApps& apps = platform::ExternalApps::shared();
    // No browser on the device.
    apps.simulate({});
    // Emptied first, so that a link found on it afterwards was put there by this payment.
    platform::Pasteboard::general().setString(QString());
    typeAmount(page, "100");
    tap(page->nexButton());
    const QString told = NSLocalizedString("Deposit_Browser_NotOpened");
    // The order has to be asked for before the browser is tried, so the message takes a while;
    // settling inside the wait lets the screen catch up between two looks.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return showsText(told);
        },
        10000))
        << shownTexts().join(QStringLiteral(" | ")).toStdString();
    // The message alone would leave the user without a way to pay, so the payment link is put on
    // the pasteboard to be opened elsewhere.
    const QString link = platform::Pasteboard::general().string();
    EXPECT_TRUE(link.startsWith(QStringLiteral("http"))) << link.toStdString();
    EXPECT_TRUE(apps.openedURLs().isEmpty());
    EXPECT_EQ(nav->topViewController(), page);
    // With a browser, the page goes to it and nothing is said.
    apps.simulate({QStringLiteral("http"), QStringLiteral("https")});
    // The message can lie over Next, so the second tap waits until it has gone.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return !hudShown();
        },
        10000));
    tap(page->nexButton());
    // The failed try opened nothing, so the count goes from 0 to 1 with this payment.
    ASSERT_TRUE(testing_support::spinUntil([&] { return apps.openedURLs().size() == 1; }, 10000));
    settleScreens();
    EXPECT_FALSE(showsText(told));
    apps.clearSimulation();
}

TEST_F(DepositPages, AChannelOutsideItsHoursIsRefusedWithItsHoursNamed) {
    signInDepositor();
    OVRINVashelViewControllerzqv* page = openAmountPage(OnlineBanking);
    ASSERT_TRUE(page);
    // The two times chosen below, one outside and one inside, rest on this period. A changed
    // catalogue fails here and not further down with a puzzling result.
    ASSERT_EQ(page->channelModel()->showPeriod, "09:00-21:00 (GMT+8)");
    typeAmount(page, "100");
    // 01:07 in GMT+8.
    platform::Clock::freeze(QDateTime(QDate::currentDate(), QTime(17, 7), Qt::UTC));
    // The count before the tap, against which both the refusal and the later order are measured.
    const qsizetype asked = requestsTo(QStringLiteral("/pay/h5/h5Page")).size();
    tap(page->nexButton());
    // The message names the period exactly as the channel states it, time zone included, so the
    // user knows when to come back.
    const QString told = NSLocalizedString("Deposit_Channel_Closed_Now").arg(QStringLiteral("09:00-21:00 (GMT+8)"));
    EXPECT_TRUE(showsText(told)) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    settleScreens();
    EXPECT_EQ(nav->topViewController(), page);
    // The hours are checked on the device before anything is sent, so a closed channel leaves no
    // order behind on the back end.
    EXPECT_EQ(requestsTo(QStringLiteral("/pay/h5/h5Page")).size(), asked) << "no order is asked for";
    // 10:00 in GMT+8: the order goes on.
    platform::Clock::freeze(QDateTime(QDate::currentDate(), QTime(2, 0), Qt::UTC));
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return !hudShown();
        },
        10000));
    tap(page->nexButton());
    // The same amount and the same page go through once the clock is inside the hours, so the
    // refusal left nothing behind that blocks Next.
    EXPECT_TRUE(testing_support::spinUntil([&] { return requestsTo(QStringLiteral("/pay/h5/h5Page")).size() == asked + 1; },
                                           10000));
    platform::Clock::reset();
}
