#include "ui/state/UIView+Hud.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "ui/state/KitDelay.h"
#include "ui/state/StateMetrics.h"

#include <QPointer>

namespace {

void whiteText(platform::ProgressHUD* hud, const QString& text) {
    hud->label()->setText(text);
    hud->label()->setTextColor(Qt::white);
    hud->setNeedsLayout();
}

void whiteSpinner(platform::ProgressHUD* hud) {
    hud->indicator()->setColor(Qt::white);
    hud->indicator()->setStyle(platform::ActivityIndicator::Style::Large);
}

// Each message or success mark a HUD shows is counted, so that the time of one does not
// cut short the one shown after it.
constexpr char kShownProperty[] = "ovrinHudShown";

void hideLater(platform::ProgressHUD* hud) {
    QPointer<platform::ProgressHUD> guard(hud);
    const int shown = hud->property(kShownProperty).toInt() + 1;
    hud->setProperty(kShownProperty, shown);
    KitDelay::after(kHudAutoHide, [guard, shown] {
        if (guard && guard->property(kShownProperty).toInt() == shown)
            guard->hideAnimated(true);
    }, hud);
}

bool isLoading(const platform::ProgressHUD* hud) {
    return hud->mode() == platform::ProgressHUD::Mode::Indeterminate
           || hud->mode() == platform::ProgressHUD::Mode::Determinate;
}

} // namespace

platform::ProgressHUD* hudForView(QWidget* view) {
    if (!view)
        return nullptr;
    if (platform::ProgressHUD* hud = platform::ProgressHUD::forView(view))
        return hud;
    platform::ProgressHUD* hud = platform::ProgressHUD::showAddedTo(view, true);
    hud->bezelView()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().kit.hudBackground);
    whiteSpinner(hud);
    return hud;
}

namespace {

// The view's HUD as a spinner until it is dismissed: a message or a success mark on the view
// gives way to a new one.
platform::ProgressHUD* loadingHudForView(QWidget* view) {
    platform::ProgressHUD* hud = platform::ProgressHUD::forView(view);
    if (hud && !isLoading(hud))
        hud->hideAnimated(false);
    return hudForView(view);
}

} // namespace

void showHUDMessage(QWidget* view, const QString& message) {
    platform::ProgressHUD* hud = hudForView(view);
    if (!hud)
        return;
    hud->setMode(platform::ProgressHUD::Mode::Text);
    hud->label()->setFont(platform::Fonts::system(state_metrics::kHudMessageFont, platform::FontWeight::Medium));
    hud->label()->setAdjustsFontSizeToFitWidth(true);
    hud->label()->setNumberOfLines(0);
    hud->setMargin(state_metrics::kHudMessageMargin);
    whiteText(hud, message);
    hud->bezelView()->setCornerRadius(state_metrics::kHudMessageCorner);
    hud->bezelView()->setClipsToBounds(true);
    hud->layoutIfNeeded();
    hideLater(hud);
}

void showHUDSuccess(QWidget* view, const std::optional<QString>& message) {
    platform::ProgressHUD* hud = hudForView(view);
    if (!hud)
        return;
    auto* mark = new platform::ImageView(
        platform::Images::tinted(platform::Images::named(QStringLiteral("hud_CheckMark")), Qt::white));
    hud->setCustomView(mark);
    hud->setMode(platform::ProgressHUD::Mode::CustomView);
    hud->setSquare(true);
    if (message)
        whiteText(hud, *message);
    hideLater(hud);
}

void showHUDLoading(QWidget* view) {
    platform::ProgressHUD* hud = loadingHudForView(view);
    if (!hud)
        return;
    whiteText(hud, NSLocalizedString(QStringLiteral("Load_Loading")));
    whiteSpinner(hud);
}

void showHUDLoading(QWidget* view, const std::optional<QString>& message) {
    platform::ProgressHUD* hud = loadingHudForView(view);
    if (!hud)
        return;
    whiteSpinner(hud);
    if (message)
        whiteText(hud, *message);
}

void dismissHUDLoading(QWidget* view) { dismissHUDLoadingAnimated(view, false); }

void showHUDUploadProgress(QWidget* view, qint64 completed, qint64 total) {
    platform::ProgressHUD* hud = hudForView(view);
    if (!hud)
        return;
    hud->setMode(platform::ProgressHUD::Mode::Determinate);
    hud->setContentColor(Qt::white);
    hud->label()->setText(QStringLiteral("Uploading..."));
    hud->setProgress(total > 0 ? double(completed) / double(total) : 0.0);
    hud->setNeedsLayout();
}

void dismissLoadingHUD(platform::ProgressHUD* hud) {
    if (hud && !hud->isHiding() && isLoading(hud))
        hud->hideAnimated(false);
}

void dismissHUDLoadingAnimated(QWidget* view, bool animated) {
    if (platform::ProgressHUD* hud = platform::ProgressHUD::forView(view))
        hud->hideAnimated(animated);
}

namespace UIViewHud {

void showHUDMessage(const QString& message) { ::showHUDMessage(platform::Window::keyWindow(), message); }

void dismissHUDLoading() { ::dismissHUDLoading(platform::Window::keyWindow()); }

} // namespace UIViewHud
