/*
 * Runs a live room from opening to leaving: it loads the record, the host flag and the stream
 * token together, then builds the views and starts playback through the live manager. The
 * manager's callbacks, the periodic timer and sign-in changes feed the same state, chiefly
 * m_detailModel, from which handleLiveStatus() decides which cover lies over the video. The player
 * layer must exist before picture-in-picture is set up and before playback starts. Leaving goes
 * through handleDisappear(), which does its work once, while a room merely covered by another
 * screen keeps playing.
 */
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/gift/SVGAView.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/screens/room/OVRINZegoLiveEndBlurView.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "live/screens/room/OVRINZegoLiveVoiceView.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Clock.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/device/ProtectedData.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/gesture/SwipeGestureRecognizer.h"
#include "platform/ui/overlay/Keyboard.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIViewController+Stack.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/NotLiveSign.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <utility>

namespace {

const QString kRoomLog = QStringLiteral("live");

// Asked afresh at each call, so a sign-in or sign-out during the room takes effect on the next
// request.
bool roomSignedIn() { return OVRINUserManagerzqv::sharedManager().isLogin(); }

} // namespace

OVRINLiveViewController::OVRINLiveViewController() { setPrefersNavigationBarHidden(true); }

OVRINLiveViewController::~OVRINLiveViewController() {
    // The observers capture a bare this, so they have to go before the object does; a notification
    // arriving later would call into freed memory.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The symbol switcher lives on the window, outside the room's views.
    if (m_changeView)
        m_changeView->deleteLater();
    // So does the gift animation's view.
    if (m_svgaView)
        m_svgaView->deleteLater();
    destoryTimer();
    platform::Log::debug(kRoomLog, QStringLiteral("live room released"));
}

// Configures this very object and returns it, which relies on a shared pointer already holding it.
// It has to come before viewDidLoad(), whose requests use m_recordId. Without a recordId the
// string is empty, and toLongLong() then turns it into 0 in the requests.
platform::ViewController::Ptr OVRINLiveViewController::instanceWithParms(const QVariantMap& parms) {
    const QVariant recordId = parms.value(QStringLiteral("recordId"));
    m_recordId = recordId.isValid() ? recordId.toString() : QStringLiteral("");
    return sharedFromThis();
}

void OVRINLiveViewController::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    // The manager comes first so that its callbacks are in place before startPlay() hands it a
    // token. The player layer likewise precedes picture-in-picture, which returns early without
    // it.
    setupLiveManager();
    setupViews();
    setupPlayerLayer();
    setupPipViewController();
    requestPageViews();
    uploadLiveInfo(QStringLiteral("IN"));
    ovrin_displayLoadingView(view());
    requestThenSetupViews(true, true);
    observeNotifications();
}

void OVRINLiveViewController::observeNotifications() {
    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, platform::kKeyboardWillChangeFrameNotification, [this](const platform::Notification& n) {
        keyboardWillChangeFrame(n.userInfo.value(platform::kKeyboardFrameEndUserInfoKey).toRect().height(),
                                n.userInfo.value(platform::kKeyboardAnimationDurationUserInfoKey).toDouble());
    });
    center.addObserver(this, platform::kKeyboardWillHideNotification, [this](const platform::Notification& n) {
        keyboardWillHide(n.userInfo.value(platform::kKeyboardAnimationDurationUserInfoKey).toDouble());
    });
    // The window may have opened by itself as the app left (automatic start from inline
    // playback): going to the background never closes it.
    center.addObserver(this, platform::kAppDidEnterBackgroundNotification, [this](const platform::Notification&) {
        if (!m_pipViewController || !m_pipViewController->isPictureInPictureActive())
            pictureInPicture();
    });
    center.addObserver(this, platform::kProtectedDataWillBecomeUnavailableNotification,
                       [this](const platform::Notification&) { endGuestsWhenExceptionalCases(); });
    center.addObserver(this, platform::kProtectedDataDidBecomeAvailableNotification,
                       [this](const platform::Notification&) { deviceWillUnlock(); });
    center.addObserver(this, kUserLoginStateChangeNotification,
                       [this](const platform::Notification&) { loginStateChanged(); });
}

// ---- opening ----------------------------------------------------------------------------------

