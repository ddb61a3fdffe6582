#pragma once

#include "sandbox/desks/trade/TradingEngine.h"

#include <QJsonObject>

namespace sandbox {

// The broker's records as the app reads them. Prices carry the symbol's digits; booked
// money has two decimals, floating money is exact; times are ms since 1970. A stop that is
// not set is left out.
namespace trade_json {

// {accountId, accountType, mtId, groupId, underReview, expireTime, leverage}
QJsonObject account(const TradeAccount& account, bool underReview);
// {balance, creadit, equity, floatProfitLoss, freeMargin, margin, marginLevel,
//  cashBonusBalance, cashBonusDescContent, cashBonusUseRuleTips}
QJsonObject capital(const AccountCapital& capital);
// An open position with its value now, and whether its owner may publish it for copying;
// the detail adds openReason.
QJsonObject position(const TradeOrder& position, const PositionValue& value, bool detail, bool publishable = false);
// A pending order with the price it would open at now and the profit rates.
QJsonObject pending(const TradeOrder& order, const MarketSymbol& symbol, const SymbolPrices& prices,
                    const CurrencyRate& profitRate);
// A closed deal; the detail adds closeReason, openTime and margin.
QJsonObject deal(const TradeDeal& deal, bool detail);
QJsonObject fundFlow(const FundFlow& flow);
// A trading coupon usable for opening a position.
QJsonObject coupon(const TradeCoupon& coupon);
// A loss protection as a coupon ("LP" id); one not bound by its expiry is timed out.
QJsonObject lossProtection(const LossProtection& protection, qint64 nowMs);
// Adds a protection to the record of the position or deal it is bound to: the badge
// ("mark") on every record, the coupon ("bindRedpackage") on a detail, and on a deal's
// detail the money it paid ("bindRedpackageMoney") once claimed.
void addLossProtection(QJsonObject& record, const LossProtection& protection, bool detail, qint64 nowMs);
// The order answered to a placing, with what was booked: {orderId, publishOrderFlag, symbol,
// direction, volume, openPrice (a position) or pendingPrice (a pending order)}.
QJsonObject placed(const TradeOrder& order, bool publishable = false);

} // namespace trade_json
} // namespace sandbox
