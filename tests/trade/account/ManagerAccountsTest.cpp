/*
 * Checks which account the trading-account manager makes current, what it tells its listeners, and
 * what it keeps or drops when a session ends. Some tests hand the manager lists built in memory;
 * others sign a user in to the local back end, open accounts there and sync. Answers from the back
 * end arrive later, so those tests spin until a callback or a state shows up before they compare.
 * Listener calls are compared as ordered lists, so the recorder is created or emptied just before
 * the step under test.
 */
#include "platform/core/UserDefaults.h"
#include "platform/network/HttpClient.h"
#include "trade/core/account/TradeCaches.h"
#include "tests/trade/TradeTestSupport.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "trade/core/account/OVRINSwitchToDemoAccountHandlerzqv.h"

#include <QDateTime>

using tradetest::ManagerCallRecorder;
using tradetest::TradeSandboxSuite;

namespace {

// Builds an account in memory, without the back end. The expiry is in milliseconds since the
// epoch, and its default of 0 counts as no expiry.
OVRINTradeAccountModelPtr account(const QString& id, const QString& type, bool underReview = false,
                                  double expireTime = 0) {
    auto made = std::make_shared<OVRINTradeAccountModelzqv>();
    made->accountId = id;
    made->accountType = type;
    made->underReview = underReview;
    made->expireTime = expireTime;
    return made;
}

// No choice removes the key instead of storing a value, because a user who never chose is a case
// of its own: with both accounts, live is then current.
void chooseAccount(std::optional<OVRINAccountSwitchChoice> choice) {
    auto& defaults = platform::UserDefaults::standard();
    if (choice)
        defaults.set(kAccountSwitchStatusKey, qint64(*choice));
    else
        defaults.remove(kAccountSwitchStatusKey);
}

} // namespace

class ManagerAccounts : public TradeSandboxSuite {};

// The table runs on one manager without resetting it, so a row also shows that the former row's
// list and choice leave nothing behind.
TEST_F(ManagerAccounts, TheCurrentAccountFollowsTheAccountsAndTheChoice) {
    using Status = OVRINTradeAccountStatus;
    using Choice = OVRINAccountSwitchChoice;
    struct Case {
        const char* name;
        QList<OVRINTradeAccountModelPtr> accounts;
        std::optional<Choice> choice;
        Status status;
        QString current;
        // Whether hasAccount() holds. This is stricter than having a current account: a live
        // account under review, or one with an empty identifier, is current but not usable.
        bool usable;
    };
    // A stored choice decides only when both types are present. With a demo account alone, the
    // choice Live still gives DemoOnly and "d". Types are matched by exact case, so "demo" counts
    // as neither.
    const Case cases[] = {
        {"nothing", {}, std::nullopt, Status::None, {}, false},
        {"demo only", {account("d", "DEMO")}, Choice::Live, Status::DemoOnly, "d", true},
        {"live only", {account("l", "LIVE")}, Choice::Demo, Status::LiveOnly, "l", true},
        {"both, never chosen", {account("d", "DEMO"), account("l", "LIVE")}, std::nullopt, Status::LiveCurrent, "l", true},
        {"both, demo chosen", {account("d", "DEMO"), account("l", "LIVE")}, Choice::Demo, Status::DemoCurrent, "d", true},
        {"both, live chosen", {account("d", "DEMO"), account("l", "LIVE")}, Choice::Live, Status::LiveCurrent, "l", true},
        {"live under review", {account("l", "LIVE", true)}, std::nullopt, Status::LiveOnly, "l", false},
        {"no identifier", {account("", "DEMO")}, std::nullopt, Status::DemoOnly, "", false},
        {"the first of two demo accounts", {account("d1", "DEMO"), account("d2", "DEMO")}, std::nullopt,
         Status::DemoOnly, "d1", true},
        {"unknown types are neither", {account("x", "demo"), account("y", "")}, std::nullopt, Status::None, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before the list is set, so that it is in place when the manager picks the current
        // account.
        chooseAccount(c.choice);
        manager().setAccountList(c.accounts);
        EXPECT_EQ(manager().status(), c.status);
        const OVRINTradeAccountModelPtr current = manager().currentAccount();
        EXPECT_EQ(current ? current->accountId : QString(), c.current);
        // The identifier check above cannot tell a missing account from one whose identifier is
        // empty, since both compare as an empty string. This one can: "no identifier" must still
        // have a current account.
        EXPECT_EQ(bool(current), c.status != Status::None);
        EXPECT_EQ(manager().hasAccount(), c.usable);
    }
}

TEST_F(ManagerAccounts, SignInFillsTheManagerAndSignOutEmptiesItWithFiveCalls) {
    const QString userId = signInTrader();
    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    openAccountOnServer(QStringLiteral("LIVE"));
    // Approved before the sync, so that the sync reads the approved status checked below. Sign-out
    // must later bring it back to NotSubmitted.
    approveIdentity(userId);
    syncManager();
    EXPECT_TRUE(manager().hasTimer());
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::LiveCurrent) << "with both, live unless chosen";
    EXPECT_EQ(manager().openInfoStatus(), OVRINOpenInfoStatus::Approved);
    ManagerCallRecorder recorder;
    manager().selectDemo();
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::DemoCurrent);
    // The switch's own answers (positions, capital) all in before the sign-out's calls are counted.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // All three conditions are needed: a capital or positions answer still on its way would
        // add a call after the recorder is emptied and break the exact comparison of the five
        // sign-out calls.
        return recorder.count("current") == 1 && manager().capitalModel() && platform::HttpClient::requestsInFlight() == 0;
    }));
    settle();
    EXPECT_FALSE(OVRINCacheManager::sharedManager().get(kTradeAccountListCache).isEmpty());

    recorder.calls.clear();
    session().logout();
    // The wait ends at the fifth call; the settle after it gives a surplus sixth call time to
    // arrive, which the comparison would then catch.
    ASSERT_TRUE(testing_support::spinUntil([&] { return recorder.calls.size() >= 5; }));
    settle();
    EXPECT_EQ(recorder.calls,
              (QStringList{"capital:none", "info", "positions:0", "status", "current"}));
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::None);
    EXPECT_FALSE(manager().capitalModel());
    EXPECT_FALSE(manager().hasTimer());
    EXPECT_FALSE(platform::UserDefaults::standard().contains(kAccountSwitchStatusKey));
    // Held values are dropped before the caches are read again, so the emptiness checked next does
    // not rest on what was held in memory.
    OVRINCacheManager::sharedManager().dropHeldValues();
    EXPECT_TRUE(OVRINCacheManager::sharedManager().get(kTradeAccountListCache).isEmpty());
    EXPECT_FALSE(OVRINCacheManager::sharedManager().get(kTradeCapitalCache));
    // The next user is never judged on this one's identity status.
    EXPECT_FALSE(manager().kycInfo()) << "the identity status goes with the session";
    EXPECT_EQ(manager().openInfoStatus(), OVRINOpenInfoStatus::NotSubmitted);
    Q_UNUSED(demoId);
}

