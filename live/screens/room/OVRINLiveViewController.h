#pragma once

// The real-time live room: the teacher's video full screen with the room's overlay over it
// (host bar, tool bar, market button, input bar, rising hearts, co-host voice card). The
// router makes it from "ovrin://qvx/app/live/broadcast?recordId=". It counts the view and
// reports presence, loads the record, the host flag and the room token together, enters
// the engine's room, follows the record every 15 seconds, and leaves (presence "OUT",
// engine stopped and destroyed) when it is popped. A screen pushed over it keeps the video
// going in a picture-in-picture window.
//
// The parts live in one file each: the spine here and in OVRINLiveViewController.cpp; the
// video surface (+Video), the overlay (+Overlay), likes and gestures (+Likes), the room's
// actions (+Actions) and the co-host microphone (+CoHost).

#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "live/core/chatroom/OVRINChatroomMicModel.h"
#include "live/core/model/OVRINChatZegoTokenModel.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "live/core/model/OVRINZegoLiveGiftModel.h"
#include "platform/media/PictureInPictureController.h"
#include "platform/media/SampleBufferDisplayLayer.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

namespace platform {
class Button;
class SwipeGestureRecognizer;
class TapGestureRecognizer;
} // namespace platform
class OVRINPDEmitterViewzqv;
class OVRINZegoGuestsSheet;
class OVRINZegoLiveChatView;
class OVRINZegoLiveGiftDisplayView;
class OVRINZegoLiveGiftSheet;
class SVGAView;
class OVRINZegoLiveInputBarView;
class OVRINZegoLiveManager;
class OVRINZegoLiveNavigationView;
class OVRINZegoLiveToolBarView;
class OVRINZegoLiveVoiceView;

namespace kit {
class NotLiveSign;
}

