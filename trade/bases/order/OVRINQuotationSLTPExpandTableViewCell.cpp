/*
 * Keeps a stop's price field, amount field, rate line and title consistent with one set of order
 * figures. An edit in either field only records the mode and tells the owner; the derived values
 * are worked out in updateAsk, so the owner has to call it again after an edit. A null m_aimAmount
 * means price mode, otherwise it is the target the price is computed from. Within updateAsk the
 * order matters: side, reference prices, limit, field bounds, refusal, and then the rate line,
 * which shows the refusal if there is one.
 */
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/numberinput/InputStyle.h"
#include "trade/bases/numberinput/OVRINSLTPEditField.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <algorithm>

namespace {

const QString kStopRowZero = QStringLiteral("0");

// Strictly above: a stop or pending price of 0 counts as not set.
bool stopRowAboveZero(const QString& value) { return OVRINQuotationUtilzqv::compare(value, kStopRowZero) > 0; }

// The value rounded to the places (halves away from zero), written with exactly that many.
QString stopRowRounded(const QString& value, qint64 places) {
    // Adding zero changes nothing but applies the rounding of decimal::add: "2039.605" at 2 places
    // gives "2039.61". An empty value is written as zero.
    return decimal::add(value.isEmpty() ? kStopRowZero : value, kStopRowZero, places);
}

// A stop price as the symbol writes it: padded to its digits ("2040.1" as "2040.10"); one
// with more digits is shown as it stands, never rounded into another price.
QString stopRowShown(const QString& value, qint64 places) {
    // Counts the digits after the point: "2040" has none and becomes "2040.00" at 2 places, while
    // "2040.125" has three and is returned untouched. An empty value stays empty, so a missing
    // stop does not turn into 0.
    const qsizetype point = value.indexOf(QLatin1Char('.'));
    const qsizetype digits = point < 0 ? 0 : value.size() - point - 1;
    return value.isEmpty() || digits > places ? value : stopRowRounded(value, places);
}

} // namespace

OVRINQuotationSLTPExpandTableViewCell::OVRINQuotationSLTPExpandTableViewCell(Style style,
                                                                             const QString& reuseIdentifier)
    : OVRINQuotationSLTPTableViewCell(style, reuseIdentifier) {}

void OVRINQuotationSLTPExpandTableViewCell::ovrin_onInitViews() {
    // The base goes first because it creates the title label, which the constraints below are tied
    // to.
    OVRINQuotationSLTPTableViewCell::ovrin_onInitViews();
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    // The field callbacks hold this QPointer rather than a bare pointer, so one that fires after
    // the row is gone does nothing.
    QPointer<OVRINQuotationSLTPExpandTableViewCell> self(this);

    m_priceField = OVRINSLTPEditField::viewWithTitle(NSLocalizedString(QStringLiteral("Deal_Price")), false,
                                                     [self](const QString& value) {
                                                         if (self)
                                                             self->priceEdited(value);
                                                     });
    m_priceField->setObjectName(QStringLiteral("stopPrice"));
    m_amountField = OVRINSLTPEditField::viewWithTitle(NSLocalizedString(QStringLiteral("Deposit_Amount")), true,
                                                      [self](const QString& value) {
                                                          if (self)
                                                              self->amountEdited(value);
                                                      });
    m_amountField->setObjectName(QStringLiteral("stopAmount"));
    ovrin_add(content, m_priceField);
    ovrin_add(content, m_amountField);
    // Takes the shorter side of the screen as its width, so the fields come out equally wide in
    // portrait and landscape.
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    const double fieldWidth = (std::min(screen.width(), screen.height()) - style::kStopFieldsInset) / 2;
    ovrin_makeLayouts(m_priceField, [this, content, fieldWidth](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(nameLabel()).bottom).offset(style::kStopFieldTop);
        make.left().equalTo(content).offset(style::kStopInset);
        make.width().equalTo(fieldWidth);
        make.height().equalTo(style::kStopFieldHeight);
    });
    ovrin_makeLayouts(m_amountField, [this, content, fieldWidth](platform::ConstraintMaker& make) {
        make.top().equalTo(m_priceField);
        make.right().equalTo(content).offset(-style::kStopInset);
        make.width().equalTo(fieldWidth);
        make.height().equalTo(style::kStopFieldHeight);
    });

    m_rateLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kRateFont),
                                            theme.increasePriceColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_rateLabel->setObjectName(QStringLiteral("stopRate"));
    ovrin_add(content, m_rateLabel);
    ovrin_makeLayouts(m_rateLabel, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(nameLabel());
        make.right().equalTo(content).offset(-style::kStopInset);
        make.top().equalTo(platform::anchors(m_priceField).bottom).offset(style::kRateTop);
        make.height().equalTo(style::kRateHeight);
        // This closes the chain of title, price field and rate line down to the bottom edge. The
        // title must not be pinned there as well, which is why pinsTitleToBottom returns false for
        // this row.
        make.bottom().equalTo(content).offset(-style::kStopBottom);
    });
}

