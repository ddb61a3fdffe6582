#pragma once

namespace sandbox {

class SandboxServer;

// The identity review: the regions and documents the broker accepts, each region's rules,
// the users' submissions (in the database, see IdentityStore) and a reviewer's decision,
// which the trading server reads as the user's identity status (an approved identity frees
// the live account).
//
//   GET  /user/info/identity/region/list       [{code, desc, phoneCode}] the regions accepted
//   GET  /user/auth/documentType               [{type, name}]
//   GET  /user/info/identity/pageInfo  region  {adultAge, provideAddrProof, provideSelfieWithID};
//                                              400 for a region not accepted
//   PUT  /user/info/update/identity/audit  name, birthday (yyyy-MM-dd), documentNo,
//                                              documentType, region, photos (addresses of
//                                              "USER_IDENTITY" uploads joined by ","; front,
//                                              back, then proof of address and selfie as the
//                                              region asks): the identity goes into review.
//                                              400 for a missing or wrong field, an age below
//                                              the region's, the wrong number of photos, an
//                                              identity in review or approved; 612 when the
//                                              document is another user's
//   GET  /user/info/identity/submission        the user's own last submission {name, birthday,
//                                              documentType, documentNo, region, photos
//                                              (the addresses sent)}, null before the first;
//                                              what the form shows again after a rejection
//   GET  /common/region/code                   [{code, desc, phoneCode}] every country known
//
// Control endpoints (below "/__sandbox/"):
//   POST identity/review  {userId, result: APPROVED|REJECTED, rejectReason (required to reject)}
//                         decides the user's submission in review
//   GET  identity/submission?userId=           {status, rejectReason, submission}
void registerIdentityApi(SandboxServer& server);

} // namespace sandbox
