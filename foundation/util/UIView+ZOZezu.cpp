/*
 * Builds an outline with the chosen corners rounded and sets it as a view's mask. The short form
 * takes the view's bounds as the rectangle and hands over to the other. The outline is computed
 * once per call; nothing here recomputes it when the view changes size.
 */
#include "foundation/util/UIView+ZOZezu.h"

#include <QPainterPath>
#include <algorithm>

using platform::Corner;

QPainterPath roundedCornersPath(const QRectF& rect, Corner corners, const QSizeF& radii) {
    // Radii above half a side would make neighbouring arcs overlap: 100 x 40 with radii 30 x 30
    // gives 30 and 20.
    const double rx = std::clamp(radii.width(), 0.0, rect.width() / 2);
    const double ry = std::clamp(radii.height(), 0.0, rect.height() / 2);
    auto r = [&](Corner corner) { return (corners & corner) && rx > 0 && ry > 0; };
    const double l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
    QPainterPath path;
    path.moveTo(r(Corner::TopLeft) ? l + rx : l, t);
    if (r(Corner::TopRight)) {
        path.lineTo(rt - rx, t);
        // Qt counts angles anticlockwise from three o'clock, so 90 with a sweep of -90 runs
        // clockwise from the top to the right side.
        path.arcTo(QRectF(rt - 2 * rx, t, 2 * rx, 2 * ry), 90, -90);
    } else {
        path.lineTo(rt, t);
    }
    if (r(Corner::BottomRight)) {
        path.lineTo(rt, b - ry);
        path.arcTo(QRectF(rt - 2 * rx, b - 2 * ry, 2 * rx, 2 * ry), 0, -90);
    } else {
        path.lineTo(rt, b);
    }
    if (r(Corner::BottomLeft)) {
        path.lineTo(l + rx, b);
        path.arcTo(QRectF(l, b - 2 * ry, 2 * rx, 2 * ry), 270, -90);
    } else {
        path.lineTo(l, b);
    }
    if (r(Corner::TopLeft)) {
        path.lineTo(l, t + ry);
        path.arcTo(QRectF(l, t, 2 * rx, 2 * ry), 180, -90);
    } else {
        path.lineTo(l, t);
    }
    path.closeSubpath();
    return path;
}

void qj_addRoundedCorners(platform::View* view, Corner corners, const QSizeF& radii) {
    if (!view)
        return;
    // Pending layout could still change the bounds read next.
    view->layoutIfNeeded();
    qj_addRoundedCorners(view, corners, radii, QRectF(view->bounds()));
}

void qj_addRoundedCorners(platform::View* view, Corner corners, const QSizeF& radii, const QRectF& viewRect) {
    if (!view)
        return;
    view->layoutIfNeeded();
    view->setMaskPath(roundedCornersPath(viewRect, corners, radii));
}
