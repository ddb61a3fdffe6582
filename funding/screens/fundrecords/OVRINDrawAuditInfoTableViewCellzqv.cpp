/*
 * Fills the figures card with a withdrawal instead of a deposit, reusing the base card's rows and
 * adding two of its own for the bank and the amount asked. The status code decides whether money
 * counts as paid out, and that in turn settles the fee row and the amount received. The row count
 * is computed separately from the rows themselves, and both use the same fee and currency tests so
 * that the height fits.
 */
#include "funding/screens/fundrecords/OVRINDrawAuditInfoTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/core/payment/OVRINAuditStepModelzqv.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"

namespace {
QString drawCardMoney(const QString& amount) {
    return qj_decimalWithType(0, amount.isEmpty() ? QStringLiteral("0") : amount, QStringLiteral("0"), 2);
}

// A fee that doesn't parse as a number is treated like a fee of zero, so it gets no row rather
// than a meaningless one.
bool drawCardFeeIsZero(const QString& fee) {
    const DecimalNumber value = qj_decimalOperand(fee);
    return value.isNaN() || value.isZero();
}
// Nothing is paid out of a withdrawal undone, returned or failed: the money, its fee with it,
// went back to the account.
bool drawCardPaidNothing(const OVRINDrawRecordModelzqv& record) {
    const qint64 code = draw_audit::statusCode(record.status);
    return code >= 5 && code <= 8;
}

// Both rowCountFor() and setDrawInfoModel() ask for the fee through here, so they can't disagree
// about statuses 5 to 8.
QString drawCardFeeCharged(const OVRINDrawRecordModelzqv& record) {
    return drawCardPaidNothing(record) ? QString() : record.handingFee;
}
} // namespace

void OVRINDrawAuditInfoTableViewCellzqv::ovrin_onInitViews() {
    // The base call has to come first: it creates amountView, which is retitled below, and sets up
    // the card the new rows are added to.
    OVRINAuditInfoTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    bankView = ovrin_addRow("bankView", QStringLiteral("WithDraw_BankName"));
    // The alpha is set on a copy, which leaves the shared theme colour as it was.
    QColor bankTitle = theme.titleColor;
    bankTitle.setAlphaF(0.6);
    bankView->titleLabel()->setTextColor(bankTitle);
    askedView = ovrin_addRow("askedView", QStringLiteral("WithDraw_Amount"));
    amountView->setTitle(NSLocalizedString(QStringLiteral("WithDraw_ActureReceived")), QString());
}

// The five fixed rows are number, bonus, bank, amount asked and amount received. A withdrawal in
// progress with a fee of 3 and a foreign currency shows 5 + 1 + 1 = 7 rows.
int OVRINDrawAuditInfoTableViewCellzqv::rowCountFor(const OVRINDrawRecordModelzqv& record) {
    return 5 + (drawCardFeeIsZero(drawCardFeeCharged(record)) ? 0 : 1)
           + (record.receiveCurrency != OVRINQuotationUtilzqv::ovrin_USDCurrencyString() ? 1 : 0);
}

void OVRINDrawAuditInfoTableViewCellzqv::setDrawInfoModel(const OVRINDrawRecordModelzqv& r) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString usd = OVRINQuotationUtilzqv::ovrin_USDCurrencyString();
    const auto title = [](const QString& key) { return NSLocalizedString(key); };
    // The cash bonus the withdrawal took off the account, as a deduction.
    const QString bonus = r.u_cashBonusTaken().isEmpty() ? QStringLiteral("0") : r.u_cashBonusTaken();
    // The minus sign is added only for a bonus above zero, so an empty or zero bonus doesn't read
    // as a deduction.
    const bool bonusTaken = OVRINQuotationUtilzqv::compare(bonus, QStringLiteral("0")) > 0;
    QList<Row> rows{
        {orderNumberView, QStringLiteral("Remit_OrderNo"), title(QStringLiteral("Remit_OrderNo")), r.withdrawNo, theme.titleColor},
        {cashBonusView, QStringLiteral("Ranking_Bonus"), title(QStringLiteral("Ranking_Bonus")),
         (bonusTaken ? QStringLiteral("-") : QString()) + OVRINQuotationUtilzqv::currencyString(bonus), theme.titleColor},
        {bankView, QStringLiteral("WithDraw_BankName"), title(QStringLiteral("WithDraw_BankName")), r.u_bankNameCardNoString(),
         theme.titleColor},
        // The amount asked, as it was asked, whatever became of it.
        {askedView, QStringLiteral("WithDraw_Amount"), title(QStringLiteral("WithDraw_Amount")), drawCardMoney(r.withdrawMoney) + usd,
         theme.titleColor}};
    if (!drawCardFeeIsZero(drawCardFeeCharged(r)))
        rows.append({feeView, QStringLiteral("Remit_Fee"), title(QStringLiteral("Remit_Fee")), drawCardMoney(r.handingFee) + usd,
                     theme.titleColor});
    // The left side is withdrawActualMoney, not the amount asked shown further up, and the right
    // side is exchangeRateMoney in the receiving currency.
    if (r.receiveCurrency != usd)
        rows.append({rateView, QStringLiteral("Remit_Rate"), title(QStringLiteral("Remit_Rate")),
                     QStringLiteral("%1%2=%3%4").arg(drawCardMoney(r.withdrawActualMoney), usd, r.exchangeRateMoney,
                                                      r.receiveCurrency),
                     theme.titleColor});
    // What reaches the account: nothing for a withdrawal undone, returned or failed.
    rows.append({amountView, QStringLiteral("WithDraw_ActureReceived"), title(QStringLiteral("WithDraw_ActureReceived")),
                 (drawCardPaidNothing(r) ? drawCardMoney(QStringLiteral("0")) : r.receiveMoney) + r.receiveCurrency,
                 theme.titleColor});
    ovrin_showRows(rows);
}
