#pragma once

// The red reminder dot beside a title: at the title's top-right corner, moved right and
// half a line down, hidden until shown. The dot is a sibling of the label (same parent) so
// that it may lie outside the label's bounds.

#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

namespace me_dots {

// A hidden dot placed beside the label; the label's parent owns it.
platform::View* addDot(QWidget* label, double titleFontSize);
// A hidden dot at the top-right corner of the view (a button's or an icon's), moved by the
// offset; the view's parent owns it.
platform::View* addCornerDot(QWidget* view, const QPointF& offset = {});

} // namespace me_dots
