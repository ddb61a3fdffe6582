/*
 * Runs the playback room: it announces the viewer, loads the record and the reward progress, and
 * repeats both from a one-second timer until the room is left. A record that arrives passes
 * through setDetailModel, which updates the navigation and input bars and then the tabs; progress
 * goes to the chat tab once there is a record. The video player belongs to the header view but is
 * lent to the window while the quiz page is open, and taken back when the room appears again.
 * leaveRoom ends presence, playback, timer and socket use, and does so once however many paths
 * reach it.
 */
#include "live/screens/playback/OVRINLivingViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/answer/OVRINLivingAnswerViewControllerzqv.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "live/screens/list/OVRINLivingListViewControllerzqv.h"
#include "live/screens/playback/OVRINLivingAnswerPopupzqv.h"
#include "live/screens/playback/OVRINLivingChatViewControllerzqv.h"
#include "live/screens/playback/OVRINLivingChatroomInputViewzqv.h"
#include "live/screens/playback/OVRINLivingInfoViewzqv.h"
#include "live/screens/playback/OVRINLivingMarketViewControllerzqv.h"
#include "live/screens/playback/OVRINLivingTitleViewzqv.h"
#include "platform/media/VideoPlayerView.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINPDEmitterViewzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/TextField.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/helpers/CommonKit.h"
#include "ui/pager/PagerView.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QDateTime>

namespace {
// The detail status of a broadcast that has ended.
constexpr unsigned kPlaybackEnded = 2;

const QString kPlaybackLog = QStringLiteral("live.playback");
constexpr int kPlaybackEmitterWidth = 32;
constexpr int kPlaybackEmitterHeight = 400;
constexpr int kPlaybackFloatMs = 500;
constexpr int kPlaybackLoginDelayMs = 250;

// Whole seconds expressed in milliseconds, so the last three digits are zero: second 1700000000
// becomes "1700000000000".
QString playbackNowText() { return QString::number(QDateTime::currentSecsSinceEpoch() * 1000); }

} // namespace

OVRINLivingViewControllerzqv::OVRINLivingViewControllerzqv() = default;

OVRINLivingViewControllerzqv::~OVRINLivingViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Does nothing when the room was already left on disappearing or because another room took
    // over; otherwise the OUT report is sent from here.
    leaveRoom();
    platform::Log::debug(kPlaybackLog, QStringLiteral("playback room released"));
}

// Must run before the view loads, because viewDidLoad already reports and requests with
// m_recordId. It returns this same object through sharedFromThis, so a shared_ptr has to own the
// controller by then.
platform::ViewController::Ptr OVRINLivingViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    const QVariant recordId = parms.value(QStringLiteral("recordId"));
    m_recordId = recordId.isValid() ? recordId.toString() : QStringLiteral("");
    return sharedFromThis();
}

// Created on first use. leaveRoom tests m_chat directly, as calling this there would create a chat
// just to release it.
OVRINLivingChatViewControllerzqv* OVRINLivingViewControllerzqv::chat() {
    if (!m_chat)
        m_chat = std::make_shared<OVRINLivingChatViewControllerzqv>();
    return m_chat.get();
}

void OVRINLivingViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerViewControllerzqv::viewDidLoad();
    // Both bars are set up before the requests start, since setDetailModel adds the title beside
    // the back button and passes the ban status to the input bar.
    setupNavigation();
    setupInputView();
    // The input bar rides on the keyboard: its bottom on the keyboard's top while one is
    // on screen, on the page's bottom when it leaves.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kKeyboardWillChangeFrameNotification, [this](const platform::Notification& note) {
            keyboardWillChangeFrame(note.userInfo.value(platform::kKeyboardFrameEndUserInfoKey).toRect(),
                                    note.userInfo.value(platform::kKeyboardAnimationDurationUserInfoKey).toDouble());
        });
    if (CategoryTitleView* bar = categoryView()) {
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        bar->setFrame(QRect(0, 0, int(qj_shorterSide()), 50));
        bar->setTitleSelectedColor(theme.themeAuxiliaryColor);
        bar->setBackgroundColor(theme.backgroundColor);
        bar->setDelegate(this);
    }
    ovrin_uploadLiveInfo(QStringLiteral("IN"));
    startRequests();
    startTimer();
}

