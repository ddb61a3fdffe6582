#pragma once

#include "config/OVRINThemeManagerzqv.h"
#include "ui/pager/CategoryTitleView.h"

#include <QPointF>
#include <QSizeF>

// The category bar with a badge dot per title: a title whose flag is true shows a round
// dot centred on its text's top-right corner, moved by dotOffset.
class CategoryDotTitleView : public CategoryTitleView {
    Q_OBJECT
public:
    explicit CategoryDotTitleView(QWidget* parent = nullptr);

    // One flag per title; titles without a flag show no dot. Applied by reloadData.
    QList<bool> dotStates() const { return m_dotStates; }
    void setDotStates(const QList<bool>& states) { m_dotStates = states; }
    QColor dotColor() const { return m_dotColor; }
    void setDotColor(const QColor& color) { m_dotColor = color; }
    QSizeF dotSize() const { return m_dotSize; }
    void setDotSize(const QSizeF& size) { m_dotSize = size; }
    QPointF dotOffset() const { return m_dotOffset; }
    void setDotOffset(const QPointF& offset) { m_dotOffset = offset; }

protected:
    void configureCell(CategoryTitleCell& cell, int index) override;

private:
    QList<bool> m_dotStates;
    QColor m_dotColor = OVRINThemeManagerzqv::sharedManager().kit.categoryDot;
    QSizeF m_dotSize{10, 10};
    QPointF m_dotOffset;
};
