/*
 * Lets the user enter a withdrawal amount and shows what is available, the limits, the fee and the
 * sum received. Typed text is judged by ovrin_checkIsValidInputValue against limits from updateMin
 * and an available amount computed anew from the account's capital and the risk amount. The
 * outcome goes to the tip line, where an error covers the ordinary tip until reset() brings it
 * back. The owner hears of amounts through m_customAmountBlock and returns fee figures through
 * updateFee. The views must be built before limits, fees or risk are handed in.
 */
#include "funding/screens/withdrawflow/OVRINDrawAmountTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/core/payment/DepositText.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "funding/core/withdraw/DrawAmountRules.h"
#include "funding/screens/deposit/OVRINQuickDepositInputGridCellzqv.h"
#include "funding/screens/withdrawflow/DrawMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/core/util/OVRINSymbolManagerzqv.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"


namespace {

QString amountCellText(const QString& key) { return NSLocalizedString(key); }

// Empty text is ruled out before parsing, and text that does not parse gives NaN, so callers may
// compare only what passes here.
bool amountCellNumber(const QString& text) { return !text.isEmpty() && !qj_decimalOperand(text).isNaN(); }

int amountCellCompare(const QString& a, const QString& b) { return OVRINQuotationUtilzqv::compare(a, b); }

// The number test comes first, so that "--" or empty text is never compared. "0.01" passes, while
// "0" and "" do not.
bool amountCellPositive(const QString& text) {
    return amountCellNumber(text) && amountCellCompare(text, QStringLiteral("0")) > 0;
}

QString amountCellMoney(const QString& amount) {
    // "--" stands for a value not known yet and is no number, so it skips the money formatting.
    return amount == QLatin1String("--") ? amount : OVRINQuotationUtilzqv::currencyString(amount);
}

} // namespace

