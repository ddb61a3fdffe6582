/*
 * Builds the menu row's icon, avatar, dot and title once, with the avatar and dot hidden, and then
 * fills them in two independent steps. setModel() sets the texts and images and decides whether
 * the avatar pair shows; setBlackStyle() sets only the colours. Neither touches what the other
 * sets, so they can come in either order.
 */
#include "ui/popup/OVRINCommonMenuCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/IconTitleRow.h"
#include "ui/popup/PopupMetrics.h"

#include <QUrl>

void OVRINCommonMenuCellzqv::ovrin_onInitViews() {
    m_iconImageView = icon_title_row::addIcon(contentView());

    m_avatarImageView = new platform::ImageView;
    // Half of the 24 point side, which makes the avatar a circle; the dot's 3 for a side of 6 does
    // the same.
    m_avatarImageView->setCornerRadius(12);
    m_avatarImageView->setHidden(true);
    ovrin_add(contentView(), m_avatarImageView);
    ovrin_makeLayouts(m_avatarImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(24, 24));
        make.right().equalTo(contentView()).offset(-15);
        make.centerY().equalTo(contentView());
    });

    // Added after the avatar so that it lies on top of it, covering the avatar's bottom right
    // corner from 18 to 24 both ways.
    m_dotView = new platform::View;
    m_dotView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().kit.onlineDot);
    m_dotView->setCornerRadius(3);
    m_dotView->setHidden(true);
    ovrin_add(contentView(), m_dotView);
    ovrin_makeLayouts(m_dotView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(6, 6));
        make.right().equalTo(m_avatarImageView);
        make.bottom().equalTo(m_avatarImageView);
    });

    m_titleLabel = icon_title_row::addTitle(contentView(), m_iconImageView, platform::Fonts::system(popup_metrics::kMenuFont), 5);
}

void OVRINCommonMenuCellzqv::setModel(OVRINCommonMenuDataModelzqv::Ptr model) {
    m_model = std::move(model);
    if (!m_model || !m_titleLabel)
        return;
    m_titleLabel->setText(m_model->title);
    m_iconImageView->setImage(m_model->image);
    // An image in the model wins over the address, which is loaded only when there is no image.
    // With neither, the avatar and dot are hidden, which also covers an avatar left from a reused
    // row.
    const bool hasAvatar = !m_model->avatar.isNull() || !m_model->avatarUrl.isEmpty();
    m_avatarImageView->setHidden(!hasAvatar);
    m_dotView->setHidden(!hasAvatar);
    if (!m_model->avatar.isNull())
        m_avatarImageView->setImage(m_model->avatar);
    else if (hasAvatar)
        m_avatarImageView->setImageUrl(QUrl(m_model->avatarUrl), platform::Images::named(QStringLiteral("qzr_avatar_default")));
}

void OVRINCommonMenuCellzqv::setBlackStyle(bool blackStyle) {
    m_blackStyle = blackStyle;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (m_titleLabel)
        m_titleLabel->setTextColor(blackStyle ? QColor(Qt::white) : theme.titleColor);
    setOvrin_background(contentView(), blackStyle ? theme.kit.darkMenuBackground : theme.backgroundColor);
}
