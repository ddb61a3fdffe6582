/*
 * Records a short video while the user holds the ring. A press starts the recording, a drag
 * changes the prompt, and a release either finishes or cancels it, depending on how far up the
 * pointer is; a timer ends it at the time limit. m_recording ties these together: moves and
 * releases count only while it is set, so whichever ending comes first shuts out the release. The
 * recording itself is done by the shared video manager, and the result leaves this view as a
 * router event.
 */
#include "chat/screens/video/OVRINChatVideoViewzqv.h"

#include "chat/core/emoji/NSString+emotion.h"
#include "chat/core/emoji/UIResponder+chat.h"
#include "chat/core/media/OVRINVideoManagerzqv.h"
#include "chat/screens/video/ChatVideoMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

using namespace chat_video_metrics;

OVRINChatVideoViewzqv::OVRINChatVideoViewzqv(const QRect& frame) {
    setGeometry(frame);
    setBackgroundColor(Qt::black);
    setupUIwithFrame(frame);
}

OVRINChatVideoViewzqv::~OVRINChatVideoViewzqv() { destroyTimer(); }

// Everything hangs on the top of the ring. In a frame of 390 by 844 the ring starts at 160, 690,
// the cancel button at 300, 705, and the preview runs from 10 to 670, leaving 20 points above the
// ring.
void OVRINChatVideoViewzqv::setupUIwithFrame(const QRect& frame) {
    const double shorter = qj_shorterSide();
    auto* ring = new platform::Label;
    const double ringTop = frame.height() - kVideoRingBottom;
    ring->setGeometry(QRectF((frame.width() - kVideoRing) / 2, ringTop, kVideoRing, kVideoRing).toAlignedRect());
    ring->setCornerRadius(kVideoRing / 2);
    ring->setClipsToBounds(true);
    ring->setBorder(kVideoRingBorder, OVRINThemeManagerzqv::sharedManager().chat.videoRecording);
    addSubview(ring);
    m_recordBtn = ring;

    m_cancelButton = new platform::Button;
    m_cancelButton->setTitle(NSLocalizedString(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(Qt::white);
    m_cancelButton->setFont(platform::Fonts::system(kVideoCancelFont));
    m_cancelButton->setGeometry(QRectF(frame.width() - kVideoCancelRight - kVideoCancelSide,
                                       ringTop + (kVideoRing - kVideoCancelSide) / 2, kVideoCancelSide, kVideoCancelSide)
                                    .toAlignedRect());
    m_cancelButton->addAction(platform::ControlEvent::TouchUpInside, [this] { exit(); });
    addSubview(m_cancelButton);

    m_videoLayerView = new platform::View;
    m_videoLayerView->setBackgroundColor(Qt::black);
    m_videoLayerView->setClipsToBounds(true);
    m_videoLayerView->setGeometry(QRectF(0, kVideoPreviewTop, shorter, ringTop - kVideoPreviewGap).toAlignedRect());
    // Mouse events over the preview go through to this view, whose handlers follow the gesture.
    m_videoLayerView->setAttribute(Qt::WA_TransparentForMouseEvents);
    addSubview(m_videoLayerView);

    auto* loading = new platform::Label;
    loading->setText(NSLocalizedString(QStringLiteral("正在加载...")));
    loading->setTextColor(Qt::white);
    loading->setTextAlignment(Qt::AlignCenter);
    loading->setGeometry(m_videoLayerView->rect());
    m_videoLayerView->addSubview(loading);
    m_loadingLabel = loading;
}

// The cleared flag does more than change the looks: touchesBegan refuses to record and
// removeLoadingLabel keeps the label, which now carries the message.
void OVRINChatVideoViewzqv::showNoCamera() {
    m_cameraAvailable = false;
    if (m_loadingLabel)
        m_loadingLabel->setText(NSLocalizedString(QStringLiteral("Chat_No_Camera")));
    if (m_recordBtn)
        m_recordBtn->setBorder(kVideoRingBorder, OVRINThemeManagerzqv::sharedManager().chat.videoNoCamera);
}

void OVRINChatVideoViewzqv::removeLoadingLabel() {
    if (m_loadingLabel && m_cameraAvailable)
        m_loadingLabel->deleteLater();
}

// The ring's zone is widened sideways only, and its edges count as inside. For a ring at 160, 690
// it spans 80 to 280 across and 690 to 760 down.
bool OVRINChatVideoViewzqv::touchInButtonWithPoint(const QPointF& point) const {
    if (!m_recordBtn)
        return false;
    const QRect ring = m_recordBtn->geometry();
    const double left = ring.x() - kVideoRingLeftReach;
    const double right = ring.x() + ring.width() + kVideoRingRightReach;
    const double top = ring.y();
    const double bottom = ring.y() + ring.height();
    return point.x() >= left && point.x() <= right && point.y() >= top && point.y() <= bottom;
}

// The pointer must be more than 10 points above the ring: with the ring's top at 690, a release at
// 680 still finishes and one at 679 cancels. Moving sideways or down never cancels.
bool OVRINChatVideoViewzqv::isMoveToTop(const QPointF& point) const {
    return m_recordBtn && point.y() < m_recordBtn->y() - kVideoCancelLift;
}

void OVRINChatVideoViewzqv::touchesBegan(const QPointF& point) {
    if (!touchInButtonWithPoint(point) || !m_cameraAvailable)
        return;
    // Has to come first: it creates the prompt and the time line, which the next call uses without
    // testing them.
    recordVideoStarted();
    setTimeLineAndPromptView();
    promptStatuesChanged(true);
}

void OVRINChatVideoViewzqv::touchesMoved(const QPointF& point) {
    if (m_recording)
        promptStatuesChanged(!isMoveToTop(point));
}

void OVRINChatVideoViewzqv::touchesEnded(const QPointF& point) {
    // A release after the time limit, or after a press that started nothing, ends here, so the
    // manager is not told to stop a second time.
    if (!m_recording)
        return;
    if (isMoveToTop(point))
        recordVideoCanceled();
    else
        recordVideoFinished();
}

void OVRINChatVideoViewzqv::mousePressEvent(QMouseEvent* event) { touchesBegan(event->position()); }
void OVRINChatVideoViewzqv::mouseMoveEvent(QMouseEvent* event) { touchesMoved(event->position()); }
void OVRINChatVideoViewzqv::mouseReleaseEvent(QMouseEvent* event) { touchesEnded(event->position()); }

// Relies on the ring being there, which touchesBegan has checked through touchInButtonWithPoint.
// The time line and the prompt are made when absent and reused otherwise.
void OVRINChatVideoViewzqv::recordVideoStarted() {
    m_recording = true;
    m_recordBtn->hide();
    if (!m_timeLine) {
        auto* line = new platform::View;
        line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().chat.videoRecording);
        addSubview(line);
        m_timeLine = line;
    }
    const int lineY = m_videoLayerView->geometry().bottom() + 1;
    // Back to full width at each start, since an earlier run has shrunk the line.
    m_timeLine->setGeometry(0, lineY, int(qj_shorterSide()), 1);
    m_startDate = QDateTime::currentDateTime();
    m_timeLine->show();
    if (!m_promptLabel) {
        auto* prompt = new platform::Label;
        prompt->setFont(platform::Fonts::system(kVideoPromptFont));
        addSubview(prompt);
        m_promptLabel = prompt;
    }
    m_promptLabel->show();
    // The line shrinks towards its middle in the same 10000 ms that the timer below runs, so its
    // length shows the time left.
    platform::Animator::with(kVideoMaxMs)
        .frame(m_timeLine, QRect(m_timeLine->geometry().center().x(), lineY, 0, 1))
        .start();
    // A timer left from an earlier recording would otherwise end this one too soon.
    destroyTimer();
    m_recordTimer = new QTimer(this);
    m_recordTimer->setSingleShot(true);
    connect(m_recordTimer, &QTimer::timeout, this, [this] { recordTimeOver(); });
    m_recordTimer->start(kVideoMaxMs);
    // Kept in a member because a cancel needs the same name to discard the recording.
    m_videoName = currentName();
    OVRINVideoManagerzqv::shareManager().ovrin_startRecordingVideoWithFileName(m_videoName);
}

void OVRINChatVideoViewzqv::setTimeLineAndPromptView() {
    m_promptLabel->setText(NSLocalizedString(QStringLiteral("↑上移取消")));
    m_promptLabel->sizeToFit();
    // Places the prompt's bottom 40 points above the lower edge of the line: with the line at 670
    // and a prompt 20 high, its top is at 611.
    m_promptLabel->move(width() / 2 - m_promptLabel->width() / 2, m_timeLine->y() + 1 - int(kVideoPromptLift) - m_promptLabel->height());
    m_promptLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().chat.videoRecording);
    m_promptLabel->setBackgroundColor(Qt::transparent);
}

