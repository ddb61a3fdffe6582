#include "config/OVRINBundleExzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "support/TestSupport.h"
#include "tests/trade/numberinput/InputScreenFixture.h"
#include "trade/bases/order/OVRINSubmitOrderSuccessViewzqv.h"

#include <QLabel>
#include <QPointer>

namespace {

OVRINSubmitModelPtr successDraft(qint64 side, bool pending) {
    auto draft = std::make_shared<OVRINSubmitModelzqv>(QStringLiteral("XAUUSD"), order_side::fromNumber(side), QStringLiteral("2350.10"),
                                                       QStringLiteral("0.5"), QStringLiteral("2340.00"),
                                                       QStringLiteral("2400.00"), false, true);
    draft->isPending = pending;
    draft->pendingPrice = QStringLiteral("2330.00");
    return draft;
}

} // namespace

class SuccessSheet : public inputtest::InputScreen {
protected:
    OVRINSubmitOrderSuccessViewzqv* shown(const OVRINSubmitModelPtr& draft, OVRINSubmitOrderSuccessViewzqv::Options options) {
        auto* alert = OVRINSubmitOrderSuccessViewzqv::showSubmitSuccess(draft, std::move(options), screen.get());
        settle();
        return alert;
    }
    QStringList rowTexts(OVRINSubmitOrderSuccessViewzqv* alert) {
        QStringList texts;
        for (int row = 0; row < 6; ++row) {
            platform::TableViewCell* cell = alert->tableView()->cellForRow({0, row});
            texts.append(cell ? cell->textLabel()->text() + "=" + cell->detailTextLabel()->text() : QString());
        }
        return texts;
    }
};

TEST_F(SuccessSheet, PublishingIsOfferedOnlyForAnOwnMarketOrderWithoutQuickFollow) {
    const struct {
        bool follow;
        bool pending;
        bool canPublish;
        bool autoFollow;
        bool offered;
    } cases[] = {{false, false, true, false, true}, {true, false, true, false, false}, {false, true, true, false, false},
                 {false, false, false, false, false}, {false, false, true, true, false}};
    for (const auto& c : cases) {
        OVRINSubmitOrderSuccessViewzqv alert(successDraft(0, c.pending),
                                             {.isFollow = c.follow, .canPublish = c.canPublish, .autoFollow = c.autoFollow});
        EXPECT_EQ(alert.publishButton() != nullptr, c.offered) << c.follow << c.pending << c.canPublish << c.autoFollow;
    }
}

TEST_F(SuccessSheet, TheRowsSummariseTheOrderAndPublishingIsMarkedDone) {
    int published = 0;
    OVRINSubmitOrderSuccessViewzqv* alert =
        shown(successDraft(1, false), {.canPublish = true, .onPublishOrderBlock = [&published] { ++published; }});
    const QString notSet = NSLocalizedString(QStringLiteral("Deal_Success_NotSet"));
    EXPECT_EQ(rowTexts(alert), QStringList({NSLocalizedString("Symbol") + "=XAUUSD",
                                            NSLocalizedString("Deal_Success_Type") + "=SELL",
                                            NSLocalizedString("Deal_Success_OpenPrice") + "=2350.10",
                                            NSLocalizedString("Deal_Lot") + "=0.5",
                                            NSLocalizedString("Deal_StopLoss") + "=2340.00",
                                            NSLocalizedString("Deal_TakeProfit") + "=" + notSet}))
        << "a take-profit switched off shows as not set though the draft holds a price";
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("order-success-sheet.png"))));
    ASSERT_TRUE(alert->publishButton());
    driver->tap(alert->publishButton());
    settle();
    EXPECT_EQ(published, 1);
    alert->ovrin_publishCompleted();
    EXPECT_EQ(alert->publishButton()->currentTitle(), NSLocalizedString(QStringLiteral("Genius_Order_Published")));
    driver->tap(alert->publishButton());
    settle();
    EXPECT_EQ(published, 1) << "a published order takes no more taps";
}

TEST_F(SuccessSheet, APendingOrderShowsItsPendingPriceAndTheRecordsButtonClosesFirst) {
    int records = 0;
    OVRINSubmitOrderSuccessViewzqv* alert =
        shown(successDraft(0, true), {.canPublish = true, .onViewRecordBlock = [&records] { ++records; }});
    EXPECT_EQ(rowTexts(alert).at(2), NSLocalizedString("Pending_PendingPrice") + "=2330.00");
    EXPECT_EQ(rowTexts(alert).at(1), NSLocalizedString("Deal_Success_Type") + "=BUY");
    EXPECT_FALSE(alert->publishButton());
    QPointer<OVRINSubmitOrderSuccessViewzqv> watched(alert);
    driver->tap(alert->detailButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return records == 1; }));
    EXPECT_TRUE(testing_support::spinUntil([&] { return !watched; }));
}
