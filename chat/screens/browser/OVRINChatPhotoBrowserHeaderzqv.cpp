#include "chat/screens/browser/OVRINChatPhotoBrowserHeaderzqv.h"

#include "chat/screens/browser/PhotoBrowserMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

using namespace photo_browser_metrics;

OVRINChatPhotoBrowserHeaderzqv::OVRINChatPhotoBrowserHeaderzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const auto button = [this](const char* image, std::function<void()> OVRINChatPhotoBrowserHeaderzqv::*block) {
        auto* made = new platform::Button;
        made->setImage(platform::Images::named(QString::fromLatin1(image)));
        made->addAction(platform::ControlEvent::TouchUpInside, [this, block] {
            if (this->*block)
                (this->*block)();
        });
        addSubview(made);
        return made;
    };
    m_closeButton = button("ovrin_image_chat_close", &OVRINChatPhotoBrowserHeaderzqv::closeBlock);
    m_shareButton = button("ovrin_image_chat_share", &OVRINChatPhotoBrowserHeaderzqv::shareBlock);
    m_downloadButton = button("ovrin_image_chat_download", &OVRINChatPhotoBrowserHeaderzqv::downloadBlock);

    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatarImageView->setCornerRadius(kAvatar / 2);
    m_avatarImageView->setClipsToBounds(true);
    addSubview(m_avatarImageView);

    m_nicknameLabel = new platform::Label;
    m_nicknameLabel->setFont(platform::Fonts::system(photo_browser_metrics::kChatPhotoBrowserHeaderNicknameLabelFont, platform::FontWeight::Semibold));
    m_nicknameLabel->setTextColor(theme.titleColor);
    addSubview(m_nicknameLabel);

    m_timeLabel = new platform::Label;
    m_timeLabel->setFont(platform::Fonts::system(photo_browser_metrics::kChatPhotoBrowserHeaderTimeLabelFont));
    m_timeLabel->setTextColor(theme.lightTitleColor);
    addSubview(m_timeLabel);
}

QString OVRINChatPhotoBrowserHeaderzqv::timeText(double sendTimeMs) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm"));
    return formatter.format(QDateTime::fromMSecsSinceEpoch(qint64(sendTimeMs)).toLocalTime());
}

void OVRINChatPhotoBrowserHeaderzqv::setDataModel(const OVRINChatMessageDataModelzqv& message) {
    m_timeLabel->setText(timeText(message.sendTime));
    m_avatarImageView->setImageUrl(QUrl(message.imUserFromProfilePhoto),
                                   platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_nicknameLabel->setText(message.imUserFromNickname);
}

void OVRINChatPhotoBrowserHeaderzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int centre = height() / 2;
    const int b = int(kButton);
    m_closeButton->setGeometry(int(kSideInset), centre - b / 2, b, b);
    m_shareButton->setGeometry(width() - int(kSideInset) - b, centre - b / 2, b, b);
    m_downloadButton->setGeometry(m_shareButton->x() - int(kDownloadGap) - b, centre - b / 2, b, b);
    const int avatarX = m_closeButton->geometry().right() + 1 + int(kAvatarGap);
    m_avatarImageView->setGeometry(avatarX, centre - int(kAvatar) / 2, int(kAvatar), int(kAvatar));
    const int textX = m_avatarImageView->geometry().right() + 1 + int(kNameGap);
    const int textWidth = std::max(0, m_downloadButton->x() - textX - 8);
    m_nicknameLabel->setGeometry(textX, int(kNameTop), textWidth, int(kNameHeight));
    m_timeLabel->setGeometry(textX, int(kNameTop + kNameHeight), textWidth, int(kTimeHeight));
}
