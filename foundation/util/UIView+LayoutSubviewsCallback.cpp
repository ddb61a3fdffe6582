/*
 * Forwards to the callback held by the view; a null view reads as having none, and setting one
 * does nothing.
 */
#include "foundation/util/UIView+LayoutSubviewsCallback.h"

LayoutSubviewsCallback layoutSubviewsCallback(const platform::View* view) {
    return view ? view->layoutCallback() : LayoutSubviewsCallback();
}

void setLayoutSubviewsCallback(platform::View* view, LayoutSubviewsCallback callback) {
    if (view)
        view->setLayoutCallback(std::move(callback));
}
