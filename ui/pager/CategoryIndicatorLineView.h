#pragma once

#include "platform/ui/view/View.h"

// The line under the selected title of the category bar: a bar of the given width and
// height along the bar's bottom edge, centred under the title. While the pages are
// swiped it moves between the two titles the pages lie between.
class CategoryIndicatorLineView : public platform::View {
    Q_OBJECT
public:
    explicit CategoryIndicatorLineView(QWidget* parent = nullptr);

    QColor indicatorColor() const { return m_color; }
    void setIndicatorColor(const QColor& color);
    double indicatorWidth() const { return m_width; }
    void setIndicatorWidth(double width) { m_width = width; }
    double indicatorHeight() const { return m_height; }
    void setIndicatorHeight(double height) { m_height = height; }

    // Centres the line at x (the bar's content coordinates) on the bottom of a bar of
    // the given height.
    void placeUnder(double centerX, double barHeight);

private:
    QColor m_color;
    double m_width = 22;
    double m_height = 3;
};
