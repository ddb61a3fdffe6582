/*
 * Turns the market simulator's quotes and rates into exact decimals and computes profit, margin
 * and margin level from them. TradePrices reads the currency rates once, when it is built, but
 * asks the simulator for a symbol's quote at each call, so a long-lived object pairs old rates
 * with newer quotes. The formulas keep no state: callers choose the prices and the rate and pass
 * them in.
 */
#include "sandbox/desks/trade/TradeValuation.h"

#include "sandbox/desks/market/MarketSimulator.h"

namespace sandbox {

TradePrices::TradePrices(MarketSimulator& market, qint64 nowMs) : m_market(market), m_now(nowMs) {
    // A currency whose ask or bid does not parse is left out whole, so rate() answers none for it
    // instead of converting at half a pair.
    for (const MarketSimulator::Rate& rate : market.rates()) {
        const std::optional<ExactDecimal> ask = ExactDecimal::parse(rate.ask);
        const std::optional<ExactDecimal> bid = ExactDecimal::parse(rate.bid);
        if (ask && bid)
            m_rates.insert(rate.currency, CurrencyRate{*ask, *bid});
    }
}

std::optional<SymbolPrices> TradePrices::prices(const MarketSymbol& symbol, const QString& group) const {
    const std::optional<MarketSimulator::Quote> quote = m_market.quote(symbol.code);
    if (!quote)
        return std::nullopt;
    // Quotes are whole units of the symbol's last digit: 108512 with 5 digits is 1.08512. Only the
    // ask depends on the group.
    return SymbolPrices{ExactDecimal::fromUnits(quote->bid, symbol.digits),
                        ExactDecimal::fromUnits(MarketSimulator::askInGroup(*quote, group), symbol.digits),
                        m_market.isOpen(symbol, m_now), m_market.nextOpenTime(symbol, m_now)};
}

std::optional<CurrencyRate> TradePrices::rate(const QString& currency) const {
    const auto it = m_rates.constFind(currency);
    if (it == m_rates.cend())
        return std::nullopt;
    return *it;
}

namespace valuation {

ExactDecimal closingPrice(bool buy, const SymbolPrices& prices) { return buy ? prices.bid : prices.ask; }

ExactDecimal openingPrice(bool buy, const SymbolPrices& prices) { return buy ? prices.ask : prices.bid; }

QString marginCurrency(const MarketSymbol& symbol) {
    // The cut relies on a pair's code starting with its three-letter base currency: EURUSD gives
    // EUR.
    return symbol.marginType == MarginType::Forex ? symbol.code.left(3) : symbol.profitCurrency;
}

ExactDecimal grossProfit(bool buy, const ExactDecimal& openPrice, const ExactDecimal& closePrice,
                         const ExactDecimal& lots, const ExactDecimal& contractSize, const CurrencyRate& profitRate) {
    // A sell opened at 1.1000 and closed at 1.1020 changes by -0.0020; 1 lot of 100000 loses 200,
    // converted at the ask rate.
    const ExactDecimal change = buy ? closePrice - openPrice : openPrice - closePrice;
    const ExactDecimal& rate = change.sign() < 0 ? profitRate.ask : profitRate.bid;
    return change * lots * contractSize * rate;
}

ExactDecimal margin(MarginType type, const ExactDecimal& lots, const ExactDecimal& contractSize,
                    const ExactDecimal& initialMarginRate, const ExactDecimal& marginRate, const ExactDecimal& price,
                    int leverage) {
    ExactDecimal amount = lots * contractSize * initialMarginRate * marginRate;
    if (type != MarginType::Forex)
        amount = amount * price;
    // Leverage of 0 or less leaves the full amount instead of dividing by zero. A quotient such as
    // 1/3 has no end, hence the scale limit.
    if (type != MarginType::Cfd && leverage > 0)
        amount = amount.dividedBy(ExactDecimal(leverage), ExactDecimal::kMaxScale);
    return amount;
}

ExactDecimal marginLevel(const ExactDecimal& equity, const ExactDecimal& margin) {
    // This 0 stands for "no margin held", not for a low level, so look at the margin before
    // comparing the result with a threshold.
    if (margin.sign() <= 0)
        return ExactDecimal();
    return (equity * ExactDecimal(100)).dividedBy(margin, 2);
}

ExactDecimal cents(const ExactDecimal& amount) { return amount.rounded(2); }

} // namespace valuation
} // namespace sandbox
