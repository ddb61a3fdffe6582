/*
 * Decides from the horizontal offset and the other gesture's delegate whether two gestures may run
 * together.
 */
#include "ui/pager/OVRINFullScreenGestureViewzqv.h"

namespace {
// The class of the back swipe's delegate.
constexpr const char* kBackSwipeDelegateClass = "platform::NavigationController";
} // namespace

OVRINFullScreenGestureViewzqv::OVRINFullScreenGestureViewzqv(QWidget* parent) : platform::ScrollView(parent) {}

bool OVRINFullScreenGestureViewzqv::gestureShouldRecognizeSimultaneously(platform::GestureRecognizer&,
                                                                        platform::GestureRecognizer& other) {
    if (contentOffset().x() > 0)
        return false;
    // The cast gives null for a null delegate and for one that is not a QObject, so such gestures
    // are refused.
    auto* delegate = dynamic_cast<QObject*>(other.delegate());
    return delegate && delegate->inherits(kBackSwipeDelegateClass);
}
