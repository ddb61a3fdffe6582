#pragma once

// What the trading tests share: the sign-in suite's local back end and session, the
// trading side's hooks, a fresh trading-account manager and first-screen caches per
// test, and calls that set up accounts, funds, identity and prices on the back end.

#include "services/cache/OVRINCacheManager.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/Clock.h"
#include "tests/user/UserTestSupport.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/account/OVRINTradeAccountHooks.h"
#include "trade/core/account/OVRINTradeAccountPresenter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tradetest {

// What the trading-account manager asked the screens to show, in the tests of the trading
// core (the screens' tests install the real screens).
class RecordingTradePresenter : public OVRINTradeAccountPresenter {
public:
    void showDemoAccountExpired() override { shown.append(QStringLiteral("expiry")); }
    void showDemoAccountOpened() override { shown.append(QStringLiteral("demo opened")); }
    void showOpenLiveReview(std::function<void()>) override { shown.append(QStringLiteral("review")); }
    void showCompletionOpenInfoAlert(platform::ViewController*, std::function<void()>) override {
        shown.append(QStringLiteral("completion"));
    }
    void pushBindContact(platform::NavigationController*, std::function<void()>) override {
        shown.append(QStringLiteral("bind contact"));
    }
    void pushIdentityForm(platform::NavigationController*) override { shown.append(QStringLiteral("identity form")); }
    void openDemoAccount() override { shown.append(QStringLiteral("open demo")); }
    void extendDemoAccount() override { shown.append(QStringLiteral("extend demo")); }
    void passIdentityGate(platform::NavigationController*) override { shown.append(QStringLiteral("identity gate")); }
    void showAccountSwitched(bool demo) override { shown.append(demo ? QStringLiteral("switched to demo") : QStringLiteral("switched to live")); }

    QStringList shown;
};

// A market tick of the symbol with its ask and bid.
inline OVRINLatestQuotationModelzqv marketTick(const QString& code, const QString& ask, const QString& bid) {
    OVRINLatestQuotationModelzqv quotation;
    quotation.s = code;
    quotation.a = ask;
    quotation.b = bid;
    return quotation;
}

// Writes down the manager's calls as they arrive, by name.
class ManagerCallRecorder : public QObject, public OVRINAccountManagerProtocol {
public:
    ManagerCallRecorder() { OVRINTradeAccountManagerzqv::shardManager().addDelegate(this); }

    void ovrin_onMTAccountManagerCurrentAccountChanged() override { calls.append(QStringLiteral("current")); }
    void ovrin_onMTAccountManagerOpenAccountStatusChanged() override { calls.append(QStringLiteral("status")); }
    void ovrin_onMTAccountManagerOpenUserInfoChanged() override { calls.append(QStringLiteral("info")); }
    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override {
        calls.append(capital ? QStringLiteral("capital") : QStringLiteral("capital:none"));
        lastCapital = capital;
    }
    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override {
        calls.append(QStringLiteral("positions:%1").arg(positions.size()));
    }
    void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) override {
        calls.append(QStringLiteral("position:%1").arg(position ? position->orderId : 0));
    }

    qsizetype count(const QString& name) const { return calls.count(name); }

    QStringList calls;
    OVRINTradeCapitalModelPtr lastCapital;
};

class TradeSandboxSuite : public usertest::UserSandboxSuite {
protected:
    void SetUp() override {
        UserSandboxSuite::SetUp();
        ovrin_installTradeHooks();
        presenter = std::make_shared<RecordingTradePresenter>();
        OVRINTradeAccountPresenter::install(presenter);
        OVRINCacheManager::sharedManager().dropHeldValues();
        OVRINTradeAccountManagerzqv::resetSharedManager();
        OVRINTradeAccountManagerzqv::shardManager();
        sandbox().control("DELETE", "api/requests");
    }
    void TearDown() override {
        OVRINTradeAccountManagerzqv::resetSharedManager();
        OVRINTradeAccountPresenter::install(nullptr);
        OVRINQuotationSocketzqv::resetSharedInstance();
        platform::Clock::reset();
        UserSandboxSuite::TearDown();
    }

    static OVRINTradeAccountManagerzqv& manager() { return OVRINTradeAccountManagerzqv::shardManager(); }

    // Registers and signs in a new user; answers the user's id. The manager fills itself.
    static QString signInTrader() {
        signInNewUser(AccountKind::Phone, newPhone());
        return session().user() ? session().user()->userId : QString();
    }
    // Opens an account of the type for the signed-in user on the back end (not through
    // the manager); answers its identifier.
    static QString openAccountOnServer(const QString& type) {
        const OVRINResponseResultzqv made = await([&](auto done) {
            OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(type, QString(), OVRINModelClass{}, done);
        });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        return made.responseJson().toObject().value(QStringLiteral("accountId")).toString();
    }
    static void approveIdentity(const QString& userId) {
        sandbox().control("POST", "trade/identity", {{"userId", userId}, {"status", "APPROVED"}});
    }
    static void deposit(const QString& accountId, const QString& amount) {
        sandbox().control("POST", "trade/funds", {{"accountId", accountId}, {"amount", amount}, {"type", "DEPOSIT"}});
    }
    // Keeps the symbol's market open whatever the day, and sets its bid.
    static void setBid(const QString& code, const QString& bid) {
        sandbox().control("POST", "market/symbol", {{"code", code}, {"open", true}});
        sandbox().control("POST", "market/price", {{"code", code}, {"bid", bid}});
    }
    // The manager's account list, account choice and fetches, waited for.
    static void syncManager() {
        bool done = false;
        manager().ovrin_syncOpenInfoAndAccountList([&done] { done = true; });
        EXPECT_TRUE(testing_support::spinUntil([&done] { return done; }, 10000));
    }
    static void refreshPositionsAndCapital() {
        bool done = false;
        manager().asyncPositionAndCapital([&done] { done = true; });
        EXPECT_TRUE(testing_support::spinUntil([&done] { return done; }, 10000));
    }
    // Opens a market order on the current account; answers the order id.
    static qint64 openPosition(const QString& code, qint64 side, const QString& volume, const QString& sl = {},
                               const QString& tp = {}) {
        const OVRINResponseResultzqv opened = await([&](auto done) {
            OVRINTradeNetServicezqv::openOrderWithSymbolCode(code, order_side::fromNumber(side), volume, QString(), sl, tp, QString(), QString(),
                                                             OVRINModelClass{}, done);
        });
        EXPECT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
        return qint64(opened.responseJson().toObject().value(QStringLiteral("orderId")).toDouble());
    }
    // The parameters of the requests the back end saw on the path, oldest first.
    static QList<QJsonObject> requestsTo(const QString& path) {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            if (request.toObject().value(QStringLiteral("path")).toString() == path)
                found.append(request.toObject().value(QStringLiteral("params")).toObject());
        return found;
    }
    // The demo expiry reminders the manager asked for.
    QStringList expirySheets() const { return presenter->shown.filter(QStringLiteral("expiry")); }

    std::shared_ptr<RecordingTradePresenter> presenter;
    // The answers on their way taken, then deferred deletions, layouts and queued calls run.
    static void settle() {
        EXPECT_TRUE(testing_support::answersIn());
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
};

} // namespace tradetest
