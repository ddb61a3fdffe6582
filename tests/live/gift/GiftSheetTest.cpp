// The gift sheet and its rules alert, and a gift given in a room: the first gift waits
// for the rules, Send taps gather into combos of the tapped gift, the balance line
// follows the live account (demo funds pay for no gift), and the room charges the gift once
// and shows its banner.

#include "foundation/util/DecimalOperations.h"
#include "live/screens/gift/OVRINZegoLiveGiftCell.h"
#include "live/screens/gift/OVRINZegoLiveGiftDisplayView.h"
#include "live/screens/gift/OVRINZegoLiveGiftRulesAlert.h"
#include "live/screens/gift/OVRINZegoLiveGiftSheet.h"
#include "live/screens/gift/SVGAView.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/live/LiveScreenSupport.h"

#include <QElapsedTimer>

using livetest::LiveScreenSuite;
using testing_support::spinUntil;

namespace {

class GiftSheet : public LiveScreenSuite {
protected:
    static void agree(bool agreed) {
        platform::UserDefaults::standard().set(OVRINZegoLiveGiftCell::kAgreeLiveGiftRuleKey, agreed ? QVariant(true) : QVariant());
    }
    static OVRINZegoLiveGiftCell* cellAt(OVRINZegoLiveGiftSheet* sheet, int item) {
        return qobject_cast<OVRINZegoLiveGiftCell*>(sheet->collection()->cellForItem(platform::IndexPath(0, item)));
    }
    // A sheet shown over the page, recording what it hands on.
    OVRINZegoLiveGiftSheet* showSheet() {
        auto* sheet = new OVRINZegoLiveGiftSheet;
        sheet->sendMessageBlock = [this](const OVRINChatModelzqv& m) { sent.append(m); };
        sheet->setGifts(giftCatalogue());
        sheet->showSheetViewStyleOnParentController(nav->topViewController());
        settle();
        EXPECT_TRUE(spinUntil([sheet] { return platform::WidgetFinder::isShown(sheet); }, 5000));
        // Its fade-in over: a picture taken before it ends shows the sheet half drawn.
        EXPECT_TRUE(spinUntil([this] { return !window->isPresentationTransitioning(); }, 5000));
        return sheet;
    }
    // A usable live account holding 1000, current on the device.
    QString openLiveAccount(const QString& userId) {
        const QString accountId = openAccountOnServer(QStringLiteral("LIVE"));
        approveIdentity(userId);
        deposit(accountId, QStringLiteral("1000"));
        syncManager();
        return accountId;
    }
    // What the sheets handed on; outlives the sheets (a combo still waiting goes out as
    // its sheet goes).
    QList<OVRINChatModelzqv> sent;
};

} // namespace

TEST_F(GiftSheet, OpensOnTheFirstGiftWithTheBalanceAndRenders) {
    const QString accountId = openLiveAccount(signInTrader());
    refreshPositionsAndCapital();
    OVRINZegoLiveGiftSheet* sheet = showSheet();
    ASSERT_TRUE(spinUntil([&] { return cellAt(sheet, 0) != nullptr; }, 5000));
    EXPECT_EQ(sheet->collection()->indexPathForSelectedItem(), platform::IndexPath(0, 0));
    OVRINZegoLiveGiftCell* first = cellAt(sheet, 0);
    EXPECT_EQ(first->nameLabel()->text(), QStringLiteral("1.00 USD")) << "selected: the price takes the name's place";
    EXPECT_FALSE(first->sendButton()->isHidden());
    OVRINZegoLiveGiftCell* second = cellAt(sheet, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->nameLabel()->text(), QStringLiteral("Rose"));
    EXPECT_EQ(second->priceLabel()->text(), QStringLiteral("5.00 USD"));
    EXPECT_TRUE(second->sendButton()->isHidden());
    const QString freeMargin = manager().capitalModel() ? manager().capitalModel()->freeMargin : QString();
    ASSERT_FALSE(freeMargin.isEmpty());
    EXPECT_EQ(sheet->balanceLabel()->text(), NSLocalizedString("USDT_Avaiable") + ": "
                                                 + OVRINQuotationUtilzqv::currencyString(freeMargin));
    // A capital change moves the balance line.
    deposit(accountId, QStringLiteral("250"));
    refreshPositionsAndCapital();
    EXPECT_NE(sheet->balanceLabel()->text(), NSLocalizedString("USDT_Avaiable") + ": "
                                                 + OVRINQuotationUtilzqv::currencyString(freeMargin));
    render(QStringLiteral("live_gift_sheet.png"));
    const QImage picture = platform::ScreenRender::render(sheet, 1.0);
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 5), QColor(QRgb(0x211E1E)));
    const QRect selected = first->geometry().translated(sheet->collection()->geometry().topLeft());
    EXPECT_EQ(picture.pixelColor(selected.left() + 4, selected.top() + 30), QColor(QRgb(0x413E3E)));
}

