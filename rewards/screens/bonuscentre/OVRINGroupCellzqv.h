#pragma once

// A community group that pays cashback for joining, and the groups page's picture header.
// Joining opens the group through the system (its app link, else its web link) and then
// reports the join, which pays the reward once.

#include "rewards/core/bonus/OVRINBonusFriendsHelpDetailModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <chrono>
#include <memory>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

using OVRINGroupListModelPtr = std::shared_ptr<OVRINGroupListModelzqv>;

class OVRINGroupCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    // The wait between the opening and the join request.
    static constexpr std::chrono::milliseconds kJoinDelay{2000};
    static constexpr double rowHeight() { return 75; }

    void setModel(const OVRINGroupListModelPtr& model);
    const OVRINGroupListModelPtr& model() const { return m_model; }
    // Opens the group, then reports the join.
    void join();
    // Reports the join when the group has an id and is not joined yet.
    void ovrin_getJoin();

    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Button* joinButton() const { return m_joinButton; }
    platform::Label* statusLabel() const { return m_statusLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINGroupListModelPtr m_model;
    platform::ImageView* m_logoImageView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Button* m_joinButton = nullptr;
    platform::Label* m_statusLabel = nullptr;
};

// The picture header of the groups page: a tinted picture running up under the status
// bar with a back button, the title and a description, its foot curved like a sheet.
class OVRINGroupHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINGroupHeaderzqv();
    platform::Button* backButton() const { return m_backButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }

private:
    platform::Button* m_backButton = nullptr;
    platform::Label* m_titleLabel = nullptr;
};