void OVRINLivingViewControllerzqv::setupNavigation() {
    auto* back = new platform::Button;
    back->setImage(platform::Images::named(QStringLiteral("ovrin_image_back")));
    // The opposite insets shift the image 10 to the left without changing its size.
    back->setImageEdgeInsets(QMarginsF(-10, 0, 10, 0));
    back->resize(22, 44);
    back->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) {
                        if (platform::NavigationController* nav = navigationController())
                            nav->popViewController(true);
                    });
    // Leaves exactly one item on the left, the count setDetailModel checks before it adds the
    // teacher block.
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(back));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(
        platform::Images::named(QStringLiteral("ovrin_image_share")), platform::guarded(this, [this] { shareAction(); })));
}

void OVRINLivingViewControllerzqv::setupInputView() {
    m_inputView = new OVRINLivingChatroomInputViewzqv;
    m_inputView->setWeakSuperVC(this);
    m_inputView->setMessageBlock(platform::guarded(this, [this](const QString& text) { sendMessage(text); }));
    // A like rises as a heart on this page while it is the one on top.
    m_inputView->likeAnimationBlock = platform::guarded(this, [this] {
        if (CommonKit::currentViewController() == this && m_emitterView)
            m_emitterView->sendUpEmitter();
    });
    m_inputView->answerBlock = platform::guarded(this, [this] { answerAction(); });
    m_inputView->likeBlock = platform::guarded(this, [this] { likeAction(); });
    view()->addSubview(m_inputView);
    m_emitterView = new OVRINPDEmitterViewzqv;
    // The emitter lies over a 32 by 400 strip of the page, so touches have to pass through it to
    // the content below.
    m_emitterView->setUserInteractionEnabled(false);
    view()->addSubview(m_emitterView);
    // Comes last because the layout moves both views but tests only for the input bar.
    layoutInputBar();
}

void OVRINLivingViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerViewControllerzqv::viewDidLayoutSubviews();
    layoutInputBar();
}

void OVRINLivingViewControllerzqv::layoutInputBar() {
    if (!m_inputView)
        return;
    const QRect bounds = view()->rect();
    const int barHeight = m_inputView->height();
    // Example: on a page 375 wide and 800 high, with a bar of 50 and a keyboard of 300, the bar's
    // top is 800 - 50 - 300 = 450. The emitter then starts at x 375 - 15 - 32 = 328 and y 450 -
    // 400 = 50, its foot touching the bar.
    m_inputView->setGeometry(0, bounds.height() - barHeight - m_keyboardHeight, bounds.width(), barHeight);
    m_inputView->raise();
    m_emitterView->setGeometry(bounds.width() - 15 - kPlaybackEmitterWidth, m_inputView->y() - kPlaybackEmitterHeight,
                               kPlaybackEmitterWidth, kPlaybackEmitterHeight);
    m_emitterView->raise();
}

void OVRINLivingViewControllerzqv::keyboardWillChangeFrame(const QRect& endFrame, double durationSeconds) {
    if (!m_inputView || !isViewLoaded())
        return;
    const QWidget* window = view()->window();
    // A frame that starts at or below the window's bottom edge counts as a departing keyboard. In
    // a window 800 high, a top of 500 with height 300 lifts the bar by 300, while a top of 800
    // gives 0.
    const bool onScreen = !endFrame.isEmpty() && window && endFrame.top() < window->height();
    m_keyboardHeight = onScreen ? endFrame.height() : 0;
    const QRect from = m_inputView->geometry();
    const QRect emitterFrom = m_emitterView->geometry();
    // The final frames come from the normal layout, so the animation ends exactly where a later
    // layout pass would put the views. With no duration they simply stay there; otherwise both
    // views are set back and animated from their old frames. A duration of 0.25 gives 250 ms.
    layoutInputBar();
    const int ms = int(durationSeconds * 1000);
    if (ms <= 0)
        return;
    const QRect to = m_inputView->geometry();
    const QRect emitterTo = m_emitterView->geometry();
    m_inputView->setGeometry(from);
    m_emitterView->setGeometry(emitterFrom);
    platform::Animator::with(ms).frame(m_inputView, to).frame(m_emitterView, emitterTo).start();
}

