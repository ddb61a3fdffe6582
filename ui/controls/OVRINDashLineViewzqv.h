#pragma once

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"

#include <QColor>

// One dashed line across the whole length of the view, horizontal or vertical, as thick
// as the view is across. The line is a shape layer built for the view's current size and
// rebuilt when the size changes; changing a property alone shows at the next rebuild.
class OVRINDashLineViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINDashLineViewzqv(QWidget* parent = nullptr);

    // A new view with a zero frame and these values, drawn at its first layout with a
    // non-zero size.
    static OVRINDashLineViewzqv* dashLineViewWithPqdSettleLineLength(int lineLength, int lineSpacing,
                                                                     const QColor& storkColor,
                                                                     const QColor& fillColor, bool horizontal);

    int lineLength() const { return m_lineLength; }
    void setLineLength(int length) { m_lineLength = length; }
    int lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(int spacing) { m_lineSpacing = spacing; }
    QColor storkColor() const { return m_storkColor; }
    void setStorkColor(const QColor& color) { m_storkColor = color; }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color) { m_fillColor = color; }
    bool isHorizonal() const { return m_horizontal; }
    void setIsHorizonal(bool horizontal) { m_horizontal = horizontal; }
    // The layer drawn now; none before the first drawing.
    platform::ShapeLayer* shapeLayer() const { return m_shapeLayer; }

    // Stores the four values and redraws at once, for the current size and direction.
    void redrawWithPqdSettleLineLength(int lineLength, int lineSpacing, const QColor& storkColor,
                                       const QColor& fillColor);
    // Builds the dashed layer for the view's current size, adds it on top of the view's
    // layers and answers it (the view owns it).
    platform::ShapeLayer* drawDashLineByCAShapeLayerWithPqdSettleLineLength(int lineLength, int lineSpacing,
                                                                            const QColor& lineColor,
                                                                            const QColor& fillColor,
                                                                            bool horizontal);

protected:
    void layoutSubviews() override;

private:
    void dropShapeLayer();

    int m_lineLength = 2;
    int m_lineSpacing = 2;
    QColor m_storkColor = OVRINThemeManagerzqv::sharedManager().kit.dashLine;
    QColor m_fillColor = Qt::transparent;
    bool m_horizontal = true;
    platform::ShapeLayer* m_shapeLayer = nullptr;
};
