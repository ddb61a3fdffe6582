#include "sandbox/desks/alarm/PriceAlarms.h"

#include "platform/core/Log.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/BrokerTerms.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>

namespace sandbox {
namespace {

constexpr qint64 kAlarmDayMs = 24LL * 3600 * 1000;

const RecordColumns<PriceAlarm> kAlarmColumns{
    {"id", &PriceAlarm::id},
    {"user_id", &PriceAlarm::userId},
    {"symbol_code", &PriceAlarm::symbolCode},
    {"alarm_type", &PriceAlarm::alarmType},
    {"compare_operator", &PriceAlarm::compareOperator},
    {"direction", &PriceAlarm::direction},
    {"price", &PriceAlarm::price},
    {"switch_flag", &PriceAlarm::switchFlag},
    {"created_time", &PriceAlarm::createdTime},
    {"last_fired", &PriceAlarm::lastFired},
    {"held", &PriceAlarm::held},
};

// One firing of an alert: whom it was pushed to, what it said, at which prices.
struct AlarmPush {
    QString userId;
    qint64 alarmId = 0;
    qint64 time = 0;
    QString title;
    QString body;
    QString link;
    QString bidPrice;
    QString askPrice;
};

const RecordColumns<AlarmPush> kPushColumns{
    {"user_id", &AlarmPush::userId}, {"alarm_id", &AlarmPush::alarmId},    {"time", &AlarmPush::time},
    {"title", &AlarmPush::title},    {"body", &AlarmPush::body},           {"link", &AlarmPush::link},
    {"bid_price", &AlarmPush::bidPrice}, {"ask_price", &AlarmPush::askPrice},
};

TradeRefusal alarmRefusal(int code, const QString& message) { return TradeRefusal{code, message}; }

QString alarmSymbolText(const MarketSymbol& symbol, qint64 points) { return pointsToText(points, symbol.digits); }

} // namespace

PriceAlarms::PriceAlarms(SandboxDatabase& database, MarketSimulator& market, QObject* parent)
    : QObject(parent), m_db(database), m_market(market) {
    const bool ready = m_db.migrate(
        QStringLiteral("alarms"),
        {{1, "CREATE TABLE price_alarms ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, symbol_code TEXT NOT NULL,"
             " alarm_type TEXT NOT NULL, compare_operator TEXT NOT NULL, direction TEXT NOT NULL, price TEXT NOT NULL,"
             " switch_flag INTEGER NOT NULL, created_time INTEGER NOT NULL, last_fired INTEGER NOT NULL DEFAULT 0,"
             " held INTEGER NOT NULL DEFAULT 0);"
             "CREATE INDEX price_alarms_by_user ON price_alarms (user_id, id);"
             "CREATE TABLE price_alarm_pushes ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, alarm_id INTEGER NOT NULL,"
             " time INTEGER NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL, link TEXT NOT NULL);"},
         // The prices of each firing, which the alert's detail answers.
         {2, "ALTER TABLE price_alarm_pushes ADD COLUMN bid_price TEXT NOT NULL DEFAULT '';"
             "ALTER TABLE price_alarm_pushes ADD COLUMN ask_price TEXT NOT NULL DEFAULT '';"}});
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("price alarms not ready: %1").arg(m_db.lastError()));
    connect(&market, &MarketSimulator::pricesMoved, this, &PriceAlarms::check);
}