TEST_F(GiftSheet, TheFirstGiftWaitsForTheRules) {
    agree(false);
    OVRINZegoLiveGiftSheet* sheet = showSheet();
    ASSERT_TRUE(spinUntil([&] { return cellAt(sheet, 0) != nullptr; }, 5000));
    OVRINZegoLiveGiftCell* cell = cellAt(sheet, 0);
    cell->sendButtonClicked();
    settle();
    auto* alert = tradetest::shownSheet<OVRINZegoLiveGiftRulesAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(cell->clickCount(), 0) << "the tap itself is not counted";
    EXPECT_FALSE(alert->continueButton()->isEnabled());
    // The countdown: the plain title first, then 5s ... 1s; ticking the box meanwhile
    // changes nothing on Continue.
    alert->checkToggle();
    for (int tick = 5; tick >= 1; --tick) {
        alert->countdownTick();
        EXPECT_EQ(alert->continueButton()->title(platform::ControlState::Disabled).value_or(QString()),
                  QStringLiteral("%1(%2s)").arg(NSLocalizedString("Btn_Continue")).arg(tick));
        EXPECT_FALSE(alert->continueButton()->isSelected());
    }
    alert->countdownTick();
    EXPECT_TRUE(alert->continueButton()->isEnabled());
    EXPECT_FALSE(alert->continueButton()->isSelected()) << "ticked: Continue in its normal look";
    EXPECT_FALSE(alert->isCounting());
    // Unticked, Continue is grey and only shakes the row.
    alert->checkToggle();
    EXPECT_TRUE(alert->continueButton()->isSelected());
    alert->continueAction();
    settle();
    EXPECT_TRUE(tradetest::shownSheet<OVRINZegoLiveGiftRulesAlert>());
    EXPECT_FALSE(OVRINZegoLiveGiftCell::haveAgreedSendGiftRule());
    alert->checkToggle();
    alert->continueAction();
    settle();
    EXPECT_TRUE(OVRINZegoLiveGiftCell::haveAgreedSendGiftRule());
    EXPECT_EQ(cell->clickCount(), 1);
    ASSERT_TRUE(spinUntil([&] { return sent.size() == 1; }, 3000));
    EXPECT_EQ(sent.first().u_giftCount(), 1);
    EXPECT_EQ(sent.first().messageExtra->giftId, 1);
    // Later taps go straight to counting.
    cell->sendButtonClicked();
    EXPECT_FALSE(tradetest::shownSheet<OVRINZegoLiveGiftRulesAlert>());
    EXPECT_EQ(cell->clickCount(), 1);
}

TEST_F(GiftSheet, CancelClosesTheRulesWithoutAGift) {
    agree(false);
    OVRINZegoLiveGiftSheet* sheet = showSheet();
    ASSERT_TRUE(spinUntil([&] { return cellAt(sheet, 0) != nullptr; }, 5000));
    cellAt(sheet, 0)->sendButtonClicked();
    settle();
    auto* alert = tradetest::shownSheet<OVRINZegoLiveGiftRulesAlert>();
    ASSERT_TRUE(alert);
    alert->cancelButton()->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(spinUntil([] { return !tradetest::shownSheet<OVRINZegoLiveGiftRulesAlert>(); }, 3000));
    testing_support::spinFor(700);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(OVRINZegoLiveGiftCell::haveAgreedSendGiftRule());
}

