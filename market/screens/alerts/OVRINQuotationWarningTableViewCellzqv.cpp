/*
 * Shows one alert as two lines of text and a switch, and passes flips of the switch on to the
 * owner. ovrin_onInitViews creates the views and wires the switch; setModel makes sure they exist
 * and then fills them from the alert. The stored alert links the two: a flip reports whichever
 * alert the row holds at that moment, so a row given another alert needs no new wiring.
 */
#include "market/screens/alerts/OVRINQuotationWarningTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINSwitchzqv.h"

#include <QPointer>

void OVRINQuotationWarningTableViewCellzqv::ovrin_onInitViews() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kRowTitleFont, platform::FontWeight::Medium),
                                         theme.titleColor, Qt::AlignLeft);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_descL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kRowDescFont), theme.subTitleColor,
                                        Qt::AlignLeft);
    m_descL->setObjectName(QStringLiteral("descL"));
    m_switchView = OVRINSwitchzqv::switchView();
    m_switchView->setObjectName(QStringLiteral("switchView"));
    QPointer<OVRINQuotationWarningTableViewCellzqv> self(this);
    // The switch's new state is dropped and only the alert is passed on. This cell does not write
    // the alert's switchFlag, so storing the change is up to the receiver.
    m_switchView->switchChangedBlock = [self](bool) {
        if (self && self->switchChangedBlock)
            self->switchChangedBlock(self->m_model);
    };
    for (QWidget* child : {static_cast<QWidget*>(m_titleL), static_cast<QWidget*>(m_descL),
                           static_cast<QWidget*>(m_switchView)})
        ovrin_add(contentView(), child);
    // The size the switch has on creation is taken as its fixed size, so the constraint neither
    // stretches nor shrinks it.
    const QSize switchSize = m_switchView->size();
    ovrin_makeLayouts(m_switchView, [this, switchSize](platform::ConstraintMaker& make) {
        make.centerY().equalTo(contentView());
        make.right().equalTo(contentView()).offset(-kSide);
        make.size().equalTo(switchSize);
    });
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kSide);
        make.top().equalTo(contentView()).offset(kRowTitleTop);
        make.height().equalTo(kRowTitleHeight);
        // An upper limit, not a fixed edge: a short title may end earlier, and a long one stops
        // kSide before the switch.
        make.right().lessThanOrEqualTo(platform::anchors(m_switchView).left).offset(-kSide);
    });
    ovrin_makeLayouts(m_descL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kSide);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(kRowDescGap);
        make.height().equalTo(kRowDescHeight);
        make.right().lessThanOrEqualTo(platform::anchors(m_switchView).left).offset(-kSide);
    });
}

// Every call writes both texts and the switch, so nothing of the previous alert remains in the
// row. With no alert the texts are empty and the switch is off.
void OVRINQuotationWarningTableViewCellzqv::setModel(const OVRINQuotationWarningModelPtr& model) {
    // Must come first: the labels and the switch are null until ovrin_onInitViews has run.
    ovrin_build();
    m_model = model;
    m_titleL->setText(model ? model->u_description() : QString());
    m_descL->setText(model ? model->u_remindDescription() : QString());
    m_switchView->setOn(model && model->switchFlag);
}