TEST_F(ManagerAccounts, FetchesTellTheirListenersInOrderAlsoAfterAFailure) {
    signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    ASSERT_EQ(manager().accountList().size(), 1);

    ManagerCallRecorder recorder;
    syncManager();
    settle();
    // The capital and positions of the account the first list made current, whenever they come.
    recorder.calls.removeIf([](const QString& call) { return call == "capital" || call.startsWith("positions:"); });
    EXPECT_EQ(recorder.calls, (QStringList{"info", "status", "current"}));

    recorder.calls.clear();
    // Makes the list request alone fail with a 500. The fault is cleared once the answer is in, so
    // the later steps reach a working back end.
    sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/trade/account/list"}});
    std::optional<bool> listed;
    manager().ovrin_getMTAccountList([&](bool success, const QString&) { listed = success; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return listed.has_value() && recorder.calls.size() >= 2; }));
    sandbox().clearHttpFaults();
    EXPECT_FALSE(*listed);
    EXPECT_EQ(manager().accountList().size(), 1) << "a failed fetch keeps the former list";
    // Listeners hear of a failed fetch too, in the usual order. Only the first two calls are
    // compared, so later ones do not matter here.
    EXPECT_EQ(recorder.calls.mid(0, 2), (QStringList{"status", "current"}));

    recorder.calls.clear();
    std::optional<OVRINResponseResultzqv> opened;
    // False asks for a demo account, and the user already has one. The refusal still leads to an
    // "info" call, but not to "status" or "current", as the account list has not changed.
    manager().ovrin_openMTAccountWithLiveStatus(false, QString(), [&](const OVRINResponseResultzqv& r) { opened = r; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return opened.has_value() && recorder.count("info") == 1; }));
    EXPECT_NE(opened->responseCode, 200) << "a second demo account is refused";
    EXPECT_EQ(recorder.calls, QStringList{"info"});
}

