#pragma once

// The playback room's Chatroom tab: the room's chat (its last 100 messages, then what the
// chatroom socket brings) and, over it, the watch-reward strip or its folded badge, shown
// while the record is on air.

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "live/core/model/OVRINLivingRewardProgressModelzqv.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <optional>

class OVRINLivingAnswerFoldViewzqv;
class OVRINLivingAnswerUnfoldViewzqv;

class OVRINLivingChatViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                         public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINLivingChatViewControllerzqv();
    ~OVRINLivingChatViewControllerzqv() override;

    // The latest progress and record: the panels and the strip follow them.
    void update(const std::optional<OVRINLivingRewardProgressModelzqv>& progress, const OVRINLivingPlaybackModelPtr& model);

    const QList<OVRINChatModelzqv>& messages() const { return m_messages; }
    // Whether the signed-in user is a host of the chatroom (asked when the tab loads and
    // again whenever the current trading account changes).
    bool isHoster() const { return m_isHoster; }
    void setIsHoster(bool hoster);
    void requestIsHoster();
    OVRINLivingAnswerUnfoldViewzqv* unfoldView();
    OVRINLivingAnswerFoldViewzqv* foldView();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    // Reloads and, when the reader is at the end (within 20 points), follows the last row.
    void reload();
    void registerRows(platform::TableView& table);
    bool m_isHoster = false;
    bool m_rowsRegistered = false;
    void requestHistory();
    void followRoom();
    void applyPanels();
    void layoutPanels();

    QString m_roomId;
    OVRINLivingPlaybackModelPtr m_model;
    std::optional<OVRINLivingRewardProgressModelzqv> m_progress;
    QList<OVRINChatModelzqv> m_messages;
    QPointer<OVRINLivingAnswerUnfoldViewzqv> m_unfold;
    QPointer<OVRINLivingAnswerFoldViewzqv> m_fold;
    bool m_historyAsked = false;
};