void OVRINLivingViewControllerzqv::startRequests() {
    ovrin_displayLoadingView(view());
    OVRINDispatchGroupzqv group;
    // Both calls enter the group before notify is registered, so the loading view waits for the
    // two answers instead of going at once.
    ovrin_requestDetails(group);
    ovrin_requestRewardProgress(group);
    group.notify(platform::guarded(this, [this] { ovrin_dismissLoadingView(view()); }));
}

// The group is optional because the timer repeats this request without a loading view. A failed
// answer leaves the last record in place.
void OVRINLivingViewControllerzqv::ovrin_requestDetails(std::optional<OVRINDispatchGroupzqv> group) {
    if (group)
        group->enter();
    OVRINLivingNetServicezqv::ovrin_recordDetailWithModelClass<OVRINLivingPlaybackModelPtr>(
        m_recordId.toLongLong(), [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            if (self && result.isSuccess())
                if (const auto* record = result.responseDataAs<OVRINLivingPlaybackModelPtr>())
                    self->setDetailModel(*record);
            // Left on failure too, and even when the controller is gone: each enter needs its
            // leave, or the group's notify block would not run.
            if (group)
                group->leave();
        });
}

void OVRINLivingViewControllerzqv::ovrin_requestRewardProgress(std::optional<OVRINDispatchGroupzqv> group) {
    if (group)
        group->enter();
    // Follows the same pattern as the detail request: the answer is stored before the group is
    // left, so a notify block already sees the new progress.
    OVRINLivingNetServicezqv::ovrin_rewardProgressWithModelClass<OVRINLivingRewardProgressModelzqv>(
        m_recordId, [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            if (self && result.isSuccess())
                if (const auto* progress = result.responseDataAs<OVRINLivingRewardProgressModelzqv>())
                    self->setProgressModel(*progress);
            if (group)
                group->leave();
        });
}

// The block runs after a failed request as well, because the group is left either way. claim
// relies on this to take its loading indicator down.
void OVRINLivingViewControllerzqv::ovrin_requestRewardProgressWithBlock(std::function<void()> block) {
    OVRINDispatchGroupzqv group;
    ovrin_requestRewardProgress(group);
    group.notify(std::move(block));
}

// Runs for the first record and again for each successful poll, so one-time work needs its own
// guard. A null model clears the stored record but leaves the screen as it is.
void OVRINLivingViewControllerzqv::setDetailModel(const OVRINLivingPlaybackModelPtr& model) {
    m_detailModel = model;
    if (!m_detailModel)
        return;
    // A view is counted for something to watch: a broadcast that ended without leaving a
    // recording says so instead.
    if (!m_viewCounted) {
        // Set before the branch, so later polls neither count another view nor repeat the message.
        // A broadcast with status 2 and an empty videoUrl gets the message; with status 2 and an
        // address, or with another status, the view is counted.
        m_viewCounted = true;
        if (m_detailModel->u_status() == kPlaybackEnded && m_detailModel->videoUrl.isEmpty())
            UIViewHud::showHUDMessage(NSLocalizedString(QStringLiteral("Living_No_Recording")));
        else
            OVRINLivingNetServicezqv::ovrin_addPageviewsWithRecordId(m_recordId.toLongLong(), {});
    }
    // True only on the way to the first header: reloadTabs creates m_infoView further down, after
    // which the teacher block is not built again.
    if (!m_infoView && !m_titleView && navigationItem()->leftBarButtonItems().size() == 1) {
        m_titleView = new OVRINLivingTitleViewzqv(m_detailModel);
        navigationItem()->setLeftBarButtonItems(
            {navigationItem()->leftBarButtonItem(), new platform::BarButtonItem(m_titleView.data())});
    }
    if (m_inputView) {
        m_inputView->setBanStatus(m_detailModel->u_banStatus());
        m_inputView->setRepeatableSupportCount(m_detailModel->repeatableSupportCount);
    }
    reloadTabs();
}

