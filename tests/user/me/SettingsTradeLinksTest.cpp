// The settings list's trading rows against the local back end: the trade settings row
// for every signed-in user, the MT5 row for a user whose live account is in use, each
// opening its page through the route table.

#include "config/OVRINBundleExzqv.h"
#include "platform/ui/list/TableView.h"
#include "tests/user/UserScreenSupport.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "user/screens/settings/OVRINSettingViewControllerzqv.h"

namespace {

using SettingRow = OVRINSettingViewControllerzqv::Row;

// Stand for the trading area's pages: the tests see which one the route made.
class TradeSettingStandIn : public platform::ViewController {
    Q_OBJECT
};
class Mt5StandIn : public platform::ViewController {
    Q_OBJECT
};

class SettingsTradeLinks : public usertest::UserScreenSuite {
protected:
    void SetUp() override {
        UserScreenSuite::SetUp();
        OVRINRouterzqv::registerClass<TradeSettingStandIn>(QStringLiteral("OVRINTradeSettingViewControllerzqv"));
        OVRINRouterzqv::registerClass<Mt5StandIn>(QStringLiteral("QZRMT5ViewController"));
        OVRINTradeAccountManagerzqv::resetSharedManager();
    }
    void TearDown() override {
        OVRINTradeAccountManagerzqv::resetSharedManager();
        UserScreenSuite::TearDown();
    }
    static OVRINTradeAccountManagerzqv& accounts() { return OVRINTradeAccountManagerzqv::shardManager(); }
    // Finds the row by its kind, not by a fixed index, since the rows on show depend on the user's
    // accounts. An absent kind gives -1 and stops here. A failed ASSERT leaves only this helper,
    // not the calling test, which then goes on to its own wait for the page.
    void tapRowOf(OVRINSettingViewControllerzqv* settings, SettingRow kind) {
        const int row = int(settings->rowKinds().indexOf(kind));
        ASSERT_GE(row, 0);
        platform::TableView* table = settings->view()->findChild<platform::TableView*>();
        ASSERT_TRUE(table);
        // Scroll without animation and settle first, so that the cell lookup and the tap meet the
        // row at its final place.
        table->scrollToRow({0, row}, platform::TableView::ScrollPosition::Middle, false);
        settle();
        ASSERT_TRUE(table->cellForRow({0, row}));
        tap(table->cellForRow({0, row}));
        settle();
    }
};

} // namespace

TEST_F(SettingsTradeLinks, TheTradeAndMt5RowsOpenTheirPagesThroughTheRouteTable) {
    signInNewUser(AccountKind::Phone, newPhone());
    // No live account yet: the trade settings row only.
    auto* settings = open<OVRINSettingViewControllerzqv>(QStringLiteral("ovrin://qvx/app/setting"));
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->rowKinds().contains(SettingRow::Trade));
    EXPECT_FALSE(settings->rowKinds().contains(SettingRow::MT5));
    tapRowOf(settings, SettingRow::Trade);
    ASSERT_TRUE(testing_support::spinUntil([this] { return topPage<TradeSettingStandIn>() != nullptr; }));
    nav->popViewController(false);
    settle();

    // A live account whose identity is approved: the MT5 row follows the trade row.
    const OVRINResponseResultzqv opened = await([](auto done) {
        OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("LIVE"), QString(), OVRINModelClass{},
                                                                          done);
    });
    ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
    // The approval is made on the back end only; the client still has its old state until the sync
    // below fetches it.
    sandbox().control("POST", "trade/identity", {{"userId", session().user()->userId}, {"status", "APPROVED"}});
    bool synced = false;
    accounts().ovrin_syncOpenInfoAndAccountList([&synced] { synced = true; });
    ASSERT_TRUE(testing_support::spinUntil([&synced] { return synced; }, 10000));
    ASSERT_TRUE(accounts().liveAccount());
    // The MT5 row is expected only for a live account that is past its review, so both conditions
    // are settled before the screen is looked at.
    ASSERT_FALSE(accounts().liveAccount()->underReview);
    // This second pop takes away the settings screen itself. The old pointer is not used again;
    // the screen opened next works out its rows with the live account present.
    nav->popViewController(false);
    settle();
    settings = open<OVRINSettingViewControllerzqv>(QStringLiteral("ovrin://qvx/app/setting"));
    ASSERT_TRUE(settings);
    const QList<SettingRow> kinds = settings->rowKinds();
    ASSERT_TRUE(kinds.contains(SettingRow::MT5));
    // Only the order is checked, so other rows may stand between the two.
    EXPECT_GT(kinds.indexOf(SettingRow::MT5), kinds.indexOf(SettingRow::Trade));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Setting_MT5_Tips"))));
    render(QStringLiteral("settings_trade_rows.png"));
    tapRowOf(settings, SettingRow::MT5);
    ASSERT_TRUE(testing_support::spinUntil([this] { return topPage<Mt5StandIn>() != nullptr; }));
    nav->popViewController(false);
    settle();
    tapRowOf(settings, SettingRow::Trade);
    EXPECT_TRUE(testing_support::spinUntil([this] { return topPage<TradeSettingStandIn>() != nullptr; }));
}

#include "SettingsTradeLinksTest.moc"
