/*
 * Wraps a pager's title bar in a view sized once from the bar's height, and keeps the bar at the
 * full width on each layout.
 */
#include "market/screens/quotes/QuotesPinnedBand.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/quotes/QuotesMetrics.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/pager/CategoryTitleView.h"

#include <QPointer>
#include <cmath>

double pinnedTitleBandHeight(const CategoryTitleView* bar) {
    return std::floor((bar ? bar->height() : 0) + quotes_metrics::markets::kBandUnderBar);
}

platform::View* makePinnedTitleBand(CategoryTitleView* bar) {
    auto* band = new platform::View;
    // The height is taken once, so the bar needs its own before this call: 44 with 10 under it
    // gives 54, no bar gives 10.
    band->setFrame(QRect(0, 0, int(qj_shorterSide()), int(pinnedTitleBandHeight(bar))));
    setOvrin_background(band, OVRINThemeManagerzqv::sharedManager().backgroundColor);
    if (bar) {
        ovrin_add(band, bar);
        // The layout callback can run after the bar is gone, hence the guarded pointer.
        QPointer<CategoryTitleView> barGuard(bar);
        band->setLayoutCallback([barGuard](platform::View* self) {
            if (barGuard)
                barGuard->setGeometry(0, 0, self->width(), barGuard->height());
        });
    }
    return band;
}
