/*
 * Keeps the user's trading state in step with the session and passes its changes on to listeners.
 * The state itself lives in TradeAccounts, TradeBook and AccountHistory: a fetch refreshes one of
 * their live states, and the changed handlers wired in the constructor turn new content into
 * delegate calls. Sign-in fills the states from the caches and then from the server, while
 * sign-out empties both. The account list leads throughout, since the book and the history follow
 * the account it makes current. m_quiet mutes the capital, position and pending handlers while
 * states are filled or emptied in bulk.
 */
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "config/ConfigNotifications.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/Clock.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Timer.h"
#include "platform/core/UserDefaults.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeAccountPresenter.h"
#include "trade/core/account/TradeCaches.h"
#include "trade/core/book/TradeBook.h"
#include "trade/core/deals/AccountHistory.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

// The slot is a function static, so it is made on first call. It holds a pointer rather than the
// manager itself, so that resetSharedManager() can empty it and a later call can fill it again.
std::unique_ptr<OVRINTradeAccountManagerzqv>& sharedTradeAccountManagerSlot() {
    static std::unique_ptr<OVRINTradeAccountManagerzqv> manager;
    return manager;
}

bool tradeSessionSignedIn() { return OVRINUserManagerzqv::sharedManager().isLogin(); }

// The band of the demo expiry reminder for the seconds left; empty beyond five days.
QString demoExpiryBand(double remainingSeconds) {
    constexpr double kDay = 86400;
    if (remainingSeconds > 5 * kDay)
        return {};
    if (remainingSeconds > 3 * kDay)
        return QStringLiteral("ex_day_5");
    if (remainingSeconds > kDay)
        return QStringLiteral("ex_day_3");
    if (remainingSeconds > 0)
        return QStringLiteral("ex_day_1");
    return QStringLiteral("expired");
}

// A fetch's completion after its state's read.
LiveState::Done fetchDone(OVRINTradeAccountManagerzqv::FetchCompletion completion) {
    // LiveState::Done carries a success flag alone, so the message handed on is an empty QString
    // after a failure too. The caller may pass no completion, and calling an empty std::function
    // would throw, hence the test inside.
    return [completion = std::move(completion)](bool ok) {
        if (completion)
            completion(ok, QString());
    };
}

} // namespace

OVRINTradeAccountManagerzqv& OVRINTradeAccountManagerzqv::shardManager() {
    auto& slot = sharedTradeAccountManagerSlot();
    // The slot stays empty until the constructor has returned. Code run from the constructor must
    // therefore not call shardManager(), or it would start building another manager.
    if (!slot)
        slot.reset(new OVRINTradeAccountManagerzqv);
    return *slot;
}

void OVRINTradeAccountManagerzqv::resetSharedManager() {
    // The manager goes first: its handlers are connected to states that the three shared objects
    // own, and destroying it as the connections' context ends them. Nothing can then call into a
    // dead manager while those states are torn down.
    sharedTradeAccountManagerSlot().reset();
    AccountHistory::resetShared();
    TradeBook::resetShared();
    TradeAccounts::resetShared();
}

OVRINTradeAccountManagerzqv::OVRINTradeAccountManagerzqv() {
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, [this](const platform::Notification&) { ovrin_handleLoginStateChanged(); });
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    // The user topic's link: the states of the user's trading objects are stale while it is
    // down and read again when it is back.
    TradeAccounts& accounts = TradeAccounts::shared();
    TradeBook& book = TradeBook::shared();
    AccountHistory& history = AccountHistory::shared();
    for (LiveState* state : std::initializer_list<LiveState*>{&accounts.accounts(), &accounts.capital(), &accounts.identity(),
                                                               &accounts.openInfo(), &book.positions(), &book.pending(),
                                                               &history.deals(), &history.flows()})
        state->followLink(UserTopic::shared().link());
    // The delegate protocol is a face of the live states: the listeners hear each change of
    // what they hold (an emptied state is no news: the sign-out tells its own calls, and the
    // start from the caches its own).
    connect(&accounts.accounts(), &LiveState::changed, this, [this] {
        // This handler does not look at m_quiet, unlike the three below. The book and the history
        // have to follow the account even while config() is filling the states from the caches.
        followCurrentAccount();
        if (demoAccount() && !liveAccount())
            handleDemoAccountExpired();
    });
    connect(&accounts.capital(), &LiveState::changed, this, [this] {
        // While quiet, the cache write is skipped along with the call, so a capital just loaded
        // from the cache is not written straight back, and one being emptied by reset() schedules
        // nothing.
        if (m_quiet || !TradeAccounts::shared().capital().isKnown())
            return;
        scheduleCapitalCacheWrite();
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCapitalChanged, capitalModel());
    });
    connect(&book.positions(), &LiveState::changed, this, [this] {
        if (!m_quiet && TradeBook::shared().positions().isKnown())
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionListChanged, positionArray());
    });
    connect(&book.pending(), &LiveState::changed, this, [this] {
        if (!m_quiet && TradeBook::shared().pending().isKnown())
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPendingListChanged, pendingArray());
    });
}

