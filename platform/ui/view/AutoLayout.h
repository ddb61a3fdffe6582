#pragma once

#include <QSize>
#include <optional>

class QWidget;

namespace platform {

// Resolves the constraints of a container's subviews into their frames. A View
// resolves them in its own layout pass; any other widget holding constrained subviews
// is watched for resizes and resolved the same way.
//
// Each subview has four unknowns per frame (x, width, y, height). Required equalities
// are propagated first; when nothing more follows from them, the strongest remaining
// wish is taken (a lower-priority equality, else an intrinsic size by hugging priority),
// and so on until every unknown is known. Inequalities that end up broken are then
// held as equalities and the frames solved again.
class AutoLayout {
public:
    // Sets the frames of the container's constrained subviews from its current size.
    static void resolve(QWidget* container);
    // Asks for a layout pass of the widget on the next turn of the loop; views sized by
    // their content pass the request on to their superview.
    static void setNeedsLayout(QWidget* widget);
    // The size the container needs for its constrained subviews, with the width and/or
    // height given or left to the content. Frames are not changed.
    static QSize fittingSize(QWidget* container, std::optional<int> width, std::optional<int> height);
    // Whether any subview of the container has constraints.
    static bool hasConstrainedSubviews(const QWidget* container);
};

} // namespace platform
