/*
 * Shows a bonus tier's amount centred in a bordered tile and passes taps on through a callback.
 * The constructor builds the label once; setModel then fills its text and setSelected recolours
 * the border, neither of them touching the other's state. A tap changes nothing here, so the owner
 * has to call setSelected from its selectBlock.
 */
#include "funding/screens/activity/OVRINNewFirstDepositStarterCreditViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

OVRINNewFirstDepositStarterCreditViewzqv::OVRINNewFirstDepositStarterCreditViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setBorder(activity_metrics::kLightTileBorder, activity_metrics::kLightTileBorderColour);
    setCornerRadius(activity_metrics::kTileCorner);
    m_amountL = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), activity_metrics::kLightTileAmountFont),
        theme.titleColor, Qt::AlignCenter);
    m_amountL->setObjectName(QStringLiteral("amountL"));
    ovrin_add(this, m_amountL);
    ovrin_makeLayouts(m_amountL, [this](platform::ConstraintMaker& make) { make.center().equalTo(this); });
    // The tap handler holds a guarded pointer and tests selectBlock on each tap, so the block may
    // be set, replaced or left empty after construction.
    QPointer<OVRINNewFirstDepositStarterCreditViewzqv> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        if (self && self->selectBlock)
            self->selectBlock();
    });
}

// A null model is stored but leaves the label's last text standing.
void OVRINNewFirstDepositStarterCreditViewzqv::setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model) {
    m_model = model;
    if (!model)
        return;
    // A tier without an amount reads as 0.
    m_amountL->setText(OVRINQuotationUtilzqv::currencyString_minDecimals(
        model->money.isEmpty() ? QStringLiteral("0") : model->money, 0));
}

void OVRINNewFirstDepositStarterCreditViewzqv::setSelected(bool selected) {
    // Returning early on an unchanged state spares the border a needless recolouring.
    if (selected == m_selected)
        return;
    m_selected = selected;
    setBorderColor(selected ? OVRINThemeManagerzqv::sharedManager().titleColor
                            : activity_metrics::kLightTileBorderColour);
}
