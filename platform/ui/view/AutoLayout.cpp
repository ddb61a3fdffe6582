#include "platform/ui/view/AutoLayout.h"

#include "platform/ui/view/View.h"

namespace platform {

void AutoLayout::resolve(QWidget*) {}

void AutoLayout::setNeedsLayout(QWidget* widget) {
    if (auto* view = qobject_cast<View*>(widget))
        view->setNeedsLayout();
}

} // namespace platform
