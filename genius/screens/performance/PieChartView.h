#pragma once

// The ring-shaped pie chart of the performance tab, drawn with QPainter; a subclass may
// fix its radii.

#include "genius/screens/performance/ChartView.h"

#include <QColor>
#include <QList>
#include <utility>

namespace genius_charts {

// A ring of slices, each as large as its share of the values, clockwise from the top.
class PieChartView : public ChartView {
    Q_OBJECT
public:
    struct Slice {
        double value = 0;
        QColor color;
    };
    PieChartView(const QRect& frame, QList<Slice> slices, QWidget* parent = nullptr);

    const QList<Slice>& slices() const { return m_slices; }
    // The colour of the slices' descriptions.
    QColor entryLabelColor = Qt::white;

    // The outer and inner radius of the ring (by default from the view's size).
    virtual std::pair<double, double> ringRadii() const;
    // The angle (degrees clockwise from the top) where each slice starts and its sweep.
    QList<std::pair<double, double>> sliceAngles() const;

protected:
    void drawContent(QPainter& painter) override;

private:
    QList<Slice> m_slices;
};

} // namespace genius_charts
