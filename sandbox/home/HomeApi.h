#pragma once

namespace sandbox {

class SandboxServer;

// The home page's notices and the results of the home pop-ups' checks:
//   GET /front/message/notice/index        [{id, title, content, link, time}], newest first
//   GET /follow/master/masterEject         (signed in) the user's genius result: {monthRanking,
//                                          weekRanking, monthStartTime, monthEndTime,
//                                          weekStartTime, weekEndTime, volume}; zeros when none
//   GET /follow/master/profitRankingPopup  (signed in) the user's daily profit-ranking result:
//                                          {date, profit, ranking, reward, inRankingList}
//
// Control endpoints (below "/__sandbox/"):
//   POST home/notices  {notices: [{title, content, link}]}   replaces the notices
//   POST home/genius   {userId, monthRanking, weekRanking, volume}   sets a user's genius
//                      result for the running month and week
//   POST home/profit   {userId, date, profit, ranking, reward}   puts a user on the day's
//                      profit ranking
void registerHomeApi(SandboxServer& server);

} // namespace sandbox
