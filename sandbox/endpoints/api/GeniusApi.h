#pragma once

namespace sandbox {

class SandboxServer;

// The copy-trading endpoints. Lists take "pageNum" (from 1) and "pageSize" (1 to 100, 20
// when not sent) and answer {list, haveNext}; a published order is the record GeniusViews
// describes. The feed and the order detail need no sign-in.
//
//   GET  /follow/order/orderList              category, orderCondition (SCORE, TIME, PROFIT,
//                                             PEOPLE): the open published orders
//   GET  /follow/order/orderListBySymbolCode  symbolCode: those of one symbol
//   GET  /follow/order/orderDetail            followOrderId: one published order, open or closed
//   POST /follow/order/mineOrder              mineOrderType PUBLISH | FOLLOW: the user's
//                                             published orders, or the user's copies
//   POST /follow/order/publishOrder           openOrderId, accountId: publishes an open
//                                             position of a genius   {followOrderId}
//   GET  /follow/likeMaster/followList        the geniuses the user watches
//   GET  /follow/likeMaster/follow            followFlag, masterUserId: watches or stops
//   GET  /follow/master/mine                  {master, autoFollowFlag, tradeDataFlag}
//
// A genius's profile (masterInfo, portfolio, dailyTradeData, masterOrderList) is public; the
// trading figures in it only while the genius shows his trading data (the "TRADE_DATA"
// switch; the desk's own geniuses always do). Anyone else's record answers only to its
// owner, and is refused to others as an unknown masterUserId.
//
// A copy is an ordinary POST /trade/order/open with "copyId", the followOrderId; the
// broker refuses it (code 400) when the published order is unknown or closed, is the
// user's own, or the symbol or side differ. Answer codes besides 200: 400, 401 signed
// out, 808 no such order.
//
// Control endpoints (below "/__sandbox/genius/"), each making the desk's own geniuses
// first when they are not there yet:
//   GET  masters                    [{userId, nickname, master, seeded, accountId}]
//   POST master    {userId, master} gives a user genius status or takes it away
//   POST publish   {userId, symbol, direction, volume, sl, tp}   a genius (the first of the
//                  desk's when not named) opens a position and publishes it
//                  {followOrderId, orderId, userId}
//   POST close     {followOrderId, volume}  the genius closes the lots given of the order
//                  (all of it when none); its copies follow
//   GET  copies    {followOrderId}  [{orderId, userId, accountId, status}]
//   POST watch     {userId, masterUserId, on}   the user starts (on, the default) or
//                  stops watching the genius
//   POST activity  {intervalMs}     how often the desk's geniuses trade (0: never)
//   POST step                       one such trade now   {action, followOrderId}
void registerGeniusApi(SandboxServer& server);

} // namespace sandbox
