/*
 * Shows a remittance order as a card: the amount to pay, an optional countdown and five
 * title-value lines. setInfoModel() fills the labels, then decides whether the order counts down,
 * and from that one decision moves the order line, hides or shows the countdown and starts or
 * stops the timer. The timer repeats until the time runs out, then stops itself and calls
 * onTimerEndBlock. heightForOrder() works out the row height without a cell, so its sum has to
 * stay in step with the constraints made here.
 */
#include "funding/bases/offlineorder/OVRINRemitOrderInfoCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/offlineorder/OfflineRows.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/core/payment/DepositAmounts.h"
#include "funding/bases/offlineorder/OfflineOrderMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Timer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"

#include <QFontMetricsF>
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

namespace offline_sizes = offline_order_metrics;

namespace {
// The u_remitStatus an order must have for its countdown to run.
constexpr qint64 kSummaryAwaiting = 1;
// The operation passed to qj_decimalWithType(): with the fee it gives the total, and with "0" it
// puts the plain amount through the same formatting.
constexpr qint64 kSummaryAdd = 0;
} // namespace

// The timer's handler captures a bare this, so the timer must be stopped before the cell goes
// away.
OVRINRemitOrderInfoCellzqv::~OVRINRemitOrderInfoCellzqv() { ovrin_destoryTimer(); }

// Drops the part below a second and treats negative time as zero. 3,725,000 ms is 3725 s and gives
// "1:02:05"; 59,999 ms gives "00:59". Hours are shown when there is at least one, unpadded, and do
// not wrap at 24, so 90,000 s reads "25:00:00".
QString OVRINRemitOrderInfoCellzqv::remainingText(std::chrono::milliseconds left) {
    const qint64 seconds = std::max<qint64>(0, left.count() / 1000);
    const qint64 hours = seconds / 3600;
    const QString minutesSeconds = QStringLiteral("%1:%2")
                                       .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(minutesSeconds) : minutesSeconds;
}

void OVRINRemitOrderInfoCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(offline_sizes::kCardCorner);
    ovrin_add(contentView(), m_container);
    m_symbolLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(offline_sizes::kAmountFont, platform::FontWeight::Medium),
                                              theme.titleColor, Qt::AlignCenter);
    m_symbolLabel->setObjectName(QStringLiteral("symbolLabel"));
    m_tipLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Remit_RemaingPayTime")),
                                           platform::Fonts::system(offline_sizes::kCountdownFont), theme.lightTitleColor,
                                           Qt::AlignCenter);
    m_tipLabel->setObjectName(QStringLiteral("symbolTipLabel"));
    m_tipLabel->setNumberOfLines(0);
    // Creates a copy button of fixed size inside the container; its position is left to the
    // constraints further down.
    const auto copyButton = [this](const char* name) {
        auto* button = new platform::Button;
        button->setObjectName(QLatin1String(name));
        button->setImage(platform::Images::named(QStringLiteral("ovrin_image_copy_blue")));
        button->setFixedSize(offline_sizes::kCopySize, offline_sizes::kCopySize);
        ovrin_add(m_container, button);
        return button;
    };
    ovrin_add(m_container, m_symbolLabel);
    ovrin_add(m_container, m_tipLabel);
    m_symbolCopy = copyButton("symbolCopyButton");
    m_orderCopy = copyButton("orderNumCopyButton");
    // The amount shown beside the button is what it copies.
    addEvents(m_symbolCopy, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  // The order is looked up at the tap, so the button follows the latest
                  // setInfoModel(). What is copied is the bare amount, without the currency shown
                  // before it.
                  copy(m_order ? m_order->orderMoney : QString());
              }));
    addEvents(m_orderCopy, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  copy(m_order ? m_order->remittanceNo : QString());
              }));
    // Makes one line with its title set and its value empty; setInfoModel() fills the value in.
    const auto line = [&](const QString& key, const char* name) {
        auto* view = OVRINTTitleValueViewzqv::withDirection(
            0, NSLocalizedString(key), platform::Fonts::system(offline_sizes::kLineFont, platform::FontWeight::Medium),
            theme.subTitleColor, Qt::AlignLeft, QString(), platform::Fonts::system(offline_sizes::kLineFont), theme.titleColor,
            Qt::AlignRight);
        view->setObjectName(QLatin1String(name));
        ovrin_add(m_container, view);
        return view;
    };
    m_orderNumber = line(QStringLiteral("Remit_OrderNo"), "orderNumberView");
    m_cashBonus = line(QStringLiteral("Ranking_Bonus"), "cashBonusView");
    m_fee = line(QStringLiteral("Remit_Fee"), "feeView");
    m_amount = line(QStringLiteral("Deposit_TopUpAmount"), "amountView");
    m_rate = line(QStringLiteral("Remit_Rate"), "rateView");

    const double padding = theme.xPadding;
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(offline_sizes::kCardSide);
        make.right().equalTo(contentView()).offset(-offline_sizes::kCardSide);
        make.top().equalTo(contentView()).offset(offline_sizes::kCardTop);
        make.bottom().equalTo(contentView());
    });
    ovrin_makeLayouts(m_symbolLabel, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_container);
        make.top().equalTo(m_container).offset(offline_sizes::kAmountTop);
    });
    ovrin_makeLayouts(m_symbolCopy, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_symbolLabel).right).offset(offline_sizes::kCopyGap);
        make.centerY().equalTo(m_symbolLabel);
    });
    ovrin_makeLayouts(m_tipLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_symbolLabel).bottom).offset(offline_sizes::kCountdownGap);
        make.left().right().equalTo(m_container);
    });
    // The button and the order line refer to each other, but on different axes: the button takes
    // its height on the card from the line, and the line takes its right end from the button.
    ovrin_makeLayouts(m_orderCopy, [this, padding](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-padding);
        make.centerY().equalTo(m_orderNumber);
    });
    // Without an order there is no countdown, so the order line starts directly under the amount.
    placeOrderLine(false);
    QWidget* above = m_orderNumber;
    // Each line hangs from the one before it. These four run to the right edge of the copy button,
    // whereas the order line stops short of it to leave room.
    for (OVRINTTitleValueViewzqv* view : {m_cashBonus, m_fee, m_amount, m_rate}) {
        ovrin_makeLayouts(view, [this, above, padding](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(above).bottom);
            make.left().equalTo(m_container).offset(padding);
            make.right().equalTo(platform::anchors(m_orderCopy).right);
            make.height().equalTo(offline_sizes::kLineHeight);
        });
        above = view;
    }
    // Adds to the constraints m_rate got in the loop. Pinning the last line to the content view
    // makes the lines determine the row's height, and the container's bottom follows the content
    // view.
    ovrin_makeLayouts(m_rate, [this](platform::ConstraintMaker& make) {
        make.bottom().equalTo(contentView()).offset(-offline_sizes::kRowBottom);
    });
}