void OVRINLivingViewControllerzqv::setProgressModel(const OVRINLivingRewardProgressModelzqv& model) {
    // Progress may arrive before the record. It is then only kept, and reloadTabs passes it to the
    // chat once the record is there.
    m_progressModel = model;
    if (m_detailModel)
        chat()->update(m_progressModel, m_detailModel);
}

void OVRINLivingViewControllerzqv::reloadTabs() {
    if (!m_detailModel || !pager())
        return;
    pager()->mainTableView()->setBounces(false);
    // Must come before childArray is filled: chat() creates m_chat, which is put into the array
    // directly.
    chat()->update(m_progressModel, m_detailModel);
    // The model is set only at creation, so later polls do not change the market tab's symbols.
    if (!m_market) {
        m_market = std::make_shared<OVRINLivingMarketViewControllerzqv>();
        m_market->setModel(m_detailModel);
    }
    if (!m_playback) {
        // Further recordings: the first 20 of every column, no more pages.
        m_playback = std::make_shared<OVRINLivingListViewControllerzqv>();
        // Set before the first refresh, so that the limit already applies to it.
        m_playback->firstPageOnly = true;
        m_playback->loadViewIfNeeded();
        m_playback->refreshFromFirstPage();
    }
    // Both possible second tabs already exist, so a record that goes from status 1 to 2 between
    // polls just swaps Markets for Playback. Titles and children must keep the same order, with
    // the chat first, because didSelectedItemAtIndex treats index 0 as the chat.
    if (m_detailModel->u_status() == 1) {
        titleArray = {NSLocalizedString(QStringLiteral("Living_Chatroom")), NSLocalizedString(QStringLiteral("Living_Markets"))};
        childArray = {m_chat, m_market};
    } else {
        titleArray = {NSLocalizedString(QStringLiteral("Living_Chatroom")), NSLocalizedString(QStringLiteral("Living_Playback"))};
        childArray = {m_chat, m_playback};
    }
    // Kept across polls because it holds the player: a new header every time would interrupt the
    // video.
    if (!m_infoView)
        m_infoView = new OVRINLivingInfoViewzqv(m_detailModel);
    else
        m_infoView->setModel(m_detailModel);
    setHeader(m_infoView);
    if (CategoryTitleView* bar = categoryView()) {
        bar->setTitles(titleArray);
        bar->reloadData();
    }
    pager()->reloadData();
    // The bar and the emitter are raised again after the pager reload, so that tab content does
    // not cover them.
    layoutInputBar();
}

void OVRINLivingViewControllerzqv::didSelectedItemAtIndex(CategoryTitleView&, int index) {
    // Editing ends before the bar is hidden, so no keyboard stays up for a field that is out of
    // sight. The bar is shown for the chat tab alone.
    platform::TextInput::endEditing(view());
    if (m_inputView)
        m_inputView->setHidden(index != 0);
}

// ---- timer and presence ---------------------------------------------------------------------

void OVRINLivingViewControllerzqv::startTimer() {
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] { timerTick(); });
    m_timer->start();
    // The first tick is counted at once rather than after a second.
    timerTick();
}

void OVRINLivingViewControllerzqv::stopTimer() {
    if (m_timer) {
        m_timer->stop();
        // deleteLater leaves the timer alive until control is back in the event loop, and the
        // cleared pointer makes a second stop harmless.
        m_timer->deleteLater();
        m_timer = nullptr;
    }
}

