/*
 * Shows a chosen amount, what it earns and what is really paid for it. Its data arrives in
 * separate calls: the tier fills the field and the strip, the tag goes to the strip, and the rate
 * and channel drive the fee and conversion texts. The calculation reads the amount back from the
 * field, so the tier has to be set before the rate; setting a tier does not recalculate by itself.
 * The setters call ovrin_build() before they write to any view.
 */
#include "funding/bases/firstdeposit/OVRINVashelFirstDepositAmountTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/bases/firstdeposit/DepositCard.h"
#include "funding/bases/firstdeposit/OVRINVashelFirstDepositCashBackViewzqv.h"
#include "funding/core/payment/DepositAmounts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

using namespace activity_metrics;

// Created on first use and then reused, so a caller may ask for the strip before the card is
// built. ovrin_onInitViews() later puts that same instance into the container.
OVRINVashelFirstDepositCashBackViewzqv* OVRINVashelFirstDepositAmountTableViewCellzqv::cashBackView() {
    if (!m_cashBackView)
        m_cashBackView = new OVRINVashelFirstDepositCashBackViewzqv;
    return m_cashBackView;
}

void OVRINVashelFirstDepositAmountTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const deposit_card::Card card =
        deposit_card::build(*this, NSLocalizedString(QStringLiteral("Deposit_Amount")), kModeTitleFont);
    m_container = card.container;
    m_titleLabel = card.title;
    m_textField = new OVRINActionDisabledTextFieldzqv;
    m_textField->setObjectName(QStringLiteral("amountField"));
    // Disabled for the user, but still written by setModel() and read by the calculation.
    m_textField->setEnabled(false);
    m_textField->setFont(platform::Fonts::system(kModeFieldFont, platform::FontWeight::Medium));
    m_textField->setTextColor(theme.titleColor);
    // The dollar sign is a separate view beside the text, which keeps text() a bare number that
    // the calculation can use.
    platform::Label* prefix = ovrin_createLabelWithText(QStringLiteral("$ "), platform::Fonts::bold(kModePrefixFont),
                                                        theme.titleColor, Qt::AlignLeft);
    // The prefix gets no constraints, so it has to take its size from its own text before the
    // field receives it.
    prefix->sizeToFit();
    m_textField->setLeftView(prefix);
    m_textField->setLeftViewMode(platform::FieldViewMode::Always);
    m_lineView = new platform::View;
    // A copy of the theme colour, so lowering the alpha to a tenth leaves the shared theme
    // untouched.
    QColor line = theme.subTitleColor;
    line.setAlphaF(0.1);
    m_lineView->setBackgroundColor(line);
    m_amountNameLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deposit_ActualAmountPaid")),
                                  platform::Fonts::system(kModeNameFont), theme.titleColor, Qt::AlignLeft);
    m_amountNameLabel->setObjectName(QStringLiteral("amountNameLabel"));
    m_amountLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::bold(kModeNameFont), theme.errorTipColor, Qt::AlignLeft);
    m_amountLabel->setObjectName(QStringLiteral("amountLabel"));
    m_infoLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kModeInfoFont), theme.subTitleColor,
                                            Qt::AlignLeft);
    m_infoLabel->setObjectName(QStringLiteral("infoLabel"));
    m_infoLabel->setNumberOfLines(0);

    // Calling cashBackView() here guarantees that m_cashBackView exists, and the layouts below use
    // that member directly.
    for (QWidget* child : {static_cast<QWidget*>(m_textField), static_cast<QWidget*>(m_lineView),
                           static_cast<QWidget*>(cashBackView()), static_cast<QWidget*>(m_amountNameLabel),
                           static_cast<QWidget*>(m_amountLabel), static_cast<QWidget*>(m_infoLabel)})
        ovrin_add(m_container, child);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kSide);
        make.right().equalTo(m_container).offset(-kSide);
        make.top().equalTo(m_container).offset(kModeTitleTop);
    });
    ovrin_makeLayouts(m_textField, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(8);
        make.height().equalTo(kModeFieldHeight);
    });
    ovrin_makeLayouts(m_lineView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_textField).bottom);
        make.height().equalTo(1);
    });
    ovrin_makeLayouts(m_cashBackView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kSide);
        // The width comes from the screen and not from the container: a shorter side of 375 with
        // an inset of 60 would give 315.
        make.width().equalTo(qj_shorterSide() - kModeStripInset);
        make.top().equalTo(platform::anchors(m_lineView).bottom).offset(kModeStripGap);
        make.height().equalTo(kModeStripHeight);
    });
    ovrin_makeLayouts(m_amountNameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_cashBackView).bottom).offset(kModeNameGap);
    });
    ovrin_makeLayouts(m_amountLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_amountNameLabel).right).offset(2);
        make.centerY().equalTo(m_amountNameLabel);
        // An upper limit and not a fixed edge: a short amount keeps its natural width next to the
        // name, and a long one stops at the card's margin.
        make.right().lessThanOrEqualTo(m_container).offset(-kSide);
    });
    ovrin_makeLayouts(m_infoLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_amountNameLabel).bottom).offset(kModeInfoGap);
        // Ties the card's bottom to the info text, so the card grows when that text takes more
        // lines.
        make.bottom().equalTo(m_container).offset(-kModeBottom);
    });
}