TEST_F(GiftSheet, TapsGatherIntoCombosOfTheTappedGift) {
    agree(true);
    OVRINZegoLiveGiftSheet* sheet = showSheet();
    ASSERT_TRUE(spinUntil([&] { return cellAt(sheet, 1) != nullptr; }, 5000));
    OVRINZegoLiveGiftCell* cell = cellAt(sheet, 0);
    // Three taps within half a second of each other: one message of three.
    cell->sendButtonClicked();
    testing_support::spinFor(150); // taps this far apart: the time is the subject
    cell->sendButtonClicked();
    testing_support::spinFor(150);
    cell->sendButtonClicked();
    QElapsedTimer sinceLast;
    sinceLast.start();
    ASSERT_TRUE(spinUntil([&] { return sent.size() == 1; }, 3000));
    EXPECT_GE(sinceLast.elapsed(), 450);
    EXPECT_EQ(sent.first().u_giftCount(), 3);
    EXPECT_EQ(sent.first().messageType, chat_message_type::kGift);
    EXPECT_TRUE(sent.first().content.isEmpty());
    // A tap after the last combo went out starts a combo of its own: two messages of one.
    cell->sendButtonClicked();
    ASSERT_TRUE(spinUntil([&] { return sent.size() == 2; }, 3000));
    cell->sendButtonClicked();
    ASSERT_TRUE(spinUntil([&] { return sent.size() == 3; }, 3000));
    EXPECT_EQ(sent[1].u_giftCount(), 1);
    EXPECT_EQ(sent[2].u_giftCount(), 1);
    // A combo waiting when the cell is given another gift goes out for its own gift at
    // once; the next taps count for the new gift.
    cell->sendButtonClicked();
    cell->sendButtonClicked();
    const OVRINZegoLiveGiftModel rocket = sheet->gifts().last();
    cell->setModel(rocket);
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[3].messageExtra->giftId, 1);
    EXPECT_EQ(sent[3].u_giftCount(), 2);
    cell->sendButtonClicked();
    ASSERT_TRUE(spinUntil([&] { return sent.size() == 5; }, 3000));
    EXPECT_EQ(sent[4].messageExtra->giftId, rocket.id);
    EXPECT_EQ(sent[4].u_giftCount(), 1);
}

// In the room: the gift button opens the sheet, Send has the gift charged once on the
// account, and the gift comes back over the room's chat as a banner.
TEST_F(GiftSheet, AGiftGivenInTheRoomIsChargedOnceAndShown) {
    agree(true);
    const QString userId = signInTrader();
    openLiveAccount(userId);
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(spinUntil([page] { return page->gifts().size() == 4 && page->giftDisplayView(); }, 10000));
    // The gift comes back over the room's topic: the back end holds the subscription first.
    ASSERT_TRUE(spinUntil([id] { return roomTopicsHeld(id); }, 10000));
    page->toolBarView()->giftBlock();
    settle();
    auto* sheet = tradetest::shownSheet<OVRINZegoLiveGiftSheet>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(spinUntil([&] { return cellAt(sheet, 1) != nullptr; }, 5000));
    cellAt(sheet, 1)->sendButtonClicked();
    cellAt(sheet, 1)->sendButtonClicked();
    ASSERT_TRUE(spinUntil([&] { return sandbox().control("GET", "live/gifts", {{"userId", userId}}).toArray().size() == 1; },
                          10000));
    const QJsonObject order = sandbox().control("GET", "live/gifts", {{"userId", userId}}).toArray().first().toObject();
    EXPECT_EQ(order.value("giftId").toInteger(), 2);
    EXPECT_EQ(order.value("giftCount").toInteger(), 2);
    EXPECT_EQ(order.value("amount").toString(), QStringLiteral("10.00"));
    OVRINZegoLiveGiftDisplayView* banners = page->giftDisplayView();
    ASSERT_TRUE(spinUntil([&] { return banners->item1()->state() == GiftBannerState::Shown; }, 10000));
    EXPECT_EQ(banners->item1()->countText(), QStringLiteral("× 2"));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(sandbox().control("GET", "live/gifts", {{"userId", userId}}).toArray().size(), 1) << "charged once";
}

