// Likes by tapping the video, the swipes that clear the screen, and the double-tap tip.

#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINPDEmitterViewzqv.h"
#include "live/screens/room/OVRINZegoLiveDoubleClickTipView.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/gesture/SwipeGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/view/Animator.h"
#include "user/core/session/OVRINUserManagerzqv.h"

using namespace live_room_m;

// Starts a run of likes. The first like needs a double tap and a signed-in viewer; after it the
// recognizers change places, so each single tap likes until the run ends.
void OVRINLiveViewController::doubleTapAction(const QPointF& location) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        showLoginAlert();
        return;
    }
    m_likeDoubleTapGesture->setEnabled(false);
    m_likeSingleTapGesture->setEnabled(true);
    // The tap is given in the room view's coordinates and the emitter draws in its own, hence the
    // conversion.
    m_emitterView->sendUpEmitterWithOrign(m_emitterView->mapFrom(view(), location.toPoint()));
    repeatLike();
}

// Needs no sign-in check of its own, because this recognizer is enabled only after a double tap
// has passed that check.
void OVRINLiveViewController::singleTapAction(const QPointF& location) {
    m_emitterView->sendUpEmitterWithOrign(m_emitterView->mapFrom(view(), location.toPoint()));
    repeatLike();
}

// Every like, from a double or a single tap, is counted and then prolongs the run.
void OVRINLiveViewController::repeatLike() {
    repeatSupport();
    restartLikeTimer();
}

void OVRINLiveViewController::repeatSupport() {
    if (!m_detailModel)
        return;
    // The count rises at once; a like the server refuses is taken back from the record it
    // was added to.
    const OVRINLivingPlaybackModelPtr record = m_detailModel;
    ++record->repeatableSupportCount;
    if (m_navigationView)
        m_navigationView->updateLikeNum();
    // The callback holds the record itself and only a weak pointer to the room, so a late refusal
    // can correct the count even when the room is gone.
    OVRINLivingNetServicezqv::ovrin_repeatSupportWithRecordId(
        m_recordId, [self = QPointer<OVRINLiveViewController>(this), record](const OVRINResponseResultzqv& result) {
            // The count may have been reset meanwhile, so it is not taken below 0. Normally 10
            // goes to 11 on the tap and back to 10 on a refusal.
            if (result.isSuccess() || record->repeatableSupportCount <= 0)
                return;
            --record->repeatableSupportCount;
            // Redrawn only if the host bar still shows the record that was corrected.
            if (self && self->m_navigationView && self->m_navigationView->model() == record)
                self->m_navigationView->updateLikeNum();
        });
}

// Starts the 500 ms wait over, so the run ends half a second after its last like: likes at 0, 400
// and 800 ms end it at 1300 ms.
void OVRINLiveViewController::restartLikeTimer() {
    if (m_likeTimer) {
        m_likeTimer->stop();
        m_likeTimer->deleteLater();
    }
    m_likeTimer = new QTimer(this);
    m_likeTimer->setSingleShot(true);
    m_likeTimer->setInterval(kLikeStreak);
    connect(m_likeTimer, &QTimer::timeout, this, [this] {
        m_likeSingleTapGesture->setEnabled(false);
        m_likeDoubleTapGesture->setEnabled(true);
        if (m_likeTimer) {
            // Deleted later and not at once, since this runs inside the timer's own timeout
            // signal.
            m_likeTimer->deleteLater();
            m_likeTimer = nullptr;
        }
    });
    m_likeTimer->start();
}

// A left swipe slides the overlay out by one screen width and fades it; a right swipe brings it
// back. At 375 wide its x goes to -375 or to 0, while the video stays where it is.
void OVRINLiveViewController::swipeAction(platform::SwipeGestureRecognizer& swipe) {
    const int shorter = int(qj_shorterSide());
    QRect target = m_contentView->geometry();
    const bool left = swipe.recognizedDirection() == platform::SwipeGestureRecognizer::Left;
    target.moveLeft(left ? -shorter : 0);
    platform::Animator::with(int(kSwipeAnimation.count())).frame(m_contentView, target).alpha(m_contentView, left ? 0 : 1).start();
}

// Lets each swipe start only from the resting place it leads away from: left at x 0, right at
// minus the screen width. At any x between, such as -120, both are refused. Taps are let through
// wherever the overlay stands.
bool OVRINLiveViewController::gestureShouldReceiveTouch(platform::GestureRecognizer& gesture, QWidget*) {
    const int left = m_contentView ? m_contentView->x() : 0;
    if (&gesture == m_leftSwipe)
        return left == 0;
    // Cut to int in the same way as the target in swipeAction; otherwise a fractional width would
    // never compare equal.
    if (&gesture == m_rightSwipe)
        return left == -int(qj_shorterSide());
    return true;
}

// Shows the double-tap tip once per stored defaults. The key is written as soon as the tip is up,
// not when it is closed.
void OVRINLiveViewController::showDoubliClickTip() {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (defaults.boolean(kLiveDoubleClickLikeKey))
        return;
    auto* tip = new OVRINZegoLiveDoubleClickTipView;
    view()->addSubview(tip);
    tip->raise();
    defaults.set(kLiveDoubleClickLikeKey, true);
}
