/*
 * Builds a fixed bottom sheet from a bonus model and a rule model, then sizes itself to its
 * content. The constructor copies both models and runs the set-up, which makes the labels, stacks
 * them in one vertical chain (title, figures card, exchanged sentence, two rule texts) and
 * measures that chain to get the sheet's height. Nothing here writes to the labels afterwards, so
 * other figures need a new sheet. Later layout passes go through layoutSubviews(), which renews
 * the rounded top corners.
 */
#include "rewards/screens/bonuscentre/OVRINUserBonusAlertzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

using namespace rewards_metrics;

namespace {
// Puts "0" in place of an empty figure, so that the lots read as "0" and the unit word rather than
// the word alone. Any other text passes through unchanged.
QString bonusAlertValue(const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; }
} // namespace

OVRINUserBonusAlertzqv::OVRINUserBonusAlertzqv(const OVRINUserBonusModelzqv& bonus, const OVRINBonusRuleModelzqv& rules)
    : m_bonus(bonus), m_rules(rules) {
    setObjectName(QStringLiteral("bonusAlert"));
    adaptWidth();
    // The labels take their text from m_bonus and m_rules during this call, so both members must
    // be filled before it; the initializer list sees to that.
    ovrin_setupViews();
}

void OVRINUserBonusAlertzqv::ovrin_setupViews() {
    using namespace bonus_alert;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // A virtual call made during construction resolves to this class's widthAdaptePercent(), so an
    // override in a further subclass would have no effect here. With its 1.0 and a shorter side of
    // 390 the sheet is 390 wide.
    const double width = qj_shorterSide() * widthAdaptePercent();
    setBackgroundColor(Qt::white);
    const QFont caption = platform::Fonts::system(rewards_metrics::kUserBonusAlertCaptionFont);
    const QFont value = platform::Fonts::system(rewards_metrics::kUserBonusAlertValueFont, platform::FontWeight::Bold);

    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_My_Got")),
                                                       platform::Fonts::system(rewards_metrics::kUserBonusAlertTitleFont, platform::FontWeight::Semibold),
                                                       theme.titleColor, Qt::AlignLeft);
    auto* card = new platform::View;
    card->setBackgroundColor(theme.lightBackgroundColor);
    setCorner(card, kCardCorner);
    platform::Label* amountTitle = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_My_Got")), caption,
                                                             theme.titleColor, Qt::AlignLeft);
    m_amountL = ovrin_createLabelWithText(OVRINQuotationUtilzqv::currencyString(bonusAlertValue(m_bonus.myBonus)), value,
                                          theme.titleColor, Qt::AlignRight);
    m_amountL->setObjectName(QStringLiteral("bonusAlertAmount"));
    platform::Label* lotsTitle = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Bonus_Transcations_In_Month1")), caption, theme.titleColor, Qt::AlignLeft);
    // The lots and their word apart, as every lots figure of the app reads.
    m_lotsL = ovrin_createLabelWithText(QStringLiteral("%1 %2").arg(bonusAlertValue(m_bonus.cumulativeHandMonth),
                                                                    NSLocalizedString(QStringLiteral("Transcation_Message_Lots"))),
                                        value, theme.titleColor, Qt::AlignRight);
    m_lotsL->setObjectName(QStringLiteral("bonusAlertLots"));
    // The translated sentence decides where the figure stands, as the amount replaces its %@. The
    // amount goes in as plain text, without currencyString().
    m_exchangedL = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_Current_Equity_Exchanged"))
                                                 .replace(QStringLiteral("%@"), bonusAlertValue(m_bonus.stageMoney)),
                                             platform::Fonts::system(rewards_metrics::kUserBonusAlertExchangedLFont, platform::FontWeight::Semibold), palette::kExchanged,
                                             Qt::AlignLeft);
    m_exchangedL->setObjectName(QStringLiteral("bonusAlertExchanged"));
    // Zero lifts the line limit. Together with the fixed width set below, a long text wraps and
    // pushes what follows it down.
    m_exchangedL->setNumberOfLines(0);
    m_ruleTitleL = ovrin_createLabelWithText(m_rules.content3, platform::Fonts::system(rewards_metrics::kUserBonusAlertRuleTitleLFont, platform::FontWeight::Bold),
                                             theme.titleColor, Qt::AlignLeft);
    m_ruleTitleL->setNumberOfLines(0);
    m_ruleL = ovrin_createLabelWithText(m_rules.content4, platform::Fonts::system(rewards_metrics::kUserBonusAlertRuleLFont), theme.titleColor, Qt::AlignLeft);
    m_ruleL->setNumberOfLines(0);

    // The constraints below tie the views to one another and to their parents, so both groups are
    // put into their parents first.
    for (QWidget* view : std::initializer_list<QWidget*>{title, card, m_exchangedL, m_ruleTitleL, m_ruleL})
        ovrin_add(this, view);
    for (QWidget* view : std::initializer_list<QWidget*>{amountTitle, m_amountL, lotsTitle, m_lotsL})
        ovrin_add(card, view);
    ovrin_makeLayouts(title, [width](platform::ConstraintMaker& make) {
        make.left().top().equalTo(kTitleInset);
        make.width().equalTo(width - 2 * kTitleInset);
    });
    ovrin_makeLayouts(card, [title, width](platform::ConstraintMaker& make) {
        make.left().equalTo(kSide);
        make.width().equalTo(width - 2 * kSide);
        make.top().equalTo(platform::anchors(title).bottom).offset(kCardGap);
    });
    ovrin_makeLayouts(amountTitle, [](platform::ConstraintMaker& make) {
        make.left().equalTo(kSide);
        make.top().equalTo(kRowTop);
    });
    ovrin_makeLayouts(m_amountL, [amountTitle](platform::ConstraintMaker& make) {
        make.right().equalTo(-kSide);
        make.centerY().equalTo(amountTitle);
    });
    ovrin_makeLayouts(lotsTitle, [amountTitle](platform::ConstraintMaker& make) {
        make.left().equalTo(amountTitle);
        make.top().equalTo(platform::anchors(amountTitle).bottom).offset(kRowGap);
        // Closes the card's own chain. The card has no height constraint, so its height follows
        // from the two caption rows and the gaps around them.
        make.bottom().equalTo(-kRowTop);
    });
    ovrin_makeLayouts(m_lotsL, [lotsTitle](platform::ConstraintMaker& make) {
        make.right().equalTo(-kSide);
        make.centerY().equalTo(lotsTitle);
    });
    ovrin_makeLayouts(m_exchangedL, [card, width](platform::ConstraintMaker& make) {
        make.left().equalTo(kSide);
        make.width().equalTo(width - 2 * kSide);
        make.top().equalTo(platform::anchors(card).bottom).offset(kExchangedGap);
    });
    ovrin_makeLayouts(m_ruleTitleL, [this](platform::ConstraintMaker& make) {
        // Both rule texts take their side edges from m_exchangedL, so a change to its inset or
        // width carries over to them.
        make.left().right().equalTo(m_exchangedL);
        make.top().equalTo(platform::anchors(m_exchangedL).bottom).offset(kRuleTitleGap);
    });
    ovrin_makeLayouts(m_ruleL, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_exchangedL);
        make.top().equalTo(platform::anchors(m_ruleTitleL).bottom).offset(kRuleGap);
        // Ties the last text to the sheet's bottom; without it the chain would be open and the
        // height could not be derived from the content.
        make.bottom().equalTo(-kBottom);
    });
    // Has to come after all constraints. The width is given and the height left open; the same cut
    // to a whole number serves the measuring and the frame, so 392.7 is measured and framed as
    // 392.
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(width), std::nullopt);
    setFrame(QRect(0, 0, int(width), fitted.height()));
}

void OVRINUserBonusAlertzqv::layoutSubviews() {
    OVRINBaseAlertSheetViewzqv::layoutSubviews();
    // The rounding depends on the view's current size, so it is applied again on each pass, after
    // the base class has done its layout.
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(bonus_alert::kCorner, bonus_alert::kCorner));
}
