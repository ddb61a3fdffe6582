#pragma once

namespace sandbox {

class SandboxServer;

// The home page's notices and the results of the home pop-ups' checks:
//   GET /front/message/notice/index        [{id, title, content, link, time}], newest first
//   GET /follow/master/masterEject         (signed in) the user's places in the running week's
//                                          and month's genius rankings: {monthRanking,
//                                          weekRanking, monthStartTime, monthEndTime,
//                                          weekStartTime, weekEndTime, volume}; 0 when not in one
//   GET /follow/master/profitRankingPopup  (signed in) the user's place in today's daily profit
//                                          ranking (yesterday's when none today): {date,
//                                          profit, ranking, reward, inRankingList}
// Both are worked out from the rankings (GeniusRankings), unless a control endpoint staged
// a result for the user.
//
// Control endpoints (below "/__sandbox/"):
//   POST home/notices  {notices: [{title, content, link}]}   replaces the notices
//   POST home/genius   {userId, monthRanking, weekRanking, volume}   sets a user's genius
//                      result for the running month and week
//   POST home/profit   {userId, date, profit, ranking, reward}   puts a user on the day's
//                      profit ranking
void registerHomeApi(SandboxServer& server);

} // namespace sandbox
