/*
 * Lays the periods out as items of a collection view and keeps one selection, m_selectIndex with
 * m_selected, whichever way a period is chosen. The index is a position in m_models: for an inline
 * period it equals the row, while the menu's periods start at kShowTimeModelCount. In the More
 * style the two rows after the inline ones are More and settings, so row numbers from there on are
 * not positions. Taps come in through didSelectItem and menu choices through chooseMorePeriod, and
 * both report to the callback; selection from code goes through selectPosition, which does not.
 */
#include "charts/bases/container/OVRINKlineTypeViewzqv.h"

#include "charts/bases/container/OVRINKlineTypeMoreCellzqv.h"
#include "charts/bases/container/OVRINKlineTypeSettingCellzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/helpers/UIView+Shadow.h"
#include "ui/pager/OVRINKlineTypeCellzqv.h"
#include "ui/popup/OVRINCommonMenuTextCellzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"

OVRINKlineTypeViewzqv::OVRINKlineTypeViewzqv(const QRect& frame, const QList<OVRINKLineTypeModelzqv::Ptr>& models,
                                             bool moreStyle)
    : m_moreStyle(moreStyle), m_models(models), m_show(models) {
    setFrame(frame);
    // With seven periods, positions 0 to 4 become items and 5 and 6 go to the menu. With three,
    // all are inline and m_more is empty, yet the More item still follows them.
    if (m_moreStyle) {
        m_show = m_models.mid(0, kShowTimeModelCount);
        m_more = m_models.mid(kShowTimeModelCount);
    }
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, theme.backgroundColor);

    // Must come after the split above, since the fit measures the titles in m_show, and before the
    // layout is given its spacing.
    if (m_moreStyle)
        m_spacing = fittingSpacing(frame.width());
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(m_spacing);
    layout->setMinimumInteritemSpacing(m_spacing);

    m_collection = new platform::CollectionView(layout);
    m_collection->setFrame(QRect(QPoint(0, 0), frame.size()));
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->setShowsHorizontalScrollIndicator(false);
    m_collection->setContentInset(QMarginsF(period_bar_metrics::kInset, 0, period_bar_metrics::kInset, 0));
    m_collection->registerCell<OVRINKlineTypeCellzqv>(cellID<OVRINKlineTypeCellzqv>());
    m_collection->registerCell<OVRINKlineTypeMoreCellzqv>(cellID<OVRINKlineTypeMoreCellzqv>());
    m_collection->registerCell<OVRINKlineTypeSettingCellzqv>(cellID<OVRINKlineTypeSettingCellzqv>());
    m_collection->setDelegate(this);
    m_collection->setDataSource(this);
    ovrin_add(this, m_collection);
    ovrin_makeLayouts(m_collection, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });

    m_selectIndex = 0;
    // The first period is selected from the start, before a callback can be set, so the owner
    // reads it from the getters. An empty list leaves m_selected null with index 0.
    if (!m_show.isEmpty()) {
        m_selected = m_show.first();
        m_collection->selectItem(platform::IndexPath(0, 0), false,
                                 platform::CollectionView::ScrollPosition::CenteredHorizontally);
    }
}

double OVRINKlineTypeViewzqv::fittingSpacing(double width) const {
    // The whole row fits the bar's width; the items never touch.
    double items = OVRINKlineTypeMoreCellzqv::itemSize().width() + OVRINKlineTypeSettingCellzqv::itemSize().width();
    for (const auto& period : std::as_const(m_show))
        items += OVRINKlineTypeCellzqv::itemSizeWithText(period->title).width();
    // Five periods with More and settings are seven items with six gaps, hence inlineCount() + 1.
    // On a bar 375 wide with items adding up to 200, the gap is (375 - 200 - 30) / 6 - 1, about
    // 23.2; the 1 taken off each gap leaves the row 6 short of the room.
    const double spacing = (width - items - 2 * period_bar_metrics::kInset) / double(inlineCount() + 1) - 1;
    // On a bar 200 wide the same items would give -6, so the minimum of 4 is used; the row is then
    // wider than the bar and has to scroll.
    return std::max(spacing, period_bar_metrics::kMinSpacing);
}

void OVRINKlineTypeViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // A bar made before its screen had its width follows the width it is given, so that
    // More and the settings item stay inside it.
    if (!m_moreStyle || width() <= 0)
        return;
    const double spacing = fittingSpacing(width());
    // The same width gives exactly the same result, so a resize that changes only the height
    // leaves the layout alone.
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    if (auto* layout = dynamic_cast<platform::CollectionFlowLayout*>(m_collection->layout())) {
        layout->setMinimumLineSpacing(m_spacing);
        layout->setMinimumInteritemSpacing(m_spacing);
    }
}

