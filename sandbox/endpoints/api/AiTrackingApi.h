#pragma once

namespace sandbox {

class SandboxServer;

// The AI tracking endpoints and the per-symbol alert switches (see AiTracking.h for how the
// lists are worked out from the market):
//   GET /ai/statistics/list                   type, category (optional): [item], at most 10
//   GET /ai/statistics/marketFluctuationList  pageNo, pageSize: {list: [item], haveNext},
//                                             newest first; subscribeStatus per signed-in user
//   GET /ai/statistics/categoryList           [{code, name}] of the market categories
//   GET /common/switch/getSymbolSwitch        symbolCode, types (joined with ",")
//   PUT /common/switch/updateSymbolSwitch     symbolCode, status (ENABLE / DISABLE), type
//                                             (signed in)
void registerAiTrackingApi(SandboxServer& server);

} // namespace sandbox
