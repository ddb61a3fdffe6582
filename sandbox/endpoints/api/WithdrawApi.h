#pragma once

namespace sandbox {

class SandboxServer;

// The payment provider's withdrawals (see WithdrawDesk). Amounts are USD decimal texts.
// The app's endpoints (signed in):
//
//   GET  /pay/withdraw/common/channel                    [channel]: EPAY and ZOTA channels
//   GET  /pay/withdraw/common/pageInfo    channelId, [accountId]   limits, risk amount,
//                                                        bonus-loss terms, rules
//   GET  /pay/withdraw/common/withdrawFeeInfo  type, channelId   {feeRate, fee, minFee,
//                                                        freeOfCharge}
//   GET  /pay/withdraw/user/check                        the EPAY beneficiary of the user's
//                                                        region; data null when none, code
//                                                        1002 with it when it must be corrected
//   POST /pay/withdraw/user/add|update   the record's keys, verifyCode   saves it (a code
//                                                        the signed-in user asked for, sent
//                                                        to their registered mobile)
//   GET  /pay/withdraw/user/accountType                  [{accountType, accountTypeDesc}]
//   GET  /pay/withdraw/banks                             [{bankId, bankName, countryCode,
//                                                        locationId}] of the user's region
//   GET  /pay/withdraw/zota/account/check                the ZOTA bank account, as above
//   POST /pay/withdraw/zota/account/add|update  bankId, bankAccountNumber, verifyCode (as above),
//                                                        [nameInKatakana, bankAccountType,
//                                                        bankBranch, bankRoutingNumber]
//   GET  /pay/withdraw/zota/account/accountType          [{accountType, accountTypeDesc}]
//   GET  /pay/bank/list          channel, operationType  [{id, name}]
//   GET  /pay/withdraw/common/calcOrder   money, channelId, [accountId]   the preview
//   POST /pay/withdraw/common    money, channelId, [accountId]   the withdrawal number; the
//                                                        amount is held off the balance at once
//                                                        (1003: no deposit yet; 1001/1002: no
//                                                        usable beneficiary)
//   GET  /pay/withdraw/common/records   pageNum, pageSize   {list, haveNext}
//   GET  /pay/withdraw/common/detail    withdrawNo       one withdrawal
//   PUT  /pay/withdraw/common/cancel    withdrawNo       undoes a waiting withdrawal: the
//                                                        money comes back once
//   GET  /pay/withdraw/risk             [accountId]      {riskAmount}
//
// Control endpoints (below "/__sandbox/"):
//   POST withdraw/review  {withdrawNo, status: PROCESSING|SUCCESS|REFUNDED, reason}
//                         SUCCESS pays it out; REFUNDED returns the money (once)
//   POST withdraw/beneficiary  {userId, kind: EPAY|ZOTA, needsFix}   asks for a correction
//   POST withdraw/channel {id, enabled, bottom, top, feeRate, fee, minFee, freeOfCharge}
//   GET  withdraw/orders  userId                          the user's withdrawals, newest first
void registerWithdrawApi(SandboxServer& server);

} // namespace sandbox
