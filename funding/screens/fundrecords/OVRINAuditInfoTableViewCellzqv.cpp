/*
 * Draws an order's figures as a card of stacked title and value rows. The rows are built once,
 * hidden, when the cell is set up; each fill then picks the ones to show, in order, and
 * ovrin_showRows() writes their texts and chains them top to bottom. The cell's height is worked
 * out apart from the layout, from rowCountFor() and heightForRows(), so a change to the rows or to
 * the spacing has to be made on both sides.
 */
#include "funding/screens/fundrecords/OVRINAuditInfoTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
// These constants feed both the constraints and heightForRows(), which keeps the drawn card and
// the computed height in step.
constexpr int kAuditCardSide = 15, kAuditCardTop = 10, kAuditCardRowsTop = 12, kAuditCardRow = 35,
              kAuditCardRowsBottom = 10, kAuditCardCorner = 3;

// Adds zero to the amount so that it goes through the same decimal formatting as the sums; an
// empty amount is taken as 0.
QString auditCardMoney(const QString& amount) {
    return qj_decimalWithType(0, amount.isEmpty() ? QStringLiteral("0") : amount, QStringLiteral("0"), 2);
}

// Compares as numbers, not text, with an empty amount taken as 0, so a missing bonus or cashback
// counts as not above zero.
bool auditCardAboveZero(const QString& amount) {
    return OVRINQuotationUtilzqv::compare(amount.isEmpty() ? QStringLiteral("0") : amount, QStringLiteral("0")) > 0;
}
} // namespace

void OVRINAuditInfoTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseShadowTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    bgView->setCornerRadius(kAuditCardCorner);
    ovrin_remakeLayouts(bgView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kAuditCardSide);
        make.right().equalTo(contentView()).offset(-kAuditCardSide);
        make.top().equalTo(contentView()).offset(kAuditCardTop);
        make.bottom().equalTo(contentView());
    });
    orderNumberView = ovrin_addRow("orderNumberView", QStringLiteral("Remit_OrderNo"));
    cashBonusView = ovrin_addRow("cashBonusView", QStringLiteral("Ranking_Bonus"));
    feeView = ovrin_addRow("feeView", QStringLiteral("Remit_Fee"));
    amountView = ovrin_addRow("amountView", QStringLiteral("Deposit_TopUpAmount"));
    rateView = ovrin_addRow("rateView", QStringLiteral("Remit_Rate"));
    paidView = ovrin_addRow("paidView", QStringLiteral("Deposit_ActualAmountPaid"));
    cashbackView = ovrin_addRow("cashbackView", QStringLiteral("Bonus_CashBack"));
}

// Besides building the row, this appends it to m_rows, the list ovrin_showRows() hides before a
// fill. A row made some other way would stay visible when a later order doesn't use it.
OVRINTTitleValueViewzqv* OVRINAuditInfoTableViewCellzqv::ovrin_addRow(const char* objectName, const QString& titleKey) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* row = OVRINTTitleValueViewzqv::withDirection(
        0, NSLocalizedString(titleKey), platform::Fonts::system(funding_fundrecords_metrics::kAuditInfoCellTitleFont),
        theme.subTitleColor, Qt::AlignLeft, QString(),
        platform::Fonts::system(funding_fundrecords_metrics::kAuditInfoCellValueFont), theme.titleColor, Qt::AlignRight);
    row->setObjectName(QLatin1String(objectName));
    row->setHidden(true);
    ovrin_add(bgView, row);
    m_rows.append(row);
    return row;
}

void OVRINAuditInfoTableViewCellzqv::ovrin_showRows(const QList<Row>& rows) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // A cell may have shown another order before, so the old values, colours and texts go first.
    // Titles are kept here, because a shown row gets its title again below.
    m_values.clear();
    m_colors.clear();
    for (OVRINTTitleValueViewzqv* view : std::as_const(m_rows)) {
        view->setHidden(true);
        view->setTitle(view->titleLabel()->text(), QString());
    }
    QWidget* above = nullptr;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        row.view->setHidden(false);
        row.view->setTitle(row.title, row.value);
        row.view->valueLabel()->setTextColor(row.color);
        row.view->valueLabel()->setObjectName(row.titleKey);
        // Values and colours are stored under the title key, so two rows with the same key in one
        // fill would leave only the later one for valueOf() and valueColorOf().
        m_values.insert(row.titleKey, row.value);
        m_colors.insert(row.titleKey, row.color);
        const bool last = i == rows.size() - 1;
        // Constraints are remade because a row's neighbour above can change from one fill to the
        // next. The first row hangs from the card's top, the others from the row above, and the
        // last one also fixes the card's bottom edge, which is what gives the card its height.
        ovrin_remakeLayouts(row.view, [this, above, last, &theme](platform::ConstraintMaker& make) {
            make.left().equalTo(bgView).offset(theme.xPadding);
            make.right().equalTo(bgView).offset(-theme.xPadding);
            if (above)
                make.top().equalTo(platform::anchors(above).bottom);
            else
                make.top().equalTo(bgView).offset(kAuditCardRowsTop);
            make.height().equalTo(kAuditCardRow);
            if (last)
                make.bottom().equalTo(bgView).offset(-kAuditCardRowsBottom);
        });
        above = row.view;
    }
}

