#pragma once

// Places a button's title above, below, left or right of its image by edge insets
// computed from the title's size and the image's rectangle, and a simple loading state:
// the button disabled with a spinner just right of its title.
//
// The arrangement depends on the button's current frame and image: views run
// adjustAt() again from their layout whenever the size or the content changes.

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace platform {
class ActivityIndicator;
}

// The title's place relative to the image.
enum class Position { top = 0, bottom = 1, left = 2, right = 3 };

// The position of a raw value; none outside 0 to 3.
std::optional<Position> positionFromRawValue(int rawValue);

// Sets the image and plain title for the state and arranges them.
void setWithImage(platform::Button* button, const QImage& image, const QString& title, Position titlePosition,
                  double additionalSpacing, platform::ControlStates state);
// Sets the image and attributed title for the state and arranges them.
void setWithImage(platform::Button* button, const QImage& image, const platform::AttributedString& attributedTitle,
                  Position at, double width, platform::ControlStates state);
// Arranges the image and the button's normal-state title (empty when it has none).
void adjustAt(platform::Button* button, Position at, double spacing);
// Arranges the image and the given title, measured in the button's font.
void adjustWithTitle(platform::Button* button, const QString& title, Position at, double spacing);
void adjustWithAttributedTitle(platform::Button* button, const platform::AttributedString& title, Position at,
                               double spacing);
// Sets the title, image and content edge insets for a title of the size beside an image
// of the rectangle's size (its origin is not used).
void arrangeWithTitleSize(platform::Button* button, const QSizeF& titleSize, const QRectF& imageRect,
                          Position atPosition, double withSpacing);

// Disables the button and shows a spinner in its normal title colour 8 points right of
// its centred title. A button already loading keeps one spinner, the newer.
void startLoading(platform::Button* button);
// Removes the spinner, if any, and enables the button.
void endLoading(platform::Button* button);
// The spinner of a loading button; none otherwise.
platform::ActivityIndicator* loadingSpinnerOf(const platform::Button* button);