OVRINDrawAmountTableViewCellzqv::~OVRINDrawAmountTableViewCellzqv() {
    // Ends the registration made at the close of ovrin_onInitViews, so the manager is not left
    // with a pointer to a destroyed cell.
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

void OVRINDrawAmountTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(theme.lightBackgroundColor);
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("amountCard"));
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(draw_metrics::kCardCorner);
    ovrin_add(contentView(), m_container);

    m_avaiableAmountLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(draw_metrics::kAvailableFont),
                                                      theme.titleColor, Qt::AlignLeft);
    m_avaiableAmountLabel->setObjectName(QStringLiteral("availableLabel"));

    m_input = new OVRINQuickDepositInputGridCellzqv;
    m_input->setObjectName(QStringLiteral("amountInput"));
    m_input->setWeakSuperView(this);
    // An emptied box reports the empty amount, so that the page's Next follows it.
    m_input->inputView()->addAction(platform::ControlEvent::EditingChanged, [this] {
        if (m_input->text().isEmpty())
            reportTyped();
    });
    m_allButton = createButtonWithText(amountCellText(QStringLiteral("WithDraw_All")), theme.themeAuxiliaryColor,
                                       platform::Fonts::system(draw_metrics::kAllFont));
    m_allButton->setObjectName(QStringLiteral("allButton"));
    addEvents(m_allButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_onAllAction(); });
    ovrin_add(m_input, m_allButton);
    // The button is a child of the box, and raising it keeps the box's other children from
    // covering it and taking its taps.
    m_allButton->raise();

    m_errorTipLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(draw_metrics::kTipFont), theme.subTitleColor,
                                                Qt::AlignLeft);
    m_errorTipLabel->setObjectName(QStringLiteral("tipLabel"));
    // A long tip wraps. The two boxes hang from this label's bottom, so the card grows with the
    // tip, and showTip tells the owner for that reason.
    m_errorTipLabel->setNumberOfLines(0);

    // Makes one rounded box and returns both of its views: the back is placed in the card further
    // down, and the pair inside it is kept so that its texts can change later. The value starts as
    // "--".
    const auto box = [&](const QString& title, const QColor& valueColor, const char* name) {
        auto* back = new platform::View;
        back->setBackgroundColor(draw_metrics::kBoxBack);
        back->setCornerRadius(draw_metrics::kBoxCorner);
        auto* pair = OVRINTTitleValueViewzqv::withDirection(
            1, title, platform::Fonts::system(draw_metrics::kBoxTitleFont), theme.lightTitleColor, Qt::AlignLeft,
            QStringLiteral("--"), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), draw_metrics::kBoxValueFont),
            valueColor, Qt::AlignLeft);
        pair->setObjectName(QLatin1String(name));
        ovrin_add(back, pair);
        ovrin_makeLayouts(pair, [back](platform::ConstraintMaker& make) {
            make.left().equalTo(back).offset(draw_metrics::kBoxPadding);
            make.right().equalTo(back).offset(-draw_metrics::kBoxPadding);
            make.centerY().equalTo(back);
            // 50 - 10 = 40, which centred leaves 5 points free above and below.
            make.height().equalTo(draw_metrics::kBoxHeight - draw_metrics::kBoxGap);
        });
        return std::make_pair(back, pair);
    };
    // Both arguments are put in by one call, which does not scan inserted text again, so the
    // percent sign in " 0%($)" stays as it is. This title holds until setFeeRate writes the real
    // terms.
    const auto [feeBack, feeView] =
        box(QStringLiteral("%1%2").arg(amountCellText(QStringLiteral("Remit_Fee")), QStringLiteral(" 0%($)")),
            theme.themeAuxiliaryColor, "feeView");
    const auto [realBack, realView] =
        box(QStringLiteral("%1%2").arg(amountCellText(QStringLiteral("WithDraw_ActureReceived")), QStringLiteral("($)")),
            theme.titleColor, "realAmountView");
    m_feeView = feeView;
    m_realAmountView = realView;

    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor_new);

    m_cashBonusLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(draw_metrics::kBonusFont),
                                                 theme.themeAuxiliaryColor, Qt::AlignLeft);
    m_cashBonusLabel->setObjectName(QStringLiteral("cashBonusLabel"));
    m_cashBonusLabel->setNumberOfLines(0);
    ::addAction(static_cast<QWidget*>(m_cashBonusLabel), [this] { ovrin_onCheckReasonAction(); });

    // Everything joins the card before the constraints below, which need the views to be in one
    // tree.
    for (QWidget* child : {static_cast<QWidget*>(m_avaiableAmountLabel), static_cast<QWidget*>(m_input),
                           static_cast<QWidget*>(m_errorTipLabel), static_cast<QWidget*>(feeBack),
                           static_cast<QWidget*>(realBack), static_cast<QWidget*>(line),
                           static_cast<QWidget*>(m_cashBonusLabel)})
        ovrin_add(m_container, child);

    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(draw_metrics::kCardSide);
        make.right().equalTo(contentView()).offset(-draw_metrics::kCardSide);
        make.top().equalTo(contentView()).offset(draw_metrics::kCardSide);
        // Together with the bonus label's bottom constraint this closes the chain from the top of
        // the row to its end, so the height follows the texts.
        make.bottom().equalTo(contentView());
    });
    ovrin_makeLayouts(m_avaiableAmountLabel, [this](platform::ConstraintMaker& make) {
        make.left().top().equalTo(m_container).offset(draw_metrics::kCardInner);
        // Only an upper bound on the right: the label stays as wide as its text but cannot leave
        // the card.
        make.right().lessThanOrEqualTo(m_container).offset(-draw_metrics::kCardInner);
    });
    ovrin_makeLayouts(m_input, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(draw_metrics::kCardInner);
        make.right().equalTo(m_container).offset(-draw_metrics::kCardInner);
        make.top().equalTo(platform::anchors(m_avaiableAmountLabel).bottom).offset(draw_metrics::kCardGap);
        make.height().equalTo(draw_metrics::kInputHeight);
    });
    ovrin_makeLayouts(m_allButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_input).offset(-draw_metrics::kAllRight);
        make.centerY().equalTo(m_input);
    });
    ovrin_makeLayouts(m_errorTipLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(draw_metrics::kTipSide);
        make.right().equalTo(m_container).offset(-draw_metrics::kTipSide);
        make.top().equalTo(platform::anchors(m_input).bottom).offset(draw_metrics::kCardGap);
    });
    // The 60 equals the insets on both sides, 15 outside and 15 inside the card, twice. On a
    // screen 375 wide each box gets (375 - 60 - 10) / 2 = 152.5, and two boxes with the gap of 10
    // fill the 315 inside the card. The shorter side is used, so turning the screen does not
    // change the width.
    const double boxWidth = (qj_shorterSide() - 60 - draw_metrics::kBoxGap) / 2;
    ovrin_makeLayouts(feeBack, [this, boxWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(draw_metrics::kCardInner);
        make.top().equalTo(platform::anchors(m_errorTipLabel).bottom).offset(draw_metrics::kCardGap);
        make.height().equalTo(draw_metrics::kBoxHeight);
        make.width().equalTo(boxWidth);
    });
    ovrin_makeLayouts(realBack, [this, boxWidth, feeBack](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-draw_metrics::kCardInner);
        make.top().equalTo(feeBack);
        make.height().equalTo(draw_metrics::kBoxHeight);
        make.width().equalTo(boxWidth);
    });
    ovrin_makeLayouts(line, [this, feeBack, &theme](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_input);
        make.top().equalTo(platform::anchors(feeBack).bottom).offset(draw_metrics::kCardGap);
        // The line is never thinner than half a point: a theme height of 0.3 becomes 0.5, and 1
        // stays 1.
        make.height().equalTo(qMax(theme.separatorHeight, 0.5));
    });
    ovrin_makeLayouts(m_cashBonusLabel, [this, line](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(draw_metrics::kCardInner);
        make.right().equalTo(m_container).offset(-draw_metrics::kCardInner);
        make.top().equalTo(platform::anchors(line).bottom).offset(draw_metrics::kCardGap);
        make.bottom().equalTo(m_container).offset(-draw_metrics::kBonusBottom);
    });

    // Registration and the first calculation wait until all views exist, because the calculation
    // writes to the bonus label without checking it.
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    ovrin_calcuteAvaiableAmount();
    // Zero is the lower limit until updateMin brings the real one; no upper limit is set here.
    m_min = QStringLiteral("0");
}

