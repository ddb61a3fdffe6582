/*
 * A list row is built here with an issuer name, a number below it and a fixed tag at the right.
 * The views are created once, and setCardModel then refills the two texts. The border depends on
 * two inputs, the select flag and the row's selected state, so both setters end in updateBorder.
 */
#include "funding/screens/savedcards/OVRINCardListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/savedcards/CardMetrics.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

using namespace card_metrics;

// The base class runs first, since the labels are added to and laid out against bgView. The labels
// are null until this has run, so setCardModel must come later.
void OVRINCardListTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseShadowTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont font = platform::Fonts::system(kRowFont, platform::FontWeight::Medium);
    m_nameLabel = ovrin_createLabelWithText(QString(), font, theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_numberLabel = ovrin_createLabelWithText(QString(), font, theme.titleColor, Qt::AlignLeft);
    m_numberLabel->setObjectName(QStringLiteral("numberLabel"));
    m_markLabel = OVRINLabelzqv::labelWithInset(QMarginsF(kTagInset, 0, kTagInset, 0),
                                                NSLocalizedString(QStringLiteral("Card_CreditCard")),
                                                theme.themeTextColor, platform::Fonts::system(kTagFont), Qt::AlignCenter);
    m_markLabel->setBackgroundColor(theme.themeAuxiliaryColor);
    m_markLabel->setCornerRadius(kTagHeight / 2.0);
    m_markLabel->setClipsToBounds(true);
    ovrin_add(bgView, m_nameLabel);
    ovrin_add(bgView, m_numberLabel);
    ovrin_add(bgView, m_markLabel);
    const double padding = theme.xPadding;
    ovrin_makeLayouts(m_markLabel, [this, padding](platform::ConstraintMaker& make) {
        make.right().equalTo(bgView).offset(-padding);
        make.centerY().equalTo(m_nameLabel);
        make.height().equalTo(kTagHeight);
    });
    ovrin_makeLayouts(m_nameLabel, [this, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(padding);
        make.top().equalTo(bgView).offset(kRowTop);
        // A long name ends before the tag instead of running under it. The low priority lets this
        // limit give way if it conflicts with the other constraints.
        make.right().lessThanOrEqualTo(platform::anchors(m_markLabel).left).offset(-kTagGap).priorityLow();
    });
    ovrin_makeLayouts(m_numberLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(kRowLineGap);
        // Tying the number to the bottom of bgView closes the vertical chain, so the row's height
        // can follow from its content.
        make.bottom().equalTo(bgView).offset(-kRowTop);
    });
}

void OVRINCardListTableViewCellzqv::setCardModel(const OVRINCardModelzqv& card) {
    m_nameLabel->setText(card.issuingAuthority);
    m_numberLabel->setText(card.cardNo);
}

void OVRINCardListTableViewCellzqv::setEnableSelect(bool enable) {
    m_enableSelect = enable;
    updateBorder();
}

// The base call comes first because updateBorder reads isSelected().
void OVRINCardListTableViewCellzqv::setSelected(bool selected, bool animated) {
    OVRINBaseShadowTableViewCellzqv::setSelected(selected, animated);
    updateBorder();
}

// Width 0 clears the border explicitly, as a reused cell may still carry one from an earlier row.
void OVRINCardListTableViewCellzqv::updateBorder() {
    if (!bgView)
        return;
    if (m_enableSelect && isSelected())
        bgView->setBorder(1, OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    else
        bgView->setBorder(0, Qt::transparent);
}