// For five rows this is 10 + 12 + 5 * 35 + 10 = 207, and for seven it is 277.
double OVRINAuditInfoTableViewCellzqv::heightForRows(int rows) {
    return kAuditCardTop + kAuditCardRowsTop + rows * kAuditCardRow + kAuditCardRowsBottom;
}

// Must agree with the rows setInfoModel() builds: five that are always there, one for a cashback
// above zero and one for a currency other than US dollars. A deposit with a cashback of 2 paid in
// another currency gives 5 + 1 + 1 = 7.
int OVRINAuditInfoTableViewCellzqv::rowCountFor(const OVRINVashelOrderDetailModelzqv& order) {
    const QString usd = OVRINQuotationUtilzqv::ovrin_USDCurrencyString();
    return 5 + (auditCardAboveZero(order.cashback) ? 1 : 0) + (order.currencyType != usd ? 1 : 0);
}

void OVRINAuditInfoTableViewCellzqv::setInfoModel(const OVRINVashelOrderDetailModelzqv& o) {
    infoModel = o;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString usd = OVRINQuotationUtilzqv::ovrin_USDCurrencyString();
    const auto title = [](const QString& key) { return NSLocalizedString(key); };
    // A gain above zero gets a plus sign, while zero goes without one; the colour follows the
    // amount, with the title colour handed over as the fallback.
    const auto reward = [&](OVRINTTitleValueViewzqv* view, const QString& key, const QString& amount) {
        const QString value = amount.isEmpty() ? QStringLiteral("0") : amount;
        return Row{view, key, title(key),
                   (auditCardAboveZero(value) ? QStringLiteral("+") : QString()) + OVRINQuotationUtilzqv::currencyString(value),
                   OVRINQuotationUtilzqv::currencyColor(value, theme.titleColor)};
    };
    // The deposit credited, its fee, and the total paid for it, as exact decimals.
    const QString total = auditCardMoney(qj_decimalWithType(0, o.orderRecharge, o.handingFee));
    // The order of this list is the order on the card. In the fee title the last percent sign is
    // literal, so a rate of 1.5 reads as the title followed by (1.5%).
    QList<Row> rows{
        {orderNumberView, QStringLiteral("Remit_OrderNo"), title(QStringLiteral("Remit_OrderNo")), o.orderNo, theme.titleColor},
        {amountView, QStringLiteral("Deposit_TopUpAmount"), title(QStringLiteral("Deposit_TopUpAmount")),
         auditCardMoney(o.orderRecharge) + usd, theme.titleColor},
        {feeView, QStringLiteral("Remit_Fee"), QStringLiteral("%1(%2%)").arg(title(QStringLiteral("Remit_Fee")), o.handingFeeRate),
         auditCardMoney(o.handingFee) + usd, theme.titleColor},
        {paidView, QStringLiteral("Deposit_ActualAmountPaid"), title(QStringLiteral("Deposit_ActualAmountPaid")), total + usd,
         theme.titleColor},
        reward(cashBonusView, QStringLiteral("Ranking_Bonus"), o.cashBonus)};
    if (auditCardAboveZero(o.cashback))
        rows.append(reward(cashbackView, QStringLiteral("Bonus_CashBack"), o.cashback));
    // The conversion sets the total, fee included, against the money paid. With 100 credited and a
    // fee of 3, the left side is 103 and the right side is paymentMoney in the order's own
    // currency.
    if (o.currencyType != usd)
        rows.append({rateView, QStringLiteral("Remit_Rate"), title(QStringLiteral("Remit_Rate")),
                     QStringLiteral("%1%2=%3%4").arg(total, usd, o.paymentMoney, o.currencyType), theme.titleColor});
    ovrin_showRows(rows);
}
