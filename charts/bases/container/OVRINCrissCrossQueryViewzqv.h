#pragma once

// The crosshair a chart shows while a finger is held on it: a dashed vertical line through
// the touched bar or minute, a dashed horizontal line at the finger's height, a time label
// hanging below `xAxisOffsetY`, a price label at the left edge and, once it has a text, a
// change-ratio label near the right edge; and the query box, which keeps to the side away
// from the finger. It takes no touches and clips to its bounds.
//
// Hosts hand over, on every move: xAxisOffsetY, then the texts, then setCenterPoint.
// Hiding empties the canvas; showing puts the two lines and the time and price labels
// back on it (hosts add the ratio label and any dots themselves).

#include "charts/bases/container/OVRINQueryViewzqv.h"
#include "config/ThemeColourGroups.h"
#include "platform/chart/CanvasLayer.h"
#include "platform/chart/LineRenderer.h"
#include "platform/chart/StringRenderer.h"
#include "platform/ui/view/View.h"

#include <memory>

class OVRINCrissCrossQueryViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINCrissCrossQueryViewzqv(QWidget* parent = nullptr);

    platform::chart::CanvasLayer* cirssLayer() const { return m_canvas; }
    OVRINQueryViewzqv* queryView() const { return m_queryView; }

    bool isNeedAnimation() const { return m_needAnimation; }
    void setIsNeedAnimation(bool need) { m_needAnimation = need; }
    double xAxisOffsetY() const { return m_xAxisOffsetY; }
    void setXAxisOffsetY(double y) { m_xAxisOffsetY = y; }
    double rightKLinePadding() const { return m_rightPadding; }
    void setRightKLinePadding(double padding) { m_rightPadding = padding; }
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { m_lineWidth = width; }
    // Applied to the lines, labels and box when the view is made; set later they only
    // record the value.
    QColor cirssLineColor() const { return m_lineColor; }
    void setCirssLineColor(const QColor& color) { m_lineColor = color; }
    QColor cirssLableColor() const { return m_labelColor; }
    void setCirssLableColor(const QColor& color) { m_labelColor = color; }
    QFont cirssLableFont() const { return m_labelFont; }
    void setCirssLableFont(const QFont& font) { m_labelFont = font; }

    platform::chart::StringRenderer& xAxisLable() const { return *m_xLabel; }
    platform::chart::StringRenderer& yAxisLable() const { return *m_yLabel; }
    platform::chart::StringRenderer& yRationLable() const { return *m_ratioLabel; }
    const std::shared_ptr<platform::chart::StringRenderer>& xAxisLableRenderer() const { return m_xLabel; }
    const std::shared_ptr<platform::chart::StringRenderer>& yAxisLableRenderer() const { return m_yLabel; }
    const std::shared_ptr<platform::chart::StringRenderer>& yRationLableRenderer() const { return m_ratioLabel; }
    platform::chart::LineRenderer& xLine() const { return *m_xLine; }
    platform::chart::LineRenderer& yLine() const { return *m_yLine; }

    // An empty text leaves its label's text as it was.
    void setYString(const QString& yString, const QString& xString);
    void setYString(const QString& yString, const QString& xString, const QString& ratioString);
    // Moves the crosshair to the point of this view and places the query box for it.
    void setCenterPoint(const QPointF& point);
    void updateQueryLayerWithCenter(const QPointF& point);

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::chart::CanvasLayer* m_canvas = nullptr;
    OVRINQueryViewzqv* m_queryView = nullptr;
    bool m_needAnimation = false;
    bool m_boxPlaced = false;
    double m_xAxisOffsetY = 0;
    double m_rightPadding = 0;
    double m_lineWidth = 0.5;
    QColor m_lineColor = ChartColours().crosshairLine;
    QColor m_labelColor = Qt::white;
    QFont m_labelFont;
    std::shared_ptr<platform::chart::StringRenderer> m_xLabel;
    std::shared_ptr<platform::chart::StringRenderer> m_yLabel;
    std::shared_ptr<platform::chart::StringRenderer> m_ratioLabel;
    std::shared_ptr<platform::chart::LineRenderer> m_xLine;
    std::shared_ptr<platform::chart::LineRenderer> m_yLine;
};
