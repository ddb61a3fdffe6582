#pragma once

namespace sandbox {

class SandboxServer;

// News, market analyses, likes and the trade intelligence (see NewsDesk.h for the fields of
// an article and an analysis, TradeIntelligence.h for a hot symbol):
//   GET /news/category                   [{code, name}]
//   GET /news/list                       category ("" for all), pageNo, pageSize (at most 100):
//                                        {list: [article], haveNext}, newest first
//   GET /news/analysis/list              categoryCode (a market category, optional), pageNo,
//                                        pageSize: {list: [analysis], haveNext}
//   GET /news/analysis/listBySymbolCode  symbolCode, pageNo, pageSize: the same for one symbol
//   GET /social/support                  (signed in) supportId, type (NEWS, ANALYSIS), supportFlag
//                                        (true likes, false takes the like back)
//   GET /market/tradeIntelligence        openTradeSentiment, categoryCode, pageNo, pageSize,
//                                        accountId (prices of its quote group): paged {list,
//                                        haveNext} when pageNo is given, else the six hottest of
//                                        every category
//   GET /news/detail                     id: the article, with the signed-in user's like
//   GET /news/article/<id>               the article as a web page (counts a reading): its
//                                        picture, its text and a like button for the app's
//                                        signed-in user
//   GET /news/pictures/<name>.png        the pictures of the articles
//
// Control endpoints (below "/__sandbox/"):
//   POST news/article    {category, title, source, body, picture (bool)}: publishes an article now
//   POST news/analysis   {symbolCode, direction (UP, DOWN), content}: publishes an analysis now
void registerNewsApi(SandboxServer& server);

} // namespace sandbox
