#pragma once

#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/model/OVRINSymbolPendingOrderzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QList>
#include <QString>

// The detail bundle as a page showing the symbol holds it: with the signed-in user's open
// positions and pending orders in the symbol, made from the book (TradeBook) by the page
// that loaded the bundle; the panel reprices these rows with the page's ticks.
struct SymbolDetailBundle : OVRINSymbolDetailNewModelzqv {
    SymbolDetailBundle() = default;
    explicit SymbolDetailBundle(const OVRINSymbolDetailNewModelzqv& detail) : OVRINSymbolDetailNewModelzqv(detail) {}

    QList<OVRINTradePositionModelPtr> u_tradingHoldPositionList;
    QList<OVRINSymbolPendingOrderPtr> u_tradingPendingList;

    qsizetype u_data_count() const { return u_tradingHoldPositionList.size() + u_tradingPendingList.size(); }
    // "0" plus the floating profit of every position, in exact decimals.
    QString u_profit() const;
};
