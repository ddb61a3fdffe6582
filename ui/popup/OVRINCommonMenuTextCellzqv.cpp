#include "ui/popup/OVRINCommonMenuTextCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/PopupMetrics.h"

void OVRINCommonMenuTextCellzqv::ovrin_pqd_onLayoutSuviews() {
    setSelectionStyle(SelectionStyle::Gray);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(popup_metrics::kCompactMenuFont),
                                             OVRINThemeManagerzqv::sharedManager().lightTitleColor, Qt::AlignCenter);
    ovrin_add(contentView(), m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    if (m_model)
        m_titleLabel->setText(m_model->title);
}

void OVRINCommonMenuTextCellzqv::setModel(OVRINCommonMenuDataModelzqv::Ptr model) {
    m_model = std::move(model);
    if (m_model && m_titleLabel)
        m_titleLabel->setText(m_model->title);
}

void OVRINCommonMenuTextCellzqv::setSelected(bool selected, bool animated) {
    OVRINBaseTableViewCellzqv::setSelected(selected, animated);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (m_titleLabel)
        m_titleLabel->setTextColor(selected ? theme.titleColor : theme.lightTitleColor);
}
