#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/model/OVRINMinuteModelzqv.h"
#include "platform/ui/view/AttributedString.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// A tradable symbol, the unit of every quote screen. The objects of the quotation
// manager's lists are shared by every screen that shows them (std::shared_ptr) and are
// updated in place by ticks through syncAsk().
//
// Prices are decimal texts, none until known. The rise types say how a price last moved:
// 1 up, 2 down, 0 before any move (or when either price was empty); an unchanged price
// keeps its type.
struct OVRINSymbolModelzqv : OVRINBaseModelzqv {
    QString symbolCode;
    QString desc;          // "desc", else "description"
    QString ask;
    QString bid;
    QString yc;            // previous close, the reference for rise and fall
    double t = 0;          // time of the last tick, ms since 1970
    qint64 priceScale = 0; // fraction digits of the price
    QString tickSize;
    bool tradeOpen = true; // open unless the answer says otherwise
    qint64 askRiseType = 0;
    qint64 bidRiseType = 0;
    QString u_max;         // the day's high ("h"), pushed up by higher bids
    QString u_min;         // the day's low ("l"), pushed down by lower bids
    QList<OVRINMinuteModelzqv> u_selectKlineCache; // the day's minute points ("selectKlineCache")

    // Kept in memory only: the open-position fold-out under the symbol's row is open; the
    // symbol is marked for removal in the watch list's edit mode.
    bool u_unFold = false;
    bool u_unWatchFlag = false;

    OVRIN_MODEL(OVRINSymbolModelzqv, OVRIN_FIELD(symbolCode), OVRIN_FIELD(desc), OVRIN_FIELD(ask), OVRIN_FIELD(bid),
                OVRIN_FIELD(yc), OVRIN_FIELD(t), OVRIN_FIELD(priceScale), OVRIN_FIELD(tickSize),
                OVRIN_FIELD(tradeOpen), OVRIN_FIELD(askRiseType), OVRIN_FIELD(bidRiseType),
                OVRIN_FIELD_KEY(u_max, "h"), OVRIN_FIELD_KEY(u_min, "l"),
                OVRIN_FIELD_KEY(u_selectKlineCache, "selectKlineCache"))

    void didReadJson(const QJsonObject& object);

    // New prices and the open flag: the bid pushes the day's high and low outward, the
    // rise types follow the moves, then the prices are stored.
    void syncAsk(const QString& newAsk, const QString& newBid, bool open);
    // The same, keeping the open flag.
    void syncAsk(const QString& newAsk, const QString& newBid);
    // Takes over the description, prices, rise types and attributed prices of another
    // model of the same symbol; another symbol changes nothing.
    void syncSymbol(const OVRINSymbolModelzqv& other);

    // The spread in ticks: |ask - bid| / tickSize exactly, as plain decimal text; empty
    // without a tick size.
    QString u_spread() const;
    // The change against the previous close in percent ("0.25%", "-1.3%"): bid - yc at the
    // price scale, divided by yc to 4 digits rounded up, times 100. Empty when the previous
    // close is missing or zero: there is nothing to measure the change against.
    QString u_amplitude() const;

    // The prices for the quote rows: the text as received in bold, its last digits large
    // (the last one small and raised when there are three decimals or more), white while
    // the quote setting colours the rows, else the colour of the last move. None without a
    // price. Built when first asked after each change.
    std::optional<platform::AttributedString> askAttr() const;
    std::optional<platform::AttributedString> bidAttr() const;

private:
    struct AttrCache {
        bool built = false;
        std::optional<platform::AttributedString> text;
    };
    mutable AttrCache m_askAttr;
    mutable AttrCache m_bidAttr;
};

using OVRINSymbolModelPtr = std::shared_ptr<OVRINSymbolModelzqv>;
