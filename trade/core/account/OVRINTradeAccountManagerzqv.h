#pragma once

#include "foundation/network/ZQHNetWorkManager.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "foundation/util/GCDMulticastDelegate.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/account/OVRINKycInfoModelzqv.h"
#include "trade/core/account/OVRINTradeAccountModelzqv.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/account/OVRINTradeOpenAccountInfoModelzqv.h"
#include "trade/core/account/TradeAccounts.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace platform {
class Timer;
class NavigationController;
class ViewController;
}

inline const QString kDemoAccountExpiredKey = QStringLiteral("kDemoAccountExpiredKey");

// The one entry to the trading state of the app, for its whole life: it keeps the methods
// and the delegate protocol the screens have always used and hands on to the parts that hold
// the state, each a live state (foundation/livestate/) in its own area:
//   accounts and capital  TradeAccounts (trade/core/account/): the account list, the current
//                         account, its capital, the identity check, the open information
//   the book              TradeBook (trade/core/book/): the open positions and pending orders
//   the history           AccountHistory (trade/core/deals/): closed deals and the fund flow
//   the order desk        order_desk (trade/core/desk/): submits, changes and closes orders
// It follows the session (filled at sign-in, "kUserLoginStateChangeNotification" or config()
// at start-up; emptied at sign-out), keeps the 30-second rhythm of positions and capital and
// reprices the positions with the market socket's ticks and rates. Its delegate protocol
// (OVRINAccountManagerProtocol) is a face of those states: the listeners hear each change of
// them. Screens of these kinds bind to the states themselves (LiveBinding). It shows nothing:
// what needs showing goes to OVRINTradeAccountPresenter.
//
// Positions and capital are read every 30 seconds while signed in, after a switch and after
// orders, and at once when a tick carries a position past its stop-loss or take-profit test;
// the states' own rule reads them again on return to the front and after every reconnect.
//
// Main thread only.
class OVRINTradeAccountManagerzqv : public QObject, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    using FetchCompletion = std::function<void(bool success, const QString& message)>;
    using PositionsCompletion = std::function<void(const QList<OVRINTradePositionModelPtr>& positions)>;
    using CapitalCompletion = std::function<void(bool success)>;
    using PendingCompletion = std::function<void(const OVRINResponseResultzqv& result)>;
    using ResponseCompletion = std::function<void(const OVRINResponseResultzqv& result)>;

    static constexpr std::chrono::seconds kRefreshInterval{30};
    // How long a recalculated capital waits before it is written to the cache.
    static constexpr std::chrono::seconds kCapitalCacheDelay{1};

    // The manager, made on first use: it then follows the session and the app's
    // activation and listens to the market socket.
    static OVRINTradeAccountManagerzqv& shardManager();
    // Ends the shared manager; the next shardManager() makes a new one (tests).
    static void resetSharedManager();

    ~OVRINTradeAccountManagerzqv() override;

    // ---- life cycle -------------------------------------------------------------------
    // Signed in: the cached state at once, then the account list (and after it the
    // positions), the open information and the identity status from the server, and
    // the refresh timer. Signed out: reset().
    void config();
    // Forgets accounts, capital and positions (here and in the caches), the account
    // choice and the timer; the identity status, the open information and the expiry
    // reminders stay. Tells no listener by itself.
    void reset();

    // ---- listeners ----------------------------------------------------------------------
    template <class T>
    void addDelegate(T* delegate) {
        m_delegates.addDelegate(delegate, DelegateQueue::Main);
    }
    void removeDelegate(const OVRINAccountManagerProtocol* delegate) { m_delegates.removeDelegate(delegate); }
    quint64 delegateCount() const { return m_delegates.count(); }

    // ---- accounts -----------------------------------------------------------------------
    // The account list as TradeAccounts holds it.
    QList<OVRINTradeAccountModelPtr> accountList() const;
    // Puts the list into TradeAccounts; with a demo account and no live account the demo
    // expiry reminder follows (as after every list read).
    void setAccountList(const QList<OVRINTradeAccountModelPtr>& list);
    // The first account of the list of exactly that type, or none.
    OVRINTradeAccountModelPtr demoAccount() const;
    OVRINTradeAccountModelPtr liveAccount() const;
    OVRINAccountSwitchChoice switchStatus() const;
    OVRINTradeAccountStatus status() const;
    // The demo account for DemoOnly and DemoCurrent, the live one for LiveOnly and
    // LiveCurrent, none without an account.
    OVRINTradeAccountModelPtr currentAccount() const;
    // Its identifier; empty without one.
    QString currentAccountId() const;
    // The user can trade: the current account has an identifier and is not under review.
    bool hasAccount() const;
    // The current account holds money on the ledger: it has an identifier, under review or
    // not (a live account under review takes deposits before it may trade).
    bool hasCapitalAccount() const;
    // The current account's quote group; empty without one.
    QString currentQuoteGroup() const;
    OVRINKycInfoModelPtr kycInfo() const;
    OVRINTradeOpenAccountInfoModelPtr openInfo() const;
    OVRINOpenInfoStatus openInfoStatus() const;

    // ---- fetches (each completion: success, and the server's message) ----------------------
    // Signed out: fails at once, sends nothing. A new list is stored and cached and the
    // capital asked for; then, when `sendDelegate`, the listeners hear open-account status
    // changed and current account changed, after a failure too.
    void ovrin_getMTAccountListWithSendDelegate(bool sendDelegate, FetchCompletion completion);
    void ovrin_getMTAccountList(FetchCompletion completion = {});
    // The open information; listeners: open-user information, open-account status.
    void ovrin_getMTOpenUserInfoWithSendDelegate(bool sendDelegate, FetchCompletion completion);
    void ovrin_getMTOpenUserInfoOnCompletionBlock(FetchCompletion completion = {});
    // The identity status; the same listener calls.
    void ovrin_getKycStatusWithSendDelegate(bool sendDelegate, FetchCompletion completion);
    void ovrin_getKycStatusOnCompletionBlock(FetchCompletion completion = {});
    // The three together; once all have answered the listeners hear open-user information,
    // open-account status and current account changed. `done` runs after that.
    void ovrin_syncOpenInfoAndAccountList(std::function<void()> done = {});
    // Opens a live or demo account (leverage sent only when not empty). The caller's
    // completion gets the envelope; the list is fetched again after a success, and the
    // listeners hear open-user information changed in any case.
    void ovrin_openMTAccountWithLiveStatus(bool live, const QString& leverage, ResponseCompletion completion);

    // ---- switching -----------------------------------------------------------------------
    // Stores the choice, syncs, refreshes positions and capital and has the presenter say
    // so on the top screen. With one account the choice changes nothing.
    void selectDemo();
    void selectLive();

    // ---- demo expiry reminder --------------------------------------------------------------
    // Shows the expiry sheet once per band (5 days, 3 days, 1 day, expired) and demo
    // account. A demo account without an expiry time (0) or without an identifier gets
    // no reminder.
    void handleDemoAccountExpired();
    void showExpiredSheet();
    // Forgets the reminders shown for the demo account, so that they show again.
    static void clearDemoExpiryReminders(const QString& accountId);

    // ---- opening accounts -------------------------------------------------------------------
    // Signed out: the sign-in page. With a live account: nothing. Else the live account's
    // opening flow ("/account/open/live").
    void ovrin_doOpenLiveAccount();
    // Signed out: the sign-in page. With a demo account: nothing. Else the presenter opens
    // one (OVRINTradeAccountPresenter::openDemoAccount).
    void ovrin_doOpenDemoAccount();
    // The presenter extends the demo account (OVRINTradeAccountPresenter::extendDemoAccount).
    void ovrin_extendDemoAccountTime();
    // The identity gate towards a live account: signed out, the sign-in page; else the
    // presenter passes it on the stack (OVRINTradeAccountPresenter::passIdentityGate).
    void kycOnController(platform::NavigationController* nav);
    // The alert that asks the user to complete the opening information; its second button
    // runs the completion. The replace-demo alert is the same alert.
    void ovrin_showCompletionOpenInfoAlert(platform::ViewController* parent, std::function<void()> completion);
    void ovrin_showReplaceDemoAccountAlert(platform::ViewController* parent, std::function<void()> completion);
    // Presents the live-under-review sheet as a bottom sheet over the top page; the action
    // runs when the sheet is dismissed.
    static void ovrin_showOpenLiveReviewSheet(std::function<void()> dismissAction = {});

    // ---- positions and capital ---------------------------------------------------------------
    // The capital and the open positions as TradeAccounts and TradeBook hold them.
    OVRINTradeCapitalModelPtr capitalModel() const;
    QList<OVRINTradePositionModelPtr> positionArray() const;
    // Has the book read the open positions; the completion runs exactly once, with the list
    // after the answer (the former list after a failure), at once with none when there is no
    // usable account, or with the answer of a read already out.
    void ovrin_asyncPositonListOnCompletionBlock(PositionsCompletion completion);
    // Whether the last answer to the positions' request failed, so that the list handed
    // on is the former one: a check that must read the server's positions refuses then.
    bool positionListFailed() const;
    // Has the capital read; the completion (success) runs exactly once, like the positions'.
    void ovrin_getMTAccountCapitalOnCompletionBlock(CapitalCompletion completion);
    // Both; the completion runs once both have answered.
    void asyncPositionAndCapital();
    void asyncPositionAndCapital(std::function<void()> completion);
    // Floating profit, equity, free margin and margin level from the positions, exact, into
    // the capital (TradeAccounts::applyFloatingProfit); the cache follows within a second.
    void ovrin_calcuteTotalProfit();
    // After a full close: the position leaves the book, and the capital is read again.
    void removePosition(const OVRINTradePositionModelPtr& position);
    // After a partial close or a stop change (a new volume has the capital read again).
    void updatePosition(qint64 orderId, const QString& lots, const QString& sl, const QString& tp);

    // ---- pending orders ------------------------------------------------------------------------
    // The current account's pending orders as the server last sent them: the book's live
    // state (TradeBook::pending()), which screens bind to.
    QList<OVRINTradePendingModelPtr> pendingArray() const;
    // Asks the book to read them again; the completion gets the list as an answer (code 200)
    // after that read, or a failure (code -1). Asked while a read runs, one more follows it,
    // so the answer reflects every change made before the ask. Without a usable account the
    // completion runs at once with a failure and nothing is sent.
    void ovrin_asyncPendingList(PendingCompletion completion = {});
    // After the user's own cancel: the order leaves the list at once.
    void removePending(qint64 orderId);
    // A trade result or an order's change on the user's topic: the server changed the user's
    // orders (a fill, a stop, a cancel, a trade on another screen or device), so positions,
    // capital, the pending orders and the closed deals followed are read again; a read
    // already out left before the change, so one more follows it and its waiters get the
    // newer answer. A live account under review has only its capital read (a deposit).
    void ovrin_followTradeResult();
    // The server says the user's funds moved (a deposit or withdrawal booked, the back
    // office's booking): the listeners are told (ovrin_onMTAccountManagerFundsChanged), and
    // the capital and the fund flow are read again.
    void ovrin_followFundsChanged();

    // ---- refresh timer --------------------------------------------------------------------
    void ovrin_addTimer();
    void ovrin_removeTimer();
    bool hasTimer() const { return m_timer != nullptr; }
    // A timer tick (and the stop-level trigger): with a usable account, refresh positions
    // and capital and recalculate with the data at hand.
    void ovrin_handlerTimer();

    // ---- market socket ----------------------------------------------------------------------
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;
    void ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) override;

private:
    OVRINTradeAccountManagerzqv();

    void ovrin_handleLoginStateChanged();
    void select(OVRINAccountSwitchChoice choice, bool demo);
    // The book and the history follow the account now current.
    void followCurrentAccount();
    void scheduleCapitalCacheWrite();
    // Tells every listener; the call runs later on the main queue.
    template <class Method, class... Args>
    void tell(Method method, Args&&... args) {
        m_delegates.forwardInvocation(method, std::forward<Args>(args)...);
    }

    GCDMulticastDelegate<OVRINAccountManagerProtocol> m_delegates;
    std::unique_ptr<platform::Timer> m_timer;
    bool m_capitalCacheWritePending = false;
    // While reset() empties the states, or config() fills them from the caches: the
    // listeners hear that step's own calls only.
    bool m_quiet = false;
};