std::optional<TradeRefusal> PriceAlarms::fieldsRefusal(const Fields& f) const {
    static const QStringList remindTypes{QStringLiteral("ONLY_ONCE"), QStringLiteral("DAY_ONCE"), QStringLiteral("EVERY_ONCE")};
    if (!marketSymbol(f.symbolCode))
        return alarmRefusal(broker_terms::kBadRequest, QStringLiteral("Unknown symbol"));
    if (!remindTypes.contains(f.alarmType))
        return alarmRefusal(broker_terms::kBadRequest, QStringLiteral("alarmType must be ONLY_ONCE, DAY_ONCE or EVERY_ONCE"));
    if (f.compareOperator != QLatin1String("GE") && f.compareOperator != QLatin1String("LE"))
        return alarmRefusal(broker_terms::kBadRequest, QStringLiteral("compareOperator must be GE or LE"));
    if (f.direction != QLatin1String("SELL") && f.direction != QLatin1String("BUY"))
        return alarmRefusal(broker_terms::kBadRequest, QStringLiteral("direction must be SELL or BUY"));
    const std::optional<ExactDecimal> price = ExactDecimal::parse(f.price);
    if (!price || price->sign() <= 0)
        return alarmRefusal(broker_terms::kBadRequest, QStringLiteral("price must be a price above 0"));
    const MarketSymbol* symbol = marketSymbol(f.symbolCode);
    if (price->scale() > symbol->digits)
        return alarmRefusal(broker_terms::kBadRequest,
                            QStringLiteral("price takes at most %1 decimals for %2").arg(symbol->digits).arg(f.symbolCode));
    return std::nullopt;
}

TradeOutcome<PriceAlarm> PriceAlarms::add(const QString& userId, const Fields& f) {
    if (const std::optional<TradeRefusal> refusal = fieldsRefusal(f))
        return *refusal;
    std::optional<PriceAlarm> made;
    bool full = false;
    const bool stored = m_db.transaction([&] {
        SqlStatement count = m_db.query(QStringLiteral("SELECT COUNT(*) FROM price_alarms WHERE user_id = ?"), userId);
        full = count.next() && count.integer(0) >= broker_terms::kAlarmLimit;
        if (full)
            return false;
        if (!m_db.query(QStringLiteral("INSERT INTO price_alarms (user_id, symbol_code, alarm_type, compare_operator,"
                                       " direction, price, switch_flag, created_time) VALUES (?, ?, ?, ?, ?, ?, 1, ?)"),
                        userId, f.symbolCode, f.alarmType, f.compareOperator, f.direction, f.price,
                        QDateTime::currentMSecsSinceEpoch())
                 .run())
            return false;
        made = find(userId, m_db.lastInsertId());
        return made.has_value();
    });
    if (full)
        return alarmRefusal(broker_terms::kAlarmLimitReached,
                            QStringLiteral("You have %1 price alerts, as many as you may keep").arg(broker_terms::kAlarmLimit));
    if (!stored)
        return alarmRefusal(500, QStringLiteral("The alert could not be stored"));
    emit changed(userId, made->id);
    return *made;
}

TradeOutcome<PriceAlarm> PriceAlarms::change(const QString& userId, qint64 id, const Fields& f, bool switchFlag) {
    if (const std::optional<TradeRefusal> refusal = fieldsRefusal(f))
        return *refusal;
    if (!find(userId, id))
        return alarmRefusal(broker_terms::kBadRequest, QStringLiteral("There is no such alert"));
    // A changed alert is armed afresh.
    const bool stored = m_db.transaction([&] {
        return m_db
            .query(QStringLiteral("UPDATE price_alarms SET symbol_code = ?, alarm_type = ?, compare_operator = ?, direction = ?,"
                                  " price = ?, switch_flag = ?, held = 0 WHERE id = ? AND user_id = ?"),
                   f.symbolCode, f.alarmType, f.compareOperator, f.direction, f.price, switchFlag, id, userId)
            .run();
    });
    if (!stored)
        return alarmRefusal(500, QStringLiteral("The alert could not be stored"));
    emit changed(userId, id);
    return *find(userId, id);
}

TradeOutcome<PriceAlarm> PriceAlarms::setSwitch(const QString& userId, qint64 id, bool on) {
    if (!find(userId, id))
        return alarmRefusal(broker_terms::kBadRequest, QStringLiteral("There is no such alert"));
    const bool stored = m_db.transaction([&] {
        return m_db.query(QStringLiteral("UPDATE price_alarms SET switch_flag = ?, held = 0 WHERE id = ? AND user_id = ?"), on,
                          id, userId)
            .run();
    });
    if (!stored)
        return alarmRefusal(500, QStringLiteral("The alert could not be stored"));
    emit changed(userId, id);
    return *find(userId, id);
}

