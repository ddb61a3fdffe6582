#pragma once

class QWidget;

namespace platform {

// Resolves the constraints of a container's subviews into their frames. A View
// resolves them in its own layout pass; any other widget holding constrained subviews
// is watched for resizes and resolved the same way.
class AutoLayout {
public:
    // Sets the frames of the container's constrained subviews from its current size.
    static void resolve(QWidget* container);
    // Asks for a layout pass of the widget on the next turn of the loop.
    static void setNeedsLayout(QWidget* widget);
};

} // namespace platform
