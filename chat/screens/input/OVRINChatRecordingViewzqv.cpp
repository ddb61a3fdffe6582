/*
 * Runs the overlay shown during a voice recording and passes its events to the chat box's
 * delegate. start shows the view, tells the delegate and then starts a one-second timer that
 * drives tick. A recording ends through ovrin_deleteAction or ovrin_sendAction, from a button or,
 * for sending, from the time limit. Both tell the delegate first, then hide the view and reset the
 * counter.
 */
#include "chat/screens/input/OVRINChatRecordingViewzqv.h"

#include "chat/screens/input/ChatInputMetrics.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

using namespace chat_input_metrics;

OVRINChatRecordingViewzqv::OVRINChatRecordingViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setGeometry(0, 0, int(qj_shorterSide() - 2 * kContainerInset), int(kContainerHeight));
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(kContainerRadius);

    m_deleteButton = new platform::Button;
    m_deleteButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_delete")));
    m_deleteButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_deleteAction(); });
    addSubview(m_deleteButton);

    m_timeLabel = new platform::Label(QStringLiteral("00:00"));
    m_timeLabel->setFont(platform::Fonts::named(QStringLiteral("Roboto-Medium"), chat_input_metrics::kChatRecordingViewTimeLabelFont));
    m_timeLabel->setTextAlignment(Qt::AlignCenter);
    m_timeLabel->setTextColor(theme.titleColor);
    addSubview(m_timeLabel);

    m_voiceImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_record")));
    addSubview(m_voiceImageView);

    m_sendButton = new platform::Button;
    m_sendButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_send")));
    m_sendButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_sendAction(); });
    addSubview(m_sendButton);

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

// Places delete, time and picture from left to right, each from the edge of the one before, and
// send from the right edge. QRect::right() is the last column inside the rectangle, so 1 is added
// to get the edge.
void OVRINChatRecordingViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int centre = height() / 2;
    const int d = int(kRecordingDelete);
    m_deleteButton->setGeometry(int(kRecordingDeleteLeft), centre - d / 2, d, d);
    const QSize label = m_timeLabel->sizeThatFits(QSize(200, height()));
    m_timeLabel->setGeometry(m_deleteButton->geometry().right() + 1 + int(kRecordingLabelGap), centre - label.height() / 2,
                             label.width(), label.height());
    const int img = int(kRecordingImage);
    m_voiceImageView->setGeometry(m_timeLabel->geometry().right() + 1 + int(kRecordingImageGap), centre - img / 2, img, img);
    const int s = int(kRecordingSend);
    m_sendButton->setGeometry(width() - int(kRecordingSendRight) - s, centre - s / 2, s, s);
}

void OVRINChatRecordingViewzqv::start() {
    show();
    raise();
    if (m_chatBox)
        if (QZRChatBoxDelegate* d = m_chatBox->delegate())
            d->ovrin_chatBoxDidStartRecordingVoice(*m_chatBox);
    // A recorder that could not start has closed the view already: no counter runs.
    if (isHidden())
        return;
    // The first tick comes at once.
    m_count = 0;
    // Writes 00:00 and leaves the count at 1, so the first timeout, a second later, writes 00:01.
    tick();
    m_timer.start();
}

// The count is the number to show next. After 00:59 it is 60, so the timeout 60 seconds after the
// start sends the recording instead of writing 00:60.
void OVRINChatRecordingViewzqv::tick() {
    if (m_count >= kRecordingLimitSeconds) {
        ovrin_sendAction();
        return;
    }
    m_timeLabel->setText(QStringLiteral("00:%1").arg(m_count, 2, 10, QLatin1Char('0')));
    ++m_count;
}

void OVRINChatRecordingViewzqv::ovrin_deleteAction() {
    if (m_chatBox)
        if (QZRChatBoxDelegate* d = m_chatBox->delegate())
            d->ovrin_chatBoxDidCancelRecordingVoice(*m_chatBox);
    hide();
    ovrin_resetTimer();
}

// Also called by tick at the limit. During the delegate's call the count still holds its value, as
// the reset comes last. If the chat box is gone or has no delegate, the view just closes.
void OVRINChatRecordingViewzqv::ovrin_sendAction() {
    if (m_chatBox)
        if (QZRChatBoxDelegate* d = m_chatBox->delegate())
            d->ovrin_chatBoxDidStopRecordingVoice(*m_chatBox);
    hide();
    ovrin_resetTimer();
}

// The label keeps its last time here; the next start overwrites it through its immediate tick.
void OVRINChatRecordingViewzqv::ovrin_resetTimer() {
    m_count = 0;
    m_timer.stop();
}
