/*
 * Serves the economic calendar over HTTP from one shared EconomicCalendar. Handlers parse and
 * check the query first, ask the calendar second and translate last, so the calendar's data stays
 * independent of the request's language. The control routes add and publish releases in the same
 * calendar object that the app's routes read.
 */
#include "sandbox/endpoints/api/CalendarApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/discover/CalendarTexts.h"
#include "sandbox/desks/discover/EconomicCalendar.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <limits>
#include <memory>

namespace sandbox {
namespace {

// The LL suffix matters: 31 days are 2,678,400,000 ms, more than a 32-bit int holds, so a plain
// int product would overflow. The limit is also written out in the refusal text of the list route.
constexpr qint64 kCalendarLongestRangeMs = 31LL * 24 * 60 * 60 * 1000;
constexpr int kCalendarLargestPage = 100000;

QString calendarParam(const HttpRequest& request, const char* name) {
    return request.params.value(QLatin1String(name)).toString();
}

// None stands for a missing parameter as well as for text that is not a whole number or does not
// fit 64 bits, so callers can tell a sent 0 from nothing sent.
std::optional<qint64> calendarNumber(const HttpRequest& request, const char* name) {
    bool ok = false;
    const qint64 value = calendarParam(request, name).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Codes joined with ","; none when a code is not letters and digits.
std::optional<QStringList> calendarCodes(const HttpRequest& request, const char* name) {
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_]{1,16}$"));
    QStringList codes;
    // A missing parameter gives an empty list, not a refusal, which keeps the filters optional.
    // Empty parts are dropped before trimming: "US,,CN" gives two codes, but "US, " is refused,
    // because its second part is a space that trims to nothing and fails the pattern.
    for (const QString& code : calendarParam(request, name).split(u',', Qt::SkipEmptyParts)) {
        if (!shape.match(code.trimmed()).hasMatch())
            return std::nullopt;
        codes.append(code.trimmed());
    }
    return codes;
}

HttpResponse calendarBad(const QString& why) { return HttpResponse::failure(400, why); }

// The language the calendar answers in: the page's "locale" (the H5 page passes the app's),
// else the app's device header's, else the first of Accept-Language it has, else English.
QString calendarLanguage(const HttpRequest& request) {
    // An empty answer means that the source named no language the calendar has, so an unsupported
    // "locale" does not end the search: the next source is tried.
    QString language = CalendarTexts::languageFor(calendarParam(request, "locale"));
    if (language.isEmpty())
        language = CalendarTexts::languageFor(ApiEnvelope::device(request).value(QStringLiteral("locale")).toString());
    if (language.isEmpty())
        language = CalendarTexts::languageOfAcceptLanguage(request.header("Accept-Language"));
    return language.isEmpty() ? QStringLiteral("en") : language;
}

// Takes the array by value and overwrites its elements through QJsonValueRef, so the caller's
// array keeps its untranslated releases.
QJsonArray calendarReleasesIn(QJsonArray releases, const QString& language) {
    for (QJsonValueRef release : releases)
        release = CalendarTexts::release(release.toObject(), language);
    return releases;
}

} // namespace

void registerCalendarApi(SandboxServer& server) {
    // The handlers below hold copies of this pointer, which keeps the calendar alive after this
    // function returns.
    const auto calendar = std::make_shared<EconomicCalendar>(server.database());
    HttpRouter& api = server.api();

    api.get(QStringLiteral("/calendar/economic/list"), [calendar](HttpRequest& request) {
        const std::optional<qint64> from = calendarNumber(request, "from");
        const std::optional<qint64> to = calendarNumber(request, "to");
        // Both ends may be equal, and a range of exactly 31 days still passes. The order is tested
        // as well as the length, since a reversed range has a negative length and would slip under
        // the limit.
        if (!from || !to || *to < *from || *to - *from > kCalendarLongestRangeMs)
            return calendarBad(QStringLiteral("from and to must be times in ms, at most 31 days apart"));
        const std::optional<qint64> pageNo = calendarNumber(request, "pageNo");
        const std::optional<qint64> pageSize = calendarNumber(request, "pageSize");
        if (!pageNo || !pageSize || *pageNo < 1 || *pageSize < 1 || *pageSize > kCalendarLargestPage)
            return calendarBad(QStringLiteral("pageNo and pageSize must be 1 or more (pageSize at most 100000)"));
        const std::optional<QStringList> countries = calendarCodes(request, "countryCategoryCodeList");
        const std::optional<QStringList> levelCodes = calendarCodes(request, "levelCategoryCodeList");
        if (!countries || !levelCodes)
            return calendarBad(QStringLiteral("Unknown filter codes"));
        // The levels start out empty and are filled below, because they arrive as text codes and
        // the filter takes numbers. The countries go in as they were parsed.
        EconomicCalendar::Filter filter{*from, *to, *countries, {}};
        for (const QString& code : *levelCodes) {
            // calendarCodes checks only the shape of a code, so the level is checked again here:
            // "2" is added, while "HIGH" and "4" pass the pattern but refuse the whole request
            // rather than being skipped.
            bool ok = false;
            const int level = code.toInt(&ok);
            if (!ok || level < 1 || level > 3)
                return calendarBad(QStringLiteral("Unknown filter codes"));
            filter.levels.append(level);
        }
        // Past the last page nothing is left; a page number that large is not an offset.
        if ((*pageNo - 1) * *pageSize > std::numeric_limits<int>::max())
            return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray()},
                                                      {QStringLiteral("haveNext"), false}});
        // Filled in by calendar->list through the pointer, so it must be read only after that
        // call; the answer is therefore built in a separate statement.
        bool haveNext = false;
        const QJsonArray list = calendarReleasesIn(
            calendar->list(ApiEnvelope::userId(request), filter, int(*pageNo), int(*pageSize), &haveNext),
            calendarLanguage(request));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), haveNext}});
    });
    api.get(QStringLiteral("/calendar/economic/detail"), [calendar](HttpRequest& request) {
        const std::optional<qint64> id = calendarNumber(request, "id");
        const std::optional<qint64> indicator = calendarNumber(request, "calendarEconomicId");
        if (!id || !indicator)
            return calendarBad(QStringLiteral("id and calendarEconomicId are required"));
        const std::optional<QJsonObject> detail = calendar->detail(*id, *indicator);
        // Worked out before the result is tested because the refusal is translated too.
        const QString language = calendarLanguage(request);
        if (!detail)
            return calendarBad(CalendarTexts::message(QStringLiteral("There is no such event"), language));
        return HttpResponse::envelope(CalendarTexts::detail(*detail, language));
    });
    api.put(QStringLiteral("/calendar/addRemind"), ApiEnvelope::signedIn([calendar](HttpRequest& request) {
                const std::optional<qint64> id = calendarNumber(request, "calendarEconomicRecordId");
                if (!id)
                    return calendarBad(QStringLiteral("calendarEconomicRecordId is required"));
                // A value here means failure: it is the reason for the refusal, and none means the
                // reminder was accepted. The type and status are handed over unchecked, so the
                // calendar is what judges them.
                const std::optional<QString> refused = calendar->remind(
                    ApiEnvelope::userId(request), *id, calendarParam(request, "remindType"), calendarParam(request, "status"));
                if (refused)
                    return calendarBad(CalendarTexts::message(*refused, calendarLanguage(request)));
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    api.get(QStringLiteral("/calendar/filter/category"),
            [calendar](HttpRequest& request) {
                return HttpResponse::envelope(CalendarTexts::categories(calendar->filterCategories(), calendarLanguage(request)));
            });

    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("calendar/");
    control.post(prefix + QStringLiteral("event"), [calendar](HttpRequest& request) {
        ControlArgs args(request);
        const QString indicator = args.text(QStringLiteral("indicator"));
        const qint64 time = args.number(QStringLiteral("eventTime"), 0, 1, std::numeric_limits<qint64>::max());
        // Keeps a figure that was left out (none) apart from one that was sent as an empty text.
        const auto figure = [&](const QString& key) {
            return args.has(key) ? std::optional<QString>(args.text(key)) : std::nullopt;
        };
        const std::optional<QString> forecast = figure(QStringLiteral("forecast"));
        const std::optional<QString> previous = figure(QStringLiteral("previous"));
        const std::optional<QString> actual = figure(QStringLiteral("actual"));
        if (!args.ok())
            return calendarBad(args.error());
        const std::optional<qint64> id = calendar->addRelease(indicator, time, forecast, previous, actual);
        if (!id)
            return calendarBad(QStringLiteral("Unknown indicator, a figure that is not a number or a release at that time"));
        // No signed-in user belongs to a control request, so the release is read with an empty
        // user id. If it cannot be read back, the answer is an empty object instead of an error.
        return HttpResponse::envelope(calendar->release(QString(), *id).value_or(QJsonObject()));
    });
    control.post(prefix + QStringLiteral("fire"), [calendar](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 id = args.number(QStringLiteral("id"), 0, 1, std::numeric_limits<qint64>::max());
        // None tells the calendar that the request brought no figure of its own, which is
        // different from an empty one.
        const std::optional<QString> actual =
            args.has(QStringLiteral("actual")) ? std::optional<QString>(args.text(QStringLiteral("actual"))) : std::nullopt;
        if (!args.ok())
            return calendarBad(args.error());
        if (!calendar->fire(id, actual))
            return calendarBad(QStringLiteral("Unknown release or a figure that is not a number"));
        return HttpResponse::envelope(calendar->release(QString(), id).value_or(QJsonObject()));
    });
    control.get(prefix + QStringLiteral("reminders"), [calendar](HttpRequest& request) {
        return HttpResponse::envelope(calendar->reminders(calendarParam(request, "userId")));
    });
    control.get(prefix + QStringLiteral("indicators"), [](HttpRequest&) {
        QJsonArray list;
        // The id is the indicator's position counted from 1, sent as text: the first entry gets
        // "1". Inserting or reordering entries in calendarIndicators() therefore changes the ids
        // listed here.
        const QList<CalendarIndicator>& all = calendarIndicators();
        for (qsizetype i = 0; i < all.size(); ++i)
            list.append(QJsonObject{{QStringLiteral("code"), all.at(i).code},
                                    {QStringLiteral("calendarEconomicId"), QString::number(i + 1)},
                                    {QStringLiteral("title"), all.at(i).title},
                                    {QStringLiteral("countryCode"), all.at(i).countryCode},
                                    {QStringLiteral("level"), all.at(i).level}});
        return HttpResponse::envelope(list);
    });
}

} // namespace sandbox