// Hangs the order line from the countdown or straight from the amount, so a hidden countdown
// leaves no gap. The constraints are remade and not added to, since the old top anchor would
// otherwise stay beside the new one. The other lines hang from this one and move with it.
void OVRINRemitOrderInfoCellzqv::placeOrderLine(bool underCountdown) {
    const double padding = OVRINThemeManagerzqv::sharedManager().xPadding;
    QWidget* above = underCountdown ? static_cast<QWidget*>(m_tipLabel) : m_symbolLabel;
    ovrin_remakeLayouts(m_orderNumber, [this, above, padding](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(above).bottom).offset(offline_sizes::kLineTop);
        make.left().equalTo(m_container).offset(padding);
        make.right().equalTo(platform::anchors(m_orderCopy).left).offset(-offline_sizes::kLineEndGap);
        make.height().equalTo(offline_sizes::kLineHeight);
    });
}

namespace {
// Shared by heightForOrder() and setInfoModel(), so the reserved height and the displayed layout
// agree on whether there is a countdown.
bool countsDown(const OVRINBaseRemitModelzqv& order) {
    return order.remainingTime > 0 && order.u_remitStatus == kSummaryAwaiting;
}
} // namespace

// Adds up the same gaps, from top to bottom, that the constraints use, with font heights standing
// for one line of amount and one of countdown. A null order is measured without a countdown. A
// change to a gap or line in ovrin_onInitViews() or placeOrderLine() has to be repeated here.
double OVRINRemitOrderInfoCellzqv::heightForOrder(const OVRINBaseRemitModelzqv* order) {
    const double amount = QFontMetricsF(platform::Fonts::system(offline_sizes::kAmountFont, platform::FontWeight::Medium)).height();
    const double countdown = order && countsDown(*order)
                                 ? offline_sizes::kCountdownGap + QFontMetricsF(platform::Fonts::system(offline_sizes::kCountdownFont)).height()
                                 : 0;
    // Order number, cash bonus, fee, amount and rate.
    constexpr int kLines = 5;
    return offline_sizes::kCardTop + offline_sizes::kAmountTop + amount + countdown + offline_sizes::kLineTop + kLines * offline_sizes::kLineHeight + offline_sizes::kRowBottom;
}

