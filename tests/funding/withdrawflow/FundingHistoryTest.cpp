// The funding history page opened by its route as the app's screens open it: the tab the
// query selects and the one event each opening logs.

#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "funding/screens/fundrecords/OVRINFundingRecordListszqv.h"
#include "funding/screens/withdrawflow/OVRINWithdrawalRegistration.h"
#include "tests/funding/FundingTestSupport.h"
#include "ui/pager/CategoryTitleView.h"

namespace {

class FundingHistory : public fundingtest::FundingScreenSuite {
protected:
    void SetUp() override {
        FundingScreenSuite::SetUp();
        ovrin_registerWithdrawalClasses();
        OVRINAnalyticszqv::setTracker([this](const AttributionEvent& event) { events.append(event.token); });
    }
    void TearDown() override {
        OVRINAnalyticszqv::setTracker({});
        FundingScreenSuite::TearDown();
    }
    QStringList events;
};

} // namespace

TEST_F(FundingHistory, TheQueryChoosesTheTabAndEveryOpeningLogsOnce) {
    signInDepositor();
    const QString token = OVRINAnalyticszqv::eventTokenForEvent(QStringLiteral("view_capital_history"));
    ASSERT_FALSE(token.isEmpty());
    const struct {
        const char* query;
        const char* type;
        int tab;
    } cases[] = {{"", "", 0}, {"?type=withdraw", "withdraw", 1}, {"?type=WITHDRAW", "WITHDRAW", 0}};
    int opened = 0;
    for (const auto& c : cases) {
        show(std::make_shared<platform::ViewController>());
        OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/history") + QString::fromLatin1(c.query));
        auto* history = waitTopPage<OVRINVashelHistoryViewControllerzqv>();
        ASSERT_TRUE(history) << c.query;
        ++opened;
        EXPECT_EQ(history->type, QString::fromLatin1(c.type)) << c.query;
        ASSERT_TRUE(history->categoryView()) << c.query;
        EXPECT_EQ(history->categoryView()->selectedIndex(), c.tab) << c.query;
        EXPECT_EQ(events.count(token), opened) << c.query;
    }
    // Nothing deposited yet: the records' own empty message, with no button under it.
    auto* history = topPage<OVRINVashelHistoryViewControllerzqv>();
    ASSERT_TRUE(history);
    auto deposits = std::dynamic_pointer_cast<OVRINRechargeHistoryViewControllerzqv>(history->childArray.value(0));
    ASSERT_TRUE(deposits);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return deposits->isLoaded() && showsText("No records yet");
        },
        10000));
    EXPECT_FALSE(showsText("No data yet"));
    render(QStringLiteral("funding-history-deposits.png"));
}
