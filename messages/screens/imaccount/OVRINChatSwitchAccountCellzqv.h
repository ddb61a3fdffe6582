#pragma once

#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "user/core/session/OVRINChatImUserInfoModelzqv.h"

#include <functional>
#include <optional>

namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform
class OVRINLabelzqv;

// One IM account on the account-switch page: avatar with a camera strip (change photo),
// nickname with an edit button (rename), "IM ID:" and the id, the unread count, and a green
// dot and a border on the account in use.
class OVRINChatSwitchAccountCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 78; }

    const std::optional<OVRINChatImUserInfoModelzqv>& model() const { return m_model; }
    void setModel(const OVRINChatImUserInfoModelzqv& model);
    std::function<void()> editNameBlock;
    std::function<void()> editAvatarBlock;

    platform::View* container() const { return m_container; }
    platform::View* dotView() const { return m_dotView; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* accountLabel() const { return m_accountLabel; }
    platform::Button* editButton() const { return m_editButton; }
    platform::ImageView* cameraImageView() const { return m_cameraImageView; }
    OVRINLabelzqv* unreadCountLabel() const { return m_unreadCountLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINChatImUserInfoModelzqv> m_model;
    platform::View* m_container = nullptr;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::ImageView* m_cameraImageView = nullptr;
    platform::View* m_dotView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_accountLabel = nullptr;
    platform::Button* m_editButton = nullptr;
    OVRINLabelzqv* m_unreadCountLabel = nullptr;
};
