#pragma once

// The app's progress HUD over a view: a white spinner with a loading text while a request
// runs, a message that hides itself after two seconds, and a check mark with a message
// after a success. Calls on a view that already has a HUD change that HUD in place.

#include <QString>
#include <chrono>
#include <optional>

class QWidget;

namespace platform {
class ProgressHUD;
}

// How long a message or success HUD stays before it hides.
inline constexpr std::chrono::milliseconds kHudAutoHide{2000};

// The view's HUD, made and shown (dark box, solid colour) when it has none.
platform::ProgressHUD* hudForView(QWidget* view);
void showHUDMessage(QWidget* view, const QString& message);
void showHUDSuccess(QWidget* view, const std::optional<QString>& message = std::nullopt);
// The spinner with the localised loading text.
void showHUDLoading(QWidget* view);
void showHUDLoading(QWidget* view, const std::optional<QString>& message);
void dismissHUDLoading(QWidget* view);
// Hides `hud`, a spinner a load showed, when it still is one: a load that ends after its HUD
// turned into a message (a refusal, say) or was hidden leaves the view's HUD as it is.
void dismissLoadingHUD(platform::ProgressHUD* hud);
// The view's HUD showing an upload: a ring filling up with the share sent and the text
// "Uploading...", in white. A total of 0 or less (not known yet) shows an empty ring.
void showHUDUploadProgress(QWidget* view, qint64 completed, qint64 total);
void dismissHUDLoadingAnimated(QWidget* view, bool animated);

// The same on the key window, for code without a view at hand.
namespace UIViewHud {
void showHUDMessage(const QString& message);
void dismissHUDLoading();
} // namespace UIViewHud
