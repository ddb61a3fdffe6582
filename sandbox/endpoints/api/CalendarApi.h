#pragma once

namespace sandbox {

class SandboxServer;

// The economic calendar (see EconomicCalendar.h for a release's fields). Its names,
// descriptions, countries, levels and refusals come in the request's language (see
// CalendarTexts.h): that of a "locale" parameter, else the device header's "locale", else
// the first of "Accept-Language" the calendar has, else English.
//   GET /calendar/economic/list     from, to (ms, at most 31 days apart), pageNo, pageSize
//                                   (at most 100000), countryCategoryCodeList and
//                                   levelCategoryCodeList (codes joined with ",", optional):
//                                   {list: [release], haveNext}; reminders of the signed-in user
//   GET /calendar/economic/detail   id, calendarEconomicId: {id, eventTitle, eventContent,
//                                   calendarEconomicRecordList: [release], newest first}
//   PUT /calendar/addRemind         (signed in) calendarEconomicRecordId, remindType (PUBLISHED,
//                                   FIVE_MINUTES_AGO, TEN_MINUTES_AGO, FIFTEEN_MINUTES_AGO,
//                                   HALF_HOUR_AGO, ONE_HOUR_AGO), status (ENABLE / DISABLE);
//                                   a reminder whose time has passed is refused
//   GET /calendar/filter/category   {countryCategoryDTOList: [{countryCategoryCode,
//                                   countryCategoryName}], levelCategoryDTOList:
//                                   [{levelCategoryCode, levelCategoryName}]}
//
// Control endpoints (below "/__sandbox/"):
//   POST calendar/event      {indicator (e.g. "US_NFP"), eventTime (ms), forecast, previous,
//                            actual (decimal texts, optional)}: a release for a test; the release
//   POST calendar/fire       {id, actual (optional)}: publishes the release's figure now (a
//                            release not yet due moves to now); the release
//   GET  calendar/reminders  userId (optional): [{userId, id, remindType, remindStatus, sendTime}]
//   GET  calendar/indicators [{code, calendarEconomicId, title, countryCode, level}]
void registerCalendarApi(SandboxServer& server);

} // namespace sandbox
