#include "shell/OVRINLoadViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "services/menu/OVRINBannerModelzqv.h"
#include "shell/OVRINLoadPageViewzqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "platform/core/AppState.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/overlay/OverlayLayer.h"

#include <memory>
#include <utility>

std::shared_ptr<OVRINLoadViewControllerzqv>
OVRINLoadViewControllerzqv::loadViewControllerWithLanuchOptions(const QVariantMap& options, CompleteBlock block) {
    auto controller = std::make_shared<OVRINLoadViewControllerzqv>();
    controller->launchOptions = options;
    controller->completeDidplayBlock = std::move(block);
    return controller;
}

void OVRINLoadViewControllerzqv::viewDidLoad() {
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    if (OVRINBannerModelzqv::ovrin_cachedLaunchModel()) {
        // The advertisement's picture made for this screen reads back at once: the first
        // frame shows the advertisement, and the tab bar's first page, unseen under it, can
        // build itself after that frame. Else the cached picture decodes from the moment
        // the view loads, and the advertisement follows the first frame.
        m_screenImage = OVRINBannerModelzqv::cachedScreenImage();
        if (!m_screenImage.isNull())
            platform::AppState::shared().coverFirstFrame();
        else
            OVRINBannerModelzqv::loadCachedImage({});
    }
    // The tab bar takes over before this screen is ever painted: what the requests carry
    // (the keychain's device id and token) is waited for by the requests themselves.
    ovrin_onLoadConfigFinshed();
    ovrin_requestLatestPage();
}

void OVRINLoadViewControllerzqv::ovrin_onLoadConfigFinshed() {
    platform::Window* window = platform::Window::keyWindow();
    if (!window || window->rootViewController().get() != this)
        return;
    // The hand-over replaces this controller as root; keep it alive until done here.
    const Ptr keep = sharedFromThis();
    ovrin_showMainTab();
    ovrin_showAdPage();
}

void OVRINLoadViewControllerzqv::ovrin_showMainTab() {
    if (!completeDidplayBlock)
        return;
    CompleteBlock block = std::move(completeDidplayBlock);
    completeDidplayBlock = nullptr;
    block(launchOptions);
}

void OVRINLoadViewControllerzqv::ovrin_showAdPage() {
    const auto model = OVRINBannerModelzqv::ovrin_cachedLaunchModel();
    if (!model)
        return;
    // At once when the picture has decoded, else as soon as it has.
    auto show = [model = *model](const QImage& image) {
        if (image.isNull())
            return;
        platform::Window* window = platform::Window::keyWindow();
        if (!window || !window->rootViewController())
            return;
        // Over the current root and its tab bar: the window's overlay layer holds it.
        QWidget* host = window->overlayLayer();
        auto* ad = new OVRINLoadPageViewzqv(model, image, host);
        ad->setGeometry(0, 0, host->width(), host->height());
        ad->raise();
        ad->show();
    };
    if (!m_screenImage.isNull())
        show(std::exchange(m_screenImage, QImage()));
    else
        OVRINBannerModelzqv::loadCachedImage(std::move(show));
}

void OVRINLoadViewControllerzqv::ovrin_requestLatestPage() {
    OVRINCommonNetService::requestBannerWithType<OVRINBannerModelzqv>(
        QStringLiteral("START"), [](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // the start picture for next time; the cached one stays
            const auto* list = result.responseDataAs<QList<OVRINBannerModelzqv>>();
            if (!list || list->isEmpty())
                return;
            list->last().cache();
        });
}
