#pragma once

#include <QGraphicsEffect>
#include <QImage>

namespace platform {

class View;

// Renders a view with what plain widget painting cannot do: opacity, a drop shadow
// outside its bounds, a transform about its centre, and clipping of the view and its
// subviews to its rounded outline or mask path (anti-aliased).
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
    View* m_view;
};

// Blurs an ARGB32 premultiplied image in place (three box passes, close to a gaussian).
void blurImage(QImage& image, double radius);

} // namespace platform
