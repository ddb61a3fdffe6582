#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

namespace platform {
class TableView;
}

// Where a forwarded message goes: the user's conversations (all chats); a tap opens the
// forward card for that conversation, unless the user is muted in that group. After the
// forward the picker leaves, back to the conversation the forward started from.
class OVRINChatForwardPickerViewControllerzqv : public OVRINBaseViewControllerzqv,
                                                public platform::TableViewDataSource,
                                                public platform::TableViewDelegate {
    Q_OBJECT
public:
    explicit OVRINChatForwardPickerViewControllerzqv(const OVRINChatMessageDataModelzqv& forwardModel);

    const OVRINChatMessageDataModelzqv& forwardModel() const { return m_forward; }
    const QList<OVRINChatListModelzqv>& chats() const { return m_chats; }
    platform::TableView* tableView() const { return m_tableView; }
    // Opens the forward card for the conversation (after the group's mute check).
    void chooseChat(const OVRINChatListModelzqv& chat);

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void loadChats();
    void openCard(const OVRINChatListModelzqv& chat);

    OVRINChatMessageDataModelzqv m_forward;
    QList<OVRINChatListModelzqv> m_chats;
    platform::TableView* m_tableView = nullptr;
};