platform::TextField* OVRINDrawAmountTableViewCellzqv::inputField() const {
    return m_input ? m_input->inputView() : nullptr;
}

QString OVRINDrawAmountTableViewCellzqv::text() const { return m_input ? m_input->text() : QString(); }

void OVRINDrawAmountTableViewCellzqv::setFeeRate(const QString& rate, const QString& fixedFee, const QString& minFee) {
    // A null rate means there is nothing to show yet, so the present title and rate stay.
    if (rate.isNull())
        return;
    m_feeRate = rate;
    if (!m_feeView)
        return;
    // The fixed part is charged on every withdrawal: the title names it beside the rate, so
    // that the fee shown below it can be read from the title.
    QString terms = amountCellPositive(fixedFee)
                        ? QStringLiteral("%1% + %2").arg(rate, qj_decimalWithType(0, fixedFee, QStringLiteral("0"), 2))
                        : QStringLiteral("%1%").arg(rate);
    // The least fee too: a small amount is charged it, and the user knows before typing.
    if (amountCellPositive(minFee))
        terms = amountCellText(QStringLiteral("WithDraw_Fee_AtLeast"))
                    .arg(terms, qj_decimalWithType(0, minFee, QStringLiteral("0"), 2));
    // With a rate of 1 and no positive fixed or least fee the terms read "1%". A fixed fee adds "
    // + " and its amount, and a least fee wraps the whole in its own phrase. The terms go in as an
    // argument of a single call, so their percent sign is not taken for a place mark.
    m_feeView->titleLabel()->setText(
        QStringLiteral("%1 %2($)").arg(amountCellText(QStringLiteral("Remit_Fee")), terms));
}

void OVRINDrawAmountTableViewCellzqv::updateMin(const QString& min, const QString& max) {
    // The limits are taken only as a pair; if either is null, both earlier ones stay.
    if (min.isNull() || max.isNull())
        return;
    m_min = min;
    m_max = max;
    // The box gets the same limits that ovrin_checkIsValidInputValue uses, so that the two do not
    // judge by different bounds.
    m_input->setMaxDeposit(max);
    m_input->setMinDeposit(min);
    const QString limits = QStringLiteral("%1%2%3%4").arg(
        amountCellText(QStringLiteral("WithDraw_Limit")) + QLatin1Char(' '), OVRINQuotationUtilzqv::currencyString(min),
        OVRINSymbolManagerzqv::dashes(), OVRINQuotationUtilzqv::currencyString(max));
    m_input->ovrin_handlePlaceholder(limits);
    // The range is shown both as the placeholder and as the title of the box's button, so the two
    // texts have to change together.
    m_input->customizeB()->setTitle(limits);
}

void OVRINDrawAmountTableViewCellzqv::ovrin_handleDepositDesc(const QString& desc, const QString& risk) {
    // Stored before the calculation, which reads it both for the available amount and for the
    // bonus line.
    m_risk = risk;
    ovrin_calcuteAvaiableAmount();
    // An empty description leaves the present tip alone. Type 1 is an ordinary tip, which may not
    // displace an error.
    if (!desc.isEmpty())
        updateTip(desc, 1);
}

