#pragma once

#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/trade/ExactDecimal.h"

#include <QHash>
#include <QString>
#include <optional>

namespace sandbox {

class MarketSimulator;

// A symbol's prices as an account of a quote group sees them.
struct SymbolPrices {
    ExactDecimal bid;
    ExactDecimal ask;
    bool open = true;        // the market trades now
    qint64 nextOpenTime = 0; // ms since 1970; 0 while open
};

// A currency's rate to the account currency: gains are converted at the bid rate, losses
// and margins of buy orders at the ask rate.
struct CurrencyRate {
    ExactDecimal ask;
    ExactDecimal bid;
};

// The simulator's prices and rates read as exact decimals, at one moment.
class TradePrices {
public:
    TradePrices(MarketSimulator& market, qint64 nowMs);

    qint64 now() const { return m_now; }
    // None for a symbol the market does not know.
    std::optional<SymbolPrices> prices(const MarketSymbol& symbol, const QString& group) const;
    // None for a currency without a rate.
    std::optional<CurrencyRate> rate(const QString& currency) const;

private:
    MarketSimulator& m_market;
    qint64 m_now;
    QHash<QString, CurrencyRate> m_rates;
};

// The broker's formulas, all exact.
namespace valuation {

// What a position is valued at, and closed at: the bid for a buy, the ask for a sell.
ExactDecimal closingPrice(bool buy, const SymbolPrices& prices);
// What an order opens at: the ask for a buy, the bid for a sell.
ExactDecimal openingPrice(bool buy, const SymbolPrices& prices);
// The currency margins of the symbol are held in: the base currency of a currency pair,
// else the profit currency.
QString marginCurrency(const MarketSymbol& symbol);

// (close - open), negated for a sell, x lots x contract size x rate: the bid rate for a
// gain, the ask rate for a loss.
ExactDecimal grossProfit(bool buy, const ExactDecimal& openPrice, const ExactDecimal& closePrice,
                         const ExactDecimal& lots, const ExactDecimal& contractSize, const CurrencyRate& profitRate);
// lots x contract size x initial margin rate x margin rate, then x price for "CFD" and
// "CFD_LEVERAGE", then / leverage for "FOREX" and "CFD_LEVERAGE".
ExactDecimal margin(MarginType type, const ExactDecimal& lots, const ExactDecimal& contractSize,
                    const ExactDecimal& initialMarginRate, const ExactDecimal& marginRate, const ExactDecimal& price,
                    int leverage);
// equity / margin x 100 to two decimals, halves away from zero; 0 without margin.
ExactDecimal marginLevel(const ExactDecimal& equity, const ExactDecimal& margin);
// Money as booked: whole cents, halves away from zero.
ExactDecimal cents(const ExactDecimal& amount);

} // namespace valuation
} // namespace sandbox
