#pragma once

#include "config/ConfigNotifications.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/GCDMulticastDelegate.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "user/core/session/OVRINUserModelzqv.h"
#include "user/core/session/QZRUserManagerDelegate.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The session posts kUserInfoChangeNotification (config/ConfigNotifications.h) on the main
// thread, without object, whenever its user model is replaced (sign-in, refresh, sign-out).

// Posted on the main thread, without object, whenever the session's token changes: sign-in,
// a refreshed token, the stored token read back at launch, sign-out. Socket owners connect
// again with the new credentials.
inline const QString kUserTokenChangeNotification = QStringLiteral("kUserTokenChangeNotification");
// Set by the profile page; removed at sign-out.
inline const QString kSetEmailOrMobileBadgeKey = QStringLiteral("kSetEmailOrMobileBadgeKey");

// The user session: the token (kept in the keychain and in memory, nowhere else), the
// signed-in user, the unread counters and the listeners. Sign-in and sign-out are posted as
// "kUserLoginStateChangeNotification" after the state has changed. Main thread only.
class OVRINUserManagerzqv : public QObject {
    Q_OBJECT
public:
    using UserPtr = std::shared_ptr<OVRINUserModelzqv>;
    using UserInfoBlock = std::function<void(const UserPtr& user, bool success)>;

    // The keychain item of the token.
    static inline const QString kTokenKeychainKey = QStringLiteral("OVRINUserSessionToken");
    // In the user defaults: true while a token is kept in the keychain, false once none is.
    // Only the mark, never the token: it lets the first screen know who is signed in before
    // the keychain has answered. Absent in a store of an older build.
    static inline const QString kTokenStoredKey = QStringLiteral("OVRINUserSessionTokenStored");

    // The process-wide session, made on first use with the cached user; it is signed in
    // once restoreSession() has read the stored token back.
    static OVRINUserManagerzqv& sharedManager();
    // A new session with the cached user, as at the next launch (restoreSession() follows).
    static void replaceSharedManager();
    // Reads the token kept in the keychain into the session; `done` runs on the main thread
    // once it is known, within the keychain's time limit (the launch's requests and start
    // services wait for it). Until then the session counts as signed in when the stored
    // mark says a token is kept (a store without the mark: when a user is cached), so the
    // first screen shows the right state. A token read back that the first screen did not
    // expect signs in (the login change is posted); none where one was expected (a lost
    // keyring) ends the session as logout() does.
    static void restoreSession(std::function<void()> done = {});

    // ---- token and sign-in state -------------------------------------------------------
    // Also while the stored token is being read, when one is kept (see restoreSession);
    // token() is empty until it is known.
    bool isLogin() const { return !m_token.isEmpty() || m_readingStoredToken; }
    // The signed-in user's account id: the one way to ask who is signed in. Empty while
    // nobody is signed in or the user is not known yet.
    QString signedInUserId() const;
    // A device store's key for a value of the signed-in user's own: the key, "_" and the
    // user's id, so one user never reads another's; the key alone while nobody is signed in.
    QString keyOfSignedInUser(const QString& key) const;
    QString token() const { return m_token; }
    // Changes at every sign-in and sign-out, not when the token is renewed.
    quint64 sessionNumber() const { return m_sessionNumber; }
    // Stores the token; a first token signs in (posts the login change). Then refreshes
    // the user information and recounts the unread items.
    void onUpdateToken(const QString& token);
    // Asks for a new token while signed in; a new one is stored, anything else is ignored.
    static void refreshToken();
    // Ends the session on this device (nothing is sent): counters, token, user, stored
    // token and "kSetEmailOrMobileBadgeKey" go; then the login change and the listeners.
    void logout();
    // The server refused a request made with `token` as no longer signed in. Signs out when
    // it is the session's token, with one notice; a later refusal of the same token is
    // past history and does nothing. The notice says the server's reason: an account
    // closed (`kAccountClosedReason`, its deletion approved) is told in an alert, any other
    // end of the session in a toast.
    static constexpr const char* kAccountClosedReason = "ACCOUNT_CLOSED";
    void ovrin_sessionRejected(const QString& token, const QString& reason = QString());
    // The user's account was deleted: signs out and tells so ("Account deleted").
    void ovrin_accountClosed();

