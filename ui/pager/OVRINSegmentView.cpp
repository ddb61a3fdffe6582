/*
 * Shows a fixed list of strings as a horizontal collection and passes a chosen index to a
 * callback. The constructor does all the setting up; afterwards the collection asks this object,
 * its data source and delegate, for the count and the cells. The selection lives in the
 * collection, and no selected index is kept here.
 */
#include "ui/pager/OVRINSegmentView.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/OVRINKlineTypeCellzqv.h"

#include <algorithm>

OVRINSegmentView::OVRINSegmentView(const QStringList& segments, SelectedBlock selectedBlock)
    : m_segments(segments), m_block(std::move(selectedBlock)) {
    setFrame(QRect());
    ovrin_setupViews();
}

void OVRINSegmentView::ovrin_setupViews() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const platform::DeviceProfile& device = platform::DeviceProfile::current();
    const double s = qj_shorterSide();
    setOvrin_background(this, theme.backgroundColor);
    // One device pixel wide: at a scale of 3 this is a third of a point.
    makeBorder(this, theme.separatorColor, 1.0 / device.scale, 0);

    // Three items and their two gaps fill half the short side less 30 points.
    const double spacing = s * 20 / 375;
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(spacing);
    layout->setMinimumInteritemSpacing(spacing);
    // With a short side of 375 the gap is 20 and an item is (187.5 - 30 - 40) / 3, about 39.2
    // wide.
    layout->setItemSize(QSizeF(((s / 2 - 30) - 2 * spacing) / 3, 16));

    m_collection = new platform::CollectionView(layout);
    m_collection->setFrame(QRect());
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->setDelegate(this);
    m_collection->setDataSource(this);
    m_collection->setShowsHorizontalScrollIndicator(false);
    m_collection->setContentInset(QMarginsF(15, 0, 15, 0));
    m_collection->registerCell<OVRINKlineTypeCellzqv>(cellID<OVRINKlineTypeCellzqv>());
    ovrin_add(this, m_collection);
    ovrin_makeLayouts(m_collection, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this).inset(0); });

    // Done after the data source is set, since the item must exist to be selected; an empty list
    // has no item 0 and selects nothing.
    if (!m_segments.isEmpty())
        m_collection->selectItem(platform::IndexPath(0, 0), false,
                                 platform::CollectionView::ScrollPosition::CenteredHorizontally);
}

int OVRINSegmentView::numberOfItems(platform::CollectionView&, int) { return int(m_segments.size()); }

platform::CollectionViewCell* OVRINSegmentView::cellForItem(platform::CollectionView& view,
                                                            const platform::IndexPath& path) {
    // The cast holds because this cell class is the one registered under the identifier.
    auto* cell = static_cast<OVRINKlineTypeCellzqv*>(view.dequeueReusableCell(cellID<OVRINKlineTypeCellzqv>(), path));
    // Set on each request, as a reused cell still carries its former text. A row out of range
    // gives an empty string.
    cell->textLabel()->setText(m_segments.value(path.row));
    return cell;
}

void OVRINSegmentView::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    // The callback may be empty; a choice is then not reported.
    if (m_block)
        m_block(path.row);
}
