#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

#include "app/services/cache/OVRINCacheManager.h"
#include "trade/core/account/TradeCaches.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "platform/core/Log.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Clock.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Timer.h"
#include "platform/core/UserDefaults.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeAccountPresenter.h"
#include "trade/core/book/TradeBook.h"
#include "foundation/util/NoticePresenter.h"
#include "ui/helpers/CommonKit.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

std::unique_ptr<OVRINTradeAccountManagerzqv>& sharedTradeAccountManagerSlot() {
    static std::unique_ptr<OVRINTradeAccountManagerzqv> manager;
    return manager;
}

bool tradeSessionSignedIn() { return OVRINUserManagerzqv::sharedManager().isLogin(); }

OVRINTradeAccountModelPtr firstAccountOfType(const QList<OVRINTradeAccountModelPtr>& list, const QString& type) {
    for (const OVRINTradeAccountModelPtr& account : list)
        if (account && account->accountType == type)
            return account;
    return nullptr;
}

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

template <class T>
std::shared_ptr<T> mappedModel(const OVRINResponseResultzqv& result) {
    const std::shared_ptr<T>* model = result.responseDataAs<std::shared_ptr<T>>();
    return model ? *model : nullptr;
}

} // namespace

OVRINTradeAccountManagerzqv& OVRINTradeAccountManagerzqv::shardManager() {
    auto& slot = sharedTradeAccountManagerSlot();
    if (!slot)
        slot.reset(new OVRINTradeAccountManagerzqv);
    return *slot;
}

void OVRINTradeAccountManagerzqv::resetSharedManager() {
    sharedTradeAccountManagerSlot().reset();
    TradeBook::resetShared();
}

OVRINTradeAccountManagerzqv::OVRINTradeAccountManagerzqv() {
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kUserLoginStateChangeNotification,
                       [this](const platform::Notification&) { ovrin_handleLoginStateChanged(); });
    center.addObserver(this, platform::kAppDidBecomeActiveNotification,
                       [this](const platform::Notification&) { ovrin_handleAppBecomeActive(); });
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    // The delegate protocol is a face of the book's live states.
    LiveList<OVRINTradePendingModelPtr>& pending = TradeBook::shared().pending();
    connect(&pending, &LiveState::changed, this, [this, &pending] {
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPendingListChanged, pending.items());
    });
}

OVRINTradeAccountManagerzqv::~OVRINTradeAccountManagerzqv() {
    ovrin_removeTimer();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- life cycle ---------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::ovrin_handleLoginStateChanged() {
    if (tradeSessionSignedIn()) {
        config();
        return;
    }
    reset();
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCapitalChanged, OVRINTradeCapitalModelPtr());
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenUserInfoChanged);
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionListChanged,
         QList<OVRINTradePositionModelPtr>());
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenAccountStatusChanged);
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCurrentAccountChanged);
}

void OVRINTradeAccountManagerzqv::ovrin_handleAppBecomeActive() {
    if (!tradeSessionSignedIn())
        return;
    asyncPositionAndCapital();
}

void OVRINTradeAccountManagerzqv::ovrin_followTradeResult() {
    if (!tradeSessionSignedIn())
        return;
    // A live account under review holds money already: its capital follows a deposit.
    if (!hasAccount()) {
        if (hasCapitalAccount()) {
            m_capitalAgain = !m_capitalAccountId.isEmpty();
            ovrin_getMTAccountCapitalOnCompletionBlock([](bool) {});
        }
        return;
    }
    // A request on its way left before this change: one more follows it.
    m_positionAgain = !m_positionAccountId.isEmpty();
    m_capitalAgain = !m_capitalAccountId.isEmpty();
    asyncPositionAndCapital();
    TradeBook::shared().pending().serverChanged();
}

void OVRINTradeAccountManagerzqv::ovrin_followFundsChanged() {
    if (!tradeSessionSignedIn())
        return;
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerFundsChanged);
    ovrin_followTradeResult();
}

void OVRINTradeAccountManagerzqv::config() {
    if (!tradeSessionSignedIn()) {
        reset();
        return;
    }
    // The account list first: the capital and positions are kept per account, under the
    // account it makes current.
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    setAccountList(cache.get(kTradeAccountListCache));
    TradeBook::shared().startFrom(cache.get(kTradePendingCache));
    m_capitalModel = cache.get(kTradeCapitalCache);
    m_positionArray = cache.get(kTradePositionCache);
    if (m_capitalModel && !m_positionArray.isEmpty()) {
        ovrin_calcuteTotalProfit();
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionListChanged, m_positionArray);
    }
    ovrin_getMTAccountListWithSendDelegate(true, platform::guarded(this, [this](bool, const QString&) {
        ovrin_asyncPositonListOnCompletionBlock({});
    }));
    ovrin_getMTOpenUserInfoWithSendDelegate(true, {});
    ovrin_getKycStatusWithSendDelegate(true, {});
    ovrin_addTimer();
}

