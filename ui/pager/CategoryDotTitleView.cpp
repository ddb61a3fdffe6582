/*
 * Adds a badge dot, read from a list of flags, to the title bar's cell configuration.
 */
#include "ui/pager/CategoryDotTitleView.h"

#include "ui/pager/CategoryTitleCell.h"

CategoryDotTitleView::CategoryDotTitleView(QWidget* parent) : CategoryTitleView(parent) {}

void CategoryDotTitleView::configureCell(CategoryTitleCell& cell, int index) {
    CategoryTitleView::configureCell(cell, index);
    // The base call hides the dot, so this has to come after it.
    cell.setDot(m_dotStates.value(index, false), m_dotColor, m_dotSize, m_dotOffset);
}