PriceAlarms::RemoveResult PriceAlarms::remove(const QString& userId, const QList<qint64>& ids) {
    RemoveResult result = RemoveResult::Removed;
    const bool kept = m_db.transaction([&] {
        for (qint64 id : ids) {
            if (!m_db.query(QStringLiteral("DELETE FROM price_alarms WHERE id = ? AND user_id = ?"), id, userId).run()) {
                result = RemoveResult::Failed;
                return false;
            }
            // Not the user's (or no alert at all): nothing of the call is kept.
            if (m_db.changes() != 1) {
                result = RemoveResult::NotFound;
                return false;
            }
        }
        return true;
    });
    if (kept)
        for (qint64 id : ids)
            emit changed(userId, id);
    return kept ? RemoveResult::Removed : result == RemoveResult::Removed ? RemoveResult::Failed : result;
}

std::optional<PriceAlarm> PriceAlarms::find(const QString& userId, qint64 id) {
    return sqlFirstRow(
        m_db.query(QStringLiteral("SELECT %1 FROM price_alarms WHERE id = ? AND user_id = ?").arg(kAlarmColumns.names()), id, userId),
        kAlarmColumns.reader());
}

QList<PriceAlarm> PriceAlarms::list(const QString& userId, const QString& symbolCode) {
    // An empty code matches every symbol.
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM price_alarms WHERE user_id = ? AND (? = '' OR symbol_code = ?)"
                                             " ORDER BY id")
                                  .arg(kAlarmColumns.names()),
                              userId, symbolCode.isNull() ? QStringLiteral("") : symbolCode,
                              symbolCode.isNull() ? QStringLiteral("") : symbolCode),
                   kAlarmColumns.reader());
}

QJsonObject PriceAlarms::toJson(const PriceAlarm& a) {
    return QJsonObject{{QStringLiteral("id"), QString::number(a.id)},
                       {QStringLiteral("symbolCode"), a.symbolCode},
                       {QStringLiteral("alarmType"), a.alarmType},
                       {QStringLiteral("compareOperator"), a.compareOperator},
                       {QStringLiteral("direction"), a.direction},
                       {QStringLiteral("price"), a.price},
                       {QStringLiteral("switchFlag"), a.switchFlag}};
}

QJsonObject PriceAlarms::lastFiring(const PriceAlarm& alarm) {
    const std::optional<AlarmPush> last =
        sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM price_alarm_pushes WHERE alarm_id = ? AND user_id = ?"
                                              " ORDER BY id DESC LIMIT 1")
                                   .arg(kPushColumns.names()),
                               alarm.id, alarm.userId),
                    kPushColumns.reader());
    if (!last)
        return {};
    return QJsonObject{{QStringLiteral("time"), double(last->time)},
                       {QStringLiteral("bidPrice"), last->bidPrice},
                       {QStringLiteral("askPrice"), last->askPrice}};
}

QJsonArray PriceAlarms::pushes(const QString& userId) {
    const QString user = userId.isNull() ? QStringLiteral("") : userId;
    QJsonArray out;
    for (const AlarmPush& push : sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM price_alarm_pushes"
                                                                   " WHERE ? = '' OR user_id = ? ORDER BY id")
                                                        .arg(kPushColumns.names()),
                                                    user, user),
                                         kPushColumns.reader()))
        out.append(QJsonObject{{QStringLiteral("userId"), push.userId},
                               {QStringLiteral("alarmId"), QString::number(push.alarmId)},
                               {QStringLiteral("time"), double(push.time)},
                               {QStringLiteral("title"), push.title},
                               {QStringLiteral("body"), push.body},
                               {QStringLiteral("link"), push.link}});
    return out;
}