void OVRINChatVideoViewzqv::promptStatuesChanged(bool inRing) {
    if (!m_promptLabel)
        return;
    m_promptLabel->setText(inRing ? NSLocalizedString(QStringLiteral("↑上移取消")) : NSLocalizedString(QStringLiteral("松开取消录制")));
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_promptLabel->setTextColor(inRing ? theme.chat.videoRecording : theme.chat.videoCancelPrompt);
    // Read before sizeToFit changes the width, so that the other text, longer or shorter, stays
    // centred on the same spot.
    const int centre = m_promptLabel->geometry().center().x();
    m_promptLabel->sizeToFit();
    m_promptLabel->move(centre - m_promptLabel->width() / 2, m_promptLabel->y());
}

void OVRINChatVideoViewzqv::recordVideoFinished() {
    m_recording = false;
    m_endDate = QDateTime::currentDateTime();
    // Stopped before anything else can happen, so that recordTimeOver does not follow a normal
    // finish.
    destroyTimer();
    if (m_promptLabel)
        m_promptLabel->hide();
    // A recording past its limit has been stopped by the time-out already.
    if (m_startDate.msecsTo(m_endDate) > kVideoMaxMs)
        return;
    m_recordBtn->hide();
    if (m_timeLine)
        m_timeLine->hide();
    // The completion may come after this view is gone; the guarded pointer is then null and the
    // path is dropped.
    QPointer<OVRINChatVideoViewzqv> self(this);
    OVRINVideoManagerzqv::shareManager().ovrin_stopRecordingVideo([self](const QString& path) {
        if (self)
            self->finishCompletion(path);
    });
}

