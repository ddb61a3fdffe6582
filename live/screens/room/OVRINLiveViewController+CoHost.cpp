// The co-host microphone on the room's side: the sheet, the teacher's decisions from the
// user's microphone queue, the voice card of the speaking co-host, and the device lock.

#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINZegoGuestsSheet.h"
#include "live/screens/room/OVRINZegoLiveVoiceView.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "user/core/session/OVRINUserManagerzqv.h"

using namespace live_room_m;

// Opens the co-host sheet; signed out, the viewer gets the sign-in alert instead.
void OVRINLiveViewController::guests() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        showLoginAlert();
        return;
    }
    guestSheet()->showSheetOnRoom(this);
}

// Returns the room's one co-host sheet, made on first use, which may be a microphone event and not
// a tap. Record and manager are handed over only at that moment, so both should be in place before
// the first call.
OVRINZegoGuestsSheet* OVRINLiveViewController::guestSheet() {
    if (!m_guestSheet) {
        m_guestSheet = new OVRINZegoGuestsSheet;
        m_guestSheet->setDetailModel(m_detailModel);
        m_guestSheet->setManager(m_liveManager.get());
        m_guestSheet->setKeeper(m_sheetKeeper);
    }
    return m_guestSheet;
}

// Passes a microphone decision on to the sheet when both ends fit: it is addressed to the
// signed-in user and comes from this room's teacher.
void OVRINLiveViewController::receivedMicMessage(const OVRINChatroomMicModel& event) {
    // Only events for the signed-in user, from the room's host, reach the sheet.
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    bool numeric = false;
    // The id is text and must be a whole number: "42" gives 42, while "42a" or no user leaves
    // numeric false. Without that flag the fallback 0 could match an event addressed to 0.
    const qint64 userId = user ? user->userId.toLongLong(&numeric) : 0;
    if (!numeric || event.toUserId != userId)
        return;
    // Only the room's host decides on the microphone.
    if (!m_detailModel || event.fromUserId != m_detailModel->teacherId)
        return;
    guestSheet()->onReceivedMicEvent(event);
}

// A message without extra data sets the count of waiting viewers to 0.
void OVRINLiveViewController::receivedMicCountMessage(const OVRINChatModelzqv& message) {
    guestSheet()->setCurrentWaitMicCount(message.messageExtra ? message.messageExtra->micCount : 0);
}

OVRINZegoLiveVoiceView* OVRINLiveViewController::voiceView() {
    if (!m_voiceView)
        m_voiceView = new OVRINZegoLiveVoiceView;
    return m_voiceView;
}

// Raises the market button and then shows the voice card in the space below it.
void OVRINLiveViewController::showVoiceView() {
    const QRect from = m_marketButton->geometry();
    // Lays out the end position to read it, after which the old one is put back as the start of
    // the animation. With the tool bar at 700 the button's top goes from 700 - 30 - 26 = 644 to
    // 700 - 120 - 26 = 554.
    placeMarketButton(kMarketButtonHigh);
    const QRect to = m_marketButton->geometry();
    m_marketButton->setGeometry(from);
    platform::Animator::with(int(kVoiceAnimation.count()))
        .frame(m_marketButton, to)
        .completion(platform::guarded(this, [this](bool) {
            OVRINZegoLiveVoiceView* card = voiceView();
            if (card->parentWidget() != m_contentView)
                m_contentView->addSubview(card);
            card->show();
            // Set before layoutOverlay, which places the card only while this flag is on.
            m_voiceShown = true;
            layoutOverlay();
        }))
        .start();
}

// Reverses showVoiceView: the card turns transparent at once, the button sinks back, and the card
// leaves the overlay when the move ends.
void OVRINLiveViewController::hideVoiceView() {
    OVRINZegoLiveVoiceView* card = voiceView();
    card->setAlpha(0);
    m_voiceShown = false;
    const QRect from = m_marketButton->geometry();
    placeMarketButton(kMarketButtonLow);
    const QRect to = m_marketButton->geometry();
    m_marketButton->setGeometry(from);
    platform::Animator::with(int(kVoiceAnimation.count()))
        .frame(m_marketButton, to)
        .curve(QEasingCurve::Linear)
        .completion(platform::guarded(this, [this](bool) {
            if (m_voiceView && !m_voiceShown) {
                platform::View::removeFromSuperview(m_voiceView);
                // The hidden keeper holds the card between showings, so it has a parent again
                // after leaving the overlay; its alpha is restored for the next time.
                m_voiceView->setParent(m_sheetKeeper);
                m_voiceView->setAlpha(1);
            }
        }))
        .start();
}

// Breaks off co-hosting from the room's side: the sheet ends its state first, then the live
// manager stops.
void OVRINLiveViewController::endGuestsWhenExceptionalCases() {
    guestSheet()->end();
    if (m_liveManager)
        m_liveManager->stop();
}

void OVRINLiveViewController::deviceWillUnlock() {
    if (m_liveManager)
        m_liveManager->loginRoom();
}
