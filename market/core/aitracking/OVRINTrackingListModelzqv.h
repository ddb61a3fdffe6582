#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/model/OVRINMinuteModelzqv.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <memory>

// One item of an AI tracking list as the server sends it; every tracking type fills the
// fields it needs. Prices are normalised when read (1.250 -> "1.25", a missing one "0").
// `u_direction` and `u_diagramList` follow `direction` and `diagramList`: set those two
// through setDirection() and setDiagramList() (reading JSON does).
struct OVRINTrackingListModelzqv : OVRINBaseModelzqv {
    QString id;
    QString symbol;
    QString askPrice;
    QString bidPrice;
    QString preClose;
    QString direction;
    QString totalVolume;
    QString type;
    QString volatilityPercent;
    qint64 continueDays = 0;
    qint64 sort = 0;
    QJsonArray diagramList;
    double createTime = 0;
    bool subscribeStatus = false;

    // Derived: direction is "UP"; the diagram's points as minute bars, in order.
    bool u_direction = false;
    QList<OVRINMinuteModelzqv> u_diagramList;

    OVRIN_MODEL(OVRINTrackingListModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(symbol), OVRIN_FIELD(askPrice),
                OVRIN_FIELD(bidPrice), OVRIN_FIELD(preClose), OVRIN_FIELD(direction), OVRIN_FIELD(totalVolume),
                OVRIN_FIELD(type), OVRIN_FIELD(volatilityPercent), OVRIN_FIELD(continueDays), OVRIN_FIELD(sort),
                OVRIN_FIELD(diagramList), OVRIN_FIELD(createTime), OVRIN_FIELD(subscribeStatus))

    void setDirection(const QString& value);
    void setDiagramList(const QJsonArray& value);
    void didReadJson(const QJsonObject& object);

    // A price text as the lists keep it: read as a number, rounded to six fraction digits,
    // written without trailing zeros; "0" for a missing or unreadable one.
    static QString normalisedPrice(const QString& text);
};

using OVRINTrackingListModelPtr = std::shared_ptr<OVRINTrackingListModelzqv>;
