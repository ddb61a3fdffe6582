#pragma once

// Corner radius and border on any view; both clip the view's content to its outline.

#include "platform/ui/view/View.h"

#include <QColor>

// Rounds the corners by the radius and clips to the rounded outline (also with 0).
void setCorner(platform::View* view, double cornerRadius);
// A border of the colour and width, then setCorner with the radius.
void makeBorder(platform::View* view, const QColor& borderColor, double borderWidth, double cornerRadius);
