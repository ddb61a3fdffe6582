#pragma once

#include "sandbox/desks/trade/TradingEngine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

namespace sandbox {

class MarketSimulator;
class SandboxDatabase;

// One price alert of a user, with the server keys as the app sends them.
struct PriceAlarm {
    qint64 id = 0;
    QString userId;
    QString symbolCode;
    QString alarmType;       // "ONLY_ONCE", "DAY_ONCE", "EVERY_ONCE"
    QString compareOperator; // "GE", "LE"
    QString direction;       // "SELL" compares the bid, "BUY" the ask
    QString price;           // as sent
    bool switchFlag = true;
    qint64 createdTime = 0;
    qint64 lastFired = 0;
    bool held = false;       // the condition held at the last check
};

// The users' price alerts, in the sandbox database, checked on every price move. An alert
// fires when its condition starts to hold (at creation, after a change or after being
// switched on, a condition that already holds counts as starting): "ONLY_ONCE" then
// switches itself off, "DAY_ONCE" fires at most once a UTC day, "EVERY_ONCE" every time.
// A firing is kept as the push the app receives, {title, body, link}, the link
// "ovrin://qvx/market/alarm/detail?jsonParam=<the triggered alert as JSON, with its id>",
// and announced by triggered() for whatever delivers pushes; the alert's detail answers
// the prices and time of its latest firing. Every kept change of an alert, whatever made it
// (added, changed, switched or deleted by the user on any device, a firing, which also
// switches one off), is announced by changed() once stored, whatever the user's push switch
// says, for the user's topic.
class PriceAlarms : public QObject {
    Q_OBJECT
public:
    // Values of a new or changed alert, as sent.
    struct Fields {
        QString symbolCode;
        QString alarmType;
        QString compareOperator;
        QString direction;
        QString price;
    };

    PriceAlarms(SandboxDatabase& database, MarketSimulator& market, QObject* parent = nullptr);

    // Code 1501 when the user has kAlarmLimit alerts already.
    TradeOutcome<PriceAlarm> add(const QString& userId, const Fields& fields);
    TradeOutcome<PriceAlarm> change(const QString& userId, qint64 id, const Fields& fields, bool switchFlag);
    TradeOutcome<PriceAlarm> setSwitch(const QString& userId, qint64 id, bool on);
    enum class RemoveResult { Removed, NotFound, Failed };
    // Removes the alerts, all of them or none: NotFound when one of the ids is not an alert
    // of this user (another user's included), Failed when the database refused.
    RemoveResult remove(const QString& userId, const QList<qint64>& ids);

    std::optional<PriceAlarm> find(const QString& userId, qint64 id);
    // The user's alerts of a symbol (all symbols for an empty code), oldest first.
    QList<PriceAlarm> list(const QString& userId, const QString& symbolCode = QString());

    static QJsonObject toJson(const PriceAlarm& alarm);
    // The alert's latest firing, {time, bidPrice, askPrice}; empty when it never fired.
    QJsonObject lastFiring(const PriceAlarm& alarm);
    // The pushes sent to the user (all users for an empty id), oldest first.
    QJsonArray pushes(const QString& userId);

    // Checks every switched-on alert against the prices now.
    void check();

signals:
    // A firing: {title, body, link} for the user's devices.
    void triggered(const QString& userId, const QJsonObject& push);
    // The user's alert of that id was stored changed (made, changed, switched, fired) or
    // deleted.
    void changed(const QString& userId, qint64 alarmId);

private:
    std::optional<TradeRefusal> fieldsRefusal(const Fields& fields) const;

    SandboxDatabase& m_db;
    MarketSimulator& m_market;
};

} // namespace sandbox