// m_menu is a QPointer: a menu already destroyed along with the view it covered reads as null here
// and is not deleted a second time.
OVRINKlineTypeViewzqv::~OVRINKlineTypeViewzqv() {
    // A menu that is not on screen belongs to the bar; a shown one to the view it covers.
    if (m_menu && !m_menu->parent())
        delete m_menu.data();
}

int OVRINKlineTypeViewzqv::numberOfItems(platform::CollectionView&, int) {
    return int(m_moreStyle ? inlineCount() + 2 : inlineCount());
}

platform::CollectionViewCell* OVRINKlineTypeViewzqv::cellForItem(platform::CollectionView& view,
                                                                 const platform::IndexPath& path) {
    if (m_moreStyle && path.row == inlineCount()) {
        auto* cell = static_cast<OVRINKlineTypeMoreCellzqv*>(
            view.dequeueReusableCell(cellID<OVRINKlineTypeMoreCellzqv>(), path));
        // A More cell built or reused after a menu period was selected takes its title from the
        // selection: with five inline periods, position 6 shows that period's title and position 2
        // shows the localised "More".
        const bool morePeriod = m_selectIndex >= inlineCount() && m_selected;
        cell->textLabel()->setText(morePeriod ? m_selected->title
                                              : OVRINBundleExzqv::mainBundle().localizedStringForKey(
                                                    QStringLiteral("Deal_Share_More")));
        // Kept so that later selections can change the title without a reload. It is null until
        // this row is first built, so its users test it.
        m_moreCell = cell;
        return cell;
    }
    if (m_moreStyle && path.row == inlineCount() + 1)
        return view.dequeueReusableCell(cellID<OVRINKlineTypeSettingCellzqv>(), path);
    auto* cell = static_cast<OVRINKlineTypeCellzqv*>(view.dequeueReusableCell(cellID<OVRINKlineTypeCellzqv>(), path));
    cell->textLabel()->setText(m_show.value(path.row) ? m_show[path.row]->title : QString());
    return cell;
}

QSizeF OVRINKlineTypeViewzqv::sizeForItem(platform::CollectionView&, platform::CollectionFlowLayout&,
                                          const platform::IndexPath& path) {
    if (m_moreStyle && path.row == inlineCount())
        return OVRINKlineTypeMoreCellzqv::itemSize();
    if (m_moreStyle && path.row == inlineCount() + 1)
        return OVRINKlineTypeSettingCellzqv::itemSize();
    // These are the sizes fittingSpacing adds up; the two must stay in step or the row no longer
    // fits the bar. A row without a period is measured with an empty title.
    return OVRINKlineTypeCellzqv::itemSizeWithText(m_show.value(path.row) ? m_show[path.row]->title : QString());
}

void OVRINKlineTypeViewzqv::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    const qint64 n = inlineCount();
    // Tapping More only opens the menu: the selection changes, and the callback runs, once an
    // entry is chosen.
    if (m_moreStyle && path.row == n) {
        ovrin_showMenu(path);
        return;
    }
    // The row to mark again is the smaller of the selected position and n: with five inline
    // periods, position 2 gives row 2, while position 7 lies in the menu and gives row 5, the More
    // item.
    if (m_moreStyle && path.row == n + 1) {
        // The settings item has no selected look: the chosen period keeps its own.
        view.selectItem(platform::IndexPath(0, int(std::min(m_selectIndex, n))), false);
        // m_selectIndex and m_selected stay as they were. The period passed is null, so a callback
        // has to check it or the index before using it.
        if (m_clickCallBack)
            m_clickCallBack(nullptr, period_bar_metrics::kSettingIndex);
        return;
    }
    // Both fields are set before the callback runs, so the getters already give the new period
    // inside it. The bar must outlive the callback, as its members are used afterwards.
    m_selectIndex = path.row;
    m_selected = m_show.value(path.row);
    if (m_clickCallBack)
        m_clickCallBack(m_selected, m_selectIndex);
    if (m_moreCell)
        m_moreCell->textLabel()->setText(
            OVRINBundleExzqv::mainBundle().localizedStringForKey(QStringLiteral("Deal_Share_More")));
    view.scrollToItem(path, platform::CollectionView::ScrollPosition::CenteredHorizontally, true);
}

