#pragma once

namespace sandbox {

class SandboxServer;

// The bonus, coupon and community-group endpoints (signed in), over the rewards desk:
//
//   GET  /activity/bonus/bonusInfo          the summary {bonus, convertibleBonus, cumulativeHandMonth,
//                                           exchangeRestCount, friendBonus, friendCount, myBonus,
//                                           stageMoney (the equity the exchanges booked),
//                                           withdrawBonus}
//   POST /activity/bonus/bonusExchange      exchanges the convertible bonus into the live account
//   GET  /activity/bonus/recommendTask      [{id, name, type, reward, status INIT|FINISH, url, icon}]
//   POST /activity/bonus/bonusRecord        pageNum, pageSize: page of {id, type, source, money,
//                                           surplus, createTime, expireTime, status}
//   POST /activity/bonus/exchangeRecord     pageNum, pageSize: page of {id, money, createTime,
//                                           status, statusText}
//   GET  /activity/bonus/friendHelpDetail   pageNum, pageSize: {friendBonus, friendCount,
//                                           friendRankingList}: the invited friends who traded
//                                           this month, the most lots first
//   GET  /redpackage/canReceive             {canReceive}: whether a coupon can be claimed now
//   GET  /redpackage/available, /redpackage/archive   pageNum, pageSize: pages of coupons
//   GET  /redpackage/detail                 id: one coupon
//   POST /redpackage/get                    id: claims a coupon, once; a loss protection
//                                           ("LP" id) pays the loss of the deal it covers,
//                                           up to its value, onto that deal's account
//   GET  /association/list                  the community groups, with the user's join status
//   POST /association/join                  associationId: joins, paying its cashback once
void registerBonusApi(SandboxServer& server);

} // namespace sandbox
