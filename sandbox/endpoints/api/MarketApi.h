#pragma once

namespace sandbox {

class SandboxServer;

// The quote endpoints of the back end: the simulated market's categories, symbols,
// prices, details and price history, and each user's watch list. Prices are decimal texts
// with the symbol's digits; times are ms since 1970 (UTC).
//
//   GET /symbol/category/list      [{categoryCode, categoryName, symbolList: [symbol]}]
//   GET /market/symbol/page        categoryCode, pageNo, pageSize, symbolCode (part of the
//                                  code), industryCode, orderByFiled (RISE_FALL_DESC,
//                                  RISE_FALL_ASC, VOLUME, AMOUNT), openTimeSharingDiagram
//                                  {list: [symbol], haveNext}
//   GET /market/symbol/price       symbolCodeList (","): [symbol] of the known codes, in order
//   GET /market/symbol/industry    [{industryCode, industryName}]
//   GET /market/symbol/newDetail   symbolCode: {symbolCode, priceDiff, symbolPriceList,
//                                  priceRiseFallList, symbolTradeDetailsDTO, symbolTradeInfoDTO}
//   GET /market/symbol/riseFallList symbolCode: the last 5 and 60 minutes and the trading day
//   GET /symbol/symbol/info        symbolCode: [{key, value: [...], help, footer}]
//   GET /market/kLine              symbolCode, type (MINUTE1, MINUTE5, MINUTE15, MINUTE30,
//                                  MINUTE60, HOUR4, DAY, WEEK, MONTH), cursor (bars starting
//                                  before it; none: the newest): [{o, h, l, c, f, t}], at most
//                                  300, oldest first. Minute and hour bars start on multiples of
//                                  their length, days at 00:00 UTC, weeks on Monday 00:00 UTC,
//                                  months on the first at 00:00 UTC; the bars are made of the
//                                  bids of the ticks published, "f" counting the ticks.
//   GET /market/timeSharingDiagram symbolCode: {minute1Count, selectKlineCacheSubList: [{c, t}]}
//                                  the one-minute closes of the symbol's trading day
//   GET /market/watchlist          openTimeSharingDiagram: [symbol], the signed-in user's
//                                  watch list, kept in the sandbox database (a default list
//                                  for someone signed out or who never saved one)
//   PUT /market/watchlist/update   (signed in) watchlist: codes joined with ","; unknown or
//                                  repeated codes are refused with code 400
//
// A symbol: {symbolCode, desc, description, categoryCode, ask, bid, yc, h, l, t,
// priceScale, tickSize, tradeOpen, nextOpenTime}, stocks with {industryCode, volume,
// amount}, and with openTimeSharingDiagram=1 {selectKlineCache: [{o, h, l, c, f, t}]}, the
// trading day's five-minute bars.
//
// Control endpoints (below "/__sandbox/"), for tests:
//   POST market/symbol     {code, open: true | false | null}  opens or closes a symbol by
//                          hand; null goes back to its trading hours
//   GET  market/watchlist  userId: the user's stored codes
void registerMarketApi(SandboxServer& server);

} // namespace sandbox