// An animated gift in the room: charged once on the balance with one fund flow, its banner
// and its animation over the window; a gift the balance cannot pay for shows the back end's
// refusal and charges nothing.
TEST_F(GiftSheet, AnAnimatedGiftPlaysOverTheRoomAndAShortBalanceIsRefused) {
    agree(true);
    const QString userId = signInTrader();
    const QString accountId = openLiveAccount(userId);
    const auto balanceOnServer = [&] { return capitalOf(userId, accountId).value(QStringLiteral("balance")).toString(); };
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(spinUntil([page] { return page->gifts().size() == 4 && page->giftDisplayView(); }, 10000));
    ASSERT_TRUE(spinUntil([id] { return roomTopicsHeld(id); }, 10000));
    const QString before = balanceOnServer();
    ASSERT_FALSE(before.isEmpty());
    page->toolBarView()->giftBlock();
    settle();
    auto* sheet = tradetest::shownSheet<OVRINZegoLiveGiftSheet>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(spinUntil([&] { return cellAt(sheet, 2) != nullptr; }, 5000));
    ASSERT_EQ(sheet->gifts().at(2).type, QStringLiteral("STAR"));
    cellAt(sheet, 2)->sendButtonClicked();

    // Charged once: one order, one fund flow, the balance down by the star's price.
    ASSERT_TRUE(spinUntil([&] { return giftFlows().size() == 1; }, 10000));
    EXPECT_EQ(giftFlows().first().amount, QStringLiteral("-10.00"));
    EXPECT_EQ(sandbox().control("GET", "live/gifts", {{"userId", userId}}).toArray().size(), 1);
    EXPECT_EQ(balanceOnServer(), decimal::subtract(before, QStringLiteral("10"), 2));
    // Its banner and its animation, over the window.
    OVRINZegoLiveGiftDisplayView* banners = page->giftDisplayView();
    ASSERT_TRUE(spinUntil([&] { return banners->item1()->state() == GiftBannerState::Shown; }, 10000));
    EXPECT_EQ(banners->item1()->model()->u_giftType(), QStringLiteral("STAR"));
    ASSERT_TRUE(spinUntil([&] {
        return page->hasSvgaView() && page->svgaView()->isAnimating() && page->svgaView()->currentAnimationModel() &&
               page->svgaView()->currentAnimationModel()->type == QLatin1String("STAR");
    }, 10000));
    settle();
    const QImage frame = platform::ScreenRender::render(window.get(), 1.0);
    EXPECT_TRUE(frame.save(testing_support::renderPath(QStringLiteral("live_room_gift.png"))));

    // 30 left: a rocket (50) is refused with the back end's message and charges nothing.
    const QString funds = balanceOnServer();
    sandbox().control("POST", "trade/funds",
                      {{"accountId", accountId}, {"amount", decimal::subtract(QStringLiteral("30"), funds, 2)}, {"type", "WITHDRAW"}});
    ASSERT_EQ(balanceOnServer(), QStringLiteral("30.00"));
    takeBackCashBonus(userId, accountId); // the free margin is the 30 alone
    ASSERT_EQ(sheet->gifts().at(3).type, QStringLiteral("ROCKET"));
    ASSERT_TRUE(spinUntil([&] { return cellAt(sheet, 3) != nullptr; }, 5000));
    cellAt(sheet, 3)->sendButtonClicked();
    ASSERT_TRUE(spinUntil([&] {
        return platform::WidgetFinder(window.get()).visibleTexts().contains(QStringLiteral("Your balance is not enough for this gift"));
    }, 10000));
    EXPECT_EQ(balanceOnServer(), QStringLiteral("30.00"));
    EXPECT_EQ(giftFlows().size(), 1);
    EXPECT_EQ(sandbox().control("GET", "live/gifts", {{"userId", userId}}).toArray().size(), 1);
}

// Gifts are real money: with only a demo account the sheet shows no demo balance but says a
// live account pays for gifts, and a Send in the room says so too and sends nothing.
TEST_F(GiftSheet, WithOnlyADemoAccountTheSheetSaysALiveAccountPaysAndNoGiftIsSent) {
    agree(true);
    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    refreshPositionsAndCapital();
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(spinUntil([page] { return page->gifts().size() == 4; }, 10000));
    page->toolBarView()->giftBlock();
    settle();
    auto* sheet = tradetest::shownSheet<OVRINZegoLiveGiftSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->balanceLabel()->text(), QStringLiteral("Gifts are paid from a live account"));
    ASSERT_TRUE(spinUntil([&] { return cellAt(sheet, 1) != nullptr; }, 5000));
    cellAt(sheet, 1)->sendButtonClicked();
    cellAt(sheet, 1)->send(); // the tap's combo, at once
    ASSERT_TRUE(spinUntil([&] {
        return platform::WidgetFinder(window.get()).visibleTexts().contains(QStringLiteral("Gifts are paid from a live account"));
    }, 10000));
    render(QStringLiteral("live_gift_sheet_demo.png"));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_TRUE(requestsTo(QStringLiteral("/live/gift")).isEmpty());
    EXPECT_TRUE(sandbox().control("GET", "live/gifts", {{"userId", userId}}).toArray().isEmpty());
    EXPECT_TRUE(giftFlows().isEmpty());
}
