/*
 * Common part of a message row: bubble, avatar, time, sender name, sending indicator and retry
 * button. The constructor builds the views and connects the gestures once; setDataModel() then
 * refills them for each message, taking positions from the message's precomputed frame. The sender
 * flag decides the bubble picture, the avatar's source and whether delivery state is shown. Taps,
 * long presses and retries go to the delegate, which is looked up at the moment of the event and
 * may be null.
 */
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

#include <QPainter>
#include <algorithm>

using namespace chat_cell_metrics;

namespace {

// Rounds outwards to whole points so that nothing is cut: x 10.4 with width 20.2 becomes 10 to 31.
QRect chatCellRect(const QRectF& frame) { return frame.toAlignedRect(); }

// The bubble picture drawn at the bubble's size with its rounded corners as they are drawn:
// the corners keep their size, the sides stretch along them and the middle fills the rest.
// (Stretched whole, a tall bubble's corners would grow with it and cut into the text.)
QImage bubbleAtSize(const QImage& bubble, const QSize& size) {
    // With no picture or no area there is nothing to draw, and the picture is returned unchanged.
    if (bubble.isNull() || size.isEmpty())
        return bubble;
    const double ratio = bubble.devicePixelRatio();
    // Measured in points, like the caps and the target size; pixels come in only through ratio.
    const QSizeF points = bubble.deviceIndependentSize();
    // At most half the picture, so the left and right caps of a small picture cannot overlap.
    const double capX = std::min(kBubbleCap, points.width() / 2);
    const double capY = std::min(kBubbleCap, points.height() / 2);
    // A bubble narrower than two caps squeezes its corners: at 30 points wide each side gets 15
    // and the middle gets none.
    const double toCapX = std::min(capX, size.width() / 2.0);
    const double toCapY = std::min(capY, size.height() / 2.0);
    // Cut positions in the source and, below, in the target. A picture 50 points wide drawn 200
    // wide is cut at 0, 18, 32, 50 and placed at 0, 18, 182, 200, so only the middle 14 points
    // stretch, to 164.
    const double fromX[4] = {0, capX, points.width() - capX, points.width()};
    const double fromY[4] = {0, capY, points.height() - capY, points.height()};
    const double toX[4] = {0, toCapX, size.width() - toCapX, double(size.width())};
    const double toY[4] = {0, toCapY, size.height() - toCapY, double(size.height())};
    // Allocated in pixels to stay sharp on dense screens: 200 by 60 points at ratio 2 needs 400 by
    // 120.
    QImage drawn((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter is opened, so that the target rectangles below can be given
    // in points.
    drawn.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, which would show through the transparent parts of
    // the bubble.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Nine pieces, three by three. Source rectangles are multiplied by ratio because QPainter
    // takes them in image pixels, while target rectangles stay in points.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            painter.drawImage(QRectF(toX[column], toY[row], toX[column + 1] - toX[column], toY[row + 1] - toY[row]), bubble,
                              QRectF(fromX[column] * ratio, fromY[row] * ratio, (fromX[column + 1] - fromX[column]) * ratio,
                                     (fromY[row + 1] - fromY[row]) * ratio));
    return drawn;
}

} // namespace

OVRINICChatMessageBaseCellzqv::OVRINICChatMessageBaseCellzqv(const QString& reuseIdentifier)
    : platform::TableViewCell(Style::Default, reuseIdentifier) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);

    // Added before the other views so that the avatar, time and name lie above it.
    m_bubbleView = new platform::ImageView;
    m_bubbleView->setContentMode(platform::ContentMode::ScaleToFill);
    contentView()->addSubview(m_bubbleView);

    m_headImageView = new OVRINChatHeadImageViewzqv;
    m_headImageView->imageView()->setImage(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    auto* tap = new platform::TapGestureRecognizer(m_headImageView);
    connect(tap, &platform::GestureRecognizer::action, this, [this] { headClicked(); });
    contentView()->addSubview(m_headImageView);

    m_activityView = new platform::ActivityIndicator;
    m_activityView->setColor(OVRINThemeManagerzqv::sharedManager().chat.messageActivity);
    // setDataModel() relies on this: it only stops the indicator and does not hide it itself.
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

    m_senderNameLabel = new platform::Label;
    m_senderNameLabel->setFont(platform::Fonts::system(kSenderNameFont));
    m_senderNameLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().lightTitleColor);
    m_senderNameLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    m_senderNameLabel->hide();
    contentView()->addSubview(m_senderNameLabel);

    m_longPress = new platform::LongPressGestureRecognizer(this);
    m_longPress->setMinimumPressDurationMs(kLongPressMs);
    // Every action of the recogniser is passed on without looking at its state, so the delegate
    // has to pick the one it acts on.
    connect(m_longPress, &platform::GestureRecognizer::action, this, [this] {
        if (BaseCellDelegate* delegate = longPressDelegate())
            delegate->longPress(*m_longPress, *this);
    });
}

