#pragma once

// The page about one member of a group, seen by another member: the member's header, the
// remark and categories of the private chat with the member when one exists, and for the
// owner (or an administrator over a plain member) mute, administrator role, send message
// and removal.

#include "chat/screens/groups/ChatSettingsPage.h"
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatGroupSetInfoModelzqv.h"

#include <optional>

class OVRINChatGroupMemberInfoViewControllerzqv : public ChatSettingsPage {
    Q_OBJECT
public:
    OVRINChatGroupMemberInfoViewControllerzqv() = default;

    // Opens the page for the member on the given page's navigation stack (the top-most
    // one when none is given).
    static void pushForMember(platform::ViewController* from, const std::optional<OVRINChatGroupSetInfoModelzqv>& infoModel,
                              const OVRINChatGroupMemberInfoModelzqv& member, qint64 groupId);

    std::optional<OVRINChatGroupSetInfoModelzqv> infoModel;
    OVRINChatGroupMemberInfoModelzqv model;
    qint64 groupId = 0;
    bool loaded() const { return m_loaded; }

    void ovrin_request();
    void ovrin_handleDatas();
    void ovrin_editRemark();
    void ovrin_updateInfo(const QString& remark);
    void ovrin_updateBanned(bool banned);
    void ovrin_updateMemberGroupRole(bool admin);
    void ovrin_sendMessages();
    void ovrin_delete();

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

protected:
    void viewDidLoad() override;
    platform::TableViewCell* headerCell(platform::TableView& table, const OVRINChatSettingCellModelzqv& row) override;
    double headerHeight(const OVRINChatSettingCellModelzqv& row) const override;

private:
    bool m_loaded = false;
};
