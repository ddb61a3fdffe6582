#pragma once

#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"

namespace platform {

// A view filled with a gradient that follows its size (a gradient layer added to a view
// keeps the frame it was given).
class GradientView : public View {
    Q_OBJECT
public:
    explicit GradientView(QWidget* parent = nullptr);

    GradientLayer* gradientLayer() const { return m_gradient; }
    // Shorthands for the layer's settings.
    void setColors(const QList<QColor>& colors) { m_gradient->setColors(colors); }
    void setDirection(const QPointF& start, const QPointF& end);

protected:
    void layoutSubviews() override;

private:
    GradientLayer* m_gradient;
};

} // namespace platform
