#include "market/core/aitracking/OVRINTrackingListModelzqv.h"

#include "foundation/util/NSString+Decimal.h"

void OVRINTrackingListModelzqv::setDirection(const QString& value) {
    direction = value;
    u_direction = direction == QLatin1String("UP");
}

void OVRINTrackingListModelzqv::setDiagramList(const QJsonArray& value) {
    diagramList = value;
    u_diagramList.clear();
    u_diagramList.reserve(diagramList.size());
    for (const QJsonValue& point : std::as_const(diagramList)) {
        OVRINMinuteModelzqv bar;
        platform::readJsonValue(bar, point);
        u_diagramList.append(bar);
    }
}

void OVRINTrackingListModelzqv::didReadJson(const QJsonObject&) {
    setDirection(direction);
    setDiagramList(diagramList);
    bidPrice = normalisedPrice(bidPrice);
    askPrice = normalisedPrice(askPrice);
    preClose = normalisedPrice(preClose);
}

QString OVRINTrackingListModelzqv::normalisedPrice(const QString& text) {
    const QString shortest = qj_decimalNumberString(text);
    return shortest == QLatin1String("NaN") ? QStringLiteral("0") : shortest;
}