// A null order returns early: the labels keep their text and the timer is not touched, but the
// copy buttons then copy an empty string.
void OVRINRemitOrderInfoCellzqv::setInfoModel(const std::shared_ptr<OVRINBaseRemitModelzqv>& order) {
    m_order = order;
    if (!order)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString usd = OVRINQuotationUtilzqv::ovrin_USDCurrencyString();
    // The recharge plus the fee. A recharge of 100 with a fee of 2 puts 102 on the left of the
    // rate line, while the amount line still shows 100.
    const QString total = qj_decimalWithType(kSummaryAdd, order->orderRecharge.isNull() ? QStringLiteral("") : order->orderRecharge,
                                             order->handingFee, 2);
    m_orderNumber->valueLabel()->setText(order->remittanceNo);
    // The amount deposited, as asked; the fee is its own line and the total is what the
    // rate line converts.
    m_amount->valueLabel()->setText(
        qj_decimalWithType(kSummaryAdd, order->orderRecharge.isNull() ? QStringLiteral("") : order->orderRecharge,
                           QStringLiteral("0"), 2) +
        usd);
    m_rate->valueLabel()->setText(QStringLiteral("%1%2=%3%4").arg(total, usd, order->orderMoney, order->currencyType));
    m_fee->valueLabel()->setText(order->handingFee + usd);
    m_fee->titleLabel()->setText(
        QStringLiteral("%1(%2%)").arg(NSLocalizedString(QStringLiteral("Remit_Fee")), order->handingFeeRate));
    // A missing bonus counts as "0", so the formatting and colour calls below get a number. A plus
    // sign is added for a positive bonus, and zero goes without one.
    const QString bonus = order->cashBonus.isEmpty() ? QStringLiteral("0") : order->cashBonus;
    const bool positive = deposit_amounts::isPositive(bonus);
    m_cashBonus->valueLabel()->setText((positive ? QStringLiteral("+") : QString())
                                       + OVRINQuotationUtilzqv::currencyString(bonus));
    m_cashBonus->valueLabel()->setTextColor(OVRINQuotationUtilzqv::currencyColor(bonus));
    // Two runs in the same font: the currency in the title colour, the amount in its own colour.
    platform::AttributedString amountLine(order->currencyType + QLatin1Char(' '),
                                          offline_rows::attributes(platform::Fonts::system(offline_sizes::kAmountFont, platform::FontWeight::Medium), theme.titleColor));
    amountLine.append(platform::AttributedString(
        order->orderMoney,
        offline_rows::attributes(platform::Fonts::system(offline_sizes::kAmountFont, platform::FontWeight::Medium), theme.funding.remitAmount)));
    m_symbolLabel->setAttributedText(amountLine);
    m_totalDuration = 0;
    const bool counting = countsDown(*order);
    // Position, visibility and timer all follow the same flag in both directions, so a cell reused
    // for an order without a countdown drops the earlier one completely.
    placeOrderLine(counting);
    m_tipLabel->setHidden(!counting);
    if (counting)
        ovrin_startTimer();
    else
        ovrin_destoryTimer();
}

// Stops any running timer first, so setting an order repeatedly never leaves two ticking.
void OVRINRemitOrderInfoCellzqv::ovrin_startTimer() {
    ovrin_destoryTimer();
    m_timer = platform::Timer::scheduled(std::chrono::duration_cast<std::chrono::milliseconds>(offline_sizes::kPayTick), true, this,
                                         [this] { ovrin_handleTimer(); });
    // Fills the countdown at once instead of after the first interval. This call already counts
    // one tick, and if less than a tick remains it ends the countdown here, so onTimerEndBlock can
    // run while setInfoModel() is still on the stack.
    ovrin_handleTimer();
}

// Elapsed time is the sum of the ticks, in milliseconds like remainingTime. With a tick of one
// second and 3000 ms left, successive calls show 00:02, 00:01 and 00:00, and the fourth ends the
// countdown.
void OVRINRemitOrderInfoCellzqv::ovrin_handleTimer() {
    // A tick can find no order, because setInfoModel() with null leaves the timer running.
    if (!m_order)
        return;
    m_totalDuration += std::chrono::duration_cast<std::chrono::milliseconds>(offline_sizes::kPayTick).count();
    const qint64 left = qint64(m_order->remainingTime) - m_totalDuration;
    // Strictly below zero, so 00:00 is still displayed for one tick before the end is reported.
    if (left < 0) {
        // Stopped before the callback, so the end is reported once per start, and a callback that
        // sets a new order does not have its fresh timer stopped afterwards.
        ovrin_destoryTimer();
        if (onTimerEndBlock)
            onTimerEndBlock();
        return;
    }
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont font = platform::Fonts::system(offline_sizes::kCountdownFont);
    platform::AttributedString text(NSLocalizedString(QStringLiteral("Remit_RemaingPayTime")) + QStringLiteral(": "),
                                    offline_rows::attributes(font, theme.lightTitleColor));
    text.append(platform::AttributedString(remainingText(std::chrono::milliseconds(left)),
                                           offline_rows::attributes(font, offline_sizes::kCountdown)));
    m_tipLabel->setAttributedText(text);
}

// May be called with no timer running. Clearing the elapsed time here is what makes each start
// count from zero.
void OVRINRemitOrderInfoCellzqv::ovrin_destoryTimer() {
    m_totalDuration = 0;
    if (m_timer) {
        m_timer->invalidate();
        m_timer.reset();
    }
}

void OVRINRemitOrderInfoCellzqv::copy(const QString& text) {
    // A null text is put on the pasteboard as an empty string.
    platform::Pasteboard::general().setString(text.isNull() ? QStringLiteral("") : text);
    // The notice is shown on the window and not in the cell, so it is not confined to the row.
    showHUDSuccess(window(), NSLocalizedString(QStringLiteral("Msg_Successful")));
}