void PriceAlarms::check() {
    const QList<PriceAlarm> armed =
        sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM price_alarms WHERE switch_flag = 1 ORDER BY id").arg(kAlarmColumns.names())),
                kAlarmColumns.reader());
    if (armed.isEmpty())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QList<QPair<QString, QJsonObject>> fired;
    QList<QPair<QString, qint64>> moved;
    const bool stored = m_db.transaction([&] {
        for (const PriceAlarm& alarm : std::as_const(armed)) {
            const MarketSymbol* symbol = marketSymbol(alarm.symbolCode);
            const std::optional<MarketSimulator::Quote> quote = symbol ? m_market.quote(symbol->code) : std::nullopt;
            const std::optional<ExactDecimal> level = ExactDecimal::parse(alarm.price);
            if (!quote || !level)
                continue;
            const bool onAsk = alarm.direction == QLatin1String("BUY");
            const ExactDecimal price = ExactDecimal::fromUnits(onAsk ? quote->ask : quote->bid, symbol->digits);
            const bool holds = alarm.compareOperator == QLatin1String("GE") ? price >= *level : price <= *level;
            if (holds == alarm.held)
                continue;
            const bool today = alarm.lastFired / kAlarmDayMs == now / kAlarmDayMs;
            const bool fires = holds && !(alarm.alarmType == QLatin1String("DAY_ONCE") && alarm.lastFired > 0 && today);
            const bool stays = !(fires && alarm.alarmType == QLatin1String("ONLY_ONCE"));
            if (!m_db.query(QStringLiteral("UPDATE price_alarms SET held = ?, switch_flag = ?, last_fired = ? WHERE id = ?"),
                            holds, stays, fires ? now : alarm.lastFired, alarm.id)
                     .run())
                return false;
            if (!fires)
                continue;
            moved.append({alarm.userId, alarm.id});
            const QString bid = alarmSymbolText(*symbol, quote->bid);
            const QString ask = alarmSymbolText(*symbol, quote->ask);
            const QJsonObject triggered{{QStringLiteral("id"), QString::number(alarm.id)},
                                        {QStringLiteral("symbolCode"), symbol->code},
                                        {QStringLiteral("bidPrice"), bid},
                                        {QStringLiteral("askPrice"), ask},
                                        {QStringLiteral("direction"), alarm.direction},
                                        {QStringLiteral("compareOperator"), alarm.compareOperator},
                                        {QStringLiteral("price"), alarm.price},
                                        {QStringLiteral("time"), double(now)}};
            const QString link = QStringLiteral("ovrin://qvx/market/alarm/detail?jsonParam=")
                                 + QString::fromLatin1(QUrl::toPercentEncoding(
                                     QString::fromUtf8(QJsonDocument(triggered).toJson(QJsonDocument::Compact))));
            const QString title = QStringLiteral("%1 price alert").arg(symbol->code);
            const QString body = QStringLiteral("%1 %2 %3 %4 (bid %5, ask %6)")
                                     .arg(onAsk ? QStringLiteral("Ask") : QStringLiteral("Bid"), price.toString(symbol->digits),
                                          alarm.compareOperator == QLatin1String("GE") ? QStringLiteral(">=") : QStringLiteral("<="),
                                          alarm.price, bid, ask);
            if (!m_db.query(QStringLiteral("INSERT INTO price_alarm_pushes (user_id, alarm_id, time, title, body, link,"
                                           " bid_price, ask_price) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            alarm.userId, alarm.id, now, title, body, link, bid, ask)
                     .run())
                return false;
            fired.append({alarm.userId, QJsonObject{{QStringLiteral("title"), title},
                                                    {QStringLiteral("body"), body},
                                                    {QStringLiteral("link"), link}}});
        }
        return true;
    });
    if (!stored)
        return;
    for (const auto& [userId, id] : std::as_const(moved))
        emit changed(userId, id);
    for (const auto& [userId, push] : std::as_const(fired))
        emit triggered(userId, push);
}

} // namespace sandbox