OVRINTradeAccountManagerzqv::~OVRINTradeAccountManagerzqv() {
    ovrin_removeTimer();
    // The login observer captures a bare this, so it has to be gone before the object is. The
    // token given here must be the one used in addObserver.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- life cycle ---------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::ovrin_handleLoginStateChanged() {
    if (tradeSessionSignedIn()) {
        config();
        return;
    }
    // reset() mutes the handlers, so the calls below are the listeners' news of the sign-out. They
    // come after it so that a listener reading the manager in answer finds the emptied state. The
    // null capital and the empty list stand for "none".
    reset();
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCapitalChanged, OVRINTradeCapitalModelPtr());
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenUserInfoChanged);
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionListChanged,
         QList<OVRINTradePositionModelPtr>());
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenAccountStatusChanged);
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCurrentAccountChanged);
}

void OVRINTradeAccountManagerzqv::config() {
    // Tested here as well as in the login handler, because config() is public and can be called
    // without a notification.
    if (!tradeSessionSignedIn()) {
        reset();
        return;
    }
    // The account list first: the capital, positions and history are kept per account,
    // under the account it makes current.
    // The listeners hear the cached capital and positions once, as one recalculation.
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    m_quiet = true;
    // What is held is the former session's, if any: this one starts from its own caches.
    AccountHistory::shared().clear();
    TradeBook::shared().clear();
    TradeAccounts::shared().clear();
    TradeAccounts::shared().startFrom(cache.get(kTradeAccountListCache));
    TradeAccounts::shared().startCapitalFrom(cache.get(kTradeCapitalCache));
    TradeBook::shared().startFrom(cache.get(kTradePositionCache), cache.get(kTradePendingCache));
    AccountHistory::shared().startFrom(cache.get(kTradePositionHistoryCache), cache.get(kTradeCapitalFlowCache));
    // Lifted before the first fetch below, so that the server's answers reach the listeners
    // through the normal handlers.
    m_quiet = false;
    // Both parts are needed for this first call. A cached capital without positions, or positions
    // without a capital, is not announced here.
    if (capitalModel() && !positionArray().isEmpty()) {
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCapitalChanged, capitalModel());
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionListChanged, positionArray());
    }
    // Positions wait for the list because the list decides which account is usable. The success
    // flag is ignored on purpose of the chain: after a failed read the positions are still asked
    // for, under whatever account is then current. The capital needs no call here, as a successful
    // list read asks for it.
    ovrin_getMTAccountListWithSendDelegate(true, platform::guarded(this, [this](bool, const QString&) {
        ovrin_asyncPositonListOnCompletionBlock({});
    }));
    ovrin_getMTOpenUserInfoWithSendDelegate(true, {});
    ovrin_getKycStatusWithSendDelegate(true, {});
    ovrin_addTimer();
}

