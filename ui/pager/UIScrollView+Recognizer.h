#pragma once

// The back swipe through scroll views. Every scroll view answers, as the delegate of its
// own recognizers, whether its pan may run together with another gesture
// (platform::ScrollView::gestureShouldRecognizeSimultaneously): a rightward drag of a
// scroll view resting at its left edge is shared with the enclosing back swipe, so the
// screen follows the finger out; anywhere else the scroll view keeps the drag.

namespace platform {
class GestureRecognizer;
class ScrollView;
}

// True only for the scroll view's own pan, dragging rightwards, while the content rests
// at its left edge.
bool isPanBackAction(const platform::ScrollView& scrollView, const platform::GestureRecognizer& gesture);
