/*
 * Turns accounts, orders, deals, fund movements, coupons and loss protections into the JSON
 * objects of the trade desk. The functions store nothing: the records, prices and flags come from
 * the caller, and only deal() and placed() look up a symbol themselves. Prices and money go out as
 * decimal strings, so that no digit is lost to floating point, with prices written to the symbol's
 * number of digits. Times go out as JSON numbers. addLossProtection() differs from the rest in
 * that it extends a record already built.
 */
#include "sandbox/desks/trade/TradeJson.h"

#include "sandbox/desks/market/MarketSymbols.h"

#include <QJsonArray>

namespace sandbox::trade_json {
namespace {

// An unset stop leaves its key out altogether, rather than sending null or an empty string. A stop
// of 1.085 at 5 digits is written "1.08500".
void tradeJsonInsertStop(QJsonObject& object, const char* key, const std::optional<ExactDecimal>& stop, int digits) {
    if (stop)
        object.insert(QLatin1String(key), stop->toString(digits));
}

QString tradeJsonDirection(bool buy) { return buy ? QStringLiteral("BUY") : QStringLiteral("SELL"); }

QString tradeJsonOpenReason(const TradeOrder& order) {
    // Tested before the kind, so an order with a voucher gives the coupon as its reason even if it
    // was a pending one.
    if (order.isVoucher())
        return QStringLiteral("Opened with a trading coupon");
    if (order.kind != OrderKind::Market)
        return QStringLiteral("Pending order %1 filled").arg(orderKinds().text(order.kind));
    return QStringLiteral("Opened at the market");
}

} // namespace

// Whether the account is under review is not part of the record, so the caller has to supply it.
// The time passes through double, which holds milliseconds exactly up to 2^53.
QJsonObject account(const TradeAccount& account, bool underReview) {
    return QJsonObject{{QStringLiteral("accountId"), account.accountId()},
                       {QStringLiteral("accountType"), accountTypeText(account.type)},
                       {QStringLiteral("mtId"), account.mtId()},
                       {QStringLiteral("groupId"), account.groupId},
                       {QStringLiteral("underReview"), underReview},
                       {QStringLiteral("expireTime"), double(account.expireTime)},
                       {QStringLiteral("leverage"), account.leverage}};
}

QJsonObject capital(const AccountCapital& c) {
    // Balance, credit and margin level are rounded to two digits, while equity, floating profit,
    // free margin and margin keep every digit they have. An amount of 1000.5 is therefore
    // "1000.50" as balance but "1000.5" as equity. The margin level is taken from the capital only
    // when margin is in use; otherwise it is a plain "0".
    return QJsonObject{{QStringLiteral("balance"), c.balance.toString(2)},
                       {QStringLiteral("creadit"), c.credit.toString(2)},
                       {QStringLiteral("equity"), c.equity.toString()},
                       {QStringLiteral("floatProfitLoss"), c.floatingProfit.toString()},
                       {QStringLiteral("freeMargin"), c.freeMargin.toString()},
                       {QStringLiteral("margin"), c.margin.toString()},
                       {QStringLiteral("marginLevel"), c.margin.sign() > 0 ? c.marginLevel.toString(2) : QStringLiteral("0")},
                       // The cash bonus the account holds is its credit.
                       {QStringLiteral("cashBonusBalance"), c.credit.toString(2)},
                       {QStringLiteral("cashBonusDescContent"),
                        QStringLiteral("A cash bonus is credited by promotions and can be traded with; it is not withdrawn.")},
                       {QStringLiteral("cashBonusUseRuleTips"),
                        QStringLiteral("Profits made with a cash bonus can be withdrawn once the bonus terms are met.")}};
}

// Needs an order that has been opened and a value with its symbol set: both v.symbol and
// order.openPrice are dereferenced without a test, so a pending order belongs in pending()
// instead.
QJsonObject position(const TradeOrder& order, const PositionValue& v, bool detail, bool publishable) {
    const MarketSymbol& symbol = *v.symbol;
    // Profit and margin are written with all their digits, storage and commission with two. The
    // current price, rates and trading hours come from the valuation passed in, so they are as old
    // as that valuation.
    QJsonObject o{{QStringLiteral("orderId"), order.id},
                  {QStringLiteral("symbol"), symbol.code},
                  {QStringLiteral("symbolDesc"), symbol.description},
                  {QStringLiteral("symbolCategory"), symbol.category},
                  {QStringLiteral("direction"), tradeJsonDirection(order.buy)},
                  {QStringLiteral("volume"), order.volume.toString()},
                  {QStringLiteral("volumeSize"), symbol.volumeStep},
                  {QStringLiteral("volumeScale"), symbol.volumeScale},
                  {QStringLiteral("openPrice"), order.openPrice->toString(symbol.digits)},
                  {QStringLiteral("currentPrice"), v.currentPrice.toString(symbol.digits)},
                  {QStringLiteral("openTime"), double(order.openTime)},
                  {QStringLiteral("profit"), v.profit.toString()},
                  {QStringLiteral("storage"), v.storage.toString(2)},
                  {QStringLiteral("commission"), v.commission.toString(2)},
                  {QStringLiteral("margin"), v.margin.toString()},
                  {QStringLiteral("contractSize"), symbol.contractSize},
                  {QStringLiteral("profitCurrency"), symbol.profitCurrency},
                  {QStringLiteral("profitAskExchangeRate"), v.profitRate.ask.toString()},
                  {QStringLiteral("profitBidExchangeRate"), v.profitRate.bid.toString()},
                  {QStringLiteral("tickSize"), symbol.tickSize()},
                  {QStringLiteral("priceScale"), symbol.digits},
                  {QStringLiteral("limitLevel"), symbol.limitLevel},
                  {QStringLiteral("tradeOpen"), v.prices.open},
                  {QStringLiteral("nextOpenTime"), double(v.prices.nextOpenTime)},
                  {QStringLiteral("tradeOpenType"), order.isVoucher() ? QStringLiteral("VOUCHER") : QStringLiteral("NORMAL")},
                  {QStringLiteral("publishOrderFlag"), publishable}};
    tradeJsonInsertStop(o, "sl", order.sl, symbol.digits);
    tradeJsonInsertStop(o, "tp", order.tp, symbol.digits);
    // Present only for voucher orders; tradeOpenType above tells a reader whether to expect it.
    if (order.isVoucher())
        o.insert(QStringLiteral("voucherOrderNo"), order.voucherNo);
    // The reason is meant for the single-position view, so a list entry goes without it.
    if (detail)
        o.insert(QStringLiteral("openReason"), tradeJsonOpenReason(order));
    return o;
}

// The counterpart of position() for an order that is still waiting. pendingPrice must be set, as
// it is dereferenced without a test. There is no profit, margin or open time to report, and
// currentPrice is the price at which the order's side would open now. The rate is a parameter
// because there is no position value to take it from.
QJsonObject pending(const TradeOrder& order, const MarketSymbol& symbol, const SymbolPrices& prices,
                    const CurrencyRate& profitRate) {
    QJsonObject o{{QStringLiteral("orderId"), order.id},
                  {QStringLiteral("symbol"), symbol.code},
                  {QStringLiteral("symbolDesc"), symbol.description},
                  {QStringLiteral("direction"), tradeJsonDirection(order.buy)},
                  {QStringLiteral("type"), orderKinds().text(order.kind)},
                  {QStringLiteral("volume"), order.volume.toString()},
                  {QStringLiteral("pendingPrice"), order.pendingPrice->toString(symbol.digits)},
                  {QStringLiteral("currentPrice"), valuation::openingPrice(order.buy, prices).toString(symbol.digits)},
                  {QStringLiteral("time"), double(order.placedTime)},
                  {QStringLiteral("priceDigits"), symbol.digits},
                  {QStringLiteral("priceScale"), symbol.digits},
                  {QStringLiteral("tickSize"), symbol.tickSize()},
                  {QStringLiteral("limitLevel"), symbol.limitLevel},
                  {QStringLiteral("contractSize"), symbol.contractSize},
                  {QStringLiteral("profitCurrency"), symbol.profitCurrency},
                  {QStringLiteral("profitAskExchangeRate"), profitRate.ask.toString()},
                  {QStringLiteral("profitBidExchangeRate"), profitRate.bid.toString()},
                  {QStringLiteral("tradeOpen"), prices.open},
                  {QStringLiteral("nextOpenTime"), double(prices.nextOpenTime)}};
    tradeJsonInsertStop(o, "sl", order.sl, symbol.digits);
    tradeJsonInsertStop(o, "tp", order.tp, symbol.digits);
    return o;
}

QJsonObject deal(const TradeDeal& d, bool detail) {
    // A deal names its symbol only by code, and the lookup may find nothing.
    const MarketSymbol* symbol = marketSymbol(d.symbol);
    // For an unknown symbol the closing price sets the number of digits. Values are held without
    // trailing zeros, so a close of 1.08520 counts as 4 digits and is written "1.0852".
    const int digits = symbol ? symbol->digits : d.closePrice.scale();
    // The order and the position share one id, sent as a string under both keys. An unknown symbol
    // gets an empty description. Profit, storage and commission are rounded to two digits.
    QJsonObject o{{QStringLiteral("dealId"), d.id},
                  {QStringLiteral("orderId"), QString::number(d.orderId)},
                  {QStringLiteral("positionId"), QString::number(d.orderId)},
                  {QStringLiteral("symbol"), d.symbol},
                  {QStringLiteral("symbolDesc"), symbol ? symbol->description : QString()},
                  {QStringLiteral("openDirection"), tradeJsonDirection(d.buy)},
                  {QStringLiteral("volume"), d.volume.toString()},
                  {QStringLiteral("openPrice"), d.openPrice.toString(digits)},
                  {QStringLiteral("closePrice"), d.closePrice.toString(digits)},
                  {QStringLiteral("closeTime"), double(d.closeTime)},
                  {QStringLiteral("closeType"), d.closeType},
                  {QStringLiteral("profit"), d.profit.toString(2)},
                  {QStringLiteral("storage"), d.storage.toString(2)},
                  {QStringLiteral("commission"), d.commission.toString(2)},
                  {QStringLiteral("priceScale"), digits}};
    tradeJsonInsertStop(o, "sl", d.sl, digits);
    tradeJsonInsertStop(o, "tp", d.tp, digits);
    // The close reason, open time and margin are added only for the detailed view.
    if (detail) {
        o.insert(QStringLiteral("closeReason"), d.closeReason);
        o.insert(QStringLiteral("openTime"), double(d.openTime));
        o.insert(QStringLiteral("margin"), d.margin.toString());
    }
    return o;
}

QJsonObject fundFlow(const FundFlow& f) {
    // The amount keeps its sign, so money leaving the account starts with "-". One that rounds to
    // nothing, such as -0.004, becomes "0.00" without a sign.
    return QJsonObject{{QStringLiteral("amount"), f.amount.toString(2)},
                       {QStringLiteral("time"), double(f.time)},
                       {QStringLiteral("type"), f.type},
                       {QStringLiteral("desc"), f.desc}};
}

QJsonObject coupon(const TradeCoupon& c) {
    // The reward amount appears three times, as a value and within two texts, each rounded the
    // same way so that they agree. The receive and package types are constants here, not fields of
    // the coupon.
    return QJsonObject{{QStringLiteral("id"), QString::number(c.id)},
                       {QStringLiteral("name"), c.name},
                       {QStringLiteral("receiveType"), QStringLiteral("SYSTEM")},
                       {QStringLiteral("redPackageType"), QStringLiteral("TRADE_VOUCHER")},
                       {QStringLiteral("rewardMoney"), c.rewardMoney.toString(2)},
                       {QStringLiteral("expireTime"), double(c.expireTime)},
                       {QStringLiteral("status"), couponStatuses().text(c.status)},
                       // What the order screens show while the coupon is chosen.
                       {QStringLiteral("mark"),
                        QJsonObject{{QStringLiteral("markType"), QStringLiteral("LOSS_PROTECTION")},
                                    {QStringLiteral("markTitle"),
                                     QStringLiteral("Loss protection %1 USD").arg(c.rewardMoney.toString(2))},
                                    {QStringLiteral("markContent"),
                                     QStringLiteral("Covers a loss up to %1 USD").arg(c.rewardMoney.toString(2))}}}};
}

QJsonObject lossProtection(const LossProtection& p, qint64 nowMs) {
    // Timing out is worked out from nowMs when the record is written and takes precedence over the
    // stored status, which stays as it was. Two calls with different times can therefore give
    // different statuses for the same record.
    const QString status = p.timedOut(nowMs) ? QLatin1String(kTimedOutText) : protectionStatuses().text(p.status);
    const QString value = p.rewardMoney.toString(2);
    // The amount received stays an empty string until the stored status is Received, which sets it
    // apart from a received "0.00". The id gets a prefix, so 7 becomes "LP7". In the condition
    // text, the escape yields a backslash followed by the letter n, not a line break character.
    return QJsonObject{
        {QStringLiteral("id"), QStringLiteral("LP%1").arg(p.id)},
        {QStringLiteral("name"), p.name},
        {QStringLiteral("rewardMoney"), value},
        {QStringLiteral("receiveMoney"), p.status == ProtectionStatus::Received ? p.receiveMoney.toString(2) : QString()},
        {QStringLiteral("receiveType"), QStringLiteral("COUPON")},
        {QStringLiteral("redPackageType"), QStringLiteral("LOSS_PROTECTION")},
        {QStringLiteral("status"), status},
        {QStringLiteral("expireTime"), double(p.expireTime)},
        {QStringLiteral("receiveTime"), double(p.receiveTime)},
        {QStringLiteral("useTime"), 0},
        {QStringLiteral("conditionDescribe"),
         QStringLiteral("Protects the next position you open on your live account.\\nIf it closes with a loss, claim up "
                        "to %1 USD of it back.")
             .arg(value)},
        {QStringLiteral("actionAddress"), QStringLiteral("ovrin://qvx/app/main?tab=trade")},
        {QStringLiteral("actionType"), QStringLiteral("ROUTER")},
        {QStringLiteral("applicableUserType"), QStringLiteral("ALL")},
        {QStringLiteral("expireDesc"), QString()}};
}

// Changes the caller's record in place; inserting a key that is already there replaces its value.
// The mark is added in both views, and nowMs matters only for the detailed one.
void addLossProtection(QJsonObject& record, const LossProtection& p, bool detail, qint64 nowMs) {
    const QString value = p.rewardMoney.toString(2);
    record.insert(QStringLiteral("mark"),
                  QJsonObject{{QStringLiteral("markType"), QStringLiteral("LOSS_PROTECTION")},
                              {QStringLiteral("markTitle"), QStringLiteral("Loss protection %1 USD").arg(value)},
                              {QStringLiteral("markContent"),
                               QStringLiteral("If this position closes with a loss, up to %1 USD of it can be claimed back.")
                                   .arg(value)}});
    // A list entry stops at the mark; the full protection record follows only in the detailed
    // view.
    if (!detail)
        return;
    record.insert(QStringLiteral("bindRedpackage"), lossProtection(p, nowMs));
    // Follows the stored status, so the key is missing until the money has been received, whereas
    // the nested record carries an empty receiveMoney until then.
    if (p.status == ProtectionStatus::Received)
        record.insert(QStringLiteral("bindRedpackageMoney"), p.receiveMoney.toString(2));
}

// Answers for market and pending orders alike: each price is added only if the order has it, so a
// reader can tell an opened order from a waiting one by the keys present.
QJsonObject placed(const TradeOrder& order, bool publishable) {
    QJsonObject o{{QStringLiteral("orderId"), order.id},
                  {QStringLiteral("publishOrderFlag"), publishable},
                  {QStringLiteral("symbol"), order.symbol},
                  {QStringLiteral("direction"), tradeJsonDirection(order.buy)},
                  {QStringLiteral("volume"), order.volume.toString()}};
    const MarketSymbol* symbol = marketSymbol(order.symbol);
    // An unknown symbol is written with 5 digits, so 1.0852 becomes "1.08520". Unlike in deal(),
    // there may be no closing price to take the digits from.
    const int digits = symbol ? symbol->digits : 5;
    if (order.openPrice)
        o.insert(QStringLiteral("openPrice"), order.openPrice->toString(digits));
    if (order.pendingPrice)
        o.insert(QStringLiteral("pendingPrice"), order.pendingPrice->toString(digits));
    return o;
}

} // namespace sandbox::trade_json
