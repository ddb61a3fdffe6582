#pragma once

#include "ui/pager/PagerView.h"

// The pager whose pages pull to refresh by themselves: the main table never bounces, and
// once the whole page is at its top a further pull down goes to the current page's list,
// so its refresh control shows under the pinned view while the header and the pinned
// view stay put.
class PagerListRefreshView : public PagerView {
    Q_OBJECT
public:
    explicit PagerListRefreshView(PagerViewDelegate* delegate, QWidget* parent = nullptr);
};
