#include "shell/OVRINLowerLayerHooks.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/ConfigHooks.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/view/View.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/KitNoticePresenter.h"
#include "ui/state/UIView+Hud.h"

#include <QUrl>

namespace {

// The top page's view, or the key window when no page is up yet.
QWidget* lowerLayerNoticeHost() {
    if (platform::ViewController* top = OVRINRouterzqv::currentViewController())
        return top->view();
    return platform::Window::keyWindow();
}

} // namespace

void ovrin_installLowerLayerHooks() {
    // What the cores show goes through the kit's notices.
    kit::installNoticePresenter();
    ConfigHooks::shared().showMessage = [](const QString& text) { showHUDMessage(lowerLayerNoticeHost(), text); };

    OVRINNetworkHooks& network = OVRINNetworkHooks::shared();
    // The sender is the view of the screen that asks, the visible one: the picker goes
    // over the visible screen.
    network.selectImages = [](QWidget*, int maxSelect, bool isAvatar, bool directToAlbum,
                              OVRINNetworkHooks::ImagesCompletion done) {
        CommonKit::doImageSelectOn(nullptr, maxSelect, isAvatar, directToAlbum, std::move(done));
    };
    network.showUploadProgress = [](QWidget* view, qint64 completed, qint64 total) {
        showHUDUploadProgress(view, completed, total);
    };
    network.hideUploadProgress = [](QWidget* view) { dismissHUDLoading(view); };
    network.dismissLoading = [](QWidget* view) { dismissHUDLoading(view); };
    network.showMessage = [](QWidget* view, const QString& message) { showHUDMessage(view, message); };
    network.storeImage = [](const QImage& image, const QString& address) {
        platform::ImageLoader::shared().store(QUrl(address), image);
    };
}
