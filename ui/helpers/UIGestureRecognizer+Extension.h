#pragma once

// Gestures with callbacks instead of targets: a recognizer carries one callback, run each
// time it fires; a long press runs it once, when it begins.

#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"

#include <functional>

using GestureBlock = std::function<void()>;

// Keeps the callback with the recognizer (replacing an earlier one) and makes the
// recognizer run action() whenever it fires.
void addAction(platform::GestureRecognizer* recognizer, GestureBlock block);
// A long press only in its began state, any other gesture every time: runs the callback.
void action(platform::GestureRecognizer* recognizer);
GestureBlock block(const platform::GestureRecognizer* recognizer);
void setBlock(platform::GestureRecognizer* recognizer, GestureBlock block);

// A new recognizer of the kind R with the callback, on the view when one is given.
template <class R>
R* ovrin_recognizerWithBlock(GestureBlock block, QWidget* view = nullptr) {
    auto* recognizer = new R(view);
    addAction(recognizer, std::move(block));
    return recognizer;
}

// Makes the view take touches and adds one more tap recognizer carrying the callback;
// earlier recognizers stay.
platform::TapGestureRecognizer* addAction(QWidget* view, GestureBlock block);
// The same with a long press.
platform::LongPressGestureRecognizer* ovrin_addLongPressAction(QWidget* view, GestureBlock block);
