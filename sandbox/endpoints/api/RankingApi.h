#pragma once

namespace sandbox {

class SandboxServer;

// The rankings the back end works out from the broker's closed deals, and a user's trading
// statistics:
//   GET /follow/master/masterRankingList   rankingRequest "WEEK" (default) or "MONTH": the
//                                          geniuses of the running week (Monday 00:00 UTC)
//                                          or month by their result (closes and open
//                                          positions) in percent of the balance the
//                                          period started from, best first:
//                                          {startTime, endTime, rankingList: [{userId,
//                                          nickname, profilePhoto, profitPercent,
//                                          masterDays}]}
//   GET /follow/master/profitRankingDate   the last seven days, today first:
//                                          [{daysAgo, time}]
//   GET /follow/master/profitRankingList   daysAgo (0 to 6), pageNum, pageSize: the users
//                                          whose closes of that UTC day booked a profit,
//                                          the largest first: {list: {profitRankingList:
//                                          [...], currentUserProfitInfo}, haveNext}; each
//                                          entry {userId, nickname, profilePhoto, profit,
//                                          ranking, reward, closeCount, tradeVolume, date}.
//                                          The first three places earn a reward.
//   GET /trade/query/statistic             (signed in) accountId: one of the user's
//                                          accounts (the first without one): registerTime,
//                                          registerDay, firstProfitTime, closeProfitLoss,
//                                          tradeCount, profitTradeCount, openVolume,
//                                          tradeCycle (mean seconds held), leverage and
//                                          today's profitRankingInfo
void registerRankingApi(SandboxServer& server);

} // namespace sandbox
