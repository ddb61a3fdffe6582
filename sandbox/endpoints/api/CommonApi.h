#pragma once

#include <QString>

namespace sandbox {

class SandboxServer;
struct HttpRequest;

// The app-wide endpoints of the back end. Parameters come decrypted from the request
// envelope; "signed in" endpoints need the bearer token of a session.
//
//   GET  /front/common/banner      type=START|INDEX|MINE   [{img, link}]
//   GET  /front/common/menu        type=INDEX|MINE|MINE_SERVICE  [{menu, menuName, icon, link}]
//   GET  /front/common/update      {currentVersion, minVersion, info, url}
//   PUT  /front/common/start       counts the device's start; data null
//   PUT  /front/common/fcmToken    token    keeps the push token of the device (and user)
//   GET  /front/common/profitPost  pageNo, pageSize   {list: [profit post], haveNext}: the ledger's
//                                  profitable closes, newest first (ProfitPlaza)
//   POST /front/survey/submit      (signed in) the answers, as an encrypted JSON body
//   POST /common/upload            (signed in) multipart: uploadType and the part "file";
//                                  stored under the data folder with its owner: [address]
//   GET  /uploads/<name>           a stored file; an identity photo only to its owner
//   GET  /assets/<kind>/<name>.png the pictures of banners and menu icons
//
// Control endpoints (below "/__sandbox/"), for tests:
//   GET  api/common    {starts, pushTokens: {deviceId: token}, surveys, uploads}
//   GET  uploads/<name>  any stored file, identity photos included (for the reviewer)
//   POST api/version   {currentVersion, minVersion, info, url}   the answer of the version check
void registerCommonApi(SandboxServer& server);

} // namespace sandbox
