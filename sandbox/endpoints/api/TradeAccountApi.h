#pragma once

namespace sandbox {

class SandboxServer;

// The trading-account endpoints (signed in). Every account endpoint names the account by
// "accountId" and answers only for the user's own accounts. Money is in USD: booked
// amounts with two decimals, floating ones exact.
//
//   GET  /trade/account/list                  [{accountId, accountType (DEMO|LIVE), mtId, groupId,
//                                              underReview, expireTime (ms), leverage}]
//   POST /trade/account/open   accountType, leverage (optional)   the new account; one of
//                                              each type per user. A demo account starts with
//                                              100,000.00 USD for 30 days; a live one empty,
//                                              under review until the identity is approved.
//   GET  /trade/account/open/info             {name, mobile, email, documentType, documentNo,
//                                              underReview}
//   GET  /user/info/identity/status           {status (PENDING_REVIEW|APPROVED|REJECTED, absent
//                                              when never submitted), bonus, rejectReason}
//   GET  /trade/account/capital      accountId   {balance, creadit, equity, floatProfitLoss,
//                                              freeMargin, margin, marginLevel, cashBonusBalance,
//                                              cashBonusDescContent, cashBonusUseRuleTips}
//   GET  /trade/account/leverageList accountId (optional)   [{proportion, current}]: 10, 20,
//                                              50, 100; current the account's (a new account's
//                                              default without one)
//   PUT  /trade/account/leverage     accountId, leverage   634 when lowering it with open
//                                              positions
//   PUT  /trade/account/expireTime/demo/reset  accountId   the demo account runs 30 days from now
//   PUT  /trade/account/capital/demo/reset     accountId, remainHistoryTrade   back to
//                                              100,000.00 USD while no position is open and the
//                                              equity is below 50,000.00 USD
//   GET  /trade/account/password/sendSms      accountId   a new MT5 password to the phone;
//   GET  /trade/account/password/sendEmail    accountId   ... or to the e-mail address (one a minute)
//   PUT  /trade/account/password/change       accountId, oldPassword, newPassword   604 for a
//                                              wrong current password
//   GET  /trade/account/mt5/download/email    accountId   the MT5 download link by e-mail
//   GET  /redpackage/openPosition             accountId   the user's trading coupons usable
//                                              for opening a position
//
// A request that names one of the user's accounts by "accountId" carries the account's
// quote group and leverage in its context ("quoteGroup", "leverage"), so the market
// endpoints answer its prices and trading terms.
//
// Control endpoints (below "/__sandbox/"):
//   GET  trade/accounts  userId        the accounts with their capital
//   POST trade/funds     {accountId, amount, type, desc}   a deposit or withdrawal
//   POST trade/account   {accountId, groupId, expireTime, credit}   changes an account
//   POST trade/identity  {userId, status, name, documentType, documentNo, rejectReason, bonus}
//   POST trade/coupon    {userId, name, rewardMoney, expireTime}   a trading coupon
//   POST trade/loss-protection {userId, name, rewardMoney, expireTime}   a loss protection,
//                        bound to the user's next position on the live account
//   GET  trade/mails     userId (optional)   the SMS and e-mail outbox
void registerTradeAccountApi(SandboxServer& server);

} // namespace sandbox