void OVRINLivingViewControllerzqv::timerTick() {
    // Counted up before the tests, so a repeating job first runs after its full interval: one of
    // 10 ticks would run at 10, 20 and 30. The mission uses equality instead and is reported once,
    // when its tick is reached.
    ++m_count;
    if (m_count % kDetailTicks == 0)
        ovrin_requestDetails();
    if (m_count % kHeartbeatTicks == 0)
        ovrin_uploadLiveInfo(QStringLiteral("HEARTBEAT"), platform::guarded(this, [this] { ovrin_requestRewardProgress(); }));
    if (m_count == kMissionTick)
        OVRINLivingNetServicezqv::ovrin_finishWatchLivingMission({});
}

void OVRINLivingViewControllerzqv::ovrin_uploadLiveInfo(const QString& direction, std::function<void()> completion) {
    // The result is ignored and the completion runs after a failure too. The callback holds no
    // pointer to the controller, which lets the destructor send its OUT report.
    OVRINLivingNetServicezqv::ovrin_uploadLiveInfoWithDirection(
        direction, m_recordId, playbackNowText(), [completion = std::move(completion)](const OVRINResponseResultzqv&) {
            if (completion)
                completion();
        });
}

void OVRINLivingViewControllerzqv::leaveRoom() {
    if (m_left)
        return;
    // Set first, so the destructor, viewDidDisappear and a newer room can all call this while only
    // one OUT is reported.
    m_left = true;
    ovrin_uploadLiveInfo(QStringLiteral("OUT"));
    if (m_infoView) {
        m_infoView->player()->pause();
        m_infoView->player()->stop();
    }
    stopTimer();
    // The room's chat lets the socket go, unless a room opened later holds it now.
    if (m_chat)
        OVRINChatroomSocketzqv::sharedInstance().release(m_chat.get());
}

// ---- appearing and leaving --------------------------------------------------------------------

void OVRINLivingViewControllerzqv::viewWillAppear(bool animated) {
    OVRINCommonPagerViewControllerzqv::viewWillAppear(animated);
    // The input bar rides on the keyboard by itself: the screen is not lifted as well.
    platform::Keyboard::shared().setAvoidanceEnabled(false);
    if (platform::NavigationController* nav = navigationController()) {
        // Only one playback room stays in the stack. With list, room A and room B, where B is
        // appearing, A is left and the stack becomes list and B. This copy keeps A alive while the
        // loop works on it.
        QList<platform::ViewController::Ptr> stack = nav->viewControllers();
        QList<platform::ViewController::Ptr> kept;
        for (const platform::ViewController::Ptr& page : std::as_const(stack)) {
            auto* room = qobject_cast<OVRINLivingViewControllerzqv*>(page.get());
            if (room && room != this)
                room->leaveRoom();
            else
                kept.append(page);
        }
        // The stack is replaced only when a room was dropped, and without animation, since this
        // page is already on its way in.
        if (kept.size() != stack.size())
            nav->setViewControllers(kept, false);
    }
    returnPlayerToHeader();
}

void OVRINLivingViewControllerzqv::returnPlayerToHeader() {
    // The room's own player, floated over the quiz, and any other left in the window.
    QList<platform::VideoPlayerView*> floating;
    // Any parent other than the header means the player was lent out by ovrin_answer.
    if (m_infoView && m_infoView->player()->parentWidget() != m_infoView)
        floating.append(m_infoView->player());
    if (QWidget* window = view()->window(); window && window != view())
        for (platform::VideoPlayerView* other :
             window->findChildren<platform::VideoPlayerView*>(QString(), Qt::FindDirectChildrenOnly))
            if (!floating.contains(other))
                floating.append(other);
    for (platform::VideoPlayerView* player : std::as_const(floating)) {
        // Comes first, or a float animation still running would go on moving the player after its
        // frame is set.
        platform::Animator::removeAnimations(player);
        player->setSmallStyle(false);
        if (m_infoView && m_infoView->player() == player) {
            player->setParent(m_infoView);
            player->setGeometry(OVRINLivingInfoViewzqv::playerFrame());
            // Qt hides a widget when its parent changes, so it has to be shown again.
            player->show();
            // Coming back from the quiz may have changed the rewards, so they are fetched without
            // waiting for the next heartbeat.
            ovrin_requestRewardProgress();
        } else {
            // A player from elsewhere has no header to return to here, so it is detached, stopped
            // and deleted.
            player->setParent(nullptr);
            player->stop();
            player->deleteLater();
        }
    }
}

