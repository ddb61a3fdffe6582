/*
 * Loads a message's picture by its media path, shapes it for the sender's side and sets it as the
 * button's background. Until that load answers the button is blank and a tap does nothing. A tap
 * with a picture in place asks for the same path again, since the button keeps only the shaped
 * image, and passes the result to the photo browser.
 */
#include "chat/screens/cells/OVRINICChatMessageImageCellzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/screens/cells/ChatPhotoOpener.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "platform/core/Log.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"

#include <QPointer>

using namespace chat_cell_metrics;

OVRINICChatMessageImageCellzqv::OVRINICChatMessageImageCellzqv(const QString& reuseIdentifier)
    : OVRINICChatMessageBaseCellzqv(reuseIdentifier) {
    m_imageBtn = addPictureButton([this] { imageBtnClick(); });
}

void OVRINICChatMessageImageCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    OVRINICChatMessageBaseCellzqv::setDataModel(message, state);
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    m_imageBtn->setGeometry(frame.picViewF().toAlignedRect());
    m_imageBtn->setBackgroundImage(QImage());
    bubbleView()->setImage(QImage());
    // A load that ends after the cell shows another message is dropped.
    const quint64 ticket = ++m_loadTicket;
    // Copied out for the callback, which may run after m_dataModel holds another message.
    const QString mediaPath = frame.model().mediaPath;
    const QSizeF size = frame.picViewF().size();
    const bool isSender = frame.model().isSender;
    OVRINMediaManagerzqv::sharedManager().ovrin_getImageWithMediaPath(
        mediaPath, [self = QPointer(this), ticket, mediaPath, size, isSender](const QImage& image) {
            if (!self || self->m_loadTicket != ticket)
                return;
            OVRINMediaManagerzqv& manager = OVRINMediaManagerzqv::sharedManager();
            self->m_imageBtn->setBackgroundImage(manager.arrowMeImage(image, size, mediaPath, isSender));
        });
}

void OVRINICChatMessageImageCellzqv::imageBtnClick() {
    if (m_imageBtn->currentBackgroundImage().isNull())
        return;
    const OVRINChatMessageDataModelzqv message = m_dataModel;
    // The raw host pointer cannot tell when its object is gone, so a QPointer to the same object
    // travels with it. A null host gives a null QPointer.
    QPointer<QObject> hostObject = dynamic_cast<QObject*>(weakChatViewController());
    ChatCellHost* host = weakChatViewController();
    // The callback holds its own copy of the message and no pointer to the cell, so it needs no
    // ticket: reuse of the row cannot change what opens.
    OVRINMediaManagerzqv::sharedManager().ovrin_getImageWithMediaPath(
        message.messageFrame().model().mediaPath, [message, hostObject, host](const QImage& image) {
            if (image.isNull()) {
                platform::Log::info(QStringLiteral("chat"), QStringLiteral("image is not existed"));
                return;
            }
            chat_photo::openBrowser(image, message, hostObject, host);
        });
}
