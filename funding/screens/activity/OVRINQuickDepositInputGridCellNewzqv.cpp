#include "funding/screens/activity/OVRINQuickDepositInputGridCellNewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/core/payment/DepositAmounts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

using namespace activity_metrics;

namespace {


} // namespace

OVRINQuickDepositInputGridCellNewzqv::OVRINQuickDepositInputGridCellNewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_inputView->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kCustomFieldFont));
    m_inputView->setTextColor(Qt::white);
    m_amountL->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kCustomAmountFont));
    m_amountL->setNumberOfLines(0);

    m_customizeButtonView = new platform::View;
    m_customizeButtonView->setObjectName(QStringLiteral("customizeButtonView"));
    m_customizeButtonView->setBackgroundColor(kCustom);
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_edit_new")),
                                         m_customizeButtonView);
    icon->setGeometry(kCustomIconInset, kCustomIconInset, kCustomIcon, kCustomIcon);
    m_customizeButtonTextLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("First_Deposit_Custom_Amount")),
                                  platform::Fonts::system(kCustomPromptFont), theme.lightTitleColor, Qt::AlignLeft);
    m_customizeButtonView->addSubview(m_customizeButtonTextLabel);
    ::addAction(static_cast<QWidget*>(m_customizeButtonView), [this] { m_inputView->becomeFirstResponder(); });
    // Over the field and the committed amount.
    addSubview(m_customizeButtonView);
    m_refusalL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kCustomRefusalFont),
                                           theme.decreasePriceColor, Qt::AlignLeft);
    m_refusalL->setObjectName(QStringLiteral("customRefusal"));
    m_refusalL->setNumberOfLines(0);
    addSubview(m_refusalL);
    m_refusalL->hide();
}

void OVRINQuickDepositInputGridCellNewzqv::layoutSubviews() {
    AmountInputBox::layoutSubviews();
    for (QWidget* layer : {static_cast<QWidget*>(m_inputView), static_cast<QWidget*>(m_depositView),
                           static_cast<QWidget*>(m_customizeButtonView)})
        layer->setGeometry(rect());
    m_amountL->setGeometry(kSide, 0, width() - 2 * kSide, height());
    const int textTop = kCustomIconInset + kCustomIcon + kCustomTextGap;
    m_customizeButtonTextLabel->setGeometry(kCustomIconInset, textTop, width() - 2 * kCustomIconInset,
                                            m_customizeButtonTextLabel->sizeThatFits(QSize(width(), 100)).height());
    const int refusalHeight = m_refusalL->sizeThatFits(QSize(width() - 2 * kCustomIconInset, 100)).height();
    m_refusalL->setGeometry(kCustomIconInset, height() - kCustomRefusalBottom - refusalHeight,
                            width() - 2 * kCustomIconInset, refusalHeight);
}

void OVRINQuickDepositInputGridCellNewzqv::showRefusal(bool shown) {
    if (!shown) {
        m_refusalL->hide();
        return;
    }
    const QString value = m_inputView->text();
    // The highest amount the pay method takes: the lower of its two upper bounds.
    QString most = m_maxDeposit;
    if (m_max2 && deposit_amounts::compare(*m_max2, most) < 0)
        most = *m_max2;
    const bool tooMuch = deposit_amounts::compare(value, most) > 0;
    m_refusalL->setText(tooMuch ? NSLocalizedString(QStringLiteral("Remit_Field_AtMost"))
                                      .arg(OVRINQuotationUtilzqv::currencyString(most))
                                : QStringLiteral("%1-%2").arg(m_minDeposit, m_maxDeposit));
    m_refusalL->show();
    m_refusalL->raise();
    setNeedsLayout();
}

void OVRINQuickDepositInputGridCellNewzqv::styleTyping(bool passing) {
    AmountInputBox::styleTyping(passing);
    showRefusal(!passing);
}

void OVRINQuickDepositInputGridCellNewzqv::styleFailed() { showRefusal(true); }

void OVRINQuickDepositInputGridCellNewzqv::styleNeutral() { showRefusal(false); }

void OVRINQuickDepositInputGridCellNewzqv::writePlaceholder() {
    if (m_minDeposit.isNull() || m_maxDeposit.isNull())
        return;
    m_inputView->setAttributedPlaceholder(
        platform::AttributedString(QStringLiteral("%1-%2").arg(m_minDeposit, m_maxDeposit),
                                   platform::TextAttributes()
                                       .withFont(platform::Fonts::system(kCustomPlaceholderFont))
                                       .withColor(deposit_metrics::kInputPlaceholder)));
}

void OVRINQuickDepositInputGridCellNewzqv::ovrin_handlePlaceholder(const QString& placeholder) {
    m_customizeButtonTextLabel->setText(placeholder);
    m_inputView->setAttributedPlaceholder(platform::AttributedString(
        placeholder, platform::TextAttributes().withFont(m_customizeButtonTextLabel->font())));
}

bool OVRINQuickDepositInputGridCellNewzqv::passes(const QString& value) const {
    return deposit_amounts::withinBounds(value, m_minDeposit, m_maxDeposit, m_max2);
}

void OVRINQuickDepositInputGridCellNewzqv::showPrompt(bool shown) { m_customizeButtonView->setVisible(shown); }

void OVRINQuickDepositInputGridCellNewzqv::styleCommitted() {
    showRefusal(false);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_depositView->setBackgroundColor(theme.backgroundColor);
    m_amountL->setTextColor(theme.titleColor);
}

void OVRINQuickDepositInputGridCellNewzqv::handleBonus(const QString& preview) {
    platform::AttributedString text(OVRINQuotationUtilzqv::currencyString(m_amount) + QStringLiteral("\n"));
    text.append(platform::AttributedString(
        preview, platform::TextAttributes().withFont(platform::Fonts::system(kCustomPreviewFont))));
    m_amountL->setAttributedText(text);
}
