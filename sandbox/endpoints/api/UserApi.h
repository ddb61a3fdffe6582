#pragma once

#include "sandbox/desks/user/UserStore.h"

namespace sandbox {

class SandboxServer;
struct HttpRequest;

// Where a request comes from, as the limits on codes and sign-ins count it: the client's
// address and the device its header names.
UserStore::CodeSource requestSource(const HttpRequest& request);

// The user endpoints: verification codes, registration, sign-in (password, code, outside
// accounts), the session token, passwords, phone and e-mail, and the profile. Users,
// codes and sessions live in the sandbox database, so accounts outlast a restart when the
// sandbox has a data folder. Parameters come decrypted from the request envelope; "type"
// is "PHONE" or "EMAIL"; phones are "calling code-number". Answers that carry a session
// have the token as `data`.
//
//   POST /user/vcode/send     dest, type        a 4-digit code to the destination; 632 when
//                                               the destination is not valid, a code went
//                                               there less than a minute ago, or the device
//                                               (the address) asked for 5 (20) codes in the
//                                               last hour that nobody used (the limit and the
//                                               wait are told)
//   POST /user/register       type, dest, code, password               token; 602 for a
//                                               registered destination, told after its code
//   POST /user/login/password type, dest, password                     token; wrong
//                                               passwords slow down their source (606),
//                                               never the account (SignInThrottle)
//   POST /user/login/code     type, dest, code                         token
//   (every code check)                          wrong codes slow down their source (606),
//                                               never void the code
//   POST /user/login/third    platform (GOOGLE|FACEBOOK|APPLE), idToken   token; the first
//                                               sign-in of an outside account makes a user
//   PUT  /user/password/reset type, dest, code, password   the forgotten password; ends
//                                               every session of the user
//   (signed in)
//   POST /user/token/refresh                    a new token; the old one ends two minutes later
//                                               and is refreshed no more (400)
//   POST /user/logout                           ends the session of the token sent
//   PUT  /user/password/set   code, password    the code sent to the user's own phone (else
//                                               e-mail); ends the user's other sessions
//   PUT  /user/bind/mobile    mobile, code      a first phone;   /user/change/mobile a new one
//   PUT  /user/bind/email     email, code       a first e-mail;  /user/change/email  a new one
//   GET  /user/info                             {id, nickname, mobile, email, profilePhoto,
//                                               regionCode, regionDesc}
//   GET  /user/vip                              {vip, trial, trialEndTime (ms)}
//   PUT  /user/info/update    locale, nickname, profilePhoto (each optional)
//   GET  /user/tag                              {finishFirstDeposit, openLiveAccount}
//   GET  /user/auth/userDestroyStatus           "SUBMIT" while a deletion request is under
//                                               review; else code 552
//   PUT  /user/auth/destruction serverType, verificationCode (the code sent to the user's
//                                               own phone, else e-mail), type; refused (612)
//                                               while an account holds an open position or
//                                               the live account holds money. The road is
//                                               the server's, from the user's accounts: "DEMO"
//                                               closes the account at once (phone, e-mail,
//                                               password and outside sign-in links released,
//                                               every session ended), refused (400) to a
//                                               live account's holder; "LIVE" with name,
//                                               documentType, idNo and img files a request
//                                               for review (551 while one is under review)
//
// The outside sign-in services' stand-in (what the app's social SDK talks to):
//   GET  /social/authorize    platform, email, name   {idToken, uid, email, name}
//
// Control endpoints (below "/__sandbox/"), for tests and for a person trying the app:
//   GET    user/code     dest=...                 {dest, code}: the last code sent there; a phone
//                                                 also as typed ("+447700900123", "7700900123":
//                                                 the newest code of a phone with that number)
//   DELETE user/code     {dest}                   forgets it, and the minute between codes; every
//                                                 code sent without a dest (and the codes
//                                                 counted against their sources)
//   GET    user/find     type=PHONE|EMAIL, dest   the user of the account (its profile and
//                                                 hasPassword; never the password's hash)
//   GET    user/deletion userId                   the user's deletion request {name, documentType,
//                                                 idNo, img, status, rejectReason, createTime,
//                                                 decideTime}
//   POST   user/deletion {userId, result: APPROVED|REJECTED, rejectReason}   decides a request
//                                                 under review; approval closes the account
//                                                 (refused, 612, while it holds a position or
//                                                 money) and ends its sessions
//   POST   user/revoke   {userId}                 ends every session of the user
//   POST   user/vip      {userId, vip, trial, trialEndTime}
void registerUserApi(SandboxServer& server);

} // namespace sandbox
