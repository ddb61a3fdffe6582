/*
 * Builds one row of the manage page's card: a strip inset from both sides holds the handle, the
 * name and the more icon. The views are created and laid out once, and setModel() then changes
 * only the name, so a reused cell needs no new layout. The two icons are plain images without
 * actions of their own.
 */
#include "messages/screens/groups/OVRINMessageManageGroupTableCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace mg = group_metrics::manage;

void OVRINMessageManageGroupTableCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, QColor(group_metrics::kPageColor));
    setOvrin_background(contentView(), QColor(group_metrics::kPageColor));
    m_container = new platform::View;
    setOvrin_background(m_container, theme.backgroundColor);
    ovrin_add(contentView(), m_container);
    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) {
        // The side inset is the one the page uses for its header and footer, and the strip fills
        // the full row height, so the rows and both ends read as one card.
        make.left().equalTo(group_metrics::kCardInset);
        make.right().equalTo(-group_metrics::kCardInset);
        make.top().bottom().equalTo(0);
    });
    m_sortImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_sort")));
    m_editButton = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_more_gray")));
    // The text is empty until setModel() fills it.
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(mg::kFont), theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("groupName"));
    // The views need a common parent before the constraints are made, because the label is placed
    // against the two icons.
    for (QWidget* view : std::initializer_list<QWidget*>{m_sortImageView, m_editButton, m_titleLabel})
        ovrin_add(m_container, view);
    ovrin_makeLayouts(m_sortImageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(mg::kHandle, mg::kHandle));
        make.left().equalTo(mg::kHandleLeft);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_editButton, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(mg::kMore, mg::kMore));
        make.right().equalTo(-mg::kMoreRight);
        make.centerY().equalTo(0);
    });
    // The name takes the space left between the icons, so its width is bounded on both sides and a
    // long name does not push the more icon away.
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_sortImageView).right).offset(mg::kNameGap);
        make.right().equalTo(platform::anchors(m_editButton).left).offset(-15);
        make.centerY().equalTo(0);
    });
}

// Needs the label, so ovrin_onInitViews() must have run.
void OVRINMessageManageGroupTableCellzqv::setModel(const OVRINChatCategoryInfoModelzqv& model) { m_titleLabel->setText(model.name); }
