#pragma once

#include "chat/route/OVRINChatConversationScreen.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

namespace platform {
class Label;
}

// Stands in for the conversation screen until it is part of the app: the conversation's
// name as title and a line saying the conversation opens here.
class OVRINChatStandInViewController : public OVRINBaseViewControllerzqv, public OVRINChatConversationScreen {
    Q_OBJECT
public:
    OVRINChatStandInViewController();

    const OVRINChatListModelzqv& chatListModel() const override { return m_conversation; }
    void setChatListModel(const OVRINChatListModelzqv& conversation) override;
    platform::Label* noteLabel() const { return m_note; }

protected:
    void viewDidLoad() override;

private:
    OVRINChatListModelzqv m_conversation;
    platform::Label* m_note = nullptr;
};
