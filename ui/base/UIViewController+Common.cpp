#include "ui/base/UIViewController+Common.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/View.h"
#include "ui/base/BaseMetrics.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/input/NSString+Extension.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>
#include <QUrl>

namespace {

ButtonBlock runs(std::function<void()> block) {
    if (!block)
        return {};
    return [block = std::move(block)](platform::Button*) { block(); };
}

platform::Button* imageButton(const QImage& image, std::function<void()> block) {
    auto* button = new platform::Button;
    button->setImage(image, platform::ControlState::Normal);
    if (ButtonBlock action = runs(std::move(block)))
        addEvents(button, platform::ControlEvent::TouchUpInside, std::move(action));
    button->sizeToFit();
    return button;
}

} // namespace

platform::Button* addNormalRightButtonWithText(platform::ViewController* controller, const QString& text,
                                               std::function<void()> block) {
    if (!controller)
        return nullptr;
    platform::Button* button =
        createButtonWithText(text, OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor,
                             platform::Fonts::system(base_metrics::kTextBarButtonFont, platform::FontWeight::Semibold),
                             runs(std::move(block)));
    button->sizeToFit();
    controller->navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(button));
    return button;
}

platform::Button* addNormalRightButtonWithImage(platform::ViewController* controller, const QImage& image,
                                                std::function<void()> block) {
    if (!controller)
        return nullptr;
    platform::Button* button = imageButton(image, std::move(block));
    controller->navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(button));
    return button;
}

void addBackLineButtonWithBlock(platform::ViewController* controller, std::function<void()> block) {
    if (!controller)
        return;
    platform::Button* button =
        imageButton(platform::Images::named(QStringLiteral("ovrin_image_back_line")), std::move(block));
    controller->navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(button));
}

void shareWithTitle(platform::ViewController* controller, const QString& title, const QString& imageUrl,
                    const QString& link) {
    if (!controller || !isEffective(imageUrl))
        return;
    showHUDLoading(controller->view());
    QPointer<platform::ViewController> weak(controller);
    platform::ImageLoader::shared().load(QUrl(imageUrl), [weak, title, link](const platform::ImageLoadResult& result) {
        if (!weak)
            return;
        dismissHUDLoading(weak->view());
        shareWithTitle(weak.data(), title, result.image.firstFrame(), link);
    });
}

void shareWithTitle(platform::ViewController* controller, const QString& title, const QImage& image,
                    const QString& link, std::function<void()> completion) {
    if (!controller)
        return;
    if (platform::ViewController::Ptr page = KitHooks::shareLinkController(title, image, link, std::move(completion)))
        controller->presentViewController(page, false);
}

void showShareWithSnapView(platform::ViewController* controller, platform::View* snapView,
                           double saveButtonRightMargin) {
    if (!controller)
        return;
    if (platform::ViewController::Ptr page = KitHooks::shareSnapController(snapView, saveButtonRightMargin))
        controller->presentViewController(page, false);
}