void OVRINChatVideoViewzqv::recordTimeOver() {
    // Cleared while the user may still be holding, which makes the later release do nothing in
    // touchesEnded.
    m_recording = false;
    if (m_promptLabel)
        m_promptLabel->hide();
    destroyTimer();
    QPointer<OVRINChatVideoViewzqv> self(this);
    OVRINVideoManagerzqv::shareManager().ovrin_stopRecordingVideo([self](const QString& path) {
        if (self)
            self->finishCompletion(path);
    });
}

// Both the release and the time limit end here, so a listener gets the same event with the file's
// path for either.
void OVRINChatVideoViewzqv::finishCompletion(const QString& path) {
    ovrin_routerEventWithName(this, JVWRouterEventVideoRecordFinish, {{VideoPathKey, path}});
}

void OVRINChatVideoViewzqv::recordVideoCanceled() {
    m_recording = false;
    destroyTimer();
    if (m_timeLine) {
        // The animation may still be running on the line, so it is removed before its target is
        // deleted.
        platform::Animator::removeAnimations(m_timeLine);
        m_timeLine->deleteLater();
    }
    m_recordBtn->hide();
    if (m_promptLabel)
        m_promptLabel->hide();
    QPointer<OVRINChatVideoViewzqv> self(this);
    // Copied because the completion needs the name even when the view no longer exists.
    const QString name = m_videoName;
    OVRINVideoManagerzqv::shareManager().ovrin_stopRecordingVideo([self, name](const QString&) {
        if (self && self->m_recordBtn)
            self->m_recordBtn->show();
        // Runs after the recording has stopped and outside the test for the view, so the recording
        // is discarded even if the screen was closed meanwhile. The path is ignored and no finish
        // event is sent.
        OVRINVideoManagerzqv::shareManager().ovrin_cancelRecordingVideoWithFileName(name);
    });
}

void OVRINChatVideoViewzqv::exit() {
    // Goes first so that the time limit cannot ask the manager to stop a recording after its exit.
    destroyTimer();
    OVRINVideoManagerzqv::shareManager().exit();
    ovrin_routerEventWithName(this, JVWRouterEventVideoRecordExit);
}

// Can be called at any time, also twice, as the pointer is cleared at the end.
void OVRINChatVideoViewzqv::destroyTimer() {
    if (!m_recordTimer)
        return;
    m_recordTimer->stop();
    // recordTimeOver gets here from the timer's own timeout signal, where deleting the timer
    // directly would destroy the sender in the middle of its call.
    m_recordTimer->deleteLater();
    m_recordTimer = nullptr;
}
