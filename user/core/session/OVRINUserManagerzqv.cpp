/*
 * Keeps the signed-in session: the token, the cached user, a session number and the unread counts.
 * The token arrives from the keychain through restoreSession() or from the server through
 * onUpdateToken(), and logout() clears it with the user and the counts. Asynchronous work
 * remembers the session number or token it started with and compares it on return, so an answer
 * that outlives its session is dropped. Members are changed before the matching notification is
 * posted, so an observer reading them finds the new values.
 */
#include "user/core/session/OVRINUserManagerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "foundation/util/NoticePresenter.h"
#include "user/core/session/UserCaches.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/KeyChainManager.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/CustomerChatWidget.h"
#include "user/core/session/OVRINUserInfoSources.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QJsonObject>

namespace {

// The toast's error style.

std::unique_ptr<OVRINUserManagerzqv>& userSessionHolder() {
    static std::unique_ptr<OVRINUserManagerzqv> session;
    return session;
}

// Session numbers are unique in the process, also across replaced managers.
quint64 nextUserSessionNumber() {
    // The first number handed out is 1; 0 is not used for a session.
    static quint64 number = 0;
    return ++number;
}

// What the four requests of a user-information refresh brought back.
struct UserInfoRefreshAnswers {
    // An empty optional means that the request failed, or was not made, and has nothing to apply.
    std::optional<OVRINUserModelzqv> profile;
    std::optional<OVRINMyGeniusModelzqv> genius;
    std::optional<OVRINChatImUserInfoModelzqv> imUserInfo;
    std::optional<QJsonObject> vip;
};

void applyUserVipAnswer(OVRINUserModelzqv& user, const QJsonObject& vip) {
    user.vip = vip.value(QStringLiteral("vip")).toBool();
    user.trial = vip.value(QStringLiteral("trial")).toBool();
    // The answer counts in thousandths of the model's unit: 1700000000000 becomes 1700000000. A
    // field missing from the answer reads as false or 0 and replaces the earlier value.
    user.trialEndTime = vip.value(QStringLiteral("trialEndTime")).toDouble() / 1000.0;
}

} // namespace

OVRINUserManagerzqv& OVRINUserManagerzqv::sharedManager() {
    auto& session = userSessionHolder();
    if (!session)
        session.reset(new OVRINUserManagerzqv);
    return *session;
}

void OVRINUserManagerzqv::replaceSharedManager() {
    // Comes first because the new manager's constructor takes its user from this cache. References
    // to the old manager are invalid once the holder is reset.
    OVRINCacheManager::sharedManager().dropHeldValues();
    userSessionHolder().reset(new OVRINUserManagerzqv);
}

void OVRINUserManagerzqv::restoreSession(std::function<void()> done) {
    OVRINUserManagerzqv& manager = sharedManager();
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // A store of an older build has no mark: its cached user was signed in.
    const bool kept = defaults.contains(kTokenStoredKey) ? defaults.boolean(kTokenStoredKey) : bool(manager.m_user);
    // Marks that a token is expected until the keychain answers; applyStoredToken() uses this to
    // tell a confirmed session from a surprising one.
    manager.m_readingStoredToken = manager.m_token.isEmpty() && kept;
    // The callback looks the manager up again, as this one may have been replaced meanwhile. The
    // replacement has another number, so the token is then not applied, but the done block still
    // runs.
    KeyChainManager::load(kTokenKeychainKey, [done = std::move(done), session = manager.m_sessionNumber](
                                                 const QVariant& value) {
        sharedManager().applyStoredToken(value.toString(), session);
        if (done)
            done();
    });
}

// Only the user comes from the cache. The token starts empty until restoreSession() or a sign-in
// supplies it.
OVRINUserManagerzqv::OVRINUserManagerzqv()
    : m_user(OVRINCacheManager::sharedManager().get(kMineUserInfoCache)), m_sessionNumber(nextUserSessionNumber()) {}

void OVRINUserManagerzqv::applyStoredToken(const QString& token, quint64 session) {
    const bool expected = std::exchange(m_readingStoredToken, false);
    // A sign-in or sign-out made while the keychain was answering keeps its own state.
    if (session != m_sessionNumber || !m_token.isEmpty())
        return;
    // An expected token only confirms the session, so its number stays and just the token change
    // is posted. An unexpected one counts as a new sign-in.
    if (!token.isEmpty()) {
        m_token = token;
        markTokenStored(true);
        if (!expected) {
            // The first screen showed nobody signed in.
            m_sessionNumber = nextUserSessionNumber();
            platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
        }
        platform::NotificationCenter::defaultCenter().post(kUserTokenChangeNotification);
        return;
    }
    // A profile without its token (a keychain that kept nothing) belongs to no session.
    if (expected || m_user)
        logout();
    else
        markTokenStored(false);
}