void OVRINTradeAccountManagerzqv::reset() {
    // m_quiet is a plain flag, not a counter. config() calls reset() before raising it and returns
    // right after; a reset() nested inside the quiet stretch of config() would lift the flag too
    // early.
    m_quiet = true;
    AccountHistory::shared().clear();
    TradeBook::shared().clear();
    TradeAccounts::shared().clear();
    TradeAccounts::shared().forgetChoice();
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    // These are the same six keys config() starts from. One left filled would bring the former
    // session's data back at the next sign-in.
    cache.set(kTradeCapitalCache, nullptr);
    cache.set(kTradePositionCache, {});
    cache.set(kTradePendingCache, {});
    cache.set(kTradePositionHistoryCache, {});
    cache.set(kTradeCapitalFlowCache, {});
    cache.set(kTradeAccountListCache, {});
    ovrin_removeTimer();
    m_quiet = false;
}

void OVRINTradeAccountManagerzqv::followCurrentAccount() {
    // An account under review has an identifier but is not usable. For such an account "123" the
    // book and the history are given an empty string, while its capital can still be read through
    // hasCapitalAccount().
    const QString usable = hasAccount() ? currentAccountId() : QString();
    TradeBook::shared().followAccount(usable);
    AccountHistory::shared().followAccount(usable);
}

void OVRINTradeAccountManagerzqv::ovrin_followTradeResult() {
    if (!tradeSessionSignedIn())
        return;
    TradeAccounts& accounts = TradeAccounts::shared();
    // A live account under review holds money already: its capital follows a deposit.
    if (!hasAccount()) {
        if (hasCapitalAccount())
            accounts.capital().refresh(RefreshCause::ServerMessage);
        return;
    }
    TradeBook& book = TradeBook::shared();
    book.positions().refresh(RefreshCause::ServerMessage);
    accounts.capital().refresh(RefreshCause::ServerMessage);
    book.pending().serverChanged();
    AccountHistory::shared().deals().serverChanged();
    AccountHistory::shared().flows().serverChanged();
}

void OVRINTradeAccountManagerzqv::ovrin_followFundsChanged() {
    if (!tradeSessionSignedIn())
        return;
    // Told before the reads are started, so a listener must not take this call as a sign that the
    // new capital is already here. The capital's own change call brings that.
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerFundsChanged);
    if (hasCapitalAccount())
        TradeAccounts::shared().capital().refresh(RefreshCause::ServerMessage);
    AccountHistory::shared().flows().serverChanged();
}

// ---- accounts -------------------------------------------------------------------------------

QList<OVRINTradeAccountModelPtr> OVRINTradeAccountManagerzqv::accountList() const {
    return TradeAccounts::shared().accounts().value();
}

void OVRINTradeAccountManagerzqv::setAccountList(const QList<OVRINTradeAccountModelPtr>& list) {
    // Nothing more is done here: the changed handler from the constructor moves the book and the
    // history along and checks the demo expiry.
    TradeAccounts::shared().accounts().set(list);
}

// The getters from here on keep no copy in the manager but ask TradeAccounts each time. Two calls
// in a row can differ if a list or a choice arrived between them, so hold the result when several
// fields must belong together.
OVRINTradeAccountModelPtr OVRINTradeAccountManagerzqv::demoAccount() const { return TradeAccounts::shared().demoAccount(); }

OVRINTradeAccountModelPtr OVRINTradeAccountManagerzqv::liveAccount() const { return TradeAccounts::shared().liveAccount(); }

OVRINAccountSwitchChoice OVRINTradeAccountManagerzqv::switchStatus() const { return TradeAccounts::shared().switchStatus(); }

OVRINTradeAccountStatus OVRINTradeAccountManagerzqv::status() const { return TradeAccounts::shared().status(); }

OVRINTradeAccountModelPtr OVRINTradeAccountManagerzqv::currentAccount() const { return TradeAccounts::shared().currentAccount(); }

QString OVRINTradeAccountManagerzqv::currentAccountId() const { return TradeAccounts::shared().currentAccountId(); }

bool OVRINTradeAccountManagerzqv::hasAccount() const { return TradeAccounts::shared().hasAccount(); }

bool OVRINTradeAccountManagerzqv::hasCapitalAccount() const { return TradeAccounts::shared().hasCapitalAccount(); }

QString OVRINTradeAccountManagerzqv::currentQuoteGroup() const {
    const OVRINTradeAccountModelPtr current = currentAccount();
    return current ? current->groupId : QString();
}