TEST_F(ManagerAccounts, SignedOutFetchesFailAtOnceAndTheSyncStillTellsItsThreeCalls) {
    ManagerCallRecorder recorder;
    int failures = 0;
    manager().ovrin_getMTAccountList([&](bool ok, const QString&) { failures += !ok; });
    manager().ovrin_getKycStatusOnCompletionBlock([&](bool ok, const QString&) { failures += !ok; });
    // Nothing spins between the two fetches and this check, so both callbacks must have run before
    // their calls returned.
    EXPECT_EQ(failures, 2) << "at once";
    syncManager();
    settle();
    EXPECT_EQ(recorder.calls, (QStringList{"info", "status", "current"}));
    EXPECT_TRUE(requestsTo("/trade/account/list").isEmpty());
}

// The start renews the token while the first fetches run: their answers are the same session's.
TEST_F(ManagerAccounts, AnIdentityStatusAnsweredAcrossATokenRenewalIsKept) {
    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    sandbox().control("POST", "trade/identity", {{"userId", userId}, {"status", "REJECTED"}});
    // The new token is fetched first but handed to the session only after the identity fetch has
    // started, so that the answer arrives across the change of token.
    const OVRINResponseResultzqv renewed = await([](auto done) {
        OVRINUserNetServicezqv::ovrin_refreshTokenWithCompletionBlock(done);
    });
    const QString fresh = renewed.responseJson().toString();
    ASSERT_FALSE(fresh.isEmpty()) << renewed.responseMessage.toStdString();
    std::optional<bool> answered;
    manager().ovrin_getKycStatusOnCompletionBlock([&](bool ok, const QString&) { answered = ok; });
    session().onUpdateToken(fresh);
    ASSERT_TRUE(testing_support::spinUntil([&] { return answered.has_value(); }));
    EXPECT_TRUE(*answered);
    // Rejected differs from NotSubmitted, the status without any identity information, so a
    // dropped answer could not pass for a kept one.
    EXPECT_EQ(manager().openInfoStatus(), OVRINOpenInfoStatus::Rejected);
}

TEST_F(ManagerAccounts, TheChoiceIsForgottenAtSignOut) {
    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    manager().selectDemo();
    ASSERT_EQ(manager().status(), OVRINTradeAccountStatus::DemoCurrent);
    // Copied before the logout so the same user can come back with the same two accounts. A choice
    // that outlived the session would then show as DemoCurrent.
    const QString token = session().token();
    session().logout();
    session().onUpdateToken(token);
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().accountList().size() == 2; }));
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::LiveCurrent);
}

TEST_F(ManagerAccounts, TheDemoExpiryReminderShowsOncePerBandAndNeverWithoutAnExpiry) {
    const qint64 now = 1'800'000'000'000;
    platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    constexpr double kDayMs = 86'400'000;
    // The reminder flags stored for one account identifier; an identifier without flags gives an
    // empty map.
    const auto flags = [](const QString& id) {
        return platform::UserDefaults::standard().map(kDemoAccountExpiredKey).value(id).toMap();
    };

    // Two days left falls in the three-day band, whose flag is then stored under the account's
    // identifier.
    manager().setAccountList({account("d", "DEMO", false, now + 2 * kDayMs)});
    EXPECT_EQ(expirySheets().size(), 1);
    EXPECT_EQ(flags("d"), (QVariantMap{{"ex_day_3", "1"}}));
    manager().setAccountList({account("d", "DEMO", false, now + 2 * kDayMs)});
    EXPECT_EQ(expirySheets().size(), 1) << "the same band shows once";

    // One day and 4 hours pass, so 48 - 28 = 20 hours remain. The new band reminds again although
    // the three-day flag is already set.
    platform::Clock::advance(qint64(kDayMs + 4 * 3'600'000));
    manager().setAccountList({account("d", "DEMO", false, now + 2 * kDayMs)});
    EXPECT_EQ(expirySheets().size(), 2) << "20 hours left: the last-day band";
    EXPECT_EQ(flags("d").value("ex_day_1"), "1");

    manager().setAccountList({account("d", "DEMO", false, now + 2 * kDayMs), account("l", "LIVE")});
    // The demo account is now 28 hours past its expiry and its "expired" flag was never set, so
    // only the live account holds the reminder back.
    platform::Clock::advance(qint64(2 * kDayMs));
    manager().setAccountList({account("d", "DEMO", false, now + 2 * kDayMs), account("l", "LIVE")});
    EXPECT_EQ(expirySheets().size(), 2) << "a user with a live account is not reminded";

    manager().setAccountList({account("z", "DEMO", false, 0)});
    manager().setAccountList({account("", "DEMO", false, now - kDayMs)});
    EXPECT_EQ(expirySheets().size(), 2) << "no expiry, or no identifier: no reminder";
    EXPECT_TRUE(flags("z").isEmpty());

    // The clock stands 3 days and 4 hours after the start, so 6 days and 20 hours are left.
    manager().setAccountList({account("e", "DEMO", false, now + 10 * kDayMs)});
    EXPECT_EQ(expirySheets().size(), 2) << "more than five days left";
    manager().setAccountList({account("e", "DEMO", false, now - 1)});
    EXPECT_EQ(expirySheets().size(), 3) << "expired";
    EXPECT_EQ(flags("e"), (QVariantMap{{"expired", "1"}}));
}