// Writes only when the mark is missing or different. A missing mark is not the same as false:
// restoreSession() then judges by the cached user.
void OVRINUserManagerzqv::markTokenStored(bool stored) {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (!defaults.contains(kTokenStoredKey) || defaults.boolean(kTokenStoredKey) != stored)
        defaults.set(kTokenStoredKey, stored);
}

void OVRINUserManagerzqv::storeToken(const QString& token) {
    m_token = token;
    KeyChainManager::save(kTokenKeychainKey, token);
    markTokenStored(true);
}

void OVRINUserManagerzqv::onUpdateToken(const QString& token) {
    if (token.isEmpty()) {
        platform::Log::warn(QStringLiteral("session"), QStringLiteral("an empty token was not stored"));
        return;
    }
    // Both comparisons need the state from before storeToken() replaces the token.
    const bool signingIn = !isLogin();
    const bool changed = token != m_token;
    storeToken(token);
    if (signingIn) {
        // Only a sign-in gets a new number. A refreshed token keeps the old one, so requests
        // already running for this session still count.
        m_sessionNumber = nextUserSessionNumber();
        platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    }
    if (changed)
        platform::NotificationCenter::defaultCenter().post(kUserTokenChangeNotification);
    ovrin_updateUserInfoOnCompletionBlock({});
    ovrin_checkHasUnReadMessageAndNotice();
}

void OVRINUserManagerzqv::refreshToken() {
    auto& manager = sharedManager();
    if (!manager.isLogin())
        return;
    const QString sent = manager.token();
    OVRINUserNetServicezqv::ovrin_refreshTokenWithCompletionBlock(
        platform::guarded(&manager, [&manager, sent](const OVRINResponseResultzqv& result) {
            // A sign-out (or another sign-in) while the request ran keeps its own state.
            if (!result.isSuccess() || manager.token() != sent)
                return; // asked again at the next refresh; a sign-out while it ran keeps its own state
            // An empty answer leaves the held token in place.
            const QString fresh = result.responseJson().toString();
            if (!fresh.isEmpty())
                manager.onUpdateToken(fresh);
        }));
}

void OVRINUserManagerzqv::logout() {
    if (m_messageTask)
        m_messageTask->cancel();
    if (m_couponTask)
        m_couponTask->cancel();
    // A task still held would make runUnreadCheck() skip the next user's check, so both are
    // released as well as cancelled.
    m_messageTask.reset();
    m_couponTask.reset();
    // Every count of the user who leaves: the next one (or nobody) starts from none.
    m_unReadMessageCount = 0;
    m_unReadNoticeCount = 0;
    m_unReceivedCouponsCount = 0;
    m_unCompletedTest = 0;
    m_unReadServiceCount = 0;
    // The customer chat was the leaving user's: its messages are not the next one's to read.
    CustomerChatWidget::shared().markAllRead();
    CustomerChatWidget::shared().clearVisitor();
    // From here on, answers to requests started under the old number are dropped by the user
    // refresh, the unread checks and the keychain read.
    m_sessionNumber = nextUserSessionNumber();

    // Read before clearing: a logout without a token still announces the login state, but no token
    // change.
    const bool hadToken = !m_token.isEmpty();
    m_token.clear();
    m_readingStoredToken = false;
    // Posts a notification itself, so the token and the reading flag are cleared before it.
    updateUserInfo(nullptr);
    KeyChainManager::delete_(kTokenKeychainKey);
    markTokenStored(false);
    platform::UserDefaults::standard().remove(kSetEmailOrMobileBadgeKey);
    platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    if (hadToken)
        platform::NotificationCenter::defaultCenter().post(kUserTokenChangeNotification);
    tellUnreadChanged();
}

// Only a refusal of the token now held counts. If several requests fail with one token, the first
// signs out and clears it, and the others return here without a second message.
void OVRINUserManagerzqv::ovrin_sessionRejected(const QString& token, const QString& reason) {
    if (token.isEmpty() || token != m_token)
        return;
    platform::Log::info(QStringLiteral("session"), QStringLiteral("the server ended the session (%1); signing out")
                                                       .arg(reason.isEmpty() ? QStringLiteral("no reason") : reason));
    if (reason == QLatin1String(kAccountClosedReason)) {
        // A closed account gets an alert to confirm in place of the toast, so the two endings part
        // before logout() is called.
        ovrin_accountClosed();
        return;
    }
    logout();
    notice::showToast(ToastStyle::Error, NSLocalizedString(QStringLiteral("Login_Session_Ended")), QString());
}

