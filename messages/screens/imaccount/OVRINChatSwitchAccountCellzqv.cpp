#include "messages/screens/imaccount/OVRINChatSwitchAccountCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/imaccount/AccountMetrics.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

using namespace account_metrics;

void OVRINChatSwitchAccountCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.lightBackgroundColor);
    setOvrin_background(this, theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("accountCard"));
    setOvrin_background(m_container, theme.backgroundColor);
    m_container->setCornerRadius(kCardRadius);
    m_container->setBorderColor(theme.themeAuxiliaryColor);
    ovrin_add(contentView(), m_container);
    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) {
        make.left().equalTo(kCardInset);
        make.right().equalTo(-kCardInset);
        make.top().bottom().equalTo(0);
    });
    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatarImageView->setObjectName(QStringLiteral("accountAvatar"));
    m_avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatarImageView->setCornerRadius(kAvatar / 2.0);
    m_avatarImageView->setClipsToBounds(true);
    m_cameraImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_camera")));
    m_cameraImageView->setObjectName(QStringLiteral("accountCamera"));
    m_dotView = new platform::View;
    m_dotView->setObjectName(QStringLiteral("accountDot"));
    setOvrin_background(m_dotView, QColor(kDotColor));
    m_dotView->setCornerRadius(kDot / 2.0);
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kNameFont, platform::FontWeight::Semibold),
                                            theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("accountName"));
    m_editButton = new platform::Button;
    m_editButton->setObjectName(QStringLiteral("accountEdit"));
    m_editButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_edit_gray")));
    m_accountLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kIdFont), theme.lightTitleColor, Qt::AlignLeft);
    m_accountLabel->setObjectName(QStringLiteral("accountId"));
    m_unreadCountLabel = OVRINLabelzqv::labelWithInset(QMarginsF(kBadgePadding, 0, kBadgePadding, 0), QString(), Qt::white,
                                                       platform::Fonts::system(kBadgeFont, platform::FontWeight::Semibold),
                                                       Qt::AlignCenter);
    m_unreadCountLabel->setObjectName(QStringLiteral("accountUnread"));
    setOvrin_background(m_unreadCountLabel, QColor(kBadgeColor));
    m_unreadCountLabel->setCornerRadius(kBadgeHeight / 2.0);
    m_unreadCountLabel->setClipsToBounds(true);
    for (QWidget* view : std::initializer_list<QWidget*>{m_avatarImageView, m_cameraImageView, m_dotView, m_nameLabel,
                                                         m_editButton, m_accountLabel, m_unreadCountLabel})
        ovrin_add(m_container, view);

    compressionLow(m_nameLabel);
    compressionLow(m_accountLabel);
    compressionRequired(m_unreadCountLabel);
    huggingRequired(m_unreadCountLabel);
    ovrin_makeLayouts(m_avatarImageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kAvatar, kAvatar));
        make.left().equalTo(kAvatarLeft);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_cameraImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kCameraWidth, kCameraHeight));
        make.bottom().equalTo(platform::anchors(m_avatarImageView).bottom);
        make.centerX().equalTo(m_avatarImageView);
    });
    ovrin_makeLayouts(m_dotView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kDot, kDot));
        make.top().equalTo(platform::anchors(m_cameraImageView).top);
        make.right().equalTo(platform::anchors(m_cameraImageView).right);
    });
    ovrin_makeLayouts(m_unreadCountLabel, [](platform::ConstraintMaker& make) {
        make.height().equalTo(kBadgeHeight);
        make.right().equalTo(-kRight);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.height().equalTo(kNameHeight);
        make.top().equalTo(platform::anchors(m_avatarImageView).top).offset(kNameTop);
        make.left().equalTo(platform::anchors(m_avatarImageView).right).offset(kNameGap);
    });
    ovrin_makeLayouts(m_editButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kEdit, kEdit));
        make.centerY().equalTo(m_nameLabel);
        make.left().equalTo(platform::anchors(m_nameLabel).right).offset(kEditGap);
        make.right().lessThanOrEqualTo(platform::anchors(m_unreadCountLabel).left).offset(-kBadgeGap);
    });
    ovrin_makeLayouts(m_accountLabel, [this](platform::ConstraintMaker& make) {
        make.height().equalTo(kIdHeight);
        make.left().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(kIdGap);
        make.right().lessThanOrEqualTo(platform::anchors(m_unreadCountLabel).left).offset(-kBadgeGap);
    });

    QPointer<OVRINChatSwitchAccountCellzqv> self(this);
    m_editButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self && self->editNameBlock)
            self->editNameBlock();
    });
    m_cameraImageView->setUserInteractionEnabled(true);
    auto* tap = new platform::TapGestureRecognizer(m_cameraImageView);
    connect(tap, &platform::GestureRecognizer::action, this, [self] {
        if (self && self->editAvatarBlock)
            self->editAvatarBlock();
    });
}

void OVRINChatSwitchAccountCellzqv::setModel(const OVRINChatImUserInfoModelzqv& model) {
    m_model = model;
    m_avatarImageView->setImageUrl(QUrl(model.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_unreadCountLabel->setText(QString::number(model.unreadCount));
    m_unreadCountLabel->setHidden(model.unreadCount == 0);
    m_accountLabel->setText(QStringLiteral("IM ID:") + QString::number(model.imUserId));
    m_nameLabel->setText(model.nickname);
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    const bool current = user && user->imUserInfo && user->imUserInfo->imUserId == model.imUserId;
    m_dotView->setHidden(!current);
    m_container->setBorderWidth(current ? 1 : 0);
}