OVRINKycInfoModelPtr OVRINTradeAccountManagerzqv::kycInfo() const { return TradeAccounts::shared().identity().value(); }

OVRINTradeOpenAccountInfoModelPtr OVRINTradeAccountManagerzqv::openInfo() const {
    return TradeAccounts::shared().openInfo().value();
}

OVRINOpenInfoStatus OVRINTradeAccountManagerzqv::openInfoStatus() const { return TradeAccounts::shared().openInfoStatus(); }

// ---- fetches --------------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::ovrin_getMTAccountListWithSendDelegate(bool sendDelegate, FetchCompletion completion) {
    // The completion runs before this method returns, and the listeners hear nothing even with
    // sendDelegate set. Callers must be ready for an answer inside their own call.
    if (!tradeSessionSignedIn()) {
        if (completion)
            completion(false, QString());
        return;
    }
    TradeAccounts::shared().accounts().refresh(
        RefreshCause::OwnAction,
        platform::guarded(this, [this, sendDelegate, done = fetchDone(std::move(completion))](bool ok) {
            // The money of the accounts as they stand now (a read out answers it).
            if (ok)
                ovrin_getMTAccountCapitalOnCompletionBlock({});
            // The caller's completion comes before the listeners, whose calls are queued for later
            // on the main queue. The capital read started above may still be out at this point.
            done(ok);
            if (sendDelegate) {
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenAccountStatusChanged);
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCurrentAccountChanged);
            }
        }));
}

void OVRINTradeAccountManagerzqv::ovrin_getMTAccountList(FetchCompletion completion) {
    ovrin_getMTAccountListWithSendDelegate(true, std::move(completion));
}

void OVRINTradeAccountManagerzqv::ovrin_getMTOpenUserInfoWithSendDelegate(bool sendDelegate, FetchCompletion completion) {
    if (!tradeSessionSignedIn()) {
        if (completion)
            completion(false, QString());
        return;
    }
    TradeAccounts::shared().openInfo().refresh(
        RefreshCause::OwnAction,
        platform::guarded(this, [this, sendDelegate, done = fetchDone(std::move(completion))](bool ok) {
            done(ok);
            if (sendDelegate) {
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenUserInfoChanged);
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenAccountStatusChanged);
            }
        }));
}

void OVRINTradeAccountManagerzqv::ovrin_getMTOpenUserInfoOnCompletionBlock(FetchCompletion completion) {
    ovrin_getMTOpenUserInfoWithSendDelegate(true, std::move(completion));
}

void OVRINTradeAccountManagerzqv::ovrin_getKycStatusWithSendDelegate(bool sendDelegate, FetchCompletion completion) {
    if (!tradeSessionSignedIn()) {
        if (completion)
            completion(false, QString());
        return;
    }
    TradeAccounts::shared().identity().refresh(
        RefreshCause::OwnAction,
        platform::guarded(this, [this, sendDelegate, done = fetchDone(std::move(completion))](bool ok) {
            done(ok);
            if (sendDelegate) {
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenUserInfoChanged);
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenAccountStatusChanged);
            }
        }));
}

void OVRINTradeAccountManagerzqv::ovrin_getKycStatusOnCompletionBlock(FetchCompletion completion) {
    ovrin_getKycStatusWithSendDelegate(true, std::move(completion));
}

void OVRINTradeAccountManagerzqv::ovrin_syncOpenInfoAndAccountList(std::function<void()> done) {
    OVRINDispatchGroupzqv group;
    const auto leave = [group](bool, const QString&) mutable { group.leave(); };
    // Each enter() precedes its fetch because a signed-out fetch answers at once; entering
    // afterwards would let leave() come first. The fetches pass false for sendDelegate, so the
    // listeners hear one joint set of calls from notify instead of a set per fetch. The fetches'
    // results are dropped, so `done` also runs after failures.
    group.enter();
    ovrin_getMTAccountListWithSendDelegate(false, leave);
    group.enter();
    ovrin_getMTOpenUserInfoWithSendDelegate(false, leave);
    group.enter();
    ovrin_getKycStatusWithSendDelegate(false, leave);
    group.notify(platform::guarded(this, [this, done = std::move(done)] {
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenUserInfoChanged);
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenAccountStatusChanged);
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCurrentAccountChanged);
        if (done)
            done();
    }));
}