QString OVRINICChatMessageBaseCellzqv::ownAvatarAddress() {
    // Without a user or their messaging profile the address is empty, and setDataModel() then
    // supplies the default avatar as placeholder.
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    if (!user || !user->imUserInfo)
        return {};
    return user->imUserInfo->profilePhoto;
}

void OVRINICChatMessageBaseCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    m_dataModel = message;
    m_state = state;
    // Taken from the cell's own copy, so the caller's message need not outlive this call.
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    const bool own = frame.model().isSender;
    m_headImageView->setGeometry(chatCellRect(frame.headImageViewF()));
    m_bubbleView->setGeometry(chatCellRect(frame.bubbleViewF()));
    const QString senderName = frame.model().senderName;
    // An empty name rectangle is the layout's sign that this row shows no sender name.
    m_senderNameLabel->setVisible(!frame.senderNameF().isEmpty());
    m_senderNameLabel->setText(senderName);
    m_senderNameLabel->setGeometry(chatCellRect(frame.senderNameF()));

    const QString time = frame.model().message.dateString();
    // Only the user's own messages carry the read mark; it is appended to the time as an inline
    // picture.
    if (own && m_dataModel.u_hasRead()) {
        platform::AttributedString text(time, platform::TextAttributes()
                                                  .withFont(platform::Fonts::system(kTimeFont))
                                                  .withColor(OVRINThemeManagerzqv::sharedManager().lightTitleColor));
        text.append(platform::AttributedString::attachment(platform::Images::named(QStringLiteral("ovrin_image_chat_read")),
                                                           QRectF(0, -1, kReadMarkWidth, kReadMarkHeight)));
        m_timeLabel->setAttributedText(text);
        // Only the left edge moves, by the mark's width: a label from 100 to 160 becomes 80 to
        // 160, keeping its right end in place.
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
            // Shown explicitly, since the constructor hides it and stopping hides it again.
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
        // The bubble is drawn for the view's current size, so the view's geometry has to be set
        // earlier in this method.
        m_bubbleView->setImage(bubbleAtSize(platform::Images::named(QStringLiteral("ovrin_image_chat_bubble_blue")), m_bubbleView->size()));
        avatar = ownAvatarAddress();
    } else {
        // A received message has no delivery state, so whatever an own message left showing in
        // this reused cell is switched off.
        m_activityView->stopAnimating();
        m_retryButton->hide();
        m_bubbleView->setImage(bubbleAtSize(platform::Images::named(QStringLiteral("ovrin_image_chat_bubble_white")), m_bubbleView->size()));
        avatar = m_dataModel.imUserFromProfilePhoto;
    }
    // The same avatar again (the common case while scrolling one conversation) is not
    // loaded again.
    if (avatar != m_avatarShown || avatar.isEmpty()) {
        // Remembers the address last handed to the image view. An empty address gets here each
        // time, so such a row is given the default avatar again.
        m_avatarShown = avatar;
        m_headImageView->imageView()->setImageUrl(QUrl(avatar), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    }
}

// Makes a button with rounded, clipped corners for the cell's content. It has no geometry yet, so
// the caller must place it. tap must hold a function, as calling an empty std::function throws.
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
    // The cell passes itself, so the delegate can tell which message to send again; the cell does
    // not change its own state here.
    if (BaseCellDelegate* delegate = longPressDelegate())
        delegate->reSendMessage(*this);
}
