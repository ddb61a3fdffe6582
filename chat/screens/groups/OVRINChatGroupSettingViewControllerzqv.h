#pragma once

// The settings page of one group conversation: the group header with the member grid, the
// introduction, the owner's mute and administrator rows, the user's own switches (sticky
// top, mute, only administrators' messages) and the row to leave or, for the owner, to
// disband the group. Pushed from the conversation screen's settings button.

#include "chat/screens/groups/ChatSettingsPage.h"
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatGroupSetInfoModelzqv.h"
#include "chat/core/service/OVRINChatConversationScreen.h"

#include <optional>

class OVRINChatGroupSettingViewControllerzqv : public ChatSettingsPage, public OVRINChatConversationScreen {
    Q_OBJECT
public:
    OVRINChatGroupSettingViewControllerzqv() = default;

    OVRINChatListModelzqv model;
    const std::optional<OVRINChatGroupSetInfoModelzqv>& infoModel() const { return m_infoModel; }
    const QList<OVRINChatGroupMemberInfoModelzqv>& members() const { return m_members; }
    // How many loads have completed (both requests answered).
    int completedLoads() const { return m_completedLoads; }

    void ovrin_request();
    void ovrin_handleDatas();
    void ovrin_updateRequest(bool postCategoryChange);
    void ovrin_updateGroupInfo(const QVariantMap& params, bool showLoading);
    void ovrin_editName();
    void ovrin_editAvatar();
    void ovrin_updateAutoAvatar();
    void ovrin_exit();
    // The header's navigation.
    void openMembers();
    void openAddMembers();
    void openDeleteMembers();
    void openIntroduction();

    // The conversation screen hands the conversation over through this interface.
    const OVRINChatListModelzqv& chatListModel() const override { return model; }
    void setChatListModel(const OVRINChatListModelzqv& conversation) override { model = conversation; }
    void setLocationModel(const std::optional<OVRINChatMessageDataModelzqv>&) override {}
    void setClearAndReloadBlock(std::function<void()>) override {}

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

protected:
    void viewDidLoad() override;
    platform::TableViewCell* headerCell(platform::TableView& table, const OVRINChatSettingCellModelzqv& row) override;
    double headerHeight(const OVRINChatSettingCellModelzqv& row) const override;

private:
    void ovrin_setupViews();

    std::optional<OVRINChatGroupSetInfoModelzqv> m_infoModel;
    QList<OVRINChatGroupMemberInfoModelzqv> m_members;
    int m_completedLoads = 0;
};
