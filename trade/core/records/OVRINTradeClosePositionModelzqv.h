#pragma once

// The trade history's records: a closed deal of the current trading account, the same
// deal as its detail reply sends it, and one movement of the account's money.

#include "foundation/util/OVRINBaseModelzqv.h"
#include "trade/core/records/OVRINCouponsModelzqv.h"
#include "trade/core/records/OVRINTradeMarkModel.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A closed deal, newest first in its list. Deals closed later have higher ids.
struct OVRINTradeClosePositionModelzqv : OVRINBaseModelzqv {
    qint64 dealId = 0;
    QString orderId;
    QString positionId;
    QString symbol;
    QString symbolDesc;
    QString openDirection;      // "BUY"; anything else was a sell
    QString volume;
    QString openPrice;
    QString closePrice;
    QString sl;                 // null: none at close
    QString tp;
    double closeTime = 0;       // ms since 1970
    QString closeType;          // "SL", "TP", "STOP_OUT" or how else it was closed
    QString profit;
    QString storage;
    QString commission;
    qint64 priceScale = 0;
    QString bindRedpackageMoney;  // paid to the deal by a bound coupon; null when none
    QJsonObject mark;

    // The mark read from `mark`; none when the deal has none.
    std::optional<OVRINTradeMarkModel> u_mark;

    OVRIN_MODEL(OVRINTradeClosePositionModelzqv, OVRIN_FIELD(dealId), OVRIN_FIELD(orderId), OVRIN_FIELD(positionId),
                OVRIN_FIELD(symbol), OVRIN_FIELD(symbolDesc), OVRIN_FIELD(openDirection), OVRIN_FIELD(volume),
                OVRIN_FIELD(openPrice), OVRIN_FIELD(closePrice), OVRIN_FIELD(sl), OVRIN_FIELD(tp),
                OVRIN_FIELD(closeTime), OVRIN_FIELD(closeType), OVRIN_FIELD(profit), OVRIN_FIELD(storage),
                OVRIN_FIELD(commission), OVRIN_FIELD(priceScale), OVRIN_FIELD(bindRedpackageMoney),
                OVRIN_FIELD(mark))

    void didReadJson(const QJsonObject& object);

    // The deal's result as the lists show it: what it left on the account (profit + swap -
    // commission) and what a coupon paid, the figure the balance, the fund flow, the toast
    // and the detail page's headline show too. Computed on every read.
    QString u_profit() const;
    // What the deal left on the account: profit + swap - commission (a coupon's payment
    // not included). Exact.
    QString u_netResult() const;
    // Only deals closed by a stop or a stop-out can be marked unread.
    bool u_show_unread_flags() const;
    bool hasLossProtectionMark() const;
};

// The deal with the fields of its detail reply.
struct OVRINTradeClosePositionDetailModelzqv : OVRINTradeClosePositionModelzqv {
    QString closeReason;
    double openTime = 0;
    QString margin;
    QJsonObject bindRedpackage;

    std::optional<OVRINCouponsModelzqv> u_bindRedpackage;

    OVRIN_MODEL_DERIVED(OVRINTradeClosePositionDetailModelzqv, OVRINTradeClosePositionModelzqv,
                        OVRIN_FIELD(closeReason), OVRIN_FIELD(openTime), OVRIN_FIELD(margin),
                        OVRIN_FIELD(bindRedpackage))

    // The coupon first, then the deal's own completion.
    void didReadJson(const QJsonObject& object);

    OVRINCouponsModelzqv::StatusType couponStatus() const {
        return u_bindRedpackage ? u_bindRedpackage->statusType() : OVRINCouponsModelzqv::StatusType::Unknown;
    }
};

// One movement of the account's money as the server books it: positive into the account,
// negative out of it.
struct OVRINCapitalFlowModelzqv : OVRINBaseModelzqv {
    QString amount;
    double time = 0;   // ms since 1970
    QString type;      // the server's kind; kept, not interpreted
    QString desc;      // the row's title

    OVRIN_MODEL(OVRINCapitalFlowModelzqv, OVRIN_FIELD(amount), OVRIN_FIELD(time), OVRIN_FIELD(type),
                OVRIN_FIELD(desc))
};
