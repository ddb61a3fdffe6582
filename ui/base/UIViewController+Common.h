#pragma once

// Standard buttons of a screen's navigation item and the two share pages, for any screen
// whatever its base class. Each bar-button call replaces the item that stood on that
// side; the returned button lets the caller change it later. A null callback is allowed:
// the button then does nothing.

#include <QImage>
#include <QString>
#include <functional>

namespace platform {
class Button;
class View;
class ViewController;
} // namespace platform

// Distance of the snapshot page's save button from the right edge unless given.
inline constexpr double kShareSaveButtonRightMargin = 27;

// A text button in the theme's auxiliary colour, semibold 15, as the right bar item.
platform::Button* addNormalRightButtonWithText(platform::ViewController* controller, const QString& text,
                                               std::function<void()> block);
// A button with the picture as the right bar item.
platform::Button* addNormalRightButtonWithImage(platform::ViewController* controller, const QImage& image,
                                                std::function<void()> block);
// The thin back arrow ("ovrin_image_back_line") as the left bar item, running the
// screen's own back logic.
void addBackLineButtonWithBlock(platform::ViewController* controller, std::function<void()> block);

// Downloads the picture at the address under a loading HUD, then opens the link-share
// page with it, or without a picture when the download failed. An address that is not a
// usable text (empty, "null", "nil", "NULL", "NSNull") shows nothing; nothing happens
// either when the screen is gone by the time the download ends.
void shareWithTitle(platform::ViewController* controller, const QString& title, const QString& imageUrl,
                    const QString& link);
// Presents the link-share page, without animation; the completion runs after the user
// has shared.
void shareWithTitle(platform::ViewController* controller, const QString& title, const QImage& image,
                    const QString& link, std::function<void()> completion = {});
// Presents the snapshot-share page for a picture of the view, without animation.
void showShareWithSnapView(platform::ViewController* controller, platform::View* snapView,
                           double saveButtonRightMargin = kShareSaveButtonRightMargin);
