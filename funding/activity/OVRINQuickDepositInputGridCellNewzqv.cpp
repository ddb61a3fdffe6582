#include "funding/activity/OVRINQuickDepositInputGridCellNewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "funding/activity/ActivityMetrics.h"
#include "funding/deposit/DepositMetrics.h"
#include "funding/payment/DepositAmounts.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/OVRINTextFieldCheckToolzqv.h"

using namespace activity_metrics;

namespace {

QColor customHex(const char* hex) { return colorWithHexString(QLatin1String(hex)); }

} // namespace

OVRINQuickDepositInputGridCellNewzqv::OVRINQuickDepositInputGridCellNewzqv() { setupViews(); }

void OVRINQuickDepositInputGridCellNewzqv::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_inputView = new OVRINActionDisabledTextFieldzqv;
    m_inputView->setObjectName(QStringLiteral("inputView"));
    auto* pad = new platform::View;
    pad->resize(deposit_metrics::kInputLeftPad, 1);
    m_inputView->setLeftView(pad);
    m_inputView->setLeftViewMode(platform::FieldViewMode::Always);
    m_inputView->setTextAlignment(Qt::AlignLeft);
    m_inputView->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kCustomFieldFont));
    m_inputView->setTextColor(Qt::white);
    m_inputView->setDelegate(this);
    m_inputView->addAction(platform::ControlEvent::EditingChanged, [this] { ovrin_fieldValueChanged(); });
    OVRINNumberKeyBoardzqv* keyBoard = OVRINNumberKeyBoardzqv::ovrin_defaultNumberKeyBoard();
    keyBoard->setDelegate(this);
    keyBoard->setInputResponder(m_inputView);
    m_inputView->setInputView(keyBoard);

    m_depositView = new platform::View;
    m_depositView->setObjectName(QStringLiteral("depositView"));
    m_depositView->setBackgroundColor(customHex(deposit_metrics::kInputPassBackHex));
    m_depositView->hide();
    m_amountL = ovrin_createLabelWithText(
        QStringLiteral("$0"),
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kCustomAmountFont), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    m_amountL->setObjectName(QStringLiteral("amountL"));
    m_amountL->setNumberOfLines(0);
    m_depositView->addSubview(m_amountL);
    ::addAction(static_cast<QWidget*>(m_depositView), [this] { m_inputView->becomeFirstResponder(); });

    m_customizeButtonView = new platform::View;
    m_customizeButtonView->setObjectName(QStringLiteral("customizeButtonView"));
    m_customizeButtonView->setBackgroundColor(customHex(kCustomHex));
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_edit_new")),
                                         m_customizeButtonView);
    icon->setGeometry(kCustomIconInset, kCustomIconInset, kCustomIcon, kCustomIcon);
    m_customizeButtonTextLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("First_Deposit_Custom_Amount")),
                                  platform::Fonts::system(kCustomPromptFont), theme.lightTitleColor, Qt::AlignLeft);
    m_customizeButtonView->addSubview(m_customizeButtonTextLabel);
    ::addAction(static_cast<QWidget*>(m_customizeButtonView), [this] { m_inputView->becomeFirstResponder(); });

    addSubview(m_inputView);
    addSubview(m_depositView);
    addSubview(m_customizeButtonView);
}

void OVRINQuickDepositInputGridCellNewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    for (QWidget* layer : {static_cast<QWidget*>(m_inputView), static_cast<QWidget*>(m_depositView),
                           static_cast<QWidget*>(m_customizeButtonView)})
        layer->setGeometry(rect());
    m_amountL->setGeometry(kSide, 0, width() - 2 * kSide, height());
    const int textTop = kCustomIconInset + kCustomIcon + kCustomTextGap;
    m_customizeButtonTextLabel->setGeometry(kCustomIconInset, textTop, width() - 2 * kCustomIconInset,
                                            m_customizeButtonTextLabel->sizeThatFits(QSize(width(), 100)).height());
}

void OVRINQuickDepositInputGridCellNewzqv::writePlaceholder() {
    if (m_minDeposit.isNull() || m_maxDeposit.isNull())
        return;
    m_inputView->setAttributedPlaceholder(
        platform::AttributedString(QStringLiteral("%1-%2").arg(m_minDeposit, m_maxDeposit),
                                   platform::TextAttributes()
                                       .withFont(platform::Fonts::system(kCustomPlaceholderFont))
                                       .withColor(customHex(deposit_metrics::kInputPlaceholderHex))));
}

void OVRINQuickDepositInputGridCellNewzqv::setMinDeposit(const QString& minimum) {
    m_minDeposit = minimum;
    writePlaceholder();
}

