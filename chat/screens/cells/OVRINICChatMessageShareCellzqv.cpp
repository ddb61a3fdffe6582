/*
 * Places the share card on the layout's picture frame, gives it the message model and answers a
 * tap by sending the whole message as JSON with the router event.
 */
#include "chat/screens/cells/OVRINICChatMessageShareCellzqv.h"

#include "chat/screens/cells/OVRINChatShareButtonzqv.h"
#include "chat/core/emoji/UIResponder+chat.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "platform/ui/image/ImageView.h"

#include <QVariant>

OVRINICChatMessageShareCellzqv::OVRINICChatMessageShareCellzqv(const QString& reuseIdentifier)
    : OVRINICChatMessageBaseCellzqv(reuseIdentifier) {
    m_shareButton = new OVRINChatShareButtonzqv;
    m_shareButton->addAction(platform::ControlEvent::TouchUpInside, [this] { shareBtnClicked(); });
    contentView()->addSubview(m_shareButton);
}

void OVRINICChatMessageShareCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    OVRINICChatMessageBaseCellzqv::setDataModel(message, state);
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    // Cleared after the base call, so that a bubble image set there does not remain behind the
    // card.
    bubbleView()->setImage(QImage());
    // Rounds outwards to whole pixels: a frame from x = 10.4 to 110.7 becomes 10 to 111, so no
    // edge is cut.
    m_shareButton->setGeometry(frame.picViewF().toAlignedRect());
    m_shareButton->setMessageModel(frame.model());
}

void OVRINICChatMessageShareCellzqv::shareBtnClicked() {
    ovrin_routerEventWithName(this, JVWRouterEventShareTapEvent, {{JVWMessageKey, QVariant::fromValue(m_dataModel.toJsonString())}});
}
