/*
 * Wires a new photo browser to the conversation and presents it on the current screen; with no
 * screen or a null image nothing happens.
 */
#include "chat/screens/cells/ChatPhotoOpener.h"

#include "chat/screens/browser/OVRINChatPhotoBrowserViewControllerzqv.h"
#include "ui/helpers/CommonKit.h"

#include <QPointer>

namespace chat_photo {

void openBrowser(const QImage& image, const OVRINChatMessageDataModelzqv& message, QObject* hostObject, ChatCellHost* host) {
    platform::ViewController* top = CommonKit::currentViewController();
    if (!top || image.isNull())
        return;
    auto browser = std::make_shared<OVRINChatPhotoBrowserViewControllerzqv>(image, message);
    // Only hostObject is watched, while host is a plain pointer, so host must stay valid for as
    // long as hostObject lives.
    QPointer<QObject> alive(hostObject);
    browser->setShareBlock([alive, host, message] {
        if (alive)
            host->forwardMessage(message);
    });
    browser->setQuoteBlock([alive, host, message](const QString& text) {
        if (alive)
            host->ovrin_quoteMessage(message, text);
    });
    top->presentViewController(browser, false);
}

} // namespace chat_photo
