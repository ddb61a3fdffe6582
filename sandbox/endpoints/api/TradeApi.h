#pragma once

namespace sandbox {

class SandboxServer;

// The order and trade-query endpoints (signed in); each names the user's account by
// "accountId". Orders execute at the market price of the account's quote group (a buy at
// the ask, a sell at the bid); the "price" a request sends is not a limit. Prices carry the
// symbol's digits; "sl" and "tp" are left out when not set.
//
//   POST /trade/order/open    symbol, direction (BUY|SELL), volume, price, sl, tp, copyId,
//                             userRedpackageId   {orderId, publishOrderFlag, symbol, direction,
//                             volume, openPrice}: what was booked
//   POST /trade/pending/add   symbol, direction, volume, pendingPrice, sl, tp   {orderId, symbol,
//                             direction, volume, pendingPrice}
//   POST /trade/order/close   orderId, volume (all when empty), price   {dealId, ...}
//   PUT  /trade/order/update  orderId, sl, tp ("0": none)   the position
//   PUT  /trade/pending/update orderId, pendingPrice, sl, tp (left out: none)   the order
//   PUT  /trade/pending/cancel orderId
//   GET  /trade/symbol/info   symbolCode   the symbol's trading terms for the account
//   GET  /trade/query/holdPositionRealtime/list            [position]
//   GET  /trade/query/holdPosition/detail        orderId   position with openReason
//   GET  /trade/query/voucherOrderHoldPosition/detail voucherOrderNo   the same
//   GET  /trade/query/pendingRealtime/list                 [pending order]
//   GET  /trade/query/holdingAndPending          symbol    {holding: [position], pending: [..]}
//   GET  /trade/query/closePosition/list  page, pageSize (20), from, to (ms)   {list: [deal],
//                             haveNext}, newest first; the first page marks every deal read
//   GET  /trade/query/closePosition/detail       dealId    deal with closeReason, openTime, margin
//   GET  /trade/query/closePosition/unread                 {haveUnread, lastReadDealId}: deals
//                             closed by the broker (SL, TP, STOP_OUT) after the last read one
//   GET  /trade/query/capitalFlow/list    page, pageSize, from, to   {list: [{amount, time,
//                             type, desc}], haveNext}, newest first
//
// A position with a loss protection bound to it, and the deal that closed it, carry the
// protection's "mark"; their details also the protection as "bindRedpackage" and, once it
// has paid, the deal's "bindRedpackageMoney".
//
// Answer codes besides 200: 400 a request the broker cannot read, 803 not enough free
// margin, 804 market closed, 805 pending price too near the market or off its ticks, 806 a
// stop on the wrong side or too near, 807 lots outside the symbol's range or steps, 808 no
// such order, 809 a live account under review or an expired demo account, 811 a demo
// account's limit of open orders of one kind of contract.
//
// Control endpoints (below "/__sandbox/"):
//   POST trade/check     acts on the prices now (fills, stops, stop-out), as every price move does
//   POST trade/rollover  {time}   books one rollover's swaps at that moment (default now)
//   POST trade/pending/cancel  {orderId, reason}   the broker cancels a pending order; its
//                        user hears a failed trade result with the reason
//   GET  trade/orders    accountId   every order of the account, ended ones included
void registerTradeApi(SandboxServer& server);

} // namespace sandbox
