#pragma once

// What the shell asks of the subsystems above it (the user session, market data, trading
// accounts, bonus managers), which each installs when its folder lands. Until then the
// shell treats the user as signed out with no trading account, and a start step without
// a hook only logs that it has nothing to run.

#include <QString>
#include <functional>
#include <optional>

class QObject;

// The current trading account as pages outside the trading screens see it.
struct OVRINCurrentTradeAccount {
    QString accountId;
    QString accountType;   // "LIVE" or "DEMO"
    bool underReview = false;
};

namespace platform {
class NavigationController;
class View;
}

struct OVRINShellHooks {
    // Market data: the quote-settings singleton (loads its stored settings).
    std::function<void()> createQuoteSettings;
    // User session: signed in; token refresh at start-up.
    std::function<bool()> isLogin;
    std::function<void()> refreshToken;
    // Market data: connect the market socket; configure the quotation manager; move the
    // socket to a quote group.
    std::function<void()> connectMarketSocket;
    std::function<void()> configQuotationManager;
    std::function<void(const QString& groupId)> updateQuoteGroup;
    // Trading accounts: configure the manager; whether there is a usable current account
    // (non-empty identifier, not under review) and the current account's quote group.
    std::function<void()> configTradeAccountManager;
    std::function<bool()> hasTradeAccount;
    std::function<QString()> currentQuoteGroup;
    // Trading accounts: the current account (none when there is none), and a listener
    // told after every change of the current account, dropped with its owner.
    std::function<std::optional<OVRINCurrentTradeAccount>()> currentTradeAccount;
    std::function<void(QObject* owner, std::function<void()> changed)> observeCurrentAccount;
    // Trading accounts: the account panel at the top of the signed-in Me page, made for
    // the page's navigation stack; it calls heightChanged whenever its height may change.
    std::function<platform::View*(platform::NavigationController* nav, std::function<void()> heightChanged)>
        meAccountPanel;
    // Bonus side: create the introducer manager and the bonus-information manager (each
    // starts its first request), and reset the introducer.
    std::function<void()> createIntroducerManager;
    std::function<void()> createBonusInfoManager;
    std::function<void()> resetIntroducerManager;
    // Quotation manager reset (empties symbol and watch lists and reloads).
    std::function<void()> resetQuotationManager;

    static OVRINShellHooks& shared();

    // Runs the hook when installed; otherwise logs `what` as not available yet.
    static void run(const std::function<void()>& hook, const char* what);
    static bool signedIn();
    static bool hasAccount();
    static std::optional<OVRINCurrentTradeAccount> currentAccount();
    // Installs the listener when the hook is there; without it no change is ever told.
    static void observeAccountChanges(QObject* owner, std::function<void()> changed);
};
