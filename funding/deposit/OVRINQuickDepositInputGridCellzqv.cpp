#include "funding/deposit/OVRINQuickDepositInputGridCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "funding/deposit/DepositMetrics.h"
#include "funding/payment/DepositAmounts.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/OVRINTextFieldCheckToolzqv.h"

using namespace deposit_metrics;

namespace {

QColor inputHex(const char* hex) { return colorWithHexString(QLatin1String(hex)); }

} // namespace

OVRINQuickDepositInputGridCellzqv::OVRINQuickDepositInputGridCellzqv() { ovrin_setupViews(); }

void OVRINQuickDepositInputGridCellzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBorder(kInputBorder, inputHex(kNeutralBorderHex));
    setCornerRadius(kInputCorner);
    setClipsToBounds(true);

    m_inputView = new OVRINActionDisabledTextFieldzqv;
    m_inputView->setObjectName(QStringLiteral("inputView"));
    auto* pad = new platform::View;
    pad->resize(kInputLeftPad, 1);
    m_inputView->setLeftView(pad);
    m_inputView->setLeftViewMode(platform::FieldViewMode::Always);
    m_inputView->setTextAlignment(Qt::AlignLeft);
    m_inputView->setFont(platform::Fonts::system(kInputFont, platform::FontWeight::Semibold));
    m_inputView->setTextColor(theme.titleColor);
    m_inputView->setDelegate(this);
    m_inputView->addAction(platform::ControlEvent::EditingChanged, [this] { ovrin_fieldValueChanged(); });
    OVRINNumberKeyBoardzqv* keyBoard = OVRINNumberKeyBoardzqv::ovrin_defaultNumberKeyBoard();
    keyBoard->setDelegate(this);
    keyBoard->setInputResponder(m_inputView);
    // The field's keyboard owns the keypad from here on.
    m_inputView->setInputView(keyBoard);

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
    addEvents(m_customizeB, platform::ControlEvent::TouchUpInside,
              [this](platform::Button*) { m_inputView->becomeFirstResponder(); });

    m_depositView = new platform::View;
    m_depositView->setObjectName(QStringLiteral("depositView"));
    m_depositView->setBackgroundColor(inputHex(kInputPassBackHex));
    m_depositView->hide();
    m_amountL = ovrin_createLabelWithText(QStringLiteral("$0"), platform::Fonts::bold(kInputAmountFont),
                                          inputHex(kInputAmountHex), Qt::AlignLeft | Qt::AlignVCenter);
    m_amountL->setObjectName(QStringLiteral("amountL"));
    m_depositView->addSubview(m_amountL);
    ::addAction(static_cast<QWidget*>(m_depositView), [this] { ovrin_tapAction(); });

    addSubview(m_inputView);
    addSubview(m_customizeB);
    addSubview(m_depositView);
}

void OVRINQuickDepositInputGridCellzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    for (QWidget* layer : {static_cast<QWidget*>(m_inputView), static_cast<QWidget*>(m_customizeB),
                           static_cast<QWidget*>(m_depositView)})
        layer->setGeometry(rect());
    m_amountL->setGeometry(kInputLeftPad, 0, width() - 2 * kInputLeftPad, height());
}

void OVRINQuickDepositInputGridCellzqv::setMinDeposit(const QString& minimum) {
    m_minDeposit = minimum;
    if (!m_minDeposit.isNull() && !m_maxDeposit.isNull())
        ovrin_handlePlaceholder(QStringLiteral("%1-%2").arg(m_minDeposit, m_maxDeposit));
}

void OVRINQuickDepositInputGridCellzqv::setMaxDeposit(const QString& maximum) {
    m_maxDeposit = maximum;
    if (!m_minDeposit.isNull() && !m_maxDeposit.isNull())
        ovrin_handlePlaceholder(QStringLiteral("%1-%2").arg(m_minDeposit, m_maxDeposit));
}

void OVRINQuickDepositInputGridCellzqv::ovrin_handlePlaceholder(const QString& placeholder) {
    m_inputView->setAttributedPlaceholder(
        platform::AttributedString(placeholder, platform::TextAttributes()
                                                    .withFont(platform::Fonts::system(kInputPlaceholderFont))
                                                    .withColor(inputHex(kInputPlaceholderHex))));
}

QString OVRINQuickDepositInputGridCellzqv::text() const { return m_inputView->text(); }

void OVRINQuickDepositInputGridCellzqv::setAmount(const QString& amount) {
    m_amount = amount;
    m_amountL->setText(OVRINQuotationUtilzqv::currencyString(amount));
}

