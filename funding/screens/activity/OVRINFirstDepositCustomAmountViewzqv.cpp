/*
 * Hosts one input cell that fills the whole tile and connects it to the activity page. Limits
 * travel down from the pay method to the cell, and so does the bonus preview; a rejected amount
 * travels up to the page. The tile keeps no amount of its own and reads the text from the cell
 * when it is needed.
 */
#include "funding/screens/activity/OVRINFirstDepositCustomAmountViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/screens/activity/OVRINFirstDepositViewControllerzqv.h"
#include "funding/screens/activity/OVRINQuickDepositInputGridCellNewzqv.h"
#include "funding/core/payment/DepositAmounts.h"

using namespace activity_metrics;

namespace {

constexpr int kCustomInputTag = 10000;

} // namespace

OVRINFirstDepositCustomAmountViewzqv::OVRINFirstDepositCustomAmountViewzqv() {
    setBackgroundColor(kCustom);
    setCornerRadius(kCustomCorner);
    setClipsToBounds(true);
    m_inputCell = new OVRINQuickDepositInputGridCellNewzqv;
    m_inputCell->setObjectName(QStringLiteral("customInputCell"));
    m_inputCell->setTag(kCustomInputTag);
    // Gives the cell its host, the object whose unselectAll, handleError and customAmountBlock
    // this class overrides.
    m_inputCell->setWeakSuperView(this);
    addSubview(m_inputCell);
}

void OVRINFirstDepositCustomAmountViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    // The cell has no constraints, so its frame must be set again on each layout pass. rect()
    // starts at 0,0 in the tile's own coordinates, which is what a child's geometry expects.
    m_inputCell->setGeometry(rect());
}

void OVRINFirstDepositCustomAmountViewzqv::setModel(const OVRINChannelModelPtr& model) {
    // Compares pointers, not contents: limits edited inside the same object are not picked up
    // here. A change to null passes null strings as both limits.
    if (model == m_model)
        return;
    m_model = model;
    setMinDeposit(model ? model->limitMinMoney : QString());
    setMaxDeposit(model ? model->limitMaxMoney : QString());
}

void OVRINFirstDepositCustomAmountViewzqv::setMinDeposit(const QString& minimum) {
    m_inputCell->setMinDeposit(minimum);
}

void OVRINFirstDepositCustomAmountViewzqv::setMaxDeposit(const QString& maximum) {
    m_inputCell->setMaxDeposit(maximum);
}

// A part is left out when its value is null, zero or negative. With cash 5 and bonus 3 the result
// is the bonus label with :+$5, a space, then the cashback label with :+$3; with neither it is
// empty.
QString OVRINFirstDepositCustomAmountViewzqv::previewText(const QString& cash, const QString& bonus) {
    QString preview;
    if (!cash.isNull() && deposit_amounts::isPositive(cash))
        preview += QStringLiteral("%1:+$%2").arg(NSLocalizedString(QStringLiteral("Ranking_Bonus")), cash);
    if (!bonus.isNull() && deposit_amounts::isPositive(bonus))
        preview += QStringLiteral(" %1:+$%2").arg(NSLocalizedString(QStringLiteral("Bonus_CashBack")), bonus);
    return preview;
}

void OVRINFirstDepositCustomAmountViewzqv::handleCash(const QString& cash, const QString& bonus) {
    m_inputCell->handleBonus(previewText(cash, bonus));
}

void OVRINFirstDepositCustomAmountViewzqv::unselectAll() { m_inputCell->unselect(); }

// Only a rejection is passed on. The page is held weakly, and the cast gives null both when it is
// gone and when the controller is of another class, in which case nothing happens.
void OVRINFirstDepositCustomAmountViewzqv::handleError(bool error) {
    if (!error)
        return;
    if (auto* page = qobject_cast<OVRINFirstDepositViewControllerzqv*>(weakSuperVC.data()))
        page->setErrorAmount(m_inputCell->text());
}
