#pragma once

#include <QGraphicsEffect>
#include <QImage>

namespace platform {

class View;

// Renders a view with what plain widget painting cannot do: opacity, a drop shadow
// outside its bounds, a transform about its centre, clipping of the view and its
// subviews to its rounded outline or mask path (anti-aliased), and a rasterized view's
// picture kept between drawings.
class ViewEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit ViewEffect(View* view);

    QRectF boundingRectFor(const QRectF& rect) const override;
    // Call when the shadow or transform changed the area drawn.
    void refresh() {
        updateBoundingRect();
        update();
    }

protected:
    void draw(QPainter* painter) override;

private:
    // The view and its subviews drawn into a pixmap of the painter's pixel ratio, its
    // top-left corner at `offset`: for a rasterized view the one kept from the last
    // drawing while nothing inside the view changed.
    QPixmap viewPixmap(const QPainter& painter, QPoint* offset);

    View* m_view;
    // A rasterized view's picture. Qt keeps the pixmap it drew the view into in its pixmap
    // cache under the view's source and takes it out whenever the view or anything inside
    // it is marked to be drawn again: once this copy is the only one, it is out of date.
    QPixmap m_kept;
    QPoint m_keptOffset;
};

// Blurs an ARGB32 premultiplied image in place (three box passes, close to a gaussian).
void blurImage(QImage& image, double radius);

} // namespace platform