void OVRINLivingViewControllerzqv::viewWillDisappear(bool animated) {
    OVRINCommonPagerViewControllerzqv::viewWillDisappear(animated);
    // The setting is shared by the app, so it is turned back on for the next page.
    platform::Keyboard::shared().setAvoidanceEnabled(true);
}

void OVRINLivingViewControllerzqv::viewDidDisappear(bool animated) {
    OVRINCommonPagerViewControllerzqv::viewDidDisappear(animated);
    platform::NavigationController* nav = navigationController();
    const bool stillInStack = nav && std::any_of(nav->viewControllers().cbegin(), nav->viewControllers().cend(),
                                                 [this](const platform::ViewController::Ptr& c) { return c.get() == this; });
    // A page pushed on top, such as the quiz, leaves this one in the stack, so the timer and
    // heartbeat go on. Only a popped or removed room is left.
    if (!stillInStack)
        leaveRoom();
}

// ---- quiz and rewards -------------------------------------------------------------------------

void OVRINLivingViewControllerzqv::answerAction() {
    // The checks run from general to specific: no record or status 0, then no question reward,
    // then watch time still missing. Only when none of them stops the tap does answer() choose the
    // quiz type.
    if (!m_detailModel || m_detailModel->u_status() == 0) {
        UIViewHud::showHUDMessage(NSLocalizedString(QStringLiteral("Living_Answer_Answer_Tip")));
        return;
    }
    if (!m_progressModel || m_progressModel->questionReward.isEmpty()) {
        UIViewHud::showHUDMessage(NSLocalizedString(QStringLiteral("Living_Answer_None_Questions")));
        return;
    }
    if (ovrin_showAnswerAlert())
        return;
    answer();
}

bool OVRINLivingViewControllerzqv::ovrin_showAnswerAlert() {
    if (!m_progressModel || m_progressModel->rewardList.isEmpty())
        return false;
    // The last reward's time is in minutes and the watch time in seconds. With a time of 30 and
    // 1200 s watched, 30 - 20 leaves 10; if the recording has only 7 minutes left, the popup says
    // 7. At zero or less no popup is shown and the caller goes on to the quiz.
    qint64 remaining = m_progressModel->rewardList.last().time - m_progressModel->u_totalWatchTime() / 60;
    // Never more minutes than the recording has left.
    if (const std::optional<qint64> left =
            m_detailModel ? m_detailModel->u_minutesLeft(m_progressModel->u_totalWatchTime()) : std::nullopt)
        remaining = std::min(remaining, *left);
    if (remaining <= 0)
        return false;
    auto* popup = new OVRINLivingAnswerPopupzqv(QString::number(remaining), m_progressModel->questionReward,
                                                platform::guarded(this, [this] { ovrin_answer(1); }));
    popup->showAlertViewStyleOnParentController(this);
    return true;
}

// Picks the type by priority: 2 when a cashback is present, even after the answer time; 0 once the
// current time in milliseconds has reached answerTime; otherwise 1. Text that is no number
// converts to 0 and so counts as a time already reached.
void OVRINLivingViewControllerzqv::answer() {
    unsigned type = 1;
    if (m_progressModel && !m_progressModel->answerRewardCashback.isEmpty())
        type = 2;
    else if (m_detailModel
             && double(QDateTime::currentMSecsSinceEpoch()) >= m_detailModel->answerTime.toDouble())
        type = 0;
    ovrin_answer(type);
}