void OVRINLiveViewController::requestThenSetupViews(bool showLoading, bool build) {
    if (showLoading)
        ovrin_displayLoadingView(view());
    // The three requests run side by side. Those that take part enter the group before their call
    // and leave it in their reply, failed or not, so one failure does not hold up the opening;
    // playback then starts with whatever has arrived.
    OVRINDispatchGroupzqv group;
    requestDetails(group);
    requestIsHoster(group);
    requestZegoToken(group);
    group.notify(platform::guarded(this, [this, showLoading, build] {
        platform::MainQueue::async(platform::guarded(this, [this, showLoading, build] {
            if (showLoading)
                ovrin_dismissLoadingView(view());
            // Building is for the first opening only. After a sign-in change the data is fetched
            // again and playback restarted, but the views, gifts and timer stay as they are.
            if (build) {
                setupViewsWithDetailModel();
                requestGifts();
                setupTimer();
            }
            // Comes last because the stream names need the teacher from the details and the user
            // from the token.
            startPlay();
        }));
    }));
}

// Has two modes. With a group, the model is only stored, as the views are about to be built from
// it; without one, as on a timer refresh, it goes through setDetailModel(), which updates the
// existing views and checks the status again.
void OVRINLiveViewController::requestDetails(std::optional<OVRINDispatchGroupzqv> group) {
    if (group)
        group->enter();
    OVRINLivingNetServicezqv::ovrin_recordDetailWithModelClass<OVRINLivingPlaybackModelzqv>(
        m_recordId.toLongLong(), [self = QPointer<OVRINLiveViewController>(this), group](const OVRINResponseResultzqv& result) {
            // The room may be gone when the reply comes; the QPointer is then null and the result
            // is dropped, yet the group is still left below.
            if (self && result.isSuccess()) {
                if (const auto* record = result.responseDataAs<OVRINLivingPlaybackModelzqv>()) {
                    // The record is copied into a shared model so that it can outlive the reply
                    // that carried it.
                    auto detail = std::make_shared<OVRINLivingPlaybackModelzqv>(*record);
                    if (group)
                        self->m_detailModel = detail; // the views are built from it
                    else
                        self->setDetailModel(detail);
                }
            }
            // The captured group is const inside this lambda, so leave() is called on a temporary
            // copy. This relies on copies of a group sharing one count.
            if (group)
                OVRINDispatchGroupzqv(*group).leave();
        });
}

void OVRINLiveViewController::requestIsHoster(std::optional<OVRINDispatchGroupzqv> group) {
    // Returning before enter() keeps the group balanced: a signed-out viewer simply adds nothing
    // to wait for. m_isHoster keeps its earlier value.
    if (!roomSignedIn())
        return;
    if (group)
        group->enter();
    OVRINLivingNetServicezqv::getIsHoster(
        [self = QPointer<OVRINLiveViewController>(this), group](const OVRINResponseResultzqv& result) {
            if (self && result.isSuccess())
                self->setIsHoster(result.responseJson().toBool());
            if (group)
                OVRINDispatchGroupzqv(*group).leave();
        });
}

// Unlike the host check, this is also asked for when signed out. A failed reply leaves the
// previous token in place.
void OVRINLiveViewController::requestZegoToken(std::optional<OVRINDispatchGroupzqv> group) {
    if (group)
        group->enter();
    OVRINLivingNetServicezqv::getZegoTokenWithClass<OVRINChatZegoTokenModel>(
        [self = QPointer<OVRINLiveViewController>(this), group](const OVRINResponseResultzqv& result) {
            if (self && result.isSuccess())
                if (const auto* token = result.responseDataAs<OVRINChatZegoTokenModel>())
                    self->m_zegoTokenModel = *token;
            if (group)
                OVRINDispatchGroupzqv(*group).leave();
        });
}

void OVRINLiveViewController::requestPageViews() {
    OVRINLivingNetServicezqv::ovrin_addPageviewsWithRecordId(m_recordId.toLongLong(), [](const OVRINResponseResultzqv&) {});
}

void OVRINLiveViewController::uploadLiveInfo(const QString& direction) {
    // Nothing is reported for a signed-out viewer, so callers need not check for sign-in
    // themselves.
    if (!roomSignedIn())
        return;
    // Integer division cuts the time to a whole second while keeping milliseconds as the unit:
    // 1700000000123 becomes 1700000000000.
    const QString time = QString::number(platform::Clock::nowMs() / 1000 * 1000);
    OVRINLivingNetServicezqv::ovrin_uploadLiveInfoWithDirection(direction, m_recordId, time,
                                                                [](const OVRINResponseResultzqv&) {});
}

