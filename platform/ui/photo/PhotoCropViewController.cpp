/*
 * Draws a picture under a centred square frame, moves it with a drag, and cuts out the pixels
 * beneath the frame. The frame and the scale are worked out from the current size on each call;
 * what lasts between events is the picture's corner, m_origin, and whether the user has moved it.
 * Layout and drags both end in clampOrigin, and cropRect maps the frame back through the same
 * origin and scale that drawing uses. The controller passes the cut to its callback and leaves
 * closing the screen to the receiver.
 */
#include "platform/ui/photo/PhotoCropViewController.h"

#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace platform {

namespace {
const QColor kPhotoCropShade(0, 0, 0, 140);
} // namespace

PhotoCropView::PhotoCropView(const QImage& image, QWidget* parent) : View(parent), m_image(image) {
    setObjectName(QStringLiteral("photoCrop"));
    setBackgroundColor(Qt::black);
    auto* pan = new PanGestureRecognizer(this);
    connect(pan, &GestureRecognizer::action, this, [this, pan] {
        moveImageBy(pan->translation());
        // Reset after each step, so the next action reports only the movement since this one;
        // otherwise earlier movement would be added again.
        pan->setTranslation(QPointF());
    });
}

// A view of 400 by 700 has its frame at (0, 150) with a side of 400.
QRectF PhotoCropView::squareRect() const {
    const double side = std::min(width(), height());
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

double PhotoCropView::scale() const {
    if (m_image.isNull())
        return 1;
    const QRectF square = squareRect();
    // The larger ratio makes the picture cover the frame both ways: 1000 by 500 under a side of
    // 400 gives max(0.4, 0.8) = 0.8, drawn as 800 by 400.
    return std::max(square.width() / m_image.width(), square.height() / m_image.height());
}

void PhotoCropView::layoutSubviews() {
    View::layoutSubviews();
    if (m_image.isNull())
        return;
    if (!m_moved) {
        // The picture's middle under the frame until the user moves it.
        const QRectF square = squareRect();
        // For that picture in a 400 by 700 view: (200, 350) - (400, 200) = (-200, 150).
        m_origin = square.center() - QPointF(m_image.width(), m_image.height()) * scale() / 2;
    }
    clampOrigin();
    update();
}

// The left edge may run from the frame's right less the drawn width up to the frame's left, here
// from 400 - 800 = -400 to 0. std::clamp needs the low bound no higher than the high one, so this
// depends on scale making the picture cover the frame.
void PhotoCropView::clampOrigin() {
    const QRectF square = squareRect();
    const double s = scale();
    m_origin.setX(std::clamp(m_origin.x(), square.right() - m_image.width() * s, square.left()));
    m_origin.setY(std::clamp(m_origin.y(), square.bottom() - m_image.height() * s, square.top()));
}

void PhotoCropView::moveImageBy(const QPointF& delta) {
    // From now on a new layout keeps the user's position and only clamps it.
    m_moved = true;
    m_origin += delta;
    clampOrigin();
    update();
}

QRect PhotoCropView::cropRect() const {
    if (m_image.isNull())
        return QRect();
    const QRectF square = squareRect();
    const double s = scale();
    // Undoes origin and scale: with the corner at (-200, 150) and scale 0.8, x is 200 / 0.8 = 250,
    // y is 0 and the side is 400 / 0.8 = 500.
    const QRect wanted = QRectF((square.left() - m_origin.x()) / s, (square.top() - m_origin.y()) / s,
                                square.width() / s, square.height() / s)
                             .toRect();
    // toRect rounds to whole pixels, which can reach past the picture's edge; copy would fill such
    // pixels in rather than leave them out.
    return wanted.intersected(m_image.rect());
}

QImage PhotoCropView::croppedImage() const {
    return m_image.isNull() ? QImage() : m_image.copy(cropRect());
}

void PhotoCropView::drawContent(QPainter& painter) {
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = scale();
    painter.drawImage(QRectF(m_origin, QSizeF(m_image.width() * s, m_image.height() * s)), m_image);
    const QRectF square = squareRect();
    // Under the path's default odd-even rule the inner rectangle is a hole, so only the area
    // outside the frame is darkened.
    QPainterPath shade;
    shade.addRect(rect());
    shade.addRect(square);
    painter.fillPath(shade, kPhotoCropShade);
    painter.setPen(QPen(Qt::white, 1));
    // Half a pixel inwards, a pen 1 wide lies wholly inside the frame.
    painter.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
}

PhotoCropViewController::PhotoCropViewController(const QImage& image, Completion chosen)
    : m_image(image), m_chosen(std::move(chosen)) {
    setTitle(QStringLiteral("Move to Fit"));
    setHidesBottomBarWhenPushed(true);
}

void PhotoCropViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::black);
    m_cropView = new PhotoCropView(m_image, view());
    QPointer<PhotoCropViewController> self(this);
    navigationItem()->setLeftBarButtonItem(new BarButtonItem(BarButtonItem::SystemItem::Cancel, [self] {
        if (self && self->navigationController())
            self->navigationController()->popViewController(true);
    }));
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("Choose"), [self] {
        if (self)
            self->choose();
    }));
}

void PhotoCropViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    m_cropView->setGeometry(view()->rect());
}

void PhotoCropViewController::choose() {
    // The crop view exists only once the view is loaded; before that this does nothing.
    if (m_chosen && m_cropView)
        m_chosen(m_cropView->croppedImage());
}

} // namespace platform
