// The room's overlay: which views it builds and in which order, where they stand, and
// how the input bar follows the keyboard.

#include "foundation/util/UIScreen+Adaptive.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "live/screens/chatlist/OVRINZegoLiveChatView.h"

#include <algorithm>
#include "live/screens/gift/OVRINZegoLiveGiftDisplayView.h"
#include "live/screens/gift/OVRINZegoLiveGiftSheet.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINPDEmitterViewzqv.h"
#include "ui/state/NotLiveSign.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "live/screens/room/OVRINZegoLiveVoiceView.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/gesture/SwipeGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

using namespace live_room_m;

// Builds what the room can show before its record is known: video, overlay, emitter, tool bar,
// market button and gestures. Must run before setupViewsWithDetailModel, which adds to the overlay
// made here.
void OVRINLiveViewController::setupViews() {
    platform::View* root = view();
    m_playerView = new platform::View;
    m_playerView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.overlayPlayer);
    root->addSubview(m_playerView);
    // The overlay is a separate view above the video, so a swipe can move all its controls
    // together and leave the picture alone.
    m_contentView = new platform::View;
    root->addSubview(m_contentView);
    m_emitterView = new OVRINPDEmitterViewzqv;
    // The emitter covers the whole room above the overlay; with interaction on it would catch the
    // touches meant for the controls.
    m_emitterView->setUserInteractionEnabled(false);
    root->addSubview(m_emitterView);

    m_toolBarView = new OVRINZegoLiveToolBarView;
    // The tool bar is built before the input bar, which comes with the record; until then a tap on
    // its field does nothing.
    m_toolBarView->inputBlock = platform::guarded(this, [this] {
        if (m_inputBarView)
            m_inputBarView->input()->becomeFirstResponder();
    });
    m_toolBarView->positionBlock = platform::guarded(this, [this] { position(); });
    m_toolBarView->guestsBlock = platform::guarded(this, [this] { guests(); });
    m_toolBarView->giftBlock = platform::guarded(this, [this] {
        // Signed out, the sign-in prompt first.
        if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
            showLoginAlert();
            return;
        }
        OVRINZegoLiveGiftSheet* sheet = giftSheet();
        // Handed over on every opening, because the list may have arrived or been replaced since
        // the sheet was made.
        sheet->setGifts(m_gifts);
        sheet->showSheetViewStyleOnParentController(this);
    });
    m_contentView->addSubview(m_toolBarView);
    // The overlay's parts stand over the video, which is drawn again 25 times a second:
    // each keeps its picture while nothing in it changes.
    m_toolBarView->setShouldRasterize(true);

    m_marketButton = new platform::Button;
    m_marketButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_zego_markets")));
    m_marketButton->addAction(platform::ControlEvent::TouchUpInside,
                              std::function<void()>(platform::guarded(this, [this] { showSymbolSwitcher(); })));
    m_contentView->addSubview(m_marketButton);
    m_marketButton->setShouldRasterize(true);
    // Set directly and not through placeMarketButton, which would lay out at once and reach for
    // the sheet keeper that is made further down.
    m_marketButtonAboveToolBar = kMarketButtonLow;

    // Swipes slide the overlay away and back; taps like.
    m_leftSwipe = new platform::SwipeGestureRecognizer(root, platform::SwipeGestureRecognizer::Left);
    // The room decides in gestureShouldReceiveTouch whether a swipe may start, from where the
    // overlay stands.
    m_leftSwipe->setDelegate(this);
    connect(m_leftSwipe, &platform::GestureRecognizer::action, this, [this] { swipeAction(*m_leftSwipe); });
    m_rightSwipe = new platform::SwipeGestureRecognizer(root, platform::SwipeGestureRecognizer::Right);
    m_rightSwipe->setDelegate(this);
    connect(m_rightSwipe, &platform::GestureRecognizer::action, this, [this] { swipeAction(*m_rightSwipe); });
    m_likeDoubleTapGesture = new platform::TapGestureRecognizer(root);
    m_likeDoubleTapGesture->setNumberOfTapsRequired(2);
    connect(m_likeDoubleTapGesture, &platform::GestureRecognizer::action, this,
            [this] { doubleTapAction(m_likeDoubleTapGesture->locationInView(view())); });
    m_likeSingleTapGesture = new platform::TapGestureRecognizer(root);
    connect(m_likeSingleTapGesture, &platform::GestureRecognizer::action, this,
            [this] { singleTapAction(m_likeSingleTapGesture->locationInView(view())); });
    // Off at first, so that a lone tap on the video is no like; doubleTapAction turns it on and
    // the like timer turns it off again.
    m_likeSingleTapGesture->setEnabled(false);

    // The co-host sheet waits here between showings.
    m_sheetKeeper = new platform::View;
    m_sheetKeeper->setHidden(true);
    root->addSubview(m_sheetKeeper);
}

