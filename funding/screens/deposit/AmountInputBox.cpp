/*
 * Takes a custom deposit amount and shows it in two layers: an input field, and over it a view
 * with the accepted amount in currency form. Typing colours the box and tells the host whether the
 * text passes; the end of editing commits the amount or marks a failure. Programmatic text skips
 * that check and is reported directly. The host is reached through a weak link and may be absent,
 * in which case nothing is reported. m_amount holds the raw figure that is sent, so it has to be
 * set before a report.
 */
#include "funding/screens/deposit/AmountInputBox.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/core/payment/DepositAmounts.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/OVRINTextFieldCheckToolzqv.h"

using namespace deposit_metrics;

AmountInputBox::AmountInputBox() {
    m_inputView = new OVRINActionDisabledTextFieldzqv;
    m_inputView->setObjectName(QStringLiteral("inputView"));
    auto* pad = new platform::View;
    pad->resize(kInputLeftPad, 1);
    m_inputView->setLeftView(pad);
    m_inputView->setLeftViewMode(platform::FieldViewMode::Always);
    m_inputView->setTextAlignment(Qt::AlignLeft);
    m_inputView->setDelegate(this);
    m_inputView->addAction(platform::ControlEvent::EditingChanged, [this] { ovrin_fieldValueChanged(); });
    OVRINNumberKeyBoardzqv* keyBoard = OVRINNumberKeyBoardzqv::ovrin_defaultNumberKeyBoard();
    keyBoard->setDelegate(this);
    keyBoard->setInputResponder(m_inputView);
    // The field's keyboard owns the keypad from here on.
    m_inputView->setInputView(keyBoard);

    m_depositView = new platform::View;
    m_depositView->setObjectName(QStringLiteral("depositView"));
    m_depositView->setBackgroundColor(kInputPassBack);
    m_depositView->hide();
    m_amountL =
        ovrin_createLabelWithText(QStringLiteral("$0"), QFont(), OVRINThemeManagerzqv::sharedManager().titleColor,
                                  Qt::AlignLeft | Qt::AlignVCenter);
    m_amountL->setObjectName(QStringLiteral("amountL"));
    m_depositView->addSubview(m_amountL);
    ::addAction(static_cast<QWidget*>(m_depositView), [this] { ovrin_tapAction(); });

    // Added in this order so that the amount view lies above the field and covers it when shown.
    // Its tap handler leads back to editing.
    addSubview(m_inputView);
    addSubview(m_depositView);
}

void AmountInputBox::setMinDeposit(const QString& minimum) {
    m_minDeposit = minimum;
    writePlaceholder();
}

void AmountInputBox::setMaxDeposit(const QString& maximum) {
    m_maxDeposit = maximum;
    writePlaceholder();
}

// The range is written once both limits are known, whichever is set first: "10" and "500" give
// "10-500". The test is for null, so an empty but non-null limit counts as set.
void AmountInputBox::writePlaceholder() {
    if (!m_minDeposit.isNull() && !m_maxDeposit.isNull())
        ovrin_handlePlaceholder(QStringLiteral("%1-%2").arg(m_minDeposit, m_maxDeposit));
}

QString AmountInputBox::text() const { return m_inputView->text(); }

// The unformatted string is kept for reporting; the currency form is for the label alone.
void AmountInputBox::setAmount(const QString& amount) {
    m_amount = amount;
    m_amountL->setText(OVRINQuotationUtilzqv::currencyString(amount));
}

void AmountInputBox::report(const QString& money, const std::optional<QString>& bonus) {
    QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView();
    if (!host)
        return;
    const auto block = host->customAmountBlock();
    if (!block)
        return;
    auto holder = OVRINFirstDepositNoviceRechargeModelzqv::withMoney(money);
    // The bonus is overwritten just when one is passed, so without it the holder keeps what
    // withMoney gave it.
    if (bonus)
        holder->bonus = *bonus;
    block(holder);
}

void AmountInputBox::reportError() {
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView())
        host->handleError(true);
}

void AmountInputBox::styleTyping(bool passing) {
    setBackgroundColor(passing ? kInputPassBack : kInputFailBack);
    m_inputView->setTextColor(passing ? kInputPass : kInputFail);
}

// Starts a new entry: the other choices are cleared, the amount view uncovers the field, and the
// host receives a null holder in place of an amount.
bool AmountInputBox::shouldBeginEditing(platform::TextField&) {
    platform::Keyboard::shared().setResignsOnTouchOutside(true);
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView())
        host->unselectAll();
    // Set after unselectAll, so that a call back into this box's unselect() cannot leave it false.
    m_isSelected = true;
    showPrompt(false);
    m_depositView->hide();
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView()) {
        if (const auto block = host->customAmountBlock())
            block(nullptr);
    }
    return true;
}

void AmountInputBox::ovrin_fieldValueChanged() {
    const QString value = m_inputView->text();
    // Empty text changes neither the colours nor the host here; didEndEditing deals with it.
    if (value.isEmpty())
        return;
    const bool passing = passes(value);
    styleTyping(passing);
    if (passing)
        report(m_amount);
    else
        reportError();
}

void AmountInputBox::showCommitted() {
    styleCommitted();
    m_depositView->show();
    showPrompt(false);
}

// Has two modes. With both limits set, text that fails the check, or is null, is marked as an
// error. Without them any amount from zero up is committed, "0" included, and the cash back goes
// along; empty text just brings the prompt and neutral look back.
void AmountInputBox::didEndEditing(platform::TextField&) {
    const QString value = m_inputView->text();
    if (!m_minDeposit.isNull() && !m_maxDeposit.isNull()) {
        if (!value.isNull() && passes(value)) {
            setAmount(value);
            report(m_amount);
            showCommitted();
        } else {
            styleFailed();
            reportError();
        }
        return;
    }
    if (!value.isEmpty() && deposit_amounts::compare(value, QStringLiteral("0")) >= 0) {
        setAmount(value);
        report(m_amount, m_cashBack);
        showCommitted();
    } else {
        showPrompt(true);
        m_depositView->hide();
        styleNeutral();
    }
}

bool AmountInputBox::shouldChangeText(platform::TextField& field, const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(&field, change, 2);
}

// Keypad input passes the same check as text typed into the field, so both routes accept the same
// amounts.
bool AmountInputBox::numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(keyBoard.inputResponder(), change, 2);
}

// Puts an amount in from code: it is reported at once, with no check against the limits and no
// cash back, and appears in the neutral look.
void AmountInputBox::setText(const QString& text) {
    m_inputView->setText(text);
    setAmount(text);
    report(m_amount);
    m_depositView->setBackgroundColor(Qt::white);
    m_amountL->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    m_depositView->show();
    showPrompt(false);
    styleNeutral();
}

void AmountInputBox::unselect() {
    // Giving up the focus comes first, because ending an edit can run didEndEditing, which may
    // show the amount view and colour the box; the lines below then restore the unselected look.
    // The text and m_amount are kept.
    m_inputView->resignFirstResponder();
    showPrompt(true);
    m_depositView->hide();
    m_isSelected = false;
    styleNeutral();
}

// Replays a keystroke and the end of editing on the current text. didEndEditing runs second, so
// the final look and commit are its own.
void AmountInputBox::judge() {
    ovrin_fieldValueChanged();
    didEndEditing(*m_inputView);
}

void AmountInputBox::ovrin_tapAction() { m_inputView->becomeFirstResponder(); }