void OVRINTradeAccountManagerzqv::reset() {
    m_accountList.clear();
    // The identity status and open-account information are the signed-out user's: the next
    // user starts from nothing held and asks the server.
    m_kycInfo.reset();
    m_openInfo.reset();
    m_capitalModel.reset();
    m_positionArray.clear();
    TradeBook::shared().clear();
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    cache.set(kTradeCapitalCache, nullptr);
    cache.set(kTradePositionCache, {});
    cache.set(kTradePendingCache, {});
    cache.set(kTradeAccountListCache, {});
    auto& defaults = platform::UserDefaults::standard();
    defaults.remove(kAccountSwitchStatusKey);
    defaults.synchronize();
    ovrin_removeTimer();
}

// ---- accounts -------------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::setAccountList(const QList<OVRINTradeAccountModelPtr>& list) {
    m_accountList = list;
    followCurrentAccount();
    if (demoAccount() && !liveAccount())
        handleDemoAccountExpired();
}

OVRINTradeAccountModelPtr OVRINTradeAccountManagerzqv::demoAccount() const {
    return firstAccountOfType(m_accountList, kTradeAccountTypeDemo);
}

OVRINTradeAccountModelPtr OVRINTradeAccountManagerzqv::liveAccount() const {
    return firstAccountOfType(m_accountList, kTradeAccountTypeLive);
}

OVRINAccountSwitchChoice OVRINTradeAccountManagerzqv::switchStatus() const {
    const auto& defaults = platform::UserDefaults::standard();
    if (!defaults.contains(kAccountSwitchStatusKey))
        return OVRINAccountSwitchChoice::Unset;
    return OVRINAccountSwitchChoice(defaults.integer(kAccountSwitchStatusKey));
}

OVRINTradeAccountStatus OVRINTradeAccountManagerzqv::status() const {
    const bool demo = demoAccount() != nullptr;
    const bool live = liveAccount() != nullptr;
    if (demo && live) {
        const OVRINAccountSwitchChoice choice = switchStatus();
        return choice == OVRINAccountSwitchChoice::Unset || choice == OVRINAccountSwitchChoice::Live
                   ? OVRINTradeAccountStatus::LiveCurrent
                   : OVRINTradeAccountStatus::DemoCurrent;
    }
    if (demo)
        return OVRINTradeAccountStatus::DemoOnly;
    if (live)
        return OVRINTradeAccountStatus::LiveOnly;
    return OVRINTradeAccountStatus::None;
}

OVRINTradeAccountModelPtr OVRINTradeAccountManagerzqv::currentAccount() const {
    switch (status()) {
    case OVRINTradeAccountStatus::DemoOnly:
    case OVRINTradeAccountStatus::DemoCurrent: return demoAccount();
    case OVRINTradeAccountStatus::LiveOnly:
    case OVRINTradeAccountStatus::LiveCurrent: return liveAccount();
    case OVRINTradeAccountStatus::None: break;
    }
    return nullptr;
}

QString OVRINTradeAccountManagerzqv::currentAccountId() const {
    const OVRINTradeAccountModelPtr current = currentAccount();
    return current ? current->accountId : QString();
}

bool OVRINTradeAccountManagerzqv::hasAccount() const {
    const OVRINTradeAccountModelPtr current = currentAccount();
    return current && !current->accountId.isEmpty() && !current->underReview;
}

bool OVRINTradeAccountManagerzqv::hasCapitalAccount() const {
    const OVRINTradeAccountModelPtr current = currentAccount();
    return current && !current->accountId.isEmpty();
}

QString OVRINTradeAccountManagerzqv::currentQuoteGroup() const {
    const OVRINTradeAccountModelPtr current = currentAccount();
    return current ? current->groupId : QString();
}

OVRINOpenInfoStatus OVRINTradeAccountManagerzqv::openInfoStatus() const {
    const QString text = m_kycInfo ? m_kycInfo->status : QString();
    if (text == QLatin1String("APPROVED"))
        return OVRINOpenInfoStatus::Approved;
    if (text == QLatin1String("PENDING_REVIEW"))
        return OVRINOpenInfoStatus::PendingReview;
    if (text == QLatin1String("REJECTED"))
        return OVRINOpenInfoStatus::Rejected;
    return OVRINOpenInfoStatus::NotSubmitted;
}