void OVRINUserManagerzqv::ovrin_accountClosed() {
    logout();
    notice::showAlert(NSLocalizedString(QStringLiteral("Login_Account_Closed_Title")),
                      NSLocalizedString(QStringLiteral("Login_Account_Closed_Desc")),
                      {NoticeAction{NSLocalizedString(QStringLiteral("Btn_Confirm")), true, {}}}, nullptr);
}

// The member and the cache are set before the notification goes out. A null user, as logout()
// passes, takes the same path.
void OVRINUserManagerzqv::updateUserInfo(UserPtr user) {
    m_user = std::move(user);
    OVRINCacheManager::sharedManager().set(kMineUserInfoCache, m_user);
    platform::NotificationCenter::defaultCenter().post(kUserInfoChangeNotification);
}

// Sends up to four requests side by side, gathers their answers in one shared struct and applies
// them together once the group is done, so observers get one user change and not four. The block
// receives the user and true, or null and false when the session has ended or no user is known.
// Signed out, it runs before this method returns.
void OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock(UserInfoBlock block) {
    auto& manager = sharedManager();
    if (!block)
        block = [](const UserPtr&, bool) {};
    if (!manager.isLogin()) {
        block(nullptr, false);
        return;
    }
    const quint64 session = manager.m_sessionNumber;
    auto answers = std::make_shared<UserInfoRefreshAnswers>();
    OVRINDispatchGroupzqv group;

    // Each enter() has its leave() outside the success check, so a failed request still lets the
    // group finish.
    group.enter();
    OVRINUserNetServicezqv::ovrin_getUserInfoWithModelClass(
        OVRINModelClass::of<OVRINUserModelzqv>(), [answers, group](const OVRINResponseResultzqv& result) mutable {
            if (const auto* profile = result.isSuccess() ? result.responseDataAs<OVRINUserModelzqv>() : nullptr)
                answers->profile = *profile;
            group.leave();
        });
    const OVRINUserInfoSources& sources = OVRINUserInfoSources::shared();
    if (sources.geniusInfoMine) {
        group.enter();
        sources.geniusInfoMine([answers, group](const OVRINResponseResultzqv& result) mutable {
            if (const auto* genius = result.isSuccess() ? result.responseDataAs<OVRINMyGeniusModelzqv>() : nullptr)
                answers->genius = *genius;
            group.leave();
        });
    }
    group.enter();
    OVRINUserNetServicezqv::ovrin_getVipInfoWithCompletionBlock(
        [answers, group](const OVRINResponseResultzqv& result) mutable {
            if (result.isSuccess() && result.responseJson().isObject())
                answers->vip = result.responseJson().toObject();
            group.leave();
        });
    if (sources.lastImUserInfo) {
        group.enter();
        sources.lastImUserInfo([answers, group](const OVRINResponseResultzqv& result) mutable {
            if (const auto* im = result.isSuccess() ? result.responseDataAs<OVRINChatImUserInfoModelzqv>() : nullptr)
                answers->imUserInfo = *im;
            group.leave();
        });
    }

    group.notify([answers, session, block] {
        auto& manager = sharedManager();
        // Signed out (or in again) while the requests ran: this refresh belongs to no one.
        if (manager.m_sessionNumber != session || !manager.isLogin()) {
            block(nullptr, false);
            return;
        }
        // Without a fresh profile the held user object itself is updated, so others holding that
        // pointer see the change too. With one, a new object takes its place.
        const UserPtr current = manager.m_user;
        UserPtr user = answers->profile ? std::make_shared<OVRINUserModelzqv>(*answers->profile) : current;
        if (!user) {
            block(nullptr, false);
            return;
        }
        // A failed VIP or IM request leaves the values the user had.
        if (answers->profile && current) {
            user->vip = current->vip;
            user->trial = current->trial;
            user->trialEndTime = current->trialEndTime;
            user->imUserInfo = current->imUserInfo;
        }
        // Unlike the VIP and IM values, these flags are not carried over: a failed request clears
        // them.
        user->geniusInfo = answers->genius;
        if (answers->imUserInfo)
            user->imUserInfo = answers->imUserInfo;
        if (answers->vip)
            applyUserVipAnswer(*user, *answers->vip);
        manager.updateUserInfo(user);
        manager.ovrin_checkHasUnReadMessageAndNotice();
        block(user, true);
    });
}