void OVRINDrawAmountTableViewCellzqv::updateFee(const QString& fee, const QString& actualAmount, bool minimumFee) {
    // An empty fee becomes "--", as it was before the first quote.
    const QString feeText = amountCellMoney(fee.isEmpty() ? QStringLiteral("--") : fee);
    // The wording for a minimum fee needs a sum to put in place of %@, so an unknown fee stays a
    // bare "--" even when the flag is set.
    m_feeView->valueLabel()->setText(minimumFee && feeText != QLatin1String("--")
                                         ? amountCellText(QStringLiteral("WithDraw_Fee_Minimum")).replace(QLatin1String("%@"), feeText)
                                         : feeText);
    m_realAmountView->valueLabel()->setText(amountCellMoney(actualAmount.isEmpty() ? QStringLiteral("--") : actualAmount));
}

// Works out the amount anew and also refreshes the available label, the box's upper bound and the
// bonus line, so calling it only for its result still changes the card.
QString OVRINDrawAmountTableViewCellzqv::ovrin_calcuteAvaiableAmount() {
    const OVRINTradeCapitalModelPtr capital = OVRINTradeAccountManagerzqv::shardManager().capitalModel();
    // The free margin and the balance bound it, each less the risk amount (see
    // draw_amount::available). Without capital nothing is available.
    QString available = capital ? draw_amount::available(capital->balance, capital->creadit, capital->freeMargin, m_risk)
                                : QString();
    // Comparisons and money formatting need a number, so no result counts as zero.
    if (available.isEmpty())
        available = QStringLiteral("0");
    setAvaiableAmount(available);

    if (amountCellPositive(m_risk)) {
        const QString line = QStringLiteral("%1%2%3").arg(amountCellText(QStringLiteral("Ranking_Bonus")),
                                                          QStringLiteral(": "),
                                                          OVRINQuotationUtilzqv::currencyString(m_risk))
                             + QStringLiteral("%1%2%3").arg(QStringLiteral(" "),
                                                            amountCellText(QStringLiteral("WithDraw_RiskAmount_Unavailable")),
                                                            QStringLiteral(">>"));
        // Text attributes replace the label's own look, so its font and colour are passed along
        // and only the underline is new.
        platform::TextAttributes underlined;
        underlined.underline = true;
        m_cashBonusLabel->setAttributedText(platform::AttributedString(
            line, underlined.withFont(m_cashBonusLabel->font()).withColor(m_cashBonusLabel->textColor())));
    } else {
        // The cell may have shown a risk amount before; without this the old line would stay.
        m_cashBonusLabel->setText(QString());
    }
    return available;
}

void OVRINDrawAmountTableViewCellzqv::setAvaiableAmount(const QString& amount) {
    m_avaiableAmount = amount;
    if (m_avaiableAmountLabel)
        m_avaiableAmountLabel->setText(deposit_text::format(amountCellText(QStringLiteral("WithDraw_Available")),
                                                            {OVRINQuotationUtilzqv::currencyString(amount)}));
    // A second upper bound beside the channel's maximum given in updateMin.
    if (m_input)
        m_input->setMax2(amount);
}

// Judges the typed text and sets the tip to match. It returns true only for a valid amount; an
// empty box gives false without an error, since nothing wrong has been typed.
bool OVRINDrawAmountTableViewCellzqv::ovrin_checkIsValidInputValue() {
    const QString amount = text();
    // Until the channel's limits arrive the amount is held only to being above 0 and
    // within what is available (0 while the capital is not known).
    using draw_amount::Verdict;
    // The available amount is computed here and not taken from the field, so a change of capital
    // or risk counts at once.
    switch (draw_amount::judge(amount, m_min, m_max, ovrin_calcuteAvaiableAmount(), draw_amount::Unloaded::NoLimit)) {
    case Verdict::Valid:
        reset();
        return true;
    // Nothing to blame the user for: an earlier error goes and the ordinary tip returns, but the
    // amount is still not accepted.
    case Verdict::Empty:
    case Verdict::NotLoaded:
        reset();
        return false;
    case Verdict::Invalid:
        updateTip(amountCellText(QStringLiteral("WithDraw_Amount_Invalid")), 2);
        return false;
    case Verdict::BelowMin:
        updateTip(deposit_text::format(amountCellText(QStringLiteral("WithDraw_Amount_Min")), {m_min}), 2);
        return false;
    case Verdict::AboveMax:
        updateTip(deposit_text::format(amountCellText(QStringLiteral("WithDraw_Amount_Max")), {m_max}), 2);
        return false;
    case Verdict::AboveAvailable:
        updateTip(amountCellText(QStringLiteral("WithDraw_Amount_Over")), 2);
        return false;
    }
    // Reached only if judge returns a value outside the cases above; the amount is then refused.
    return false;
}

