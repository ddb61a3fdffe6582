#pragma once

namespace sandbox {

class SandboxServer;

// The payment provider and the deposit activities (see DepositDesk). Amounts are USD
// decimal texts. The app's endpoints (signed in):
//
//   GET  /pay/channel/list                         [channel] offered in the device's region
//   GET  /pay/channel/sublist        channelId     [channel]: a USDT channel's networks
//   GET  /pay/exchange/rate/list     channelId     {currency, digits, rate}
//   GET  /pay/h5/h5Page    channelId, money, accountId   {openAddress}: a new order and the
//                                                  address of its payment web page
//   POST /pay/remittance/order  channelId, orderRecharge, accountId   the new remittance order
//   POST /pay/remittance/cancelTransfer  id        cancels an unpaid remittance order
//   GET  /pay/remittance/transferDetail  id        the order with the receiving bank account
//   POST /pay/remittance/transferInfo  actualMoney, cardNo, name, remittanceNo, [time,
//                                                  remark, pictureVoucher]   the payer's proof
//   GET  /pay/remittance/transferList  pageNo, pageSize   {list, haveNext}
//   GET  /pay/order/orderDetail      orderNo       one of the user's deposit orders
//   GET  /pay/order/orderList        pageNo, pageSize   {list, haveNext}
//   GET  /pay/digital/currency/tutorial            {url, videoUrl}
//   POST /pay/digital/currency/order  channelId (a network), orderRecharge, accountId
//                                                  the new USDT order with its wallet address
//   POST /pay/digital/currency/cancelTransfer  id  cancels an unpaid USDT order
//   GET  /pay/digital/currency/transferDetail  id (or orderNo)   the USDT order
//   POST /pay/digital/currency/transferInfo  amount, from, txID, remittanceNo,
//                                                  pictureVoucher   the sender's proof
//   GET  /pay/digital/currency/transferList  pageNo, pageSize   {list, haveNext}
//   GET  /pay/card/list                            the user's saved cards, numbers masked
//   GET  /pay/card/issuerList                      [{name, value}]
//   POST /pay/card/add     cardNo, firstName, lastName, expiryYear, expiryMonth, cvv2,
//                          cardIssuer              saves the card (Luhn-checked number,
//                                                  expiry not past, known issuer); only the
//                                                  masked number is kept, never the code
//   POST /pay/card/remove  cardId
//   POST /pay/creditcard/pay  channelId, money, accountId, saveCard and cardId (a saved
//                          card) or the card fields of add   charges the card: the order
//                                                  is credited at once; answers its number
//   GET  /activity/deposit/info                    the running deposit activity; code 404
//                                                  while none runs for the user
//   GET  /activity/transfer/calcTransferInfo       {cashBonus, lossMoney, nextTime (ms left),
//                                                  realTransferRatio}
//   POST /front/common/feedback      content, type, img (optional)
//
// The payment web page ("/cashier/index.html?orderNo=&token=", on the web domain) reads
// its order and pays or declines it with the order's page token:
//   GET  /cashier/api/order   orderNo, token        {orderNo, amount, fee, totalAmount, ...}
//   POST /cashier/api/pay     {orderNo, token, result: SUCCESS|FAIL}  (a JSON text body, as
//                             text/plain: no query, and no form for the envelope to decrypt)
//
// A credited deposit sends the push {"aps": {"alert", "link"}} on the user's push channel,
// the link "ovrin://qvx/deposit/arrived?orderNo=&cashBonus=&cashback=".
//
// Control endpoints (below "/__sandbox/"):
//   POST pay/order     {orderNo, result: SUCCESS|FAIL}   pays or fails the order
//   POST pay/status    {orderNo, status: WAIT|VERIFY_PASS|PROCESSING|TIMEOUT|CANCEL|SUCCESS|FAIL}
//                      moves an open order; SUCCESS credits it (once), FAIL fails it
//   GET  pay/orders    userId                            the user's orders, newest first
//   GET  pay/cards     userId                            the user's saved cards as kept
//   POST pay/channel   {id, enabled, commission, limitMinMoney, limitMaxMoney, rate, digits,
//                       rewardCashback, rewardCashbonus, cashbackDeadline, cashbonusDeadline,
//                       showPeriod, regions, amountList}   changes a channel
//   POST pay/activity  {kind: FIRST|LIMITED, enabled, cap, startTime, endTime, factor,
//                       extraCashbackEnd}               changes an activity
//   POST pay/transfer  {userId, cashBonus, lossMoney, nextTime (ms from now)}
//   GET  pay/feedback  userId (optional)
void registerPayApi(SandboxServer& server);

} // namespace sandbox