// Adds the views that need the record: chat, gift banners, host bar and input bar, and lays the
// whole overlay out at the end.
void OVRINLiveViewController::setupViewsWithDetailModel() {
    // The room's chat over the video, with the gift banners above it; the chat hands on
    // gifts, waiting counts and the teacher's decisions on the user's microphone.
    m_chatView = new OVRINZegoLiveChatView(m_detailModel);
    m_chatView->receivedGiftMessageBlock = platform::guarded(this, [this](const OVRINChatModelzqv& message) {
        receivedGiftMessage(message);
    });
    m_chatView->receivedMicCountMessageBlock = platform::guarded(this, [this](const OVRINChatModelzqv& message) {
        receivedMicCountMessage(message);
    });
    m_chatView->receivedMicMessageBlock = platform::guarded(this, [this](const OVRINChatroomMicModel& event) {
        receivedMicMessage(event);
    });
    m_contentView->addSubview(m_chatView);
    m_giftDisplayView = new OVRINZegoLiveGiftDisplayView;
    m_giftDisplayView->setShouldRasterize(true);
    m_contentView->addSubview(m_giftDisplayView);

    m_navigationView = new OVRINZegoLiveNavigationView(m_detailModel);
    m_navigationView->followBlock = platform::guarded(this, [this] { follow(); });
    m_navigationView->shareBlock = platform::guarded(this, [this] { share(); });
    m_navigationView->setShouldRasterize(true);
    m_contentView->addSubview(m_navigationView);
    // The source counts as live unless a live manager exists and is reconnecting, so the sign
    // stays away while there is no manager yet.
    m_reconnectingSign = new kit::NotLiveSign(
        *m_contentView, {LiveSource{[this] { return !m_liveManager || !m_liveManager->isReconnecting(); }, {}}});
    m_reconnectingSign->setText(NSLocalizedString(QStringLiteral("Living_Reconnecting")));
    m_reconnectingSign->setBelow(m_navigationView);

    m_inputBarView = new OVRINZegoLiveInputBarView;
    // Without a record the viewer counts as not banned.
    m_inputBarView->setBanStatus(m_detailModel && m_detailModel->u_banStatus());
    m_inputBarView->setIsHoster(m_isHoster);
    m_inputBarView->setSendBlock(platform::guarded(this, [this](const QString& text) { sendMessage(text); }));
    // A desktop keyboard takes no room on screen: the bar shows while its field is edited.
    m_inputBarView->input()->addAction(platform::ControlEvent::EditingDidBegin,
                                       std::function<void()>(platform::guarded(this, [this] {
                                           // Where the keyboard has no height the offset is 0, and
                                           // the bar stands on the room's lower edge.
                                           placeInputBar(-platform::Keyboard::shared().frame().height());
                                       })));
    m_inputBarView->input()->addAction(platform::ControlEvent::EditingDidEnd,
                                       std::function<void()>(platform::guarded(this, [this] {
                                           // When an on-screen keyboard is still up, its hiding
                                           // moves the bar through keyboardWillHide, so the bar is
                                           // not moved here as well.
                                           if (!platform::Keyboard::shared().isShown())
                                               placeInputBar(kInputBarHeight);
                                       })));
    m_contentView->addSubview(m_inputBarView);
    // The bar has to lie over the tool bar and the chat, whose area it crosses when it comes up.
    m_contentView->bringSubviewToFront(m_inputBarView);
    layoutAllViews();
}

void OVRINLiveViewController::layoutAllViews() {
    // An offset of one bar height puts the bar just below the visible area, which is its hidden
    // state.
    m_inputBarBottom = kInputBarHeight;
    m_viewsLaidOut = true;
    layoutOverlay();
}

