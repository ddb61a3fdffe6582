/*
 * Builds three equal symbol tiles for one list row and refills them as the row is reused. The
 * tiles are created once, while the views are set up, with a size worked out from the screen and
 * not from the cell. Filling the row uses the tile pointers unchecked, so the views must be set up
 * first.
 */
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace grid_row_metrics = quote_row_metrics::grid_row;
} // namespace

// Shares out what the insets and the two gaps leave of the screen's shorter side. With a side of
// 375, a scaled inset of 15 and a gap of 10, that is (375 - 30 - 20) / 3 = 108.33. The layout cuts
// it to 108, and the lost fraction widens the gaps.
double OVRINSymbolListStyleGridCellzqv::tileWidth() {
    return (qj_shorterSide() - 2 * grid_row_metrics::kInset * quote_row_metrics::scale() - 2 * grid_row_metrics::kTileGap) / 3;
}

void OVRINSymbolListStyleGridCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    setOvrin_background(contentView(), OVRINThemeManagerzqv::sharedManager().backgroundColor);
    const double k = quote_row_metrics::scale();
    const QSize tile{int(tileWidth()), int(grid_row_metrics::kTileHeight)};
    m_view0 = new OVRINSymbolListStyleGridViewzqv(QRect(QPoint(0, 0), tile));
    m_view1 = new OVRINSymbolListStyleGridViewzqv(QRect(QPoint(0, 0), tile));
    m_view2 = new OVRINSymbolListStyleGridViewzqv(QRect(QPoint(0, 0), tile));
    // On the cell itself, above its content view.
    for (OVRINSymbolListStyleGridViewzqv* view : {m_view0, m_view1, m_view2})
        ovrin_add(this, view);
    ovrin_makeLayouts(m_view0, [k, tile](platform::ConstraintMaker& make) {
        make.top().equalTo(grid_row_metrics::kTileTop);
        make.left().equalTo(grid_row_metrics::kInset * k);
        make.size().equalTo(tile);
    });
    ovrin_makeLayouts(m_view1, [this, tile](platform::ConstraintMaker& make) {
        make.top().equalTo(m_view0);
        make.centerX().equalTo(this);
        make.size().equalTo(tile);
    });
    ovrin_makeLayouts(m_view2, [this, k, tile](platform::ConstraintMaker& make) {
        make.top().equalTo(m_view0);
        make.right().equalTo(this).offset(-grid_row_metrics::kInset * k);
        make.size().equalTo(tile);
    });
}

void OVRINSymbolListStyleGridCellzqv::setSymbolArray(const QList<OVRINSymbolModelPtr>& models) {
    m_symbolArray = models;
    OVRINSymbolListStyleGridViewzqv* const tiles[] = {m_view0, m_view1, m_view2};
    for (qsizetype i = 0; i < 3; ++i) {
        OVRINSymbolListStyleGridViewzqv* tile = tiles[i];
        tile->setHidden(i >= models.size());
        // Past the end of the list value(i) gives a null model, so a reused tile also lets go of
        // its former symbol. A fourth model would stay in m_symbolArray without being shown.
        tile->setSymbolModel(models.value(i));
    }
}
