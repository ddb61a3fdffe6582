#pragma once

// The decisions of the Me page, the settings page and the profile page that depend only
// on the signed-in user and the device's stored state: the reminder to bind a phone or
// e-mail, the one-off VIP tips and the nickname rules.

#include "user/core/session/OVRINUserModelzqv.h"

#include <QString>
#include <functional>
#include <optional>

namespace me_rules {

// Signed in, the phone or the e-mail address is missing, and the profile page has not
// been left since this sign-in ("kSetEmailOrMobileBadgeKey").
bool bindReminderDue(const OVRINUserModelzqv* user, bool signedIn);
// The same for one of the two: the phone (mobile true) or the e-mail address.
bool bindReminderDueFor(const OVRINUserModelzqv* user, bool mobile);

// The per-user VIP tip state ("kVipKey", "kTrialVipKey" followed by "_" and the user id).
struct VipTipState {
    bool vipShown = false;   // the VIP state for which the last tip was shown
    qint64 trialShown = 0;   // 0 none, 1 the trial tip, 2 the trial-ending tip
};
enum class VipTip { None, BecameVip, VipEnded, TrialStarted, TrialEnding };
struct VipTipDecision {
    VipTip tip = VipTip::None;
    std::optional<bool> vipShown;       // written after showing
    std::optional<qint64> trialShown;   // written before showing
};
// What to show for the user, whose trial ends `secondsLeft` from now.
VipTipDecision decideVipTip(const VipTipState& state, bool vip, bool trial, bool runningTrial, double secondsLeft);
QString vipTipTextKey(VipTip tip);
VipTipState storedVipTipState();
void storeVipTipState(const VipTipDecision& decision, bool vip);

// The nickname page's save rules, in the order they are checked.
enum class NicknameCheck { Unchanged, Length, SpecialCharacters, Valid };
inline constexpr qsizetype kNicknameMin = 2, kNicknameMax = 24;
NicknameCheck checkNickname(const QString& text, const QString& opening);

// Signs the user out: first the session's sockets close, then the server ends the token's
// session, then here, whatever the server answered; `done` runs after the local sign-out.
void signOut(std::function<void()> done = {});

} // namespace me_rules
