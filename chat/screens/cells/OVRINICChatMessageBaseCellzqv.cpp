#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/screens/cells/OVRINChatHeadImageViewzqv.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "user/core/session/OVRINUserManagerzqv.h"

using namespace chat_cell_metrics;

namespace {

QRect chatCellRect(const QRectF& frame) { return frame.toAlignedRect(); }

} // namespace

OVRINICChatMessageBaseCellzqv::OVRINICChatMessageBaseCellzqv(const QString& reuseIdentifier)
    : platform::TableViewCell(Style::Default, reuseIdentifier) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);

    m_bubbleView = new platform::ImageView;
    m_bubbleView->setContentMode(platform::ContentMode::ScaleToFill);
    contentView()->addSubview(m_bubbleView);

    m_headImageView = new OVRINChatHeadImageViewzqv;
    m_headImageView->imageView()->setImage(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    auto* tap = new platform::TapGestureRecognizer(m_headImageView);
    connect(tap, &platform::GestureRecognizer::action, this, [this] { headClicked(); });
    contentView()->addSubview(m_headImageView);

    m_activityView = new platform::ActivityIndicator;
    m_activityView->setColor(Qt::gray);
    m_activityView->setHidesWhenStopped(true);
    m_activityView->hide();
    contentView()->addSubview(m_activityView);

    m_retryButton = new platform::Button;
    m_retryButton->setImage(platform::Images::named(QStringLiteral("button_retry_comment")));
    m_retryButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_retryButtonClick(); });
    m_retryButton->hide();
    contentView()->addSubview(m_retryButton);

    m_timeLabel = new platform::Label;
    m_timeLabel->setFont(platform::Fonts::system(kTimeFont));
    m_timeLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().lightTitleColor);
    m_timeLabel->setTextAlignment(Qt::AlignCenter);
    contentView()->addSubview(m_timeLabel);

    m_longPress = new platform::LongPressGestureRecognizer(this);
    m_longPress->setMinimumPressDurationMs(kLongPressMs);
    connect(m_longPress, &platform::GestureRecognizer::action, this, [this] {
        if (BaseCellDelegate* delegate = longPressDelegate())
            delegate->longPress(*m_longPress, *this);
    });
}

QString OVRINICChatMessageBaseCellzqv::ownAvatarAddress() {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    if (!user || !user->imUserInfo)
        return {};
    return user->imUserInfo->profilePhoto;
}

void OVRINICChatMessageBaseCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    m_dataModel = message;
    m_state = state;
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    const bool own = frame.model().isSender;
    m_headImageView->setGeometry(chatCellRect(frame.headImageViewF()));
    m_bubbleView->setGeometry(chatCellRect(frame.bubbleViewF()));

    const QString time = frame.model().message.dateString();
    if (own && m_dataModel.u_hasRead()) {
        platform::AttributedString text(time, platform::TextAttributes()
                                                  .withFont(platform::Fonts::system(kTimeFont))
                                                  .withColor(OVRINThemeManagerzqv::sharedManager().lightTitleColor));
        text.append(platform::AttributedString::attachment(platform::Images::named(QStringLiteral("ovrin_image_chat_read")),
                                                           QRectF(0, -1, kReadMarkWidth, kReadMarkHeight)));
        m_timeLabel->setAttributedText(text);
        m_timeLabel->setGeometry(chatCellRect(frame.timeLabelF().adjusted(-kReadMarkWidth, 0, 0, 0)));
    } else {
        m_timeLabel->setText(time);
        m_timeLabel->setGeometry(chatCellRect(frame.timeLabelF()));
    }

    QString avatar;
    if (own) {
        m_activityView->setGeometry(chatCellRect(frame.activityF()));
        m_retryButton->setGeometry(chatCellRect(frame.retryButtonF()));
        switch (state) {
        case MessageDeliveryState::Sending:
            m_activityView->show();
            m_activityView->startAnimating();
            m_retryButton->hide();
            break;
        case MessageDeliveryState::Sent:
            m_activityView->stopAnimating();
            m_retryButton->hide();
            break;
        case MessageDeliveryState::Failed:
            m_activityView->stopAnimating();
            m_retryButton->show();
            break;
        case MessageDeliveryState::None:
            break;
        }
        m_bubbleView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_bubble_blue")));
        avatar = ownAvatarAddress();
    } else {
        m_activityView->stopAnimating();
        m_retryButton->hide();
        m_bubbleView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_bubble_white")));
        avatar = m_dataModel.imUserFromProfilePhoto;
    }
    // The same avatar again (the common case while scrolling one conversation) is not
    // loaded again.
    if (avatar != m_avatarShown || avatar.isEmpty()) {
        m_avatarShown = avatar;
        m_headImageView->imageView()->setImageUrl(QUrl(avatar), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    }
}

platform::Button* OVRINICChatMessageBaseCellzqv::addPictureButton(std::function<void()> tap) {
    auto* button = new platform::Button;
    button->setCornerRadius(kPictureRadius);
    button->setClipsToBounds(true);
    button->setAdjustsImageWhenHighlighted(false);
    button->addAction(platform::ControlEvent::TouchUpInside, [tap = std::move(tap)] { tap(); });
    contentView()->addSubview(button);
    return button;
}

void OVRINICChatMessageBaseCellzqv::headClicked() {
    if (BaseCellDelegate* delegate = longPressDelegate())
        delegate->ovrin_headImageClicked(QString::number(m_dataModel.imUserIdFrom));
}

void OVRINICChatMessageBaseCellzqv::ovrin_retryButtonClick() {
    if (BaseCellDelegate* delegate = longPressDelegate())
        delegate->reSendMessage(*this);
}
