/*
 * Draws one bonus tier as a card and turns a tap on it into a call of selectBlock. The constructor
 * builds three labels in the unselected colours, setModel fills in their texts, and setSelected
 * recolours the card. The tap changes nothing here, so the owner has to answer it by calling
 * setSelected on the tiles concerned.
 */
#include "funding/screens/activity/OVRINFirstDepositStarterCreditViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace activity_metrics;

OVRINFirstDepositStarterCreditViewzqv::OVRINFirstDepositStarterCreditViewzqv() { ovrin_setupViews(); }

void OVRINFirstDepositStarterCreditViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(kTile);
    setCornerRadius(kTileCorner);
    setClipsToBounds(true);
    m_amountL = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kTileAmountFont), Qt::white,
        Qt::AlignCenter);
    m_amountL->setObjectName(QStringLiteral("amountL"));
    m_cashL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kTileCashFont), kTileCash,
                                        Qt::AlignCenter);
    m_cashL->setObjectName(QStringLiteral("cashL"));
    // The bonus line has a fixed width and its text varies with the language and the sum, so the
    // font shrinks, down to the minimum scale, before the text is cut.
    m_cashL->setAdjustsFontSizeToFitWidth(true);
    m_cashL->setMinimumScaleFactor(kTileCashMinimumScale);
    m_percentL = OVRINLabelzqv::labelWithInset(QMarginsF(4, 0, 4, 0), QString(), theme.titleColor,
                                               platform::Fonts::system(kTileBadgeFont, platform::FontWeight::Medium),
                                               Qt::AlignCenter);
    m_percentL->setObjectName(QStringLiteral("percentL"));
    m_percentL->setBackgroundColor(kTileBadge);
    for (QWidget* child :
         {static_cast<QWidget*>(m_amountL), static_cast<QWidget*>(m_cashL), static_cast<QWidget*>(m_percentL)})
        ovrin_add(this, child);
    ovrin_makeLayouts(m_amountL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kTileAmountLeft);
        make.right().equalTo(this).offset(-kTileAmountLeft);
        make.top().equalTo(this).offset(kTileAmountTop);
        make.height().equalTo(kTileAmountHeight);
    });
    ovrin_makeLayouts(m_cashL, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_amountL);
        make.top().equalTo(platform::anchors(m_amountL).bottom).offset(kTileCashGap);
        make.height().equalTo(kTileCashHeight);
    });
    // No width is given: the badge hugs the top right corner and grows to the left with its text
    // and the 4 point insets.
    ovrin_makeLayouts(m_percentL, [this](platform::ConstraintMaker& make) {
        make.top().right().equalTo(this);
        make.height().equalTo(kTileBadgeHeight);
    });
    QPointer<OVRINFirstDepositStarterCreditViewzqv> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        // The block is looked up at the time of the tap, so it can be set or replaced after
        // construction, and a tile without one ignores taps.
        if (self && self->selectBlock)
            self->selectBlock();
    });
}

void OVRINFirstDepositStarterCreditViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    // The rounding depends on the badge's size, which follows its text, so it is applied again
    // after each layout pass.
    qj_addRoundedCorners(m_percentL, platform::Corner::BottomLeft, QSizeF(kTileCorner, kTileCorner));
}

// A null model is stored, but the labels keep the texts of the tier before it.
void OVRINFirstDepositStarterCreditViewzqv::setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model) {
    m_model = model;
    if (!model)
        return;
    m_amountL->setText(OVRINQuotationUtilzqv::currencyString_minDecimals(model->money, 0));
    m_cashL->setAttributedText(
        platform::AttributedString(QStringLiteral("%1 %2 %3")
                                       .arg(NSLocalizedString(QStringLiteral("First_Deposit_Extra")),
                                            OVRINQuotationUtilzqv::currencyString_minDecimals(model->cashReward, 0),
                                            NSLocalizedString(QStringLiteral("Ranking_Bonus")))));
    // A cashPercent of 20 reads "+20%". The three parts go in with one arg call, so the percent
    // sign put in last is not taken for a place marker.
    m_percentL->setText(QStringLiteral("%1%2%3").arg(QStringLiteral("+"), model->cashPercent, QStringLiteral("%")));
    m_percentL->sizeToFit();
}

// An unchanged state returns early; this is sound for a new tile because the constructor already
// uses the unselected colours. The badge looks the same in both states.
void OVRINFirstDepositStarterCreditViewzqv::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    applySelection();
}

void OVRINFirstDepositStarterCreditViewzqv::applySelection() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(m_selected ? theme.backgroundColor : kTile);
    m_amountL->setTextColor(m_selected ? theme.titleColor : QColor(Qt::white));
    m_cashL->setTextColor(m_selected ? theme.titleColor : kTileCash);
}