void OVRINLiveViewController::startPlay() {
    if (!m_liveManager)
        return;
    // Without details the teacher counts as 0, and without a token its fields are default ones;
    // the manager is called all the same.
    const qint64 teacherId = m_detailModel ? m_detailModel->teacherId : 0;
    const OVRINChatZegoTokenModel token = m_zegoTokenModel.value_or(OVRINChatZegoTokenModel{});
    // Record 42 with teacher 7 gives the play stream 42_7; for user 9 the publish stream is
    // 42_9_cohost. The play name must be built the same way on the broadcasting side for the two
    // to meet.
    const QString playStreamId = QStringLiteral("%1_%2").arg(m_recordId).arg(teacherId);
    const QString publishStreamId = QStringLiteral("%1_%2_cohost").arg(m_recordId, token.userId);
    m_liveManager->updateToken(token.zegoToken, token.userId, token.userName, m_recordId, playStreamId, publishStreamId,
                               OVRINZegoLiveManager::kLiveRoomType, m_playerLayer);
}

void OVRINLiveViewController::setupLiveManager() {
    m_liveManager = std::make_unique<OVRINZegoLiveManager>();
    OVRINZegoLiveManager& manager = *m_liveManager;
    manager.roomUserCountChangedBlock = platform::guarded(this, [this](qint64 count) {
        if (m_navigationView)
            m_navigationView->setRoomUserCount(count);
    });
    // Joining does not prove that a stream is on air, so the status is checked before the join
    // message is sent.
    manager.joinRoomSuccessBlock = platform::guarded(this, [this](const OVRINChatModelzqv& join) {
        handleLiveStatus();
        sendLiveMessageWithModel(join);
    });
    // The status is written into the local model at once, since handleLiveStatus() reads it there;
    // waiting for the next detail refresh would leave the old cover up.
    manager.liveEndBlock = platform::guarded(this, [this] {
        if (m_detailModel)
            m_detailModel->status = live_status::kEnd;
        handleLiveStatus();
    });
    manager.liveStartBlock = platform::guarded(this, [this] {
        if (m_detailModel)
            m_detailModel->status = live_status::kLiving;
        handleLiveStatus();
    });
    manager.kickoutBlock = platform::guarded(this, [this] { showWatchingByAnotherDeviceAlert(); });
    // While the room's connection is made again the room says so, and says nothing of the
    // broadcast: its streams are heard of again once it is back.
    manager.reconnectingBlock = platform::guarded(this, [this](bool reconnecting) {
        if (m_reconnectingSign)
            m_reconnectingSign->recheck();
        if (!reconnecting)
            handleLiveStatus();
    });
    manager.audioStreamChangedBlock = platform::guarded(this, [this](const platform::rtc::RtcStream& stream, bool removed) {
        if (removed) {
            voiceView()->setStream(std::nullopt);
            hideVoiceView();
        } else {
            voiceView()->setStream(stream);
            showVoiceView();
        }
    });
    // Levels that arrive while there is no voice card are dropped.
    manager.audioStreamSoundLevelUpdateBlock = platform::guarded(this, [this](const platform::rtc::RtcSoundLevels& levels) {
        if (m_voiceView)
            m_voiceView->setSoundLevels(levels);
    });
    manager.audioStreamExtraInfoChangedBlock = platform::guarded(this, [this](const platform::rtc::RtcStream& stream) {
        // Only the co-host shown (or a first one) is followed.
        OVRINZegoLiveVoiceView* card = voiceView();
        // With stream A on the card, news of stream B is ignored; an empty card takes whichever
        // stream comes first.
        if (!card->stream() || card->stream()->streamID == stream.streamID)
            card->setStream(stream);
    });
}

// ---- live status --------------------------------------------------------------------------------

void OVRINLiveViewController::handleLiveStatus() {
    // The decision waits for kStatusDelay and reads the status when it fires, not when it was
    // asked for. A change made in the meantime is therefore the one shown.
    platform::MainQueue::after(
        kStatusDelay, platform::guarded(this, [this] {
            // The old cover goes before a new one is chosen, so repeated checks do not pile covers
            // up, and a room whose stream has appeared is left uncovered.
            hideLiveBlurView();
            if (!m_detailModel)
                return;
            const QString& status = m_detailModel->status;
            // The "not started" cover needs all of this: a status of notice or living, a manager
            // that is not reconnecting, and no play stream. A living room with one stream shows
            // the video, and during a reconnection an empty list says nothing about the broadcast.
            if ((status == live_status::kNotice || status == live_status::kLiving) && m_liveManager
                && !m_liveManager->isReconnecting() && m_liveManager->getPlayStreamListCount() == 0) {
                showLiveNotStart();
            } else if (status == live_status::kEnd) {
                // Closes whatever is presented over the room before the end cover is added to the
                // room's own view.
                handleLiveEnd();
                showLiveEnd();
            }
        }),
        this);
}