// ---- fetches --------------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::ovrin_getMTAccountListWithSendDelegate(bool sendDelegate,
                                                                          FetchCompletion completion) {
    if (!tradeSessionSignedIn()) {
        if (completion)
            completion(false, QString());
        return;
    }
    OVRINTradeAccountNetServicezqv::ovrin_getMTAccountListWithClassModel(platform::guarded(
        this, [this, sendDelegate, completion](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                const QString formerCurrentId = currentAccountId();
                const auto* list = result.responseDataAs<QList<OVRINTradeAccountModelPtr>>();
                setAccountList(list ? *list : QList<OVRINTradeAccountModelPtr>{});
                OVRINCacheManager::sharedManager().set(kTradeAccountListCache, m_accountList);
                ovrin_getMTAccountCapitalOnCompletionBlock({});
                // A list that makes another account current (a live account just opened, say)
                // leaves the positions held those of the former one.
                if (currentAccountId() != formerCurrentId)
                    ovrin_asyncPositonListOnCompletionBlock({});
                if (completion)
                    completion(true, QString());
            } else if (completion) {
                completion(false, result.responseMessage);
            }
            if (sendDelegate) {
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenAccountStatusChanged);
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCurrentAccountChanged);
            }
        }));
}

void OVRINTradeAccountManagerzqv::ovrin_getMTAccountList(FetchCompletion completion) {
    ovrin_getMTAccountListWithSendDelegate(true, std::move(completion));
}

void OVRINTradeAccountManagerzqv::ovrin_getMTOpenUserInfoWithSendDelegate(bool sendDelegate,
                                                                           FetchCompletion completion) {
    if (!tradeSessionSignedIn()) {
        if (completion)
            completion(false, QString());
        return;
    }
    OVRINTradeAccountNetServicezqv::ovrin_getMTAccountOpenInfoWithClassModel(platform::guarded(
        this, [this, sendDelegate, completion](const OVRINResponseResultzqv& result) {
            if (result.isSuccess())
                m_openInfo = mappedModel<OVRINTradeOpenAccountInfoModelzqv>(result);
            if (completion)
                completion(result.isSuccess(), result.responseMessage);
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
    // An answer for a session that has ended since (another user signed in) is not kept; one
    // that crossed the start's token renewal is the same session's.
    const quint64 session = OVRINUserManagerzqv::sharedManager().sessionNumber();
    OVRINTradeAccountNetServicezqv::ovrin_getKycStatusWithModelClass(platform::guarded(
        this, [this, sendDelegate, completion, session](const OVRINResponseResultzqv& result) {
            if (result.isSuccess() && session == OVRINUserManagerzqv::sharedManager().sessionNumber())
                m_kycInfo = mappedModel<OVRINKycInfoModelzqv>(result);
            if (completion)
                completion(result.isSuccess(), result.responseMessage);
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
            if (result.isSuccess())
                ovrin_getMTAccountListWithSendDelegate(true, {});
            if (completion)
                completion(result);
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerOpenUserInfoChanged);
        }));
}

// ---- switching ------------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::selectDemo() {
    select(OVRINAccountSwitchChoice::Demo, QStringLiteral("Switched_To_Demo_Account"));
}

void OVRINTradeAccountManagerzqv::selectLive() {
    select(OVRINAccountSwitchChoice::Live, QStringLiteral("Switched_To_Live_Account"));
}

void OVRINTradeAccountManagerzqv::select(OVRINAccountSwitchChoice choice, const QString& messageKey) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(kAccountSwitchStatusKey, qint64(choice));
    defaults.synchronize();
    followCurrentAccount();
    ovrin_syncOpenInfoAndAccountList();
    asyncPositionAndCapital();
    if (platform::ViewController* top = CommonKit::currentViewController())
        notice::showMessage(NSLocalizedString(messageKey), top->view());
}

// ---- demo expiry reminder ------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::handleDemoAccountExpired() {
    const OVRINTradeAccountModelPtr demo = demoAccount();
    if (!demo || demo->accountId.isEmpty() || demo->expireTime <= 0)
        return;
    const double remaining = demo->expireTime / 1000 - double(platform::Clock::nowMs()) / 1000;
    auto& defaults = platform::UserDefaults::standard();
    QVariantMap shown = defaults.map(kDemoAccountExpiredKey);
    QVariantMap flags = shown.value(demo->accountId).toMap();
    const QString band = demoExpiryBand(remaining);
    if (!band.isEmpty() && flags.value(band).toString() != QLatin1String("1")) {
        showExpiredSheet();
        flags.insert(band, QStringLiteral("1"));
    }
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
    shown.insert(accountId, QVariantMap());
    defaults.set(kDemoAccountExpiredKey, shown);
    defaults.synchronize();
}
