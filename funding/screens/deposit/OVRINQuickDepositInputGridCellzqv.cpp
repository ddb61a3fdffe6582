/*
 * Gives the custom deposit amount box its look and its limits. The text field, the custom-amount
 * button and the committed amount are layers over the same rectangle, stacked in that order, and
 * what shows depends on which of them are visible. The flow of editing belongs to AmountInputBox;
 * the overrides here supply the verdict on a value and the colours that go with it.
 */
#include "funding/screens/deposit/OVRINQuickDepositInputGridCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/core/payment/DepositAmounts.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

using namespace deposit_metrics;

namespace {


} // namespace

// Styles m_inputView, m_amountL and m_depositView, which come from the base class and must already
// exist when this body runs. The button is the one layer created here.
OVRINQuickDepositInputGridCellzqv::OVRINQuickDepositInputGridCellzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBorder(kInputBorder, kNeutralBorder);
    setCornerRadius(kInputCorner);
    setClipsToBounds(true);
    m_inputView->setFont(platform::Fonts::system(kInputFont, platform::FontWeight::Semibold));
    m_inputView->setTextColor(theme.titleColor);
    m_amountL->setFont(platform::Fonts::bold(kInputAmountFont));
    m_amountL->setTextColor(kInputAmount);

    m_customizeB = new platform::Button;
    m_customizeB->setObjectName(QStringLiteral("customizeB"));
    m_customizeB->setBackgroundColor(theme.lightBackgroundColor, platform::ControlState::Normal);
    m_customizeB->setTitle(NSLocalizedString(QStringLiteral("First_Deposit_Custom_Amount")));
    m_customizeB->setTitleColor(theme.lightTitleColor);
    m_customizeB->setFont(platform::Fonts::system(kInputButtonFont));
    m_customizeB->setImage(platform::Images::named(QStringLiteral("first_deposit_edit")));
    m_customizeB->setContentHorizontalAlignment(Qt::AlignLeft);
    m_customizeB->setContentEdgeInsets(QMarginsF(kInputImageLeft, 0, 0, 0));
    m_customizeB->setImagePosition(platform::Button::ImagePosition::Left, kInputTitleLeft - kInputImageLeft - 4);
    // A tap just moves the focus to the field. Hiding the button is left to showPrompt.
    addEvents(m_customizeB, platform::ControlEvent::TouchUpInside,
              [this](platform::Button*) { m_inputView->becomeFirstResponder(); });
    // Between the field and the committed amount.
    addSubview(m_customizeB);
    // The newly added button lands on top of its siblings, so the committed layer is raised above
    // it again; otherwise a visible button would cover the amount.
    m_depositView->raise();
}

// The base layout runs first, so the frames set here are the ones that last. The amount label is
// inset on both sides: a width of 200 with a pad of 10 leaves 180.
void OVRINQuickDepositInputGridCellzqv::layoutSubviews() {
    AmountInputBox::layoutSubviews();
    for (QWidget* layer : {static_cast<QWidget*>(m_inputView), static_cast<QWidget*>(m_customizeB),
                           static_cast<QWidget*>(m_depositView)})
        layer->setGeometry(rect());
    m_amountL->setGeometry(kInputLeftPad, 0, width() - 2 * kInputLeftPad, height());
}

void OVRINQuickDepositInputGridCellzqv::ovrin_handlePlaceholder(const QString& placeholder) {
    m_inputView->setAttributedPlaceholder(
        platform::AttributedString(placeholder, platform::TextAttributes()
                                                    .withFont(platform::Fonts::system(kInputPlaceholderFont))
                                                    .withColor(kInputPlaceholder)));
}

// Limits are inclusive. With a minimum of 10, a maximum of 0 and no m_max2, 9 fails while 10 and
// 5000 pass; an m_max2 of 500 then refuses 501. Amounts are strings and go through
// deposit_amounts::compare, as plain string order would put "9" above "10".
bool OVRINQuickDepositInputGridCellzqv::passes(const QString& value) const {
    // A maximum that is not above 0 means no upper limit, as for the channels.
    if (deposit_amounts::compare(value, m_minDeposit) < 0)
        return false;
    if (deposit_amounts::isPositive(m_maxDeposit) && deposit_amounts::compare(value, m_maxDeposit) > 0)
        return false;
    // The second maximum counts whenever it is set, even at 0, unlike m_maxDeposit.
    return !m_max2 || deposit_amounts::compare(value, *m_max2) <= 0;
}

void OVRINQuickDepositInputGridCellzqv::showPrompt(bool shown) { m_customizeB->setVisible(shown); }

// The border is set after the base styling so that this colour wins.
void OVRINQuickDepositInputGridCellzqv::styleTyping(bool passing) {
    AmountInputBox::styleTyping(passing);
    setBorderColor(passing ? kInputPass : kInputFail);
}

void OVRINQuickDepositInputGridCellzqv::styleCommitted() {
    m_depositView->setBackgroundColor(kInputPassBack);
    m_amountL->setTextColor(kInputAmount);
    setBorderColor(kInputCommitted);
}

// Touches the border alone, so the typed value remains visible for correction.
void OVRINQuickDepositInputGridCellzqv::styleFailed() { setBorderColor(kInputFail); }

void OVRINQuickDepositInputGridCellzqv::styleNeutral() { setBorderColor(kNeutralBorder); }