TEST_F(ManagerAccounts, TheSwitchLinkMakesOnlyTheUsersOwnDemoAccountCurrent) {
    OVRINSwitchToDemoAccountHandlerzqv handler;
    const QUrl link(QStringLiteral("ovrin://qvx/app/switch/demo"));
    const OVRINRouterItemzqv item;
    // The list is set without a session, so a demo account is there to switch to and only the
    // missing sign-in can stop the link.
    manager().setAccountList({account("d", "DEMO"), account("l", "LIVE")});
    handler.ovrin_customePageOpenHandleWithURL(link, item);
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::LiveCurrent) << "signed out: nothing";

    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    handler.ovrin_customePageOpenHandleWithURL(link, item);
    EXPECT_FALSE(platform::UserDefaults::standard().contains(kAccountSwitchStatusKey)) << "no demo account: nothing";

    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    // Live is still current after the demo account appears, which shows that the earlier link left
    // no choice behind to take effect later.
    ASSERT_EQ(manager().status(), OVRINTradeAccountStatus::LiveCurrent);
    handler.ovrin_customePageOpenHandleWithURL(link, item);
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::DemoCurrent);
    EXPECT_TRUE(handler.ovrin_checkHasValidAccessBeforeOpenWithURL(link, item));
}

// The user's own changes of the demo account go through the accounts: once the server has
// accepted one, the states showing it are read again with no other call (the list and the
// open-account information after an extension, the capital after a reset).
TEST_F(ManagerAccounts, TheDemoAccountsExtensionAndResetReadTheirStatesAgain) {
    signInTrader();
    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    // Its funds may be reset once its equity is below half the start.
    sandbox().control("POST", "trade/funds", {{"accountId", demoId}, {"amount", "-60000"}, {"type", "WITHDRAW"}});
    syncManager();
    TradeAccounts& accounts = TradeAccounts::shared();
    ASSERT_TRUE(accounts.demoAccount());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !accounts.capital().isReading() && accounts.capital().value(); }));
    // The callback writes through a reference to the caller's optional, which must therefore
    // outlive the call. An empty optional means no answer yet.
    const auto answered = [](std::optional<OVRINResponseResultzqv>& into) {
        return [&into](const OVRINResponseResultzqv& result) { into = result; };
    };
    // Waits for a finished read: the revision must have moved on from the one given, and no read
    // may still be running.
    const auto settled = [](LiveState& state, quint64 before) {
        return testing_support::spinUntil([&] { return state.revision() != before && !state.isReading(); });
    };

    // Revisions and equity are noted before the changes. Noted afterwards, they might already
    // include the new read, and the waits would time out.
    const quint64 list = accounts.accounts().revision();
    const quint64 info = accounts.openInfo().revision();
    const quint64 capital = accounts.capital().revision();
    const QString equity = accounts.capital().value()->equity;
    std::optional<OVRINResponseResultzqv> extended;
    accounts.extendDemo(answered(extended));
    ASSERT_TRUE(testing_support::spinUntil([&] { return extended.has_value(); }));
    EXPECT_EQ(extended->responseCode, 200) << extended->responseMessage.toStdString();
    EXPECT_TRUE(settled(accounts.accounts(), list)) << "the list was not read again";
    EXPECT_TRUE(settled(accounts.openInfo(), info)) << "the open-account information was not read again";

    std::optional<OVRINResponseResultzqv> reset;
    accounts.resetDemoCapital(false, answered(reset));
    ASSERT_TRUE(testing_support::spinUntil([&] { return reset.has_value(); }));
    EXPECT_EQ(reset->responseCode, 200) << reset->responseMessage.toStdString();
    EXPECT_TRUE(settled(accounts.capital(), capital)) << "the capital was not read again";
    // A new revision shows only that the capital was read; the changed equity shows that the read
    // brought the funds as they are after the reset.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return accounts.capital().value() && accounts.capital().value()->equity != equity;
    })) << "the capital shows the equity before the reset";
}
