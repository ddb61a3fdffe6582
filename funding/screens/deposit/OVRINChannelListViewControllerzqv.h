#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <memory>

namespace platform {
class Button;
}
class OVRINVashelViewControllerzqv;

// Where the user picks a deposit channel when no deposit activity is offered: the
// channels of "/pay/channel/list" as channel rows, the records button, and Next, which
// hands the chosen channel and the list to the amount page. The page keeps one amount
// page for all its Next taps. The choice survives a reload unless the default channel is
// found again; a failed load hides Next.
class OVRINChannelListViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINChannelListViewControllerzqv();
    // With a channel to preselect after each load.
    explicit OVRINChannelListViewControllerzqv(qint64 defaultChannelId);
    static std::shared_ptr<OVRINChannelListViewControllerzqv> initWithChannelId(qint64 channelId);

    qint64 defaultChannelId() const { return m_defaultChannelId; }
    OVRINChannelModelPtr selectChannel() const { return m_selectChannel; }
    // Enables Next exactly while a channel is chosen.
    void setSelectChannel(const OVRINChannelModelPtr& channel);
    QList<OVRINChannelModelPtr> channels() const;
    platform::Button* nexButton();
    // The amount page Next opens, made on first use and kept.
    std::shared_ptr<OVRINVashelViewControllerzqv> vashelViewController();

    void ovrin_getChannelList();
    void ovrin_onNextButtonAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    void dataChanged();

    qint64 m_defaultChannelId = 0;
    OVRINChannelModelPtr m_selectChannel;
    platform::Button* m_nexButton = nullptr;
    std::shared_ptr<OVRINVashelViewControllerzqv> m_vashelViewController;
    // Only the answer to the newest request is shown.
    platform::LatestRequest m_latest;
};
