#pragma once

namespace sandbox {

class SandboxServer;

// The welcome-activity endpoints (signed out: no progress). The amounts are the broker's fixed offer;
// the progress flags follow the user's trading records.
//
//   GET /activity/welcome/bonusInfo   latest   {firstDepositMaxCashBonus, openAccountCashBonus,
//        openAccountCashBack, totalWelcomeBonus, kycCashBonus, lossMoneyCashBonus, demoBonus,
//        limitedTimeDepositMaxCashBonus, limitedTimeDepositLeftCashBonus, registerVoucherBonus,
//        registerVoucherExpireTime, bindMobileOrEmailBonus, finishFirstDeposit (a deposit
//        reached the live account), kyc (identity approved), liveOpenPosition (a position
//        was opened on the live account), openLiveAccount}
void registerActivityApi(SandboxServer& server);

} // namespace sandbox
