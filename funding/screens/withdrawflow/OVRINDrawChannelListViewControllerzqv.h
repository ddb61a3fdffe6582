#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <memory>

namespace platform {
class Button;
}
class OVRINDrawViewControllerzqv;

// Where the user picks one of several withdrawal channels, handed over by the channel
// guard (the page loads nothing). Next is enabled once a row is tapped and pushes the
// page's one amount page with the choice and the whole list.
class OVRINDrawChannelListViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINDrawChannelListViewControllerzqv();

    void setChannels(const QList<OVRINDrawChannelModelPtr>& channels) { m_channels = channels; }
    QList<OVRINDrawChannelModelPtr> channels() const { return m_channels; }
    OVRINDrawChannelModelPtr selectChannel() const { return m_selectChannel; }
    void setSelectChannel(const OVRINDrawChannelModelPtr& channel);
    platform::Button* nexButton();
    std::shared_ptr<OVRINDrawViewControllerzqv> drawViewController();
    void ovrin_onNextButtonAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    QList<OVRINDrawChannelModelPtr> m_channels;
    OVRINDrawChannelModelPtr m_selectChannel;
    platform::Button* m_nexButton = nullptr;
    std::shared_ptr<OVRINDrawViewControllerzqv> m_drawViewController;
};