void OVRINLivingViewControllerzqv::ovrin_answer(unsigned answerType) {
    if (m_infoView && view()->window()) {
        platform::VideoPlayerView* player = m_infoView->player();
        QWidget* window = view()->window();
        // Mapped while the player is still inside the header. After the change of parent the old
        // position would be lost, and the animation could not start from where the user saw it.
        const QPoint origin = player->mapTo(window, QPoint(0, 0));
        player->setSmallStyle(true);
        // As a child of the window the player stays visible over the pushed page;
        // returnPlayerToHeader brings it back.
        player->setParent(window);
        player->setGeometry(QRect(origin, player->size()));
        player->show();
        player->raise();
        const QRect target(window->width() - kFloatingRight - kFloatingWidth,
                           window->height() - kFloatingBottom - kFloatingHeight, kFloatingWidth, kFloatingHeight);
        platform::Animator::with(kPlaybackFloatMs).frame(player, target).start();
    }
    auto page = std::make_shared<OVRINLivingAnswerViewControllerzqv>();
    page->recordId = m_recordId;
    page->answerType = answerType;
    // The same entry that ovrin_showAnswerAlert measures the watch time against.
    if (m_progressModel && !m_progressModel->rewardList.isEmpty())
        page->listModel = m_progressModel->rewardList.last();
    page->answerTime = m_detailModel ? m_detailModel->answerTime.toDouble() : 0;
    // The height the floating player takes up from the bottom edge, plus the side margin used
    // again as a gap above it.
    page->floatingClearance = kFloatingBottom + kFloatingHeight + kFloatingRight;
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}

void OVRINLivingViewControllerzqv::claim(const QString& time) {
    // One claim at a time, with the key of the tap (the same after a claim that got no answer).
    if (m_claimKey.isWaiting())
        return;
    // The separator keeps different claims apart: record 1 with time 23 and record 12 with time 3
    // would otherwise both give "123".
    const QString key = m_claimKey.take(m_recordId + QLatin1Char('|') + time);
    showHUDLoading(view());
    OVRINLivingNetServicezqv::ovrin_receiveWatchRewardWithRecordId(
        m_recordId, time,
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            m_claimKey.answered(result);
            if (result.isSuccess()) {
                // The loading indicator stays up until the progress request has been answered, so
                // the user does not see the claimed reward in its old state as if nothing had
                // happened.
                ovrin_requestRewardProgressWithBlock(platform::guarded(this, [this] { dismissHUDLoading(view()); }));
                return;
            }
            dismissHUDLoading(view());
            UIViewHud::showHUDMessage(result.responseMessage);
        }),
        key);
}

// ---- input bar ---------------------------------------------------------------------------------

void OVRINLivingViewControllerzqv::sendMessage(const QString& text) {
    if (text.isEmpty())
        return;
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        if (m_inputView)
            m_inputView->input()->resignFirstResponder();
        platform::TextInput::endEditing(view());
        // The short delay gives the keyboard time to go before the login page opens. With this as
        // the timer's context, the call is dropped if the room is destroyed first. The typed text
        // is kept.
        QTimer::singleShot(kPlaybackLoginDelayMs, this, [] {
            OVRINRouterzqv::openURLString(
                OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
                nullptr);
        });
        return;
    }
    showHUDLoading(view());
    OVRINLivingNetServicezqv::sendChatMsgWithRoomId(
        m_recordId, text, QString(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (result.isSuccess()) {
                // The field is emptied only once the server has accepted the message.
                m_inputView->input()->setText(QString());
                m_inputView->input()->resignFirstResponder();
                return;
            }
            // The text stays, so the user can send it again.
            if (!result.responseMessage.isEmpty())
                UIViewHud::showHUDMessage(result.responseMessage);
        }));
}

void OVRINLivingViewControllerzqv::likeAction() {
    // Sent without a callback, so a failed like goes unnoticed here; the rising heart is driven
    // separately by likeAnimationBlock.
    OVRINLivingNetServicezqv::ovrin_repeatSupportWithRecordId(m_recordId, {});
}

void OVRINLivingViewControllerzqv::shareAction() {
    // The title and link are built from the record, so a tap before the first one arrives does
    // nothing.
    if (!m_detailModel)
        return;
    shareWithTitle(this, OVRINLiveViewController::shareTitle(*m_detailModel), CommonKit::ovrin_appLogo(),
                   OVRINLiveViewController::shareLink(*m_detailModel));
}
