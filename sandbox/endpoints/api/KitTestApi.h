#pragma once

namespace sandbox {

class SandboxServer;

// A plain paged list for the shared list screens, with its length and an error answer set
// through a control endpoint.
//
//   GET  /front/kit/rows   pageNo, pageSize   {list: [{id, title}], haveNext}
//
// Control endpoint (below "/__sandbox/"):
//   POST api/kit   {total, failCode, failMsg}   the list's length (45 at start); a failCode
//                  other than 0 answers every request with that code and message until
//                  it is set back to 0
void registerKitTestApi(SandboxServer& server);

} // namespace sandbox
