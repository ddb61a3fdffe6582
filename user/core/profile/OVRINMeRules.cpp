/*
 * Works out the Me page decisions as plain values and keeps the stored VIP tip state apart from
 * them. A caller reads the state with storedVipTipState(), passes it to decideVipTip() and saves
 * the result with storeVipTipState(), under per-user keys. signOut() joins the sockets, the server
 * request and the local session in one fixed order.
 */
#include "user/core/profile/OVRINMeRules.h"

#include "foundation/socket/OVRINWebSocketzqv.h"
#include "platform/core/UserDefaults.h"
#include "ui/input/NSString+Common.h"
#include "ui/input/NSString+Extension.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

namespace me_rules {

namespace {

constexpr double kTrialEndingWindow = 86400;   // seconds
const QString kVipKey = QStringLiteral("kVipKey");
const QString kTrialVipKey = QStringLiteral("kTrialVipKey");

// The session's logout() removes this key, so a dismissed reminder can return after the next
// sign-in.
bool reminderDismissed() { return platform::UserDefaults::standard().boolean(kSetEmailOrMobileBadgeKey); }

} // namespace

bool bindReminderDue(const OVRINUserModelzqv* user, bool signedIn) {
    if (!signedIn || !user || reminderDismissed())
        return false;
    return user->email.isEmpty() || user->mobile.isEmpty();
}

bool bindReminderDueFor(const OVRINUserModelzqv* user, bool mobile) {
    if (!user || reminderDismissed())
        return false;
    return (mobile ? user->mobile : user->email).isEmpty();
}

// While vipShown is false, a trial with 90000 seconds left and trialShown 0 gives TrialStarted and
// stores 1; with 3600 seconds left and trialShown 1 it gives TrialEnding and stores 2. Exactly
// 86400 seconds already counts as ending.
VipTipDecision decideVipTip(const VipTipState& state, bool vip, bool trial, bool runningTrial, double secondsLeft) {
    VipTipDecision decision;
    if (state.vipShown) {
        if (!vip && !runningTrial)
            decision = {VipTip::VipEnded, false, std::nullopt};
        return decision;
    }
    if (!vip)
        return decision;
    if (!trial)
        return {VipTip::BecameVip, true, std::nullopt};
    if (secondsLeft > kTrialEndingWindow)
        return state.trialShown == 1 ? decision : VipTipDecision{VipTip::TrialStarted, true, 1};
    return state.trialShown == 2 ? decision : VipTipDecision{VipTip::TrialEnding, true, 2};
}

QString vipTipTextKey(VipTip tip) {
    switch (tip) {
    case VipTip::BecameVip:
        return QStringLiteral("Vip_True_Tip_For_Ovrin");
    case VipTip::VipEnded:
        return QStringLiteral("Vip_False_Tip_For_Ovrin");
    case VipTip::TrialStarted:
        return QStringLiteral("Vip_Trial_True_Tip_For_Ovrin");
    case VipTip::TrialEnding:
        return QStringLiteral("Vip_Trial_Will_Expired_For_Ovrin");
    case VipTip::None:
        break;
    }
    return {};
}

VipTipState storedVipTipState() {
    const auto& defaults = platform::UserDefaults::standard();
    return {defaults.boolean(appendUserID(kVipKey)), defaults.object(appendUserID(kTrialVipKey)).toLongLong()};
}

void storeVipTipState(const VipTipDecision& decision, bool vip) {
    auto& defaults = platform::UserDefaults::standard();
    // An unset optional leaves its key untouched, so a decision without a tip writes neither
    // value.
    if (decision.trialShown)
        defaults.set(appendUserID(kTrialVipKey), *decision.trialShown);
    // After a tip, the stored state is the user's VIP state.
    if (decision.vipShown)
        defaults.set(appendUserID(kVipKey), vip);
    defaults.synchronize();
}

NicknameCheck checkNickname(const QString& text, const QString& opening) {
    if (text.isEmpty() || text == opening)
        return NicknameCheck::Unchanged;
    // Both bounds are allowed. The size counts UTF-16 units, so one emoji outside the basic plane
    // counts as 2 and reaches the character checks below.
    if (text.size() < kNicknameMin || text.size() > kNicknameMax)
        return NicknameCheck::Length;
    if (ovrin_containSpecialCharacters(text) || containEmoji(text))
        return NicknameCheck::SpecialCharacters;
    return NicknameCheck::Valid;
}

void signOut(std::function<void()> done) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        // Runs even with nobody signed in: it drops a leftover profile and changes the session
        // number, so a keychain answer still on its way is ignored.
        OVRINUserManagerzqv::sharedManager().logout();
        if (done)
            done();
        return;
    }
    // The session's sockets close first: the server ends the session's connections with it,
    // and none is left open for that. Each socket's owner opens it again for who comes next.
    OVRINWebSocketzqv::closeConnectionsOfSession(OVRINUserManagerzqv::sharedManager().token(), [done] {
        // The local sign-out clears the token, so it waits for the server's answer.
        OVRINUserNetServicezqv::ovrin_logoutWithCompletionBlock([done](const OVRINResponseResultzqv&) {
            // A refused token has already signed the session out.
            if (OVRINUserManagerzqv::sharedManager().isLogin())
                OVRINUserManagerzqv::sharedManager().logout();
            if (done)
                done();
        });
    });
}

} // namespace me_rules