void OVRINTradeAccountManagerzqv::ovrin_openMTAccountWithLiveStatus(bool live, const QString& leverage,
                                                                     ResponseCompletion completion) {
    OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(
        live ? kTradeAccountTypeLive : kTradeAccountTypeDemo, leverage, OVRINModelClass{},
        platform::guarded(this, [this, completion](const OVRINResponseResultzqv& result) {
            // The list read is only started here. The caller's completion runs next and may still
            // see the list without the new account.
            if (result.isSuccess())
                ovrin_getMTAccountListWithSendDelegate(true, {});
            if (completion)
                completion(result);
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenUserInfoChanged);
        }));
}

// ---- switching ------------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::selectDemo() { select(OVRINAccountSwitchChoice::Demo, true); }

void OVRINTradeAccountManagerzqv::selectLive() { select(OVRINAccountSwitchChoice::Live, false); }

void OVRINTradeAccountManagerzqv::select(OVRINAccountSwitchChoice choice, bool demo) {
    // The order matters: the choice decides the current account, followCurrentAccount() hands that
    // account to the book and the history, and only then are positions and capital asked for.
    // Asked earlier, the read would go out while the book still followed the former account.
    // `demo` serves the presenter's message alone.
    TradeAccounts::shared().choose(choice);
    followCurrentAccount();
    ovrin_syncOpenInfoAndAccountList();
    asyncPositionAndCapital();
    if (OVRINTradeAccountPresenter* presenter = OVRINTradeAccountPresenter::shared())
        presenter->showAccountSwitched(demo);
}

// ---- demo expiry reminder ------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::handleDemoAccountExpired() {
    const OVRINTradeAccountModelPtr demo = demoAccount();
    if (!demo || demo->accountId.isEmpty() || demo->expireTime <= 0)
        return;
    // Both terms are brought from milliseconds to seconds. With an expireTime of 1000000000 and a
    // clock at 827200000, 1000000 - 827200 leaves 172800 s, two days, so the band is "ex_day_3".
    const double remaining = demo->expireTime / 1000 - double(platform::Clock::nowMs()) / 1000;
    auto& defaults = platform::UserDefaults::standard();
    QVariantMap shown = defaults.map(kDemoAccountExpiredKey);
    // The stored map goes from account identifier to band to "1". An account not seen before
    // yields an empty map, so its current band counts as not yet shown. Bands that passed while
    // the app was not running are not made up for.
    QVariantMap flags = shown.value(demo->accountId).toMap();
    const QString band = demoExpiryBand(remaining);
    if (!band.isEmpty() && flags.value(band).toString() != QLatin1String("1")) {
        showExpiredSheet();
        flags.insert(band, QStringLiteral("1"));
    }
    // `flags` is a copy taken out of the QVariant, so a new mark is lost unless it is inserted
    // again and the whole map stored.
    shown.insert(demo->accountId, flags);
    defaults.set(kDemoAccountExpiredKey, shown);
    defaults.synchronize();
}

void OVRINTradeAccountManagerzqv::showExpiredSheet() {
    if (OVRINTradeAccountPresenter* presenter = OVRINTradeAccountPresenter::shared())
        presenter->showDemoAccountExpired();
    else
        platform::Log::info(QStringLiteral("trade"), QStringLiteral("no trading screens to show the expiry reminder"));
}

void OVRINTradeAccountManagerzqv::clearDemoExpiryReminders(const QString& accountId) {
    auto& defaults = platform::UserDefaults::standard();
    if (accountId.isEmpty() || !defaults.contains(kDemoAccountExpiredKey))
        return;
    QVariantMap shown = defaults.map(kDemoAccountExpiredKey);
    // An empty map replaces the account's marks, so each band reads as not shown at the next
    // check. The entries of other accounts are kept, and no sheet is shown from here.
    shown.insert(accountId, QVariantMap());
    defaults.set(kDemoAccountExpiredKey, shown);
    defaults.synchronize();
}