OVRINCommonMenuViewzqv* OVRINKlineTypeViewzqv::menu() {
    // Built once from m_more, which is fixed after construction, and built again only if the view
    // that owned the shown menu has destroyed it. The entries hold a QPointer to the bar because a
    // shown menu can outlive it.
    if (!m_menu) {
        QList<OVRINCommonMenuDataModelzqv::Ptr> entries;
        QPointer<OVRINKlineTypeViewzqv> self(this);
        for (qint64 m = 0; m < m_more.size(); ++m) {
            entries.append(OVRINCommonMenuDataModelzqv::modelWithTitle(m_more[m]->title, QImage(), [self, m] {
                if (self)
                    self->chooseMorePeriod(m);
            }));
        }
        m_menu = new OVRINCommonMenuViewzqv(entries);
        platform::TableView* table = m_menu->table();
        // The height for all rows is set here once; ovrin_showMenu keeps it and changes only the
        // position and width.
        table->setFrame(QRect(table->x(), table->y(), table->width(),
                              int(OVRINCommonMenuTextCellzqv::rowHeight() * double(entries.size()))));
        m_menu->setKlineStyle(true);
    }
    return m_menu;
}

void OVRINKlineTypeViewzqv::ovrin_showMenu(const platform::IndexPath& path) {
    platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
    const auto attributes = m_collection->layoutAttributesForItem(path);
    if (!navigation || !attributes)
        return;
    // The item's rectangle in the content, then in the navigation view.
    const QRectF inContent = attributes->frame.translated(-m_collection->contentOffset());
    // The frame is in content coordinates, so the scroll offset comes off first: an item at 400 in
    // a row scrolled by 100 lies at 300 in the collection view, and that point is then mapped.
    const QPoint topLeft = m_collection->mapTo(navigation->view(), inContent.topLeft().toPoint());
    const QRectF item(topLeft, inContent.size());
    OVRINCommonMenuViewzqv* shown = menu();
    platform::TableView* table = shown->table();
    const int width = int(item.width());
    // Worked out at each opening, since the row may have scrolled. An item 50 wide centred at 320
    // puts the table's left edge at 295, directly under it.
    table->setFrame(QRect(int(item.center().x() - width / 2.0), int(item.bottom() + period_bar_metrics::kMenuGap),
                          width, table->height()));
    ovrin_makeShadowWithColor(table, Qt::black, 4, QPointF(0, 0), 0.1);
    shown->showMenu();
}

void OVRINKlineTypeViewzqv::chooseMorePeriod(qint64 position) {
    // Turns a menu position into one in m_models: entry 1 after five inline periods is position 6,
    // the same number selectPosition takes for that period.
    m_selectIndex = kShowTimeModelCount + position;
    m_selected = m_more.value(position);
    if (m_moreCell && m_selected)
        m_moreCell->textLabel()->setText(m_selected->title);
    if (m_clickCallBack)
        m_clickCallBack(m_selected, m_selectIndex);
}

void OVRINKlineTypeViewzqv::selectPosition(qint64 index, bool animated) {
    const qint64 n = inlineCount();
    if (index < 0 || index >= m_models.size())
        return;
    // Set before the cell is touched: if the More cell does not exist yet, cellForItem later takes
    // its title from these two fields.
    m_selectIndex = index;
    m_selected = m_models[index];
    if (index < n) {
        m_collection->selectItem(platform::IndexPath(0, int(index)), animated,
                                 platform::CollectionView::ScrollPosition::CenteredHorizontally);
        return;
    }
    if (!m_moreStyle)
        return;
    if (m_moreCell)
        m_moreCell->textLabel()->setText(m_selected->title);
    // A menu period has no row of its own, so the More item is marked for it: position 6 with five
    // inline periods selects row 5.
    m_collection->selectItem(platform::IndexPath(0, int(n)), animated,
                             platform::CollectionView::ScrollPosition::CenteredHorizontally);
}

void OVRINKlineTypeViewzqv::ovrin_updatePqdKLineViewTimeModeOfLocationIndex(qint64 index) { selectPosition(index, true); }

void OVRINKlineTypeViewzqv::ovrin_changePqdKLineViewsTimeModeOfTheCode(const QString& code) {
    // Walks m_models, not m_show, so i can be passed on as a position even when the period sits in
    // the menu.
    for (qint64 i = 0; i < m_models.size(); ++i) {
        if (m_models[i]->code == code) {
            selectPosition(i, true);
            return;
        }
    }
}