// Places every overlay view from the room's size and the stored offsets, so it can be called at
// any time and gives the same result. Views that come with the record or on demand are tested
// first; the others exist once setupViews has run.
void OVRINLiveViewController::layoutOverlay() {
    if (!m_contentView)
        return;
    const QRect bounds = view()->rect();
    const int shorter = int(qj_shorterSide());
    const int longer = int(qj_longerSide());
    m_playerView->setGeometry(0, 0, shorter, longer);
    m_emitterView->setGeometry(bounds);
    // The overlay keeps its place left or right (a swipe moves it).
    m_contentView->setGeometry(m_contentView->x(), 0, shorter, bounds.height());
    m_sheetKeeper->setGeometry(0, 0, 0, 0);
    const int contentHeight = m_contentView->height();
    // The tool bar is placed first, from the bottom safe area upwards; the market button and the
    // chat are measured from its top.
    const int toolBarTop = contentHeight - int(ZQHDeviceInfo::safeAreaBottomAdapter(0)) - m_toolBarView->height();
    m_toolBarView->setGeometry(0, toolBarTop, m_toolBarView->width(), m_toolBarView->height());
    if (m_navigationView)
        m_navigationView->setGeometry(0, int(ZQHDeviceInfo::safeAreaTopAdapter(kHostBarTop)), m_navigationView->width(),
                                      m_navigationView->height());
    // The offset counts from the room's lower edge to the bar's, downwards. In a room 812 high, 48
    // puts the bar's top at 812, out of sight; -300 puts it at 812 - 300 - 48 = 464, so that it
    // ends at 512 on top of a 300 high keyboard.
    if (m_inputBarView)
        m_inputBarView->setGeometry(0, contentHeight + m_inputBarBottom - kInputBarHeight, shorter, kInputBarHeight);
    m_marketButton->setGeometry(shorter - kMarketButtonWidth, toolBarTop - m_marketButtonAboveToolBar - kMarketButtonHeight,
                                kMarketButtonWidth, kMarketButtonHeight);
    if (m_chatView) {
        // The chat ends above the input bar while the bar is up, so that its newest line shows.
        int chatBottom = toolBarTop - kChatBottomGap;
        // An offset below the bar height means that the bar is at least partly up. With the tool
        // bar at 774 the chat ends at 766; with the bar's top at 464 it ends at 456 instead.
        if (m_inputBarView && m_inputBarBottom < kInputBarHeight)
            chatBottom = std::min(chatBottom, m_inputBarView->geometry().top() - kChatBottomGap);
        // The chat keeps its height and moves as a whole: ending at 456 it starts at 456 - 272 =
        // 184.
        const int chatTop = chatBottom - kChatHeight;
        m_chatView->setGeometry(kChatLeft, chatTop, shorter - kChatLeft - kMarketButtonWidth - kChatRightGap, kChatHeight);
        // The banners stand just above the chat and move with it. They need no test of their own,
        // as both are made in setupViewsWithDetailModel.
        m_giftDisplayView->move(0, chatTop - kGiftBottomGap - m_giftDisplayView->height());
    }
    // The card hangs below the market button, so it follows wherever the button is placed. QRect's
    // bottom() is the last row inside the rectangle, hence the + 1: a button at 554 with height 26
    // gives 579 + 1 + 16 = 596.
    if (m_voiceView && m_voiceShown)
        m_voiceView->setGeometry(shorter - kVoiceRight - m_voiceView->width(),
                                 m_marketButton->geometry().bottom() + 1 + kVoiceTopGap, m_voiceView->width(),
                                 m_voiceView->height());
}

// Stores the offset and lays out at once; the stored value keeps the bar in place through later
// layouts. Negative offsets lift the bar by a keyboard's height, kInputBarHeight hides it.
void OVRINLiveViewController::placeInputBar(int bottomOffset) {
    m_inputBarBottom = bottomOffset;
    layoutOverlay();
}

// Moves the button without animation. Callers that animate read its geometry before and after, put
// the old one back and let the animator run between them.
void OVRINLiveViewController::placeMarketButton(int aboveToolBar) {
    m_marketButtonAboveToolBar = aboveToolBar;
    layoutOverlay();
}

// Lifts the input bar with the keyboard over the keyboard's own duration. The chat and the banners
// take their new places at once; only the bar glides.
void OVRINLiveViewController::keyboardWillChangeFrame(int keyboardHeight, double durationSeconds) {
    if (!m_inputBarView)
        return;
    const QRect from = m_inputBarView->geometry();
    placeInputBar(-keyboardHeight);
    const QRect to = m_inputBarView->geometry();
    // The layout has already put the bar at its end, so it goes back to its start before the
    // animation.
    m_inputBarView->setGeometry(from);
    // The keyboard reports seconds and the animator takes whole milliseconds: 0.25 becomes 250.
    platform::Animator::with(int(durationSeconds * 1000)).frame(m_inputBarView, to).start();
}

// The way back: the bar glides below the room's edge, and the chat drops to its place above the
// tool bar.
void OVRINLiveViewController::keyboardWillHide(double durationSeconds) {
    if (!m_inputBarView)
        return;
    const QRect from = m_inputBarView->geometry();
    placeInputBar(kInputBarHeight);
    const QRect to = m_inputBarView->geometry();
    m_inputBarView->setGeometry(from);
    platform::Animator::with(int(durationSeconds * 1000)).frame(m_inputBarView, to).start();
}