// A null tier is remembered but leaves the field and the strip showing what they had. After a new
// tier the paid amount is refreshed by updateChanneRate() or by calling ovrin_calcuteRateAndFee().
void OVRINVashelFirstDepositAmountTableViewCellzqv::setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model) {
    ovrin_build();
    m_model = model;
    if (!model)
        return;
    m_textField->setText(model->money);
    cashBackView()->setModel(model);
}

void OVRINVashelFirstDepositAmountTableViewCellzqv::setBonusTag(const QString& tag) {
    ovrin_build();
    m_bonusTag = tag;
    cashBackView()->setBonusTag(tag);
}

// Rate and channel are replaced as a pair, so the calculation never mixes a new channel with the
// rate of the previous one.
void OVRINVashelFirstDepositAmountTableViewCellzqv::updateChanneRate(const OVRINChannelRateModelPtr& rate,
                                                                     const OVRINChannelModelPtr& channel) {
    ovrin_build();
    m_rateModel = rate;
    m_channelModel = channel;
    ovrin_calcuteRateAndFee();
}

// Rewrites the name, the paid amount and the info text from the field's amount. With a commission
// of 2 and a preview of fee 2, total 102 and paid 93 in EUR, the info reads as a fee line "(2%):2"
// and, below it, "102" in dollars "=93EUR", while the amount label shows "93EUR". Unlike the
// setters it does not build the views, so they must already exist.
void OVRINVashelFirstDepositAmountTableViewCellzqv::ovrin_calcuteRateAndFee() {
    // Both halves are needed to convert. If either is missing, the info text is emptied and the
    // name and amount labels are left alone.
    if (!m_channelModel || !m_rateModel) {
        m_infoLabel->setText(QStringLiteral(""));
        return;
    }
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString amount = m_textField->text();
    m_amountNameLabel->setTextColor(theme.titleColor);
    m_amountNameLabel->setText(NSLocalizedString(m_channelModel->u_Type() == DepositChannelType::Usdt
                                                     ? QStringLiteral("USDT_ConvertUsdt")
                                                     : QStringLiteral("Deposit_ActualAmountPaid")));
    // One preview supplies the fee, the total and the paid amount, so the figures on the card
    // belong to the same calculation.
    const deposit_amounts::Preview preview =
        deposit_amounts::preview(amount, m_channelModel->commission, m_rateModel->rate, m_rateModel->digits);
    const QString usd = OVRINQuotationUtilzqv::ovrin_USDCurrencyString();
    QString feeLine;
    // The fee line is left out when the commission is not positive. The arguments go in with a
    // single arg() call, so a percent sign inside one of them is not taken for a placeholder. The
    // line carries its own line break, ready for the conversion to follow.
    if (deposit_amounts::isPositive(m_channelModel->commission))
        feeLine =
            QStringLiteral("%1(%2%):%3%4\n")
                .arg(NSLocalizedString(QStringLiteral("Remit_Fee")), m_channelModel->commission, preview.fee, usd);
    const QString currency = m_rateModel->currency.isNull() ? QStringLiteral("") : m_rateModel->currency;
    // Paying in dollars needs no conversion, so just the fee line remains, and without a
    // commission the info is empty. A missing currency is not equal to the dollar string, so the
    // conversion is still shown, with nothing after the paid figure.
    const QString info = currency == usd
                             ? feeLine
                             : QStringLiteral("%1%2%3=%4%5").arg(feeLine, preview.total, usd, preview.paid, currency);
    m_infoLabel->setTextColor(theme.subTitleColor);
    m_infoLabel->setText(info);
    m_amountLabel->setText(preview.paid + currency);
}