void OVRINLiveViewController::handleLiveEnd() {
    if (presentedViewController())
        dismissViewController(true);
    // The room may be playing in its floating window: it says the broadcast ended.
    if (m_pipViewController)
        m_pipViewController->setNotice(NSLocalizedString(QStringLiteral("Living_Pip_Ended")));
}

void OVRINLiveViewController::showLiveEnd() {
    // The same class serves both covers, told apart by the flag. No pointer is kept, so
    // hideLiveBlurView() finds them by type.
    auto* cover = new OVRINZegoLiveEndBlurView(view()->rect());
    cover->setNotStartFlag(false);
    cover->setDetailModel(m_detailModel);
    view()->addSubview(cover);
    cover->raise();
}

void OVRINLiveViewController::showLiveNotStart() {
    auto* cover = new OVRINZegoLiveEndBlurView(view()->rect());
    cover->setNotStartFlag(true);
    cover->setDetailModel(m_detailModel);
    view()->addSubview(cover);
    cover->raise();
}

void OVRINLiveViewController::hideLiveBlurView() {
    for (QWidget* child : view()->subviews()) {
        if (!qobject_cast<OVRINZegoLiveEndBlurView*>(child))
            continue;
        // Taken off the view at once, because deleteLater() frees it only when control is back in
        // the event loop.
        platform::View::removeFromSuperview(child);
        child->deleteLater();
    }
}

// The navigation view is given the model even when it is null, whereas the ban status is read only
// from a real one. The status check at the end means a plain refresh can also raise or lift a
// cover.
void OVRINLiveViewController::setDetailModel(const OVRINLivingPlaybackModelPtr& model) {
    m_detailModel = model;
    if (m_navigationView)
        m_navigationView->setModel(model);
    if (m_inputBarView && model)
        m_inputBarView->setBanStatus(model->u_banStatus());
    handleLiveStatus();
}

void OVRINLiveViewController::setIsHoster(bool hoster) {
    // Stored even when there is no input bar yet to show it.
    m_isHoster = hoster;
    if (m_inputBarView)
        m_inputBarView->setIsHoster(hoster);
}

// ---- timer ---------------------------------------------------------------------------------------

void OVRINLiveViewController::setupTimer() {
    // Clears any earlier timer so that two do not tick side by side and double the counting. This
    // also stops m_likeTimer.
    destoryTimer();
    m_timer = new QTimer(this);
    m_timer->setInterval(kTimerInterval);
    connect(m_timer, &QTimer::timeout, this, [this] { timerTick(); });
    m_timer->start();
    // The first tick comes at once.
    platform::MainQueue::async(platform::guarded(this, [this] {
        // The room may be left between posting this and running it; handleDisappear() sets m_timer
        // to null, and the tick is then skipped.
        if (m_timer)
            timerTick();
    }));
}

// m_count drives all the periodic work and is not reset by setupTimer(), so the single-tick cases
// below happen once even if the timer is rebuilt.
void OVRINLiveViewController::timerTick() {
    ++m_count;
    // Passing no group sends the reply through setDetailModel(), so the views follow the server.
    if (m_count % kDetailRefreshTicks == 0)
        requestDetails(std::nullopt);
    if (m_count % kHeartbeatTicks == 0) {
        // Tested only on heartbeat ticks, so kTipTick must be a multiple of kHeartbeatTicks. With
        // a heartbeat at 30, for example, a tip at 60 would show, but one at 45 would not.
        if (m_count == kTipTick)
            showDoubliClickTip();
        uploadLiveInfo(QStringLiteral("HEARTBEAT"));
    }
    if (m_count == kWatchMissionTick)
        OVRINLivingNetServicezqv::ovrin_finishWatchLivingMission([](const OVRINResponseResultzqv&) {});
}

// Can be called repeatedly, since the pointers are set to null. deleteLater() is used because the
// call may come from within a timer's own timeout.
void OVRINLiveViewController::destoryTimer() {
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    if (m_likeTimer) {
        m_likeTimer->stop();
        m_likeTimer->deleteLater();
        m_likeTimer = nullptr;
    }
}

// ---- sign-in and alerts --------------------------------------------------------------------------

void OVRINLiveViewController::loginStateChanged() {
    // Runs on sign-out too, where uploadLiveInfo() sends nothing. The requests that follow fetch a
    // token for the new state, and startPlay() passes it to the manager.
    uploadLiveInfo(QStringLiteral("IN"));
    requestThenSetupViews(false, false);
}