void OVRINQuotationSLTPExpandTableViewCell::updateAsk(const StopRowFigures& figures) {
    ovrin_build();
    // 1. Another side ends amount mode.
    if (figures.side != m_side && !m_aimAmount.isNull())
        m_aimAmount = QString();
    // Stored only after the comparison above, which needs the previous side. A target amount kept
    // across a change of side would put the stop on the other side of the opening price.
    m_side = figures.side;

    // 2. The price the order opens at and the one a position of that side closes at.
    const bool buy = figures.side == OrderSide::Buy;
    // With bid 2040.10 and ask 2040.40, a buy counts its profit from 2040.40 but measures the
    // stop's limit from 2040.10; a sell does the reverse.
    QString opening = buy ? figures.ask : figures.bid;
    QString reference = buy ? figures.bid : figures.ask;
    // A pending order with a price uses that price for both, so the spread plays no part. Without
    // one, the limit still comes from the market prices but the profit stays unknown.
    const bool pendingPriced = figures.isPending && stopRowAboveZero(figures.pendingPrice);
    if (pendingPriced) {
        opening = figures.pendingPrice;
        reference = figures.pendingPrice;
    }
    const QString limitLevel = figures.limitLevel.isEmpty() ? kStopRowZero : figures.limitLevel;

    // 3. - 5. The allowed side of the stop and its limit.
    QString minimum = kStopRowZero;
    QString maximum = trade_input_style::kLargestDecimal;
    // True for a buy's take-profit and a sell's stop-loss, whose stops lie above the market. With
    // a reference of 2040.10 and a distance of 0.50, the stop must then be at least 2040.60; in
    // the other two cases it is at most 2039.60.
    const bool above = figures.isTakProfit == buy;
    QString limit = stopRowRounded(above ? decimal::add(reference, limitLevel) : decimal::subtract(reference, limitLevel), figures.priceScale);
    // A distance larger than the price would give a negative limit: 0.30 less 0.50 is -0.20, which
    // becomes 0.
    if (OVRINQuotationUtilzqv::compare(limit, kStopRowZero) < 0)
        limit = kStopRowZero;
    (above ? minimum : maximum) = limit;
    const QString relation = above ? QStringLiteral(">=") : QStringLiteral("<=");

    // 4. The profit at the stop price; unknown for a pending order without a pending
    // price, and while there is no stop price to measure.
    QString profit;
    const bool profitKnown = !(figures.isPending && !pendingPriced) && !figures.settingValue.isEmpty();
    if (profitKnown) {
        // Signed so that a gain is positive on both sides: a sell opened at 2040 with its stop at
        // 2035 has a change of 5, a buy with the same prices -5.
        const QString change = buy ? decimal::subtract(figures.settingValue, opening)
                                   : decimal::subtract(opening, figures.settingValue);
        profit = OVRINQuotationUtilzqv::profitWithPriceChange(change, figures.lots, figures.contractSize, figures.rate);
    }

    const QString stopName = NSLocalizedString(figures.isTakProfit ? QStringLiteral("Deal_TakeProfit")
                                                                   : QStringLiteral("Deal_StopLoss"));
    // The bounds, maximum first, must be set before refuseBeyondLimit asks the field whether a
    // stop lies within them.
    m_priceField->updateMax(maximum, minimum, figures.priceScale, figures.step);
    // A stop on the wrong side of the market, or nearer to it than the least distance, is
    // refused here, with its limit named; it is never moved to the limit.
    const auto refuseBeyondLimit = [&](const QString& stop) {
        // Any stop ends the cleared state. An empty stop is refused only if the user emptied the
        // field, so a row that has not been given a stop yet shows no refusal.
        if (!stop.isEmpty())
            m_clearedByUser = false;
        // A price the user cleared is no stop the row can send either, nor one of 0 (the
        // server reads that as no stop at all).
        const bool beyond = stop.isEmpty() ? m_clearedByUser : !m_priceField->isWithinLimits(stop);
        // On the "<=" side the lower bound is 0, so a stop of 0 passes the limit check and needs
        // its own refusal, worded as "> 0".
        const bool zero = !stop.isEmpty() && !stopRowAboveZero(stop);
        if (zero && !beyond)
            m_refusal = NSLocalizedString(QStringLiteral("Deal_Stop_Beyond_Limit")).arg(stopName, QStringLiteral(">"), kStopRowZero);
        else
            m_refusal = beyond ? NSLocalizedString(QStringLiteral("Deal_Stop_Beyond_Limit")).arg(stopName, relation, limit)
                               : QString();
    };
    if (m_aimAmount.isNull()) {
        // 6. Price mode.
        if (!m_priceField->isEditing())
            m_priceField->setText(stopRowShown(figures.settingValue, figures.priceScale));
        // A field being edited is left alone, or each new price would overwrite what the user is
        // typing.
        if (!m_amountField->isEditing())
            m_amountField->setText(
                profitKnown ? OVRINQuotationUtilzqv::currencyString(profit, QStringLiteral("--"))
                            : QStringLiteral("--"));
        refuseBeyondLimit(figures.settingValue);
        showRate(profitKnown ? profit : QString(), figures.margin);
    } else {
        // 7. Amount mode: the price follows from the target.
        const QString change =
            OVRINQuotationUtilzqv::priceChangeWithProfit(m_aimAmount, figures.lots, figures.contractSize, figures.rate);
        // The target carries its sign: if -50 works out to a change of -5, a buy opened at 2040
        // gets its stop at 2035 and a sell at 2045.
        const QString stop = stopRowRounded(buy ? decimal::add(opening, change) : decimal::subtract(opening, change), figures.priceScale);
        if (!m_amountField->isEditing())
            m_amountField->setText(
                OVRINQuotationUtilzqv::currencyString(m_aimAmount, QStringLiteral("0.00")));
        // A price at or below 0 is no price: the amount that gave it is refused below.
        if (!m_priceField->isEditing())
            m_priceField->setText(stopRowAboveZero(stop) ? stop : QString());
        QPointer<OVRINQuotationSLTPExpandTableViewCell> self(this);
        // Reports only a stop that differs from the owner's. If the owner answers by calling
        // updateAsk with the new stop, the two compare equal and the exchange ends.
        if (OVRINQuotationUtilzqv::compare(figures.settingValue, stop) != 0 && onValueChangeBlock)
            onValueChangeBlock(stop);
        // The callback may have destroyed the row, so no member may be touched before this check.
        if (!self)
            return;
        refuseBeyondLimit(stop);
        // The amount the user typed is what is refused, with the amount's own limit: the
        // amount at the nearest stop the market allows, or at the lowest price there is.
        if (!m_refusal.isEmpty()) {
            // Works backwards from a price to the amount the user would have to type to reach it,
            // using the same opening price and signs as the profit above.
            const auto amountAt = [&](const QString& price) {
                const QString moved = buy ? decimal::subtract(price, opening) : decimal::subtract(opening, price);
                const QString profit =
                    OVRINQuotationUtilzqv::profitWithPriceChange(moved, figures.lots, figures.contractSize, figures.rate);
                // The user types a loss as a positive amount.
                return figures.isTakProfit ? profit : decimal::multiply(profit, QStringLiteral("-1"));
            };
            const QString typed = figures.isTakProfit ? m_aimAmount : decimal::multiply(m_aimAmount, QStringLiteral("-1"));
            const QString least = amountAt(limit);
            // A positive least amount is rounded up and a largest one down, so the figure named is
            // itself within the limit: 10.001 is shown as 10.01 for the least and 10.00 for the
            // most.
            const auto money = [](const QString& amount, DecimalNumber::RoundingMode mode) {
                return OVRINQuotationUtilzqv::currencyString(
                    qj_decimalOperand(amount).rounded(2, mode).toString(2, DecimalNumber::Plain));
            };
            if (OVRINQuotationUtilzqv::compare(typed, least) < 0) {
                m_refusal = NSLocalizedString(QStringLiteral("Deal_Stop_Amount_AtLeast"))
                                .arg(stopName, money(least, DecimalNumber::Up));
            } else if (!above) {
                // Below the market the price can fall no further than one step above 0, which caps
                // the amount. Without a step, 0.01 is used.
                const QString tick = figures.step.isEmpty() ? QStringLiteral("0.01") : figures.step;
                m_refusal = NSLocalizedString(QStringLiteral("Deal_Stop_Amount_AtMost"))
                                .arg(stopName, money(amountAt(tick), DecimalNumber::Down));
            }
        }
        showRate(m_aimAmount, figures.margin);
    }

    // 9. The title.
    nameLabel()->setText(QStringLiteral("%1 %2 %3").arg(stopName, relation, limit));
}

