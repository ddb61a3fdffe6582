#pragma once

// Image and title of a button beside or above each other with a spacing, arranged by the
// button's edge insets. Each first makes the title clip instead of truncating. The
// horizontal arrangements read the present widths of the image and the title, so they
// are applied once the button has its title and its image.

#include "platform/ui/view/Button.h"

// Title above the image.
void qj_verticalCenterTitleAndImage(platform::Button* button, double spacing);
// Image above the title.
void qj_verticalCenterImageAndTitle(platform::Button* button, double spacing);
void qj_verticalCenterImageAndTitle(platform::Button* button);   // spacing 6
// Title left, image right.
void qj_horizontalCenterTitleAndImage(platform::Button* button, double spacing);
void qj_horizontalCenterTitleAndImage(platform::Button* button);
// Image left, title right, `spacing` apart, the content widened by it.
void qj_horizontalCenterImageAndTitle(platform::Button* button, double spacing);
void qj_horizontalCenterImageAndTitle(platform::Button* button);
// The image shifted left by `spacing`.
void qj_horizontalCenterTitleAndImageLeft(platform::Button* button, double spacing);
void qj_horizontalCenterTitleAndImageLeft(platform::Button* button);
// Title left, image right after a gap of `spacing`.
void qj_horizontalCenterTitleAndImageRight(platform::Button* button, double spacing);
void qj_horizontalCenterTitleAndImageRight(platform::Button* button);
