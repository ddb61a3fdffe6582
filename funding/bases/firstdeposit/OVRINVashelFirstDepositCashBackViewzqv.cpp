/*
 * Lays out a strip with a tag picture at the left and a reward text filling the rest, and composes
 * that text from a tier. The tag and the tier are set independently, in either order. Composing is
 * a static function that touches no view, so the text can be had without creating a strip.
 */
#include "funding/bases/firstdeposit/OVRINVashelFirstDepositCashBackViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/core/payment/DepositAmounts.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

using namespace activity_metrics;

OVRINVashelFirstDepositCashBackViewzqv::OVRINVashelFirstDepositCashBackViewzqv() {
    setBackgroundColor(kModeStrip);
    m_bgImageV = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_cashback_bg")));
    m_bgImageV->setContentMode(platform::ContentMode::ScaleToFill);
    m_firstDepositL = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("First_Deposit_Activity")),
                                                platform::Fonts::system(kModeTagFont, platform::FontWeight::Medium),
                                                Qt::white, Qt::AlignCenter);
    m_firstDepositL->setObjectName(QStringLiteral("firstDepositL"));
    // The label has a fixed width, so a long tag shrinks its font to fit.
    m_firstDepositL->setAdjustsFontSizeToFitWidth(true);
    m_cashBackL =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kModeRewardFont, platform::FontWeight::Medium),
                                  kModeReward, Qt::AlignLeft);
    m_cashBackL->setObjectName(QStringLiteral("cashBackL"));
    m_cashBackL->setAdjustsFontSizeToFitWidth(true);
    ovrin_add(this, m_bgImageV);
    // The label is a child of the picture, so it is drawn over it and placed relative to it.
    ovrin_add(m_bgImageV, m_firstDepositL);
    ovrin_add(this, m_cashBackL);
    ovrin_makeLayouts(m_bgImageV, [this](platform::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(this);
        make.width().equalTo(kModeTagWidth);
    });
    ovrin_makeLayouts(m_firstDepositL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_bgImageV).offset(kModeTagLabelLeft);
        make.top().bottom().equalTo(m_bgImageV);
        make.width().equalTo(kModeTagLabelWidth);
    });
    ovrin_makeLayouts(m_cashBackL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_bgImageV).right).offset(4);
        make.right().equalTo(this).offset(-4);
        make.top().bottom().equalTo(this);
    });
}

// Joins up to two parts. A bonus of 10, a cash reward of 5 and a transfer bonus of 3 give "+$10",
// its name, two spaces, "+$8" and its name.
QString OVRINVashelFirstDepositCashBackViewzqv::rewardText(const OVRINFirstDepositNoviceRechargeModelzqv& model) {
    QString text;
    if (deposit_amounts::isPositive(model.bonus))
        text += QStringLiteral("+$%1 %2").arg(model.bonus, NSLocalizedString(QStringLiteral("Bonus_CashBack")));
    // The tests differ: the bonus must be positive, while the cash part appears whenever a cash
    // reward is present, even "0". The two leading spaces belong to the cash part and stay when
    // there is no bonus before it.
    if (!model.cashReward.isNull()) {
        // The transfer offer is optional, so the pointer is checked, and a tier without one
        // contributes a null string to the sum.
        const QString transfer = model.ovrin_transferInfo ? model.ovrin_transferInfo->cashBonus : QString();
        const QString cash = decimal::add(model.cashReward, transfer);
        text += QStringLiteral("  +$%1 %2").arg(cash, NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    }
    return text;
}

// A null tier replaces the stored one but leaves the last reward text on the strip.
void OVRINVashelFirstDepositCashBackViewzqv::setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model) {
    m_model = model;
    if (model)
        m_cashBackL->setText(rewardText(*model));
}

// Replaces the default title given in the constructor; a null tag blanks it and does not bring the
// default back.
void OVRINVashelFirstDepositCashBackViewzqv::setBonusTag(const QString& tag) {
    m_firstDepositL->setText(tag.isNull() ? QStringLiteral("") : tag);
}
