#pragma once

namespace sandbox {

class SandboxServer;

// The invitation endpoints (signed in), over the referral desk:
//
//   GET  /activity/invite/inviterData          the user's summary with code and link
//   GET  /activity/invite/bindInfo             the user's inviter; null when not bound
//   GET  /activity/invite/redPackage           the coupons offered to an invited user
//   POST /activity/invite/bindInviter          inviteCode: binds the inviter, once
//   GET  /activity/invite/historyStatistics    pageNo, pageSize: months of referral cash
//   GET  /activity/invite/rewardFlow           yearMonth, pageNo, pageSize: a month's payouts
//   GET  /activity/invite/rewardFlowBroadcast  pageNo, pageSize: everybody's latest payouts
//   GET  /activity/invite/monthInviterInfo     this month's summary
//   GET  /activity/invite/monthInviteesList    sortType, yearMonth ("yyyy-MM"), pageNo, pageSize
//   POST /activity/invite/receiveCash          receives this month's friends cash
//   GET  /activity/invite/inviteesList         inviteProgressType (optional), pageNo, pageSize
//   POST /activity/invite/remindProgress       inviteesId, inviteesRemindType
//   POST /activity/invite/getRedPackage        inviteesId, redPackageId: pays the packet, once
void registerInviteApi(SandboxServer& server);

} // namespace sandbox
