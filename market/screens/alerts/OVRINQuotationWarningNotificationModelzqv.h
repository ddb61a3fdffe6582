#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/warnings/OVRINQuotationWarningManagerzqv.h"
#include "market/core/warnings/OVRINQuotationWarningMessageModelzqv.h"
#include "platform/ui/view/AttributedString.h"

#include <QString>
#include <optional>

// A triggered price alert as its push link carries it ("jsonParam"): the symbol, its bid
// and ask when the alert fired, the alert's side, direction and price, and the time
// (ms since 1970). `id` names the user's alert when the server sends it.
struct OVRINQuotationWarningNotificationModelzqv : OVRINBaseModelzqv {
    QString id;
    QString symbolCode;
    QString bidPrice;
    QString askPrice;
    QString direction;
    QString compareOperator;
    QString price;
    double time = 0;

    OVRIN_MODEL(OVRINQuotationWarningNotificationModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(symbolCode),
                OVRIN_FIELD(bidPrice), OVRIN_FIELD(askPrice), OVRIN_FIELD(direction), OVRIN_FIELD(compareOperator),
                OVRIN_FIELD(price), OVRIN_FIELD(time))

    WarningDirectionType u_direction() const;
    WarningCompareType u_compareOperator() const;

    // The sheet's body: "Bid:" and the bid in the rise colour, "Ask:" and the ask in the
    // fall colour, the alert's condition ("≥" or "≤" and the price) and the time as
    // "HH:mm, 1st Mar" in the device's time zone; centred, line spacing 5. Built on the
    // first read and kept.
    const platform::AttributedString& u_attr();
    void setU_attr(const platform::AttributedString& text) { m_attr = text; }

private:
    std::optional<platform::AttributedString> m_attr;
};