class OVRINLiveViewController : public OVRINBaseViewControllerzqv,
                                public QZRRouterInstanceCreateProtocol,
                                public platform::GestureRecognizerDelegate,
                                public platform::media::PictureInPictureControllerDelegate,
                                public platform::media::PictureInPictureSampleBufferPlaybackDelegate {
    Q_OBJECT
public:
    // The ticks of the one-second timer at which things happen.
    static constexpr qint64 kDetailRefreshTicks = 15;
    static constexpr qint64 kHeartbeatTicks = 30;
    static constexpr qint64 kTipTick = 30;
    static constexpr qint64 kWatchMissionTick = 60;
    // The status is looked at again one second after each trigger.
    static constexpr std::chrono::milliseconds kStatusDelay{1000};
    static constexpr std::chrono::milliseconds kTimerInterval{1000};
    // Remembered once the double-tap tip was shown on this installation.
    static inline const QString kLiveDoubleClickLikeKey = QStringLiteral("kLiveDoubleClickLikeKey");

    OVRINLiveViewController();
    ~OVRINLiveViewController() override;

    // The router's factory: "recordId" (the empty text when absent).
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;

    QString recordId() const { return m_recordId; }
    void setRecordId(const QString& recordId) { m_recordId = recordId; }
    OVRINLivingPlaybackModelPtr detailModel() const { return m_detailModel; }
    // Stores the record, hands it to the host bar and the ban state to the input bar, and
    // looks at the live status again.
    void setDetailModel(const OVRINLivingPlaybackModelPtr& model);
    bool isHoster() const { return m_isHoster; }
    void setIsHoster(bool hoster);
    const std::optional<OVRINChatZegoTokenModel>& zegoTokenModel() const { return m_zegoTokenModel; }
    qint64 count() const { return m_count; }
    const QList<OVRINZegoLiveGiftModel>& gifts() const { return m_gifts; }

    // ---- spine ------------------------------------------------------------------------
    void requestThenSetupViews(bool showLoading, bool build);
    void requestDetails(std::optional<OVRINDispatchGroupzqv> group);
    void requestIsHoster(std::optional<OVRINDispatchGroupzqv> group);
    void requestZegoToken(std::optional<OVRINDispatchGroupzqv> group);
    void requestPageViews();
    void uploadLiveInfo(const QString& direction);
    void startPlay();
    void setupLiveManager();
    void handleLiveStatus();
    void handleLiveEnd();
    void showLiveEnd();
    void showLiveNotStart();
    void hideLiveBlurView();
    void setupTimer();
    void destoryTimer();
    void loginStateChanged();
    void handleDisappear();
    void showLoginAlert();
    void showWatchingByAnotherDeviceAlert();
    // One tick of the one-second timer.
    void timerTick();

    // ---- video surface (+Video) ----------------------------------------------------------
    void setupPlayerLayer();
    void setupPipViewController();
    // Starts picture-in-picture, or stops it when it is on.
    void pictureInPicture();

    // ---- overlay (+Overlay) --------------------------------------------------------------
    void setupViews();
    void setupViewsWithDetailModel();
    void layoutAllViews();
    void keyboardWillChangeFrame(int keyboardHeight, double durationSeconds);
    void keyboardWillHide(double durationSeconds);

    // ---- likes and gestures (+Likes) ----------------------------------------------------
    void doubleTapAction(const QPointF& location);
    void singleTapAction(const QPointF& location);
    void repeatLike();
    void repeatSupport();
    void restartLikeTimer();
    void swipeAction(platform::SwipeGestureRecognizer& swipe);
    void showDoubliClickTip();
    bool gestureShouldReceiveTouch(platform::GestureRecognizer& gesture, QWidget* touched) override;

    // ---- actions (+Actions) -----------------------------------------------------------------
    void sendMessage(const QString& text);
    void sendLiveMessageWithModel(const OVRINChatModelzqv& message);
    void follow();
    void share();
    void position();
    void showSymbolSwitcher();
    void requestGifts();
    // Opened by the gift button; made once and kept.
    OVRINZegoLiveGiftSheet* giftSheet();
    // A GIFT message of the room: a banner and, for a gift with an animation, the
    // full-screen animation.
    void receivedGiftMessage(const OVRINChatModelzqv& message);
    // The full-window view of gift animations, made on first use over the key window.
    SVGAView* svgaView();
    // The share panel's title and link for the record.
    static QString shareTitle(const OVRINLivingPlaybackModelzqv& record);
    static QString shareLink(const OVRINLivingPlaybackModelzqv& record);

    // ---- co-host (+CoHost) ------------------------------------------------------------------
    void guests();
    OVRINZegoGuestsSheet* guestSheet();
    OVRINZegoLiveVoiceView* voiceView();
    void showVoiceView();
    void hideVoiceView();
    void endGuestsWhenExceptionalCases();
    void deviceWillUnlock();
    // An event of the signed-in user's microphone queue; events for another user are dropped.
    void receivedMicMessage(const OVRINChatroomMicModel& event);
    void receivedMicCountMessage(const OVRINChatModelzqv& message);

    // ---- parts, for the screen's tests --------------------------------------------------------
    OVRINZegoLiveManager* liveManager() const { return m_liveManager.get(); }
    platform::View* playerView() const { return m_playerView; }
    platform::media::SampleBufferDisplayLayer* playerLayer() const { return m_playerLayer; }
    platform::media::PictureInPictureController* pipViewController() const { return m_pipViewController.get(); }
    platform::View* contentView() const { return m_contentView; }
    OVRINZegoLiveNavigationView* navigationView() const { return m_navigationView; }
    OVRINZegoLiveToolBarView* toolBarView() const { return m_toolBarView; }
    OVRINZegoLiveInputBarView* inputBarView() const { return m_inputBarView; }
    platform::Button* marketButton() const { return m_marketButton; }
    OVRINPDEmitterViewzqv* emitterView() const { return m_emitterView; }
    platform::TapGestureRecognizer* likeDoubleTapGesture() const { return m_likeDoubleTapGesture; }
    platform::TapGestureRecognizer* likeSingleTapGesture() const { return m_likeSingleTapGesture; }
    bool likeStreakRunning() const { return m_likeTimer != nullptr; }
    bool timerRunning() const { return m_timer != nullptr; }
    QWidget* changeView() const { return m_changeView; }
    bool hasVoiceView() const { return m_voiceView != nullptr; }
    bool hasGuestSheet() const { return m_guestSheet != nullptr; }
    OVRINZegoLiveChatView* chatView() const { return m_chatView; }
    OVRINZegoLiveGiftDisplayView* giftDisplayView() const { return m_giftDisplayView; }
    bool hasGiftSheet() const { return !m_giftSheet.isNull(); }
    bool hasSvgaView() const { return !m_svgaView.isNull(); }

    // ---- picture-in-picture answers -------------------------------------------------------
    void pictureInPictureControllerWillStart(platform::media::PictureInPictureController& controller) override;
    void pictureInPictureControllerDidStart(platform::media::PictureInPictureController& controller) override;
    void pictureInPictureControllerFailedToStart(platform::media::PictureInPictureController& controller,
                                                 const QString& error) override;
    void pictureInPictureControllerWillStop(platform::media::PictureInPictureController& controller) override;
    void pictureInPictureControllerDidStop(platform::media::PictureInPictureController& controller) override;
    void restoreUserInterfaceForStop(platform::media::PictureInPictureController& controller,
                                     std::function<void(bool restored)> completion) override;
    void setPlaying(platform::media::PictureInPictureController& controller, bool playing) override;
    TimeRange timeRangeForPlayback(platform::media::PictureInPictureController& controller) override;
    bool isPlaybackPaused(platform::media::PictureInPictureController& controller) override;
    void didTransitionToRenderSize(platform::media::PictureInPictureController& controller, const QSize& size) override;
    void skipByInterval(platform::media::PictureInPictureController& controller, std::chrono::milliseconds interval,
                        std::function<void()> completion) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void observeNotifications();
    void placeMarketButton(int aboveToolBar);
    void placeInputBar(int bottomOffset);
    // The overlay's frames, from the layout the room uses.
    void layoutOverlay();

    QString m_recordId;
    OVRINLivingPlaybackModelPtr m_detailModel;
    bool m_isHoster = false;
    std::optional<OVRINChatZegoTokenModel> m_zegoTokenModel;
    std::unique_ptr<OVRINZegoLiveManager> m_liveManager;
    QTimer* m_timer = nullptr;
    qint64 m_count = 0;
    QTimer* m_likeTimer = nullptr;
    platform::TapGestureRecognizer* m_likeSingleTapGesture = nullptr;
    platform::TapGestureRecognizer* m_likeDoubleTapGesture = nullptr;
    platform::SwipeGestureRecognizer* m_leftSwipe = nullptr;
    bool m_left = false; // the room was left: reported and its streams stopped
    platform::SwipeGestureRecognizer* m_rightSwipe = nullptr;
    platform::View* m_playerView = nullptr;
    platform::media::SampleBufferDisplayLayer* m_playerLayer = nullptr;
    std::unique_ptr<platform::media::PictureInPictureController> m_pipViewController;
    platform::View* m_contentView = nullptr;
    OVRINZegoLiveNavigationView* m_navigationView = nullptr;
    // "Reconnecting…" under the navigation view while the room's connection is made again.
    QPointer<kit::NotLiveSign> m_reconnectingSign;
    OVRINZegoLiveToolBarView* m_toolBarView = nullptr;
    OVRINZegoLiveInputBarView* m_inputBarView = nullptr;
    platform::Button* m_marketButton = nullptr;
    OVRINPDEmitterViewzqv* m_emitterView = nullptr;
    QPointer<QWidget> m_changeView;
    OVRINZegoLiveVoiceView* m_voiceView = nullptr;
    OVRINZegoGuestsSheet* m_guestSheet = nullptr;
    OVRINZegoLiveChatView* m_chatView = nullptr;
    OVRINZegoLiveGiftDisplayView* m_giftDisplayView = nullptr;
    // Kept under the sheet keeper between showings.
    QPointer<OVRINZegoLiveGiftSheet> m_giftSheet;
    // Lives on the window, outside the room's views.
    QPointer<SVGAView> m_svgaView;
    // A hidden view the co-host sheet waits under between showings.
    platform::View* m_sheetKeeper = nullptr;
    QList<OVRINZegoLiveGiftModel> m_gifts;
    // Where the overlay's moving parts stand (points above the tool bar, below the
    // content's bottom).
    int m_marketButtonAboveToolBar = 0;
    int m_inputBarBottom = 0;
    bool m_viewsLaidOut = false;
    bool m_voiceShown = false;
};
