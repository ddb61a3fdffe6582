/*
 * Passes the question whether a gesture is the scroll view's own back swipe to the scroll view
 * itself.
 */
#include "ui/pager/UIScrollView+Recognizer.h"

#include "platform/ui/list/ScrollView.h"

bool isPanBackAction(const platform::ScrollView& scrollView, const platform::GestureRecognizer& gesture) {
    return scrollView.isPanBackAction(gesture);
}