void OVRINQuickDepositInputGridCellNewzqv::setMaxDeposit(const QString& maximum) {
    m_maxDeposit = maximum;
    writePlaceholder();
}

void OVRINQuickDepositInputGridCellNewzqv::ovrin_handlePlaceholder(const QString& placeholder) {
    m_customizeButtonTextLabel->setText(placeholder);
    m_inputView->setAttributedPlaceholder(platform::AttributedString(
        placeholder, platform::TextAttributes().withFont(m_customizeButtonTextLabel->font())));
}

QString OVRINQuickDepositInputGridCellNewzqv::text() const { return m_inputView->text(); }

void OVRINQuickDepositInputGridCellNewzqv::setAmount(const QString& amount) {
    m_amount = amount;
    m_amountL->setText(OVRINQuotationUtilzqv::currencyString(amount));
}

bool OVRINQuickDepositInputGridCellNewzqv::passes(const QString& value) const {
    return deposit_amounts::withinBounds(value, m_minDeposit, m_maxDeposit, m_max2);
}

void OVRINQuickDepositInputGridCellNewzqv::report(const QString& money, const std::optional<QString>& bonus) {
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

void OVRINQuickDepositInputGridCellNewzqv::reportError() {
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView())
        host->handleError(true);
}

bool OVRINQuickDepositInputGridCellNewzqv::shouldBeginEditing(platform::TextField&) {
    platform::Keyboard::shared().setResignsOnTouchOutside(true);
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView())
        host->unselectAll();
    m_isSelected = true;
    m_customizeButtonView->hide();
    m_depositView->hide();
    if (QZRQuickDepositInputGridSuperViewProtocol* host = weakSuperView()) {
        if (const auto block = host->customAmountBlock())
            block(nullptr);
    }
    return true;
}

void OVRINQuickDepositInputGridCellNewzqv::ovrin_fieldValueChanged() {
    const QString value = m_inputView->text();
    if (value.isEmpty())
        return;
    if (passes(value)) {
        setBackgroundColor(customHex(deposit_metrics::kInputPassBackHex));
        m_inputView->setTextColor(customHex(deposit_metrics::kInputPassHex));
        report(m_amount);
    } else {
        setBackgroundColor(customHex(deposit_metrics::kInputFailBackHex));
        m_inputView->setTextColor(customHex(deposit_metrics::kInputFailHex));
        reportError();
    }
}

void OVRINQuickDepositInputGridCellNewzqv::showCommitted() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_depositView->setBackgroundColor(theme.backgroundColor);
    m_amountL->setTextColor(theme.titleColor);
    m_depositView->show();
    m_customizeButtonView->hide();
}

void OVRINQuickDepositInputGridCellNewzqv::didEndEditing(platform::TextField&) {
    const QString value = m_inputView->text();
    if (!m_minDeposit.isNull() && !m_maxDeposit.isNull()) {
        if (!value.isNull() && passes(value)) {
            setAmount(value);
            report(m_amount);
            showCommitted();
        } else {
            reportError();
        }
        return;
    }
    if (!value.isEmpty() && deposit_amounts::compare(value, QStringLiteral("0")) >= 0) {
        setAmount(value);
        report(m_amount, m_cashBack);
        showCommitted();
    } else {
        m_customizeButtonView->show();
        m_depositView->hide();
    }
}

bool OVRINQuickDepositInputGridCellNewzqv::shouldChangeText(platform::TextField& field,
                                                            const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(&field, change, 2);
}

bool OVRINQuickDepositInputGridCellNewzqv::numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard,
                                                          const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(keyBoard.inputResponder(), change, 2);
}

void OVRINQuickDepositInputGridCellNewzqv::setText(const QString& text) {
    m_inputView->setText(text);
    setAmount(text);
    report(m_amount);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_depositView->setBackgroundColor(Qt::white);
    m_amountL->setTextColor(theme.titleColor);
    m_depositView->show();
    m_customizeButtonView->hide();
}

void OVRINQuickDepositInputGridCellNewzqv::unselect() {
    m_inputView->resignFirstResponder();
    m_customizeButtonView->show();
    m_depositView->hide();
    m_isSelected = false;
}

void OVRINQuickDepositInputGridCellNewzqv::judge() {
    ovrin_fieldValueChanged();
    didEndEditing(*m_inputView);
}

void OVRINQuickDepositInputGridCellNewzqv::handleBonus(const QString& preview) {
    platform::AttributedString text(OVRINQuotationUtilzqv::currencyString(m_amount) + QStringLiteral("\n"));
    text.append(platform::AttributedString(
        preview, platform::TextAttributes().withFont(platform::Fonts::system(kCustomPreviewFont))));
    m_amountL->setAttributedText(text);
}
