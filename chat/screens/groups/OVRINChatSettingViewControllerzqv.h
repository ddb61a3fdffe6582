#pragma once

// The settings of a one-to-one chat: who the other person is, the remark, the chat
// categories holding the chat, mute, sticky top and deleting the chat. Pushed from the
// conversation screen's settings button.

#include "chat/screens/groups/ChatSettingsPage.h"
#include "chat/core/model/OVRINChatPrivateSetInfoModelzqv.h"
#include "chat/core/service/OVRINChatConversationScreen.h"

#include <optional>

class OVRINChatSettingViewControllerzqv : public ChatSettingsPage, public OVRINChatConversationScreen {
    Q_OBJECT
public:
    OVRINChatSettingViewControllerzqv() = default;

    OVRINChatListModelzqv model;
    const std::optional<OVRINChatPrivateSetInfoModelzqv>& infoModel() const { return m_infoModel; }
    bool showDetailInfo() const { return m_showDetailInfo; }

    void ovrin_requestInfo();
    void ovrin_handleDatas();
    void ovrin_editRemark();
    void ovrin_updateInfo();
    void ovrin_delelteSession();

    const OVRINChatListModelzqv& chatListModel() const override { return model; }
    void setChatListModel(const OVRINChatListModelzqv& conversation) override { model = conversation; }
    void setLocationModel(const std::optional<OVRINChatMessageDataModelzqv>&) override {}
    void setClearAndReloadBlock(std::function<void()>) override {}

    unsigned ovrin_qzr_navigationBarStyle() const override { return 2; }

protected:
    void viewDidLoad() override;
    platform::TableViewCell* headerCell(platform::TableView& table, const OVRINChatSettingCellModelzqv& row) override;
    double headerHeight(const OVRINChatSettingCellModelzqv& row) const override;
    QColor pageColor() const override;

private:
    std::optional<OVRINChatPrivateSetInfoModelzqv> m_infoModel;
    bool m_showDetailInfo = false;
};
