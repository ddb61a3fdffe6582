#pragma once

#include <QJsonArray>
#include <QString>

namespace sandbox {

class MarketViews;

// The symbols traded most, worked out from the simulated market: a symbol's heat is how far
// it moved over its trading day and how busy that day was. Each comes as the quote lists
// answer a symbol (prices of the quote group, the day's five-minute bars) with "hotLevel"
// (3 for the three hottest, 2 for the next five, 1 for the rest) and, with the sentiment,
// "buy" and "sell": the shares of buyers and sellers in percent (whole numbers, 100 in
// all), leaning to the side the symbol moved.
class TradeIntelligence {
public:
    explicit TradeIntelligence(MarketViews& views) : m_views(views) {}

    // The hot symbols of a market category (every category when empty), hottest first.
    QJsonArray hotSymbols(const QString& category, const QString& group, bool withSentiment);

private:
    MarketViews& m_views;
};

} // namespace sandbox