void OVRINLiveViewController::showLoginAlert() {
    const QString loginTitle = QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("Login")), QStringLiteral("/"),
                                                            NSLocalizedString(QStringLiteral("Register")));
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Living_Unlogin_Tip")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(loginTitle, 1, [] {
             // Only the second action carries a handler; cancelling leaves the viewer in the room.
             OVRINRouterzqv::openURLString(
                 OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
                 nullptr);
         })});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINLiveViewController::showWatchingByAnotherDeviceAlert() {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Living_Watching_Another_Device")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Back")), 1, [] {
            if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
                nav->popViewController(true);
        })});
    // A tap outside does not close this alert, so the viewer goes on through the Back action,
    // which pops the screen on top of the current navigation controller.
    alert->setBackgoundTapDismissEnable(false);
    alert->showAlertViewStyleOnParentController(this);
}

// ---- life cycle -----------------------------------------------------------------------------------

void OVRINLiveViewController::viewWillAppear(bool animated) {
    OVRINBaseViewControllerzqv::viewWillAppear(animated);
    // The room moves its own views from the keyboard notifications, so the shared avoidance is off
    // while it is in front. viewWillDisappear() turns it on again for other screens.
    platform::Keyboard::shared().setAvoidanceEnabled(false);
    // An older room this one replaces leaves as a room left does (it reports leaving, its
    // streams stop), then goes from the stack.
    if (platform::NavigationController* nav = navigationController())
        for (const platform::ViewController::Ptr& screen : nav->viewControllers())
            if (auto* older = qobject_cast<OVRINLiveViewController*>(screen.get()); older && older != this)
                older->handleDisappear();
    // Has to follow the loop above: once the older rooms are out of the stack, the loop could no
    // longer find them to stop their streams.
    ovrin_removeClassInStackExceptSelfWithCls<OVRINLiveViewController>(this);
    if (m_svgaView)
        m_svgaView->setFreeze(false);
    // While the overlay is hidden a rightward swipe brings it back instead of going back.
    if (platform::NavigationController* nav = navigationController(); nav && m_rightSwipe)
        if (auto* backSwipe = nav->interactivePopGestureRecognizer())
            backSwipe->requireToFail(m_rightSwipe);
}

void OVRINLiveViewController::viewWillDisappear(bool animated) {
    OVRINBaseViewControllerzqv::viewWillDisappear(animated);
    platform::Keyboard::shared().setAvoidanceEnabled(true);
    // No gift plays over another screen.
    if (m_svgaView)
        m_svgaView->setFreeze(true);
    platform::NavigationController* nav = navigationController();
    // Tells being covered from being popped. With home, room, web in the stack the room is covered
    // and picture-in-picture is called for; with only home left it was popped, and the teardown is
    // left to viewDidDisappear().
    const bool stillInStack = nav && std::any_of(nav->viewControllers().cbegin(), nav->viewControllers().cend(),
                                                 [this](const platform::ViewController::Ptr& c) { return c.get() == this; });
    // Another screen covers the room: the video goes on in picture-in-picture.
    if (stillInStack)
        pictureInPicture();
    platform::Log::debug(kRoomLog, stillInStack ? QStringLiteral("live room covered") : QStringLiteral("live room popped"));
}

void OVRINLiveViewController::viewDidDisappear(bool animated) {
    OVRINBaseViewControllerzqv::viewDidDisappear(animated);
    // A covered room still has its navigation controller and so keeps its streams, timer and
    // window. Only one that has left the stack is torn down.
    if (!navigationController())
        handleDisappear();
}

void OVRINLiveViewController::handleDisappear() {
    // A room can be told to leave twice, by a newer room in viewWillAppear() and by its own
    // viewDidDisappear(). The exchange lets only the first call through, so OUT is reported once
    // and the manager is destroyed once.
    if (std::exchange(m_left, true))
        return;
    uploadLiveInfo(QStringLiteral("OUT"));
    if (m_liveManager) {
        m_liveManager->stop();
        m_liveManager->destroy();
    }
    destoryTimer();
    // The window is closed before its controller is released. With the pointer null afterwards,
    // later calls to pictureInPicture() do nothing.
    if (m_pipViewController)
        m_pipViewController->stopPictureInPicture();
    m_pipViewController.reset();
}

void OVRINLiveViewController::viewDidLayoutSubviews() {
    OVRINBaseViewControllerzqv::viewDidLayoutSubviews();
    // The player layer does not take its size from the overlay layout, so a change of bounds, such
    // as a rotation, has to be passed on to it here.
    setupPlayerLayer();
    layoutOverlay();
}
