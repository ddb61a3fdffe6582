#include "chat/route/OVRINChatStandInViewController.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINChatStandInViewController::OVRINChatStandInViewController() { setObjectName(kChatConversationScreenName); }

void OVRINChatStandInViewController::setChatListModel(const OVRINChatListModelzqv& conversation) {
    m_conversation = conversation;
    setTitle(conversation.name.isEmpty() ? NSLocalizedString(QStringLiteral("Chat_Title")) : conversation.name);
}

void OVRINChatStandInViewController::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    m_note = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Chat_Conversation_Coming")),
                                       platform::Fonts::system(15), OVRINThemeManagerzqv::sharedManager().lightTitleColor,
                                       Qt::AlignCenter);
    ovrin_add(view(), m_note);
    ovrin_makeLayouts(m_note, [](platform::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        make.top().equalTo(120);
    });
}
