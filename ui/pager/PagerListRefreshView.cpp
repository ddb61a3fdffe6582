/*
 * Passes true for listPullsDownAtTop, which turns the main table's bounce off.
 */
#include "ui/pager/PagerListRefreshView.h"

PagerListRefreshView::PagerListRefreshView(PagerViewDelegate* delegate, QWidget* parent)
    : PagerView(delegate, true, parent) {}
