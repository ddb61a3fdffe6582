#pragma once

#include "trade/core/records/OVRINCouponsModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <optional>

// One open position as its detail reply sends it: the position with the reason it was
// opened and the coupon bound to it, if any.
struct OVRINTradePositionDetailModelzqv : OVRINTradePositionModelzqv {
    QString openReason;
    QJsonObject bindRedpackage;

    // The bound coupon read from bindRedpackage; none when the position has none.
    std::optional<OVRINCouponsModelzqv> u_bindRedpackage;

    OVRIN_MODEL_DERIVED(OVRINTradePositionDetailModelzqv, OVRINTradePositionModelzqv, OVRIN_FIELD(openReason),
                        OVRIN_FIELD(bindRedpackage))

    // The coupon first, then the position's own completion.
    void didReadJson(const QJsonObject& object);
};

using OVRINTradePositionDetailModelPtr = std::shared_ptr<OVRINTradePositionDetailModelzqv>;