bool OVRINQuickDepositInputGridCellzqv::passes(const QString& value) const {
    // A maximum that is not above 0 means no upper limit, as for the channels.
    if (deposit_amounts::compare(value, m_minDeposit) < 0)
        return false;
    if (deposit_amounts::isPositive(m_maxDeposit) && deposit_amounts::compare(value, m_maxDeposit) > 0)
        return false;
    return !m_max2 || deposit_amounts::compare(value, *m_max2) <= 0;
}

void OVRINQuickDepositInputGridCellzqv::report(const QString& money, const std::optional<QString>& bonus) {
    QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView();
    if (!host)
        return;
    const auto block = host->customAmountBlock();
    if (!block)
        return;
    auto holder = OVRINFirstDepositNoviceRechargeModelzqv::withMoney(money);
    if (bonus)
        holder->bonus = *bonus;
    block(holder);
}

void OVRINQuickDepositInputGridCellzqv::reportError() {
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView())
        host->handleError(true);
}

void OVRINQuickDepositInputGridCellzqv::setBorderHex(const char* hex) { setBorderColor(inputHex(hex)); }

bool OVRINQuickDepositInputGridCellzqv::shouldBeginEditing(platform::TextField&) {
    platform::Keyboard::shared().setResignsOnTouchOutside(true);
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView())
        host->unselectAll();
    m_isSelected = true;
    m_customizeB->hide();
    m_depositView->hide();
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView()) {
        if (const auto block = host->customAmountBlock())
            block(nullptr);
    }
    return true;
}

void OVRINQuickDepositInputGridCellzqv::ovrin_fieldValueChanged() {
    const QString value = m_inputView->text();
    if (value.isEmpty())
        return;
    if (passes(value)) {
        setBackgroundColor(inputHex(kInputPassBackHex));
        m_inputView->setTextColor(inputHex(kInputPassHex));
        setBorderHex(kInputPassHex);
        report(m_amount);
    } else {
        setBackgroundColor(inputHex(kInputFailBackHex));
        m_inputView->setTextColor(inputHex(kInputFailHex));
        setBorderHex(kInputFailHex);
        reportError();
    }
}

void OVRINQuickDepositInputGridCellzqv::showCommitted() {
    m_depositView->setBackgroundColor(inputHex(kInputPassBackHex));
    m_amountL->setTextColor(inputHex(kInputAmountHex));
    m_depositView->show();
    m_customizeB->hide();
    setBorderHex(kInputCommittedHex);
}

void OVRINQuickDepositInputGridCellzqv::didEndEditing(platform::TextField&) {
    const QString value = m_inputView->text();
    if (!m_minDeposit.isNull() && !m_maxDeposit.isNull()) {
        if (!value.isNull() && passes(value)) {
            setAmount(value);
            report(m_amount);
            showCommitted();
        } else {
            setBorderHex(kInputFailHex);
            reportError();
        }
        return;
    }
    if (!value.isEmpty() && deposit_amounts::compare(value, QStringLiteral("0")) >= 0) {
        setAmount(value);
        report(m_amount, m_cashBack);
        showCommitted();
    } else {
        m_customizeB->show();
        m_depositView->hide();
        setBorderHex(kNeutralBorderHex);
    }
}

bool OVRINQuickDepositInputGridCellzqv::shouldChangeText(platform::TextField& field,
                                                         const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(&field, change, 2);
}

bool OVRINQuickDepositInputGridCellzqv::numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard,
                                                       const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(keyBoard.inputResponder(), change, 2);
}

void OVRINQuickDepositInputGridCellzqv::setText(const QString& text) {
    m_inputView->setText(text);
    setAmount(text);
    setAmount(m_inputView->text());
    report(m_amount);
    m_depositView->setBackgroundColor(Qt::white);
    m_amountL->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    m_depositView->show();
    m_customizeB->hide();
    setBorderHex(kNeutralBorderHex);
}

void OVRINQuickDepositInputGridCellzqv::unselect() {
    m_inputView->resignFirstResponder();
    m_customizeB->show();
    m_depositView->hide();
    m_isSelected = false;
    setBorderHex(kNeutralBorderHex);
}

void OVRINQuickDepositInputGridCellzqv::judge() {
    ovrin_fieldValueChanged();
    didEndEditing(*m_inputView);
}

void OVRINQuickDepositInputGridCellzqv::ovrin_tapAction() { m_inputView->becomeFirstResponder(); }