void OVRINDrawAmountTableViewCellzqv::updateTip(const QString& tip, unsigned type) {
    // The higher type wins: while an error (2) is shown, a description (1) is ignored, whereas an
    // error replaces a description. An equal type replaces the text, so one error can follow
    // another. Only reset() lowers the type.
    if (type < m_tipType)
        return;
    m_tipString = tip;
    m_tipType = type;
    // Ordinary tips are remembered so that reset() can bring them back; an error is not, or it
    // would return after being cleared.
    if (type != 2) {
        m_lastTipNotError = tip;
        m_lastTipTypeNotError = type;
    }
    showTip();
}

void OVRINDrawAmountTableViewCellzqv::reset() {
    // Assigned directly and not through updateTip, which would refuse to go from an error down to
    // a lower type.
    m_tipString = m_lastTipNotError;
    m_tipType = m_lastTipTypeNotError;
    showTip();
}

void OVRINDrawAmountTableViewCellzqv::showTip() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_errorTipLabel->setText(m_tipString);
    m_errorTipLabel->setTextColor(m_tipType == 2 ? theme.redColor : theme.subTitleColor);
    // The tip's height may have changed, so the owner is asked to lay the row out again. This runs
    // on each reset too, hence after each edit, and a block that validated the amount from here
    // would enter this method again.
    if (m_reloadBlock)
        m_reloadBlock();
}

void OVRINDrawAmountTableViewCellzqv::ovrin_onAllAction() {
    // At most what is available and what one withdrawal may take, cut to cents.
    const QString all = draw_amount::allAmount(ovrin_calcuteAvaiableAmount(),
                                               amountCellPositive(m_max) ? m_max : QString());
    m_input->setText(all);
    // Called directly, so that the old error goes and the owner learns the new amount just as
    // after typing.
    ovrin_textFieldDidTextValueChanged();
}

void OVRINDrawAmountTableViewCellzqv::ovrin_textFieldDidTextValueChanged() {
    // The error belonged to the previous text. It goes first, and the owner, told next, may then
    // have the new text judged and a fresh error shown.
    reset();
    reportTyped();
}

void OVRINDrawAmountTableViewCellzqv::reportTyped() {
    // The text is read from the box at this moment, so an emptied box is reported as an empty
    // amount.
    if (m_customAmountBlock)
        m_customAmountBlock(OVRINFirstDepositNoviceRechargeModelzqv::withMoney(text()));
}

void OVRINDrawAmountTableViewCellzqv::ovrin_onCheckReasonAction() {
    if (m_checkReasonBlock)
        m_checkReasonBlock();
}

void OVRINDrawAmountTableViewCellzqv::unselectAll() { m_input->unselect(); }

void OVRINDrawAmountTableViewCellzqv::handleError(bool error) {
    if (!error) {
        reset();
        return;
    }
    // The box's error carries no reason, so the text decides the message: a number that reaches
    // beyond the available amount gets its own wording, and text that is no number is not compared
    // and counts as invalid.
    const QString amount = text();
    const bool over = amountCellNumber(amount) && amountCellCompare(amount, m_avaiableAmount) >= 0;
    updateTip(amountCellText(over ? QStringLiteral("WithDraw_Amount_Over") : QStringLiteral("WithDraw_Amount_Invalid")), 2);
    // The page hears of a refused amount too: its Next and fee follow what is typed.
    reportTyped();
}

QZRQuickDepositInputGridSuperViewProtocol::CustomAmountBlock OVRINDrawAmountTableViewCellzqv::customAmountBlock() const {
    // An empty function tells the caller that nobody listens; a wrapper returned here would look
    // like a listener.
    if (!m_customAmountBlock)
        return {};
    // The box reports the amount it committed last; the page is given what is typed now.
    return [this](const OVRINFirstDepositNoviceRechargeModelPtr& amount) {
        // Checked again because the owner may have taken its block away since this wrapper was
        // handed out. The wrapper refers to the cell and must not be called after it is gone.
        if (!m_customAmountBlock)
            return;
        // Null is passed on as null, so the owner can still tell it from an empty amount.
        if (!amount)
            m_customAmountBlock(nullptr);
        else
            m_customAmountBlock(OVRINFirstDepositNoviceRechargeModelzqv::withMoney(text()));
    };
}

void OVRINDrawAmountTableViewCellzqv::ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr&) {
    // The passed model is not used, as the calculation asks the manager for the current capital.
    // The label test skips notices that come before the views exist.
    if (m_avaiableAmountLabel)
        ovrin_calcuteAvaiableAmount();
}
