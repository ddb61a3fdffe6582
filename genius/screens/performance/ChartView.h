#pragma once

#include "platform/ui/view/View.h"

#include <QRect>

namespace genius_charts {

// What both charts share: a view of a fixed frame that draws itself once asked to.
class ChartView : public platform::View {
    Q_OBJECT
public:
    explicit ChartView(const QRect& frame, QWidget* parent = nullptr);

    bool chartDescriptionEnabled = false;
    bool highlightPerTapEnabled = true;

    // Draws the chart with the settings and data it holds.
    void draw() { update(); }

protected:
    bool hasContent() const override { return true; }
};

} // namespace genius_charts
