#include "app/shell/OVRINLoadViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "app/services/menu/OVRINBannerModelzqv.h"
#include "app/shell/OVRINLoadPageViewzqv.h"
#include "app/shell/ShellMetrics.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/util/UUIDManager.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <memory>

std::shared_ptr<OVRINLoadViewControllerzqv>
OVRINLoadViewControllerzqv::loadViewControllerWithLanuchOptions(const QVariantMap& options, CompleteBlock block) {
    auto controller = std::make_shared<OVRINLoadViewControllerzqv>();
    controller->launchOptions = options;
    controller->completeDidplayBlock = std::move(block);
    return controller;
}

void OVRINLoadViewControllerzqv::viewDidLoad() {
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    addLaunchPicture();
    // The cached advertisement's picture decodes from the moment the view loads.
    if (OVRINBannerModelzqv::ovrin_cachedLaunchModel())
        OVRINBannerModelzqv::loadCachedImage({});
    // Every request carries the device id kept in the keychain, and a signed-in user's
    // token is kept there too; the keychain answers within its time limit and this screen
    // shows meanwhile. The tab bar's services start once both are known.
    const QPointer<OVRINLoadViewControllerzqv> self(this);
    auto pending = std::make_shared<int>(2);
    auto oneKnown = [self, pending] {
        if (--*pending > 0 || !self)
            return;
        self->ovrin_onLoadConfigFinshed();
        ovrin_requestLatestPage();
    };
    UUIDManager::loadUUID([oneKnown](const QString&) {
        // A device header built before the id was known is built again.
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
        oneKnown();
    });
    OVRINUserManagerzqv::restoreSession(oneKnown);
}

void OVRINLoadViewControllerzqv::addLaunchPicture() {
    using namespace shell_metrics;
    // The app's icon with its name, a little above the middle, while the keychain answers.
    auto* logo = new platform::ImageView(CommonKit::ovrin_appLogo());
    logo->setObjectName(QStringLiteral("launchLogo"));
    logo->setContentMode(platform::ContentMode::ScaleAspectFit);
    ovrin_add(view(), logo);
    auto* name = ovrin_createLabelWithText(CommonKit::ovrin_appName(),
                                           platform::Fonts::system(kLaunchNameFont, platform::FontWeight::Semibold),
                                           OVRINThemeManagerzqv::sharedManager().titleColor, Qt::AlignHCenter);
    name->setObjectName(QStringLiteral("launchName"));
    ovrin_add(view(), name);
    platform::View* root = view();
    ovrin_makeLayouts(logo, [root](platform::ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.centerY().equalTo(root).offset(-kLaunchLogoRise);
        make.width().equalTo(kLaunchLogo);
        make.height().equalTo(kLaunchLogo);
    });
    ovrin_makeLayouts(name, [logo](platform::ConstraintMaker& make) {
        make.centerX().equalTo(logo);
        make.top().equalTo(platform::anchors(logo).bottom).offset(kLaunchNameGap);
    });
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
    OVRINBannerModelzqv::loadCachedImage([model = *model](const QImage& image) {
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
    });
}

void OVRINLoadViewControllerzqv::ovrin_requestLatestPage() {
    OVRINCommonNetService::requestBannerWithType<OVRINBannerModelzqv>(
        QStringLiteral("START"), [](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return;
            const auto* list = result.responseDataAs<QList<OVRINBannerModelzqv>>();
            if (!list || list->isEmpty())
                return;
            list->last().cache();
        });
}
