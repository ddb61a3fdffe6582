#pragma once

#include "platform/ui/list/ScrollView.h"

// The page container of the common pager: a horizontal scroll view that lets the back
// swipe of the navigation stack start together with its own drag while it shows its
// first page, also when it is pulled beyond its left edge. Scrolled to any other page it
// keeps the drag to itself.
class OVRINFullScreenGestureViewzqv : public platform::ScrollView {
    Q_OBJECT
public:
    explicit OVRINFullScreenGestureViewzqv(QWidget* parent = nullptr);

    // True only when the offset is at or left of 0 and the other gesture's delegate is a
    // navigation controller (the back swipe's delegate, found by its class name).
    bool gestureShouldRecognizeSimultaneously(platform::GestureRecognizer& gesture,
                                              platform::GestureRecognizer& other) override;
};