// Reads m_refusal, so refuseBeyondLimit must have run for the current figures first. A refusal
// takes the place of the rate.
void OVRINQuotationSLTPExpandTableViewCell::showRate(const QString& amount, const QString& margin) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (!m_refusal.isEmpty()) {
        m_rateLabel->setTextColor(theme.errorTipColor);
        m_rateLabel->setText(m_refusal);
        return;
    }
    const QString title = NSLocalizedString(QStringLiteral("Genius_Profit_Rate"));
    // A margin of zero has to be caught here, before the division below.
    if (margin.isEmpty() || OVRINQuotationUtilzqv::compare(margin, kStopRowZero) == 0 || amount.isEmpty()) {
        m_rateLabel->setTextColor(theme.subTitleColor);
        m_rateLabel->setText(QStringLiteral("%1%2%3").arg(title, QStringLiteral(": "), QStringLiteral("--")));
        return;
    }
    const QString rate = decimal::divide(amount, margin);
    m_rateLabel->setTextColor(OVRINQuotationUtilzqv::currencyColor(rate));
    // An amount of 25 on a margin of 200 is a rate of 0.125, shown as 12.5 percent to two places.
    const QString percent =
        QStringLiteral("%1%2").arg(decimal::multiply(rate, QStringLiteral("100"), 2), QStringLiteral("%"));
    m_rateLabel->setText(QStringLiteral("%1%2%3").arg(title, QStringLiteral(": "), percent));
}

void OVRINQuotationSLTPExpandTableViewCell::priceEdited(const QString& value) {
    // Amount mode ends before the owner is told, because the owner may call updateAsk from the
    // callback, which would otherwise recompute the price from the old target.
    m_aimAmount = QString();
    m_clearedByUser = value.isEmpty();
    if (onValueChangeBlock)
        onValueChangeBlock(value);
}

void OVRINQuotationSLTPExpandTableViewCell::amountEdited(const QString& value) {
    // A loss typed as 50 is stored as -50. Zero is left as it is, so no sign is put on it.
    const bool loss = !isTakeProfit() && OVRINQuotationUtilzqv::compare(value, kStopRowZero) != 0;
    m_aimAmount = loss ? decimal::multiply(value, QStringLiteral("-1")) : value;
    if (!m_amountField->isEditing())
        m_amountField->setText(
            OVRINQuotationUtilzqv::currencyString(m_aimAmount, QStringLiteral("--")));
    if (onAimValueChangeBlock)
        onAimValueChangeBlock();
}
