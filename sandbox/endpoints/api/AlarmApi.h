#pragma once

namespace sandbox {

class SandboxServer;

// The price-alert endpoints (signed in). An alert: {id, symbolCode, alarmType (ONLY_ONCE,
// DAY_ONCE, EVERY_ONCE), compareOperator (GE, LE), direction (SELL: the bid, BUY: the ask),
// price (as sent), switchFlag}.
//
//   POST /market/alarm/add          alarmType, compareOperator, direction, price, symbolCode;
//                                   1501 when the user keeps 20 alerts already
//   POST /market/alarm/update       id and the fields above, switchFlag
//   POST /market/alarm/updateSwitch id, switchFlag
//   POST /market/alarm/del          ids: identifiers joined with ","
//   GET  /market/alarm/list         symbolCode   [alert]
//   GET  /market/alarm/allAlarm     categoryCode (optional)   [{askPrice, bidPrice, tickSize,
//                                   marketAlarmList: [alert]}], one group per symbol
//   GET  /market/alarm/detail       id   alert, with its latest firing once it fired: time
//                                   (ms since 1970), bidPrice, askPrice
//
// Control endpoint (below "/__sandbox/"):
//   GET  alarm/pushes   userId (optional)   the pushes of fired alerts, {userId, alarmId,
//                       time, title, body, link}
void registerAlarmApi(SandboxServer& server);

} // namespace sandbox