QString OVRINUserManagerzqv::signedInUserId() const { return isLogin() && m_user ? m_user->userId : QString(); }

// With user id 42, "kVipKey" becomes "kVipKey_42"; without a signed-in user's id the key comes
// back unchanged.
QString OVRINUserManagerzqv::keyOfSignedInUser(const QString& key) const {
    const QString userId = signedInUserId();
    return userId.isEmpty() ? key : key + QLatin1Char('_') + userId;
}

// The text "0" stands for no IM identity, so callers get a number in either case.
QString OVRINUserManagerzqv::imUserId() const {
    if (!m_user || !m_user->imUserInfo)
        return QStringLiteral("0");
    return QString::number(m_user->imUserInfo->imUserId);
}

bool OVRINUserManagerzqv::support(qint64 index) const {
    return m_user && m_user->imUserInfo && m_user->imUserInfo->support(index);
}

// Messages and coupons add at most 1 each when set by their checks, while the customer chat adds
// its full count: one of each mark and 3 chat messages give 5, with the other counts at 0.
qint64 OVRINUserManagerzqv::unreadSum() const {
    return m_unReadMessageCount + m_unReadNoticeCount + m_unReceivedCouponsCount + m_unCompletedTest +
           m_unReadServiceCount;
}

void OVRINUserManagerzqv::ovrin_checkHasUnReadMessageAndNotice() {
    OVRINDispatchGroupzqv group;
    ovrin_getUnReadeMessageCount(group);
    ovrin_getRedPackageCanReceive(group);
    // Read directly from the widget, without a request, so it does not enter the group.
    m_unReadServiceCount = CustomerChatWidget::shared().unreadCount();
    group.notify(platform::guarded(this, [this] { tellUnreadChanged(); }));
}

// Runs one kind of unread check, at most one at a time; the task member doubles as the running
// mark. Signed out, it cancels and clears that task.
void OVRINUserManagerzqv::runUnreadCheck(ZQHTask& task, OVRINDispatchGroupzqv group, const UnreadCheckStart& start,
                                          const UnreadCheckAnswer& apply) {
    if (!isLogin()) {
        if (task)
            task->cancel();
        task.reset();
        return;
    }
    // A check already running is not joined, so this group does not wait for it. A request that is
    // not installed leaves the count as it was.
    if (task || !start)
        return;
    group.enter();
    const quint64 session = m_sessionNumber;
    // The captured task refers to a member of the manager, so it may be touched only after self is
    // known to be alive.
    task = start([self = QPointer<OVRINUserManagerzqv>(this), &task, session, group,
                  apply](const OVRINResponseResultzqv& result) mutable {
        // An answer of an earlier session (cancelled at its sign-out) changes nothing.
        if (self && self->m_sessionNumber == session) {
            apply(result);
            task.reset();
        }
        // Left even when the answer is outdated or the manager is gone; otherwise the group would
        // stay open.
        group.leave();
    });
}

void OVRINUserManagerzqv::ovrin_getUnReadeMessageCount(OVRINDispatchGroupzqv group) {
    runUnreadCheck(
        m_messageTask, std::move(group),
        OVRINUserInfoSources::shared().unreadMessages,
        [this](const OVRINResponseResultzqv& result) {
            // A failed request counts as nothing unread and clears an earlier mark.
            m_unReadMessageCount = result.isSuccess() && result.responseJson().toBool() ? 1 : 0;
        });
}

void OVRINUserManagerzqv::ovrin_getRedPackageCanReceive(OVRINDispatchGroupzqv group) {
    runUnreadCheck(
        m_couponTask, std::move(group),
        OVRINUserInfoSources::shared().couponsCanReceive,
        [this](const OVRINResponseResultzqv& result) {
            const bool canReceive =
                result.isSuccess() && result.responseJson().toObject().value(QStringLiteral("canReceive")).toBool();
            m_unReceivedCouponsCount = canReceive ? 1 : 0;
        });
}

void OVRINUserManagerzqv::ovrin_updateUnReadMessageCount(qint64 count) {
    // Replaces the count, and the next finished message check overwrites it with 0 or 1.
    m_unReadMessageCount = count;
    tellUnreadChanged();
}

void OVRINUserManagerzqv::tellUnreadChanged() {
    // The call carries no count, so a delegate has to ask for the current one.
    m_delegates.forwardInvocation(&QZRUserManagerDelegate::ovrin_userManagerOnUnReadMessageCountChanged);
}
