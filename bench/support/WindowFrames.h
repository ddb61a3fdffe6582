#pragma once

// Frames of a shown window as the running app draws them: when the loop turns, the window
// repaints what changed since its last frame into its backing store (a raster image on the
// offscreen platform). Rendering the window again into an image of one's own would draw
// every frame twice, since a shown window repaints itself either way.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace benchsupport {

class WindowFrames : public QObject {
public:
    // `window` is a top-level widget, shown.
    explicit WindowFrames(QWidget& window) {
        window.installEventFilter(this);
        if (QWindow* handle = window.windowHandle())
            handle->installEventFilter(this);
    }

    // Turns the loop until the window repainted, twice at most: the first turn handles the
    // frame's posted events, and a repaint that they ask for (a row drawn again on the turn
    // after its ticks) is posted while the loop delivers, so it comes on the next turn, as
    // it does in the running app's loop. Returns whether it repainted.
    bool draw() {
        const int before = repaints_;
        for (int turn = 0; turn < 2 && repaints_ == before; ++turn)
            QCoreApplication::processEvents();
        return repaints_ > before;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A widget window repaints on its update request, and on an exposure (its first frame).
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
            ++repaints_;
        return false;
    }

private:
    int repaints_ = 0;
};

} // namespace benchsupport
