#include "messages/screens/groups/OVRINMessageAddGroupCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"

namespace tile = group_metrics::tile;

void OVRINMessageAddGroupCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_iconImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_iconImageView->setObjectName(QStringLiteral("tileAvatar"));
    m_iconImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_iconImageView->setCornerRadius(tile::kAvatarRadius);
    m_iconImageView->setClipsToBounds(true);
    m_iconImageView->setFrame(QRect(0, 0, tile::kWidth, tile::kWidth));
    m_textLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(tile::kTextFont), theme.lightTitleColor, Qt::AlignCenter);
    m_textLabel->setObjectName(QStringLiteral("tileName"));
    m_textLabel->setFrame(QRect(0, tile::kHeight - tile::kTextHeight, tile::kWidth, tile::kTextHeight));
    ovrin_add(contentView(), m_iconImageView);
    ovrin_add(contentView(), m_textLabel);
}

void OVRINMessageAddGroupCellzqv::setModel(const OVRINChatListModelzqv& model) {
    m_iconImageView->setImageUrl(QUrl(model.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_textLabel->setText(model.name);
}

void OVRINMessageAddGroupCellzqv::setMember(const OVRINChatGroupMemberInfoModelzqv& member) {
    m_iconImageView->setImageUrl(QUrl(member.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_textLabel->setText(member.name.isNull() ? member.nickname : member.name);
}

void OVRINMessageAddGroupCellzqv::setStyle(qint64 style) {
    if (style != 1 && style != 2)
        return;
    m_style = style;
    m_iconImageView->setImage(platform::Images::named(
        style == 1 ? QStringLiteral("ovrin_image_chat_group_admin_add") : QStringLiteral("ovrin_image_chat_group_admin_minus")));
    m_textLabel->setText(NSLocalizedString(style == 1 ? QStringLiteral("Chat_Group_Admin_Add") : QStringLiteral("Btn_Delete")));
}