    // ---- the user ------------------------------------------------------------------------
    // The signed-in user, shared: writers change it and hand it back to updateUserInfo.
    UserPtr user() const { return m_user; }
    // Keeps the model (none clears it), stores it in the first-screen cache and posts
    // "kUserInfoChangeNotification".
    void updateUserInfo(UserPtr user);
    // Signed in: fetches profile, genius flags, VIP state and IM identity together, applies
    // them, stores the user, recounts and calls the block with the user and true. Signed
    // out (or signed out meanwhile, or no user at all): the block gets none and false.
    static void ovrin_updateUserInfoOnCompletionBlock(UserInfoBlock block);

    // ---- IM identity ---------------------------------------------------------------------
    // The decimal text of the IM identity's id; "0" without one.
    QString imUserId() const;
    // Whether the IM identity holds the permission of the index (0 to 4).
    bool support(qint64 index) const;

    // ---- unread counters -----------------------------------------------------------------
    qint64 unReadMessageCount() const { return m_unReadMessageCount; }
    qint64 unReadNoticeCount() const { return m_unReadNoticeCount; }
    qint64 unReceivedCouponsCount() const { return m_unReceivedCouponsCount; }
    qint64 unReadServiceCount() const { return m_unReadServiceCount; }
    qint64 unCompletedTest() const { return m_unCompletedTest; }
    qint64 unReadImMessageCount() const { return m_unReadImMessageCount; }
    // The sum the tab bar's Me dot follows.
    qint64 unreadSum() const;
    // Recounts messages and coupons together, takes the customer chat's unread count, and
    // tells the listeners when both checks are done.
    void ovrin_checkHasUnReadMessageAndNotice();
    void ovrin_getUnReadeMessageCount(OVRINDispatchGroupzqv group);
    void ovrin_getRedPackageCanReceive(OVRINDispatchGroupzqv group);
    // Sets the message count and tells the listeners.
    void ovrin_updateUnReadMessageCount(qint64 count);

    // ---- listeners -----------------------------------------------------------------------
    template <class T>
    void addDelegate(T* delegate) {
        m_delegates.addDelegate(delegate, DelegateQueue::Main);
    }
    void removeDelegate(const QZRUserManagerDelegate* delegate) { m_delegates.removeDelegate(delegate); }

private:
    using UnreadCheckStart = std::function<ZQHTask(OVRINBaseNetServicezqv::Completion done)>;
    using UnreadCheckAnswer = std::function<void(const OVRINResponseResultzqv& result)>;

    OVRINUserManagerzqv();
    void storeToken(const QString& token);
    void applyStoredToken(const QString& token, quint64 session);
    void markTokenStored(bool stored);
    // One unread check: signed in and none running, it starts (counted in the group) and
    // applies its answer; signed out, it cancels a running one and forgets it.
    void runUnreadCheck(ZQHTask& task, OVRINDispatchGroupzqv group, const UnreadCheckStart& start,
                        const UnreadCheckAnswer& apply);
    void tellUnreadChanged();

    QString m_token;
    // True from restoreSession() until the keychain answers, when a token is kept.
    bool m_readingStoredToken = false;
    UserPtr m_user;
    // Changes at every sign-in and sign-out: answers that arrive for an earlier session
    // are dropped.
    quint64 m_sessionNumber = 0;
    qint64 m_unReadMessageCount = 0;
    qint64 m_unReadNoticeCount = 0;
    qint64 m_unReceivedCouponsCount = 0;
    qint64 m_unReadServiceCount = 0;
    qint64 m_unCompletedTest = 0;
    qint64 m_unReadImMessageCount = 0;
    ZQHTask m_messageTask;
    ZQHTask m_couponTask;
    GCDMulticastDelegate<QZRUserManagerDelegate> m_delegates;
};
