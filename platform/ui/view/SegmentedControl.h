#pragma once

#include "platform/ui/view/Control.h"

#include <QColor>
#include <QFont>
#include <QStringList>

namespace platform {

// A row of equally wide segments with titles, at most one selected: the selected one sits
// on a raised white plate, the others on the control's background. A tap on another
// segment selects it and sends ValueChanged; selecting by code, or tapping the segment
// already selected, sends nothing.
class SegmentedControl : public Control {
    Q_OBJECT
public:
    // Nothing is selected (-1) until a segment is chosen.
    static constexpr int kNoSegment = -1;

    explicit SegmentedControl(const QStringList& items, QWidget* parent = nullptr);

    QStringList items() const { return m_items; }
    int numberOfSegments() const { return int(m_items.size()); }
    int selectedSegmentIndex() const { return m_selected; }
    // An index outside the segments selects none.
    void setSelectedSegmentIndex(int index);

    // The titles' font and colour when normal and when selected.
    void setTitleFont(const QFont& font, ControlState state);
    void setTitleColor(const QColor& color, ControlState state);
    QFont titleFont(ControlState state) const;
    QColor titleColor(ControlState state) const;

    // The segment under a point of the control, or kNoSegment.
    int segmentAt(const QPointF& point) const;
    QRectF segmentRect(int index) const;

    QSize intrinsicContentSize() const override;

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    void endTracking(const QPointF& point, bool inside) override;

private:
    QStringList m_items;
    int m_selected = kNoSegment;
    QFont m_font;
    QFont m_selectedFont;
    QColor m_color{0, 0, 0};
    QColor m_selectedColor{0, 0, 0};
};

} // namespace platform
