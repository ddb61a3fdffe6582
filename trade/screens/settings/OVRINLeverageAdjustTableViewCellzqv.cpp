/*
 * Draws one leverage option as a text on the left and a tick on the right. Both views are created
 * once, and setModel then rewrites them for each option the cell is given.
 */
#include "trade/screens/settings/OVRINLeverageAdjustTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/settings/SettingsMetrics.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINLeverageAdjustTableViewCellzqv::OVRINLeverageAdjustTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINLeverageAdjustTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    using namespace settings_metrics;
    m_textL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kAdjustTextFont, platform::FontWeight::Medium),
                                        OVRINThemeManagerzqv::sharedManager().titleColor, Qt::AlignLeft);
    m_selectImageV = new platform::ImageView(platform::Images::named(QStringLiteral("leverage_selected")));
    // Hidden until a model marked as current arrives, so a cell without a model shows no tick.
    m_selectImageV->setHidden(true);
    ovrin_add(contentView(), m_textL);
    ovrin_add(contentView(), m_selectImageV);
    ovrin_makeLayouts(m_textL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kAdjustInset);
        make.centerY().equalTo(contentView());
    });
    ovrin_makeLayouts(m_selectImageV, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kAdjustTick, kAdjustTick));
        make.right().equalTo(contentView()).offset(-kAdjustTickRight);
        make.centerY().equalTo(contentView());
    });
}

// Sets both text and tick on every call, so a reused cell keeps nothing of its former option. A
// proportion of 100 reads "1: 100"; a null model gives an empty text and no tick. The views must
// already have been created.
void OVRINLeverageAdjustTableViewCellzqv::setModel(const OVRINLeverageModelPtr& model) {
    m_model = model;
    m_textL->setText(model ? QStringLiteral("1: %1").arg(model->proportion) : QString());
    m_selectImageV->setHidden(!model || !model->current);
}
