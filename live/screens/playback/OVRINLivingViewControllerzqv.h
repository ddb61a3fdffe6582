#pragma once

// The playback room: a recorded (or not yet live) broadcast with its video header, the
// teacher's title view, the Chatroom tab with the watch-reward strip, and the Markets or
// Playback tab, with the chat input bar over the bottom. The router makes it from
// "ovrin://qvx/app/living?recordId=". It counts the view, reports presence ("IN" on
// opening, "HEARTBEAT" every 30 ticks of its one-second timer, "OUT" when popped, also
// when a newer room replaces it), re-reads the record every 15 ticks and the reward
// progress after each heartbeat, and opens the quiz and the reward claims.

#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "live/core/model/OVRINLivingRewardProgressModelzqv.h"
#include "live/screens/playback/OVRINLivingChatroomInputViewzqv.h"
#include "live/screens/playback/OVRINLivingInfoViewzqv.h"
#include "live/screens/playback/OVRINLivingTitleViewzqv.h"
#include "live/screens/room/OVRINPDEmitterViewzqv.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class OVRINLivingChatViewControllerzqv;
class OVRINLivingListViewControllerzqv;
class OVRINLivingMarketViewControllerzqv;

class OVRINLivingViewControllerzqv : public OVRINCommonPagerViewControllerzqv,
                                     public QZRRouterInstanceCreateProtocol,
                                     public CategoryTitleViewDelegate {
    Q_OBJECT
public:
    static constexpr qint64 kDetailTicks = 15;
    static constexpr qint64 kHeartbeatTicks = 30;
    static constexpr qint64 kMissionTick = 60;
    // The video floating over the quiz: its size and its distances from the window's right
    // and bottom edges.
    static constexpr int kFloatingWidth = 203;
    static constexpr int kFloatingHeight = 104;
    static constexpr int kFloatingRight = 12;
    static constexpr int kFloatingBottom = 106;

    OVRINLivingViewControllerzqv();
    ~OVRINLivingViewControllerzqv() override;

    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;

    QString recordId() const { return m_recordId; }
    void setRecordId(const QString& recordId) { m_recordId = recordId; }
    OVRINLivingPlaybackModelPtr detailModel() const { return m_detailModel; }
    void setDetailModel(const OVRINLivingPlaybackModelPtr& model);
    const std::optional<OVRINLivingRewardProgressModelzqv>& progressModel() const { return m_progressModel; }
    void setProgressModel(const OVRINLivingRewardProgressModelzqv& model);
    qint64 count() const { return m_count; }
    bool isTimerRunning() const { return m_timer && m_timer->isActive(); }

    OVRINLivingInfoViewzqv* infoView() const { return m_infoView; }
    OVRINLivingTitleViewzqv* titleView() const { return m_titleView; }
    OVRINLivingChatViewControllerzqv* chat();
    OVRINLivingChatroomInputViewzqv* inputView() const { return m_inputView; }
    // The second tabs, once the first record detail made them.
    OVRINLivingMarketViewControllerzqv* marketTab() const { return m_market.get(); }
    OVRINLivingListViewControllerzqv* playbackTab() const { return m_playback.get(); }
    OVRINPDEmitterViewzqv* emitterView() const { return m_emitterView; }

    // The quiz in the type that fits the moment: review once rewarded, answering from the
    // answer time on, else waiting.
    void answer();
    // Claims the watch reward of the step with these minutes.
    void claim(const QString& time);
    // Floats the player and pushes the quiz page of that type.
    void ovrin_answer(unsigned answerType);
    // The keep-watching pop-up when the last step is not earned yet; whether it was shown.
    bool ovrin_showAnswerAlert();
    // The input bar's quiz button.
    void answerAction();
    void ovrin_uploadLiveInfo(const QString& direction, std::function<void()> completion = {});
    void ovrin_requestRewardProgress(std::optional<OVRINDispatchGroupzqv> group = std::nullopt);
    void ovrin_requestRewardProgressWithBlock(std::function<void()> block);
    void ovrin_requestDetails(std::optional<OVRINDispatchGroupzqv> group = std::nullopt);
    // The input bar's send: a failed send keeps the typed text.
    void sendMessage(const QString& text);
    void likeAction();
    void shareAction();
    // One tick of the room timer.
    void timerTick();

    void didSelectedItemAtIndex(CategoryTitleView& view, int index) override;
    bool gestureShouldRecognizeSimultaneously(platform::GestureRecognizer& gesture,
                                              platform::GestureRecognizer& other) override {
        return OVRINCommonPagerViewControllerzqv::gestureShouldRecognizeSimultaneously(gesture, other);
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupNavigation();
    void setupInputView();
    void startRequests();
    void startTimer();
    void stopTimer();
    void reloadTabs();
    void returnPlayerToHeader();
    void leaveRoom();
    void layoutInputBar();
    void keyboardWillChangeFrame(const QRect& endFrame, double durationSeconds);

    QString m_recordId;
    OVRINIdempotencyKeyzqv m_claimKey;
    OVRINLivingPlaybackModelPtr m_detailModel;
    std::optional<OVRINLivingRewardProgressModelzqv> m_progressModel;
    QTimer* m_timer = nullptr;
    qint64 m_count = 0;
    bool m_left = false;
    bool m_viewCounted = false; // the first detail decided whether a view is counted
    QPointer<OVRINLivingInfoViewzqv> m_infoView;
    QPointer<OVRINLivingTitleViewzqv> m_titleView;
    std::shared_ptr<OVRINLivingChatViewControllerzqv> m_chat;
    std::shared_ptr<OVRINLivingMarketViewControllerzqv> m_market;
    std::shared_ptr<OVRINLivingListViewControllerzqv> m_playback;
    QPointer<OVRINLivingChatroomInputViewzqv> m_inputView;
    QPointer<OVRINPDEmitterViewzqv> m_emitterView;
    int m_keyboardHeight = 0;
};
