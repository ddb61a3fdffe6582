#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QStringList>

// The mini price line of a quote row: the day's closes as a thin line over a faint fill,
// spread over the width and scaled between the highest (top) and the lowest value (bottom)
// with a small inset; equal values lie along the top. It is drawn in the fall colour while
// the symbol's bid is below its previous close, else in the rise colour.
class OVRINQuotationLineViewzqv : public platform::View {
    Q_OBJECT
public:
    // A frame of no size becomes 58 x 27.
    explicit OVRINQuotationLineViewzqv(const QRect& frame = QRect(), QWidget* parent = nullptr);

    // Keeps the symbol and draws its day's closes; a symbol without any keeps the drawing
    // as it is (nothing on a new view).
    void setModel(const OVRINSymbolModelPtr& model);
    OVRINSymbolModelPtr model() const { return m_model; }
    // Draws the decimal texts, oldest first; an empty list keeps the drawing.
    void setValues(const QStringList& values);
    QStringList values() const { return m_values; }

    // What is drawn: the points of the line and its colour (none before the first drawing).
    QList<QPointF> linePoints() const { return m_points; }
    QColor lineColor() const { return m_color; }
    platform::ShapeLayer* lineLayer() const { return m_line; }
    platform::ShapeLayer* fillLayer() const { return m_fill; }

protected:
    void layoutSubviews() override;

private:
    void redraw();

    OVRINSymbolModelPtr m_model;
    QStringList m_values;
    QList<QPointF> m_points;
    QColor m_color;
    QSize m_drawnSize;
    QPointer<platform::ShapeLayer> m_line;
    QPointer<platform::ShapeLayer> m_fill;
};
