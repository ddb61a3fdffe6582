/*
 * Shows a list of symbols as a paged carousel in which a page is itself a small table.
 * OVRINHomeHotTradeCell keeps the full list and the page count, and its cellForItem() cuts out one
 * page's symbols with pageDatas() and passes them to an OVRINHomeHotTradeItemCell. That cell
 * serves them to its table line by line and sends a tapped symbol to the router. Scrolling the
 * carousel reports back through scrollViewDidScroll(), which moves the page dots.
 */
#include "home/screens/rows/OVRINHomeHotTradeCell.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "home/screens/rows/HomeRowsMetrics.h"
#include "home/screens/rows/OVRINHomeHotTradeSymbolCell.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/PageControl.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

#include <cmath>

using namespace home_rows;

// ---- page ------------------------------------------------------------------------------

QSize OVRINHomeHotTradeItemCell::itemSize() { return QSize(int(qj_shorterSide() - 2 * kInset), kHotCarouselHeight); }

void OVRINHomeHotTradeItemCell::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.lightBackgroundColor);
    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setObjectName(QStringLiteral("hotPage"));
    m_table->setBackgroundColor(theme.lightBackgroundColor);
    // The page does not scroll by itself; the lines have a fixed height and movement is left to
    // the carousel around it.
    m_table->setScrollEnabled(false);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setRowHeight(kHotLineHeight);
    ovrin_registeCellWithClass<OVRINHomeHotTradeSymbolCell>(m_table);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    ovrin_add(contentView(), m_table);
    ovrin_makeLayouts(m_table, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

// Only stores the symbols. The table keeps its old lines until reloadData() is called, which
// cellForItem() of the carousel does right after.
void OVRINHomeHotTradeItemCell::setDatas(const QList<OVRINHotTradeSymbolModelPtr>& datas) {
    ovrin_build();
    m_datas = datas;
}

void OVRINHomeHotTradeItemCell::reloadData() {
    ovrin_build();
    m_table->reloadData();
}

int OVRINHomeHotTradeItemCell::numberOfRows(platform::TableView&, int) { return int(m_datas.size()); }

platform::TableViewCell* OVRINHomeHotTradeItemCell::cellForRow(platform::TableView& table,
                                                               const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINHomeHotTradeSymbolCell*>(
        table.dequeueReusableCell(cellID<OVRINHomeHotTradeSymbolCell>(), path));
    // value() gives a null model for a row outside the list, where at() would require a valid
    // index; the symbol cell accepts null.
    cell->setModel(m_datas.value(path.row));
    return cell;
}

double OVRINHomeHotTradeItemCell::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kHotLineHeight;
}

void OVRINHomeHotTradeItemCell::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // The selection is cleared first, so the line does not stay highlighted whether or not a page
    // opens.
    table.deselectRow(path, false);
    const OVRINHotTradeSymbolModelPtr symbol = m_datas.value(path.row);
    // A row outside the list and a null entry both end here, before symbolCode is read.
    if (!symbol)
        return;
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/quotation/detail?symbolCode=%1").arg(symbol->symbolCode),
                                  nullptr);
}

// ---- section ---------------------------------------------------------------------------

void OVRINHomeHotTradeCell::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    setOvrin_background(content, theme.backgroundColor);
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Popular_Transactions")),
                                             platform::Fonts::bold(kHotTitleFont), theme.titleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setObjectName(QStringLiteral("hotTitle"));
    ovrin_add(content, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [content](platform::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kInset);
    });

    const QSize page = OVRINHomeHotTradeItemCell::itemSize();
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setItemSize(page);
    // Paging moves by the width of the carousel. Pages as wide as the carousel with no spacing
    // between them keep every stop on a page edge; a gap would shift each further page a little
    // more.
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    m_cycle = new platform::CollectionView(layout);
    m_cycle->setObjectName(QStringLiteral("hotCarousel"));
    m_cycle->setBackgroundColor(theme.lightBackgroundColor);
    m_cycle->setCornerRadius(kHotCarouselRadius);
    m_cycle->setClipsToBounds(true);
    m_cycle->setPagingEnabled(true);
    m_cycle->setBounces(false);
    m_cycle->setShowsHorizontalScrollIndicator(false);
    // The identifier ties this factory to the cast in cellForItem(): both must name the same cell
    // type.
    m_cycle->registerCell(cellID<OVRINHomeHotTradeItemCell>(), []() -> platform::CollectionViewCell* {
        auto* cell = new OVRINHomeHotTradeItemCell;
        cell->ovrin_build();
        return cell;
    });
    m_cycle->setDataSource(this);
    m_cycle->setDelegate(this);
    ovrin_add(content, m_cycle);
    // The frame takes its size from the same value as the layout's items, which is what makes one
    // paging step equal one page.
    m_cycle->setFrame(QRect(kInset, kHotCarouselTop, page.width(), page.height()));

    m_pageControl = new platform::PageControl;
    m_pageControl->setObjectName(QStringLiteral("hotDots"));
    m_pageControl->setHidesForSinglePage(true);
    m_pageControl->setPageIndicatorTintColor(kHotDotColor);
    m_pageControl->setCurrentPageIndicatorTintColor(kHotCurrentDotColor);
    ovrin_add(content, m_pageControl);
    // The dots are placed over the carousel's lower edge, and they are its sibling rather than its
    // child, so they stay put while the pages move.
    ovrin_makeLayouts(m_pageControl, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_cycle);
        make.bottom().equalTo(m_cycle).offset(-kHotDot);
        make.height().equalTo(2 * kHotDot);
    });
}

void OVRINHomeHotTradeCell::setDatas(const QList<OVRINHotTradeSymbolModelPtr>& datas) {
    ovrin_build();
    m_datas = datas;
    // Rounds up, so a last page that is not full still counts: with three a page, 7 symbols give
    // (7 + 2) / 3 = 3 pages, 6 give 2, and an empty list gives 2 / 3 = 0.
    m_pageCount = int((m_datas.size() + kHotPerPage - 1) / kHotPerPage);
    m_pageControl->setNumberOfPages(m_pageCount);
    m_pageControl->setCurrentPage(0);
    // The reload comes last because it asks for the page count and the symbols set above.
    m_cycle->reloadData();
}

QList<OVRINHotTradeSymbolModelPtr> OVRINHomeHotTradeCell::pageDatas(int page) const {
    QList<OVRINHotTradeSymbolModelPtr> symbols;
    // Of 7 symbols, page 2 covers indexes 6 to 8 and returns only number 6. A page past the end
    // returns an empty list, and the check inside the loop skips the negative indexes of a
    // negative page.
    for (int i = page * kHotPerPage; i < (page + 1) * kHotPerPage && i < m_datas.size(); ++i)
        if (i >= 0)
            symbols.append(m_datas.at(i));
    return symbols;
}

int OVRINHomeHotTradeCell::numberOfItems(platform::CollectionView&, int) { return m_pageCount; }

platform::CollectionViewCell* OVRINHomeHotTradeCell::cellForItem(platform::CollectionView& view,
                                                                  const platform::IndexPath& path) {
    auto* page = static_cast<OVRINHomeHotTradeItemCell*>(
        view.dequeueReusableCell(cellID<OVRINHomeHotTradeItemCell>(), path));
    page->setDatas(pageDatas(path.row));
    // A reused page still shows the lines of its earlier symbols, so the table is reloaded after
    // the new ones are stored.
    page->reloadData();
    return page;
}

// Runs during the movement, not just at its end, so the dots change as soon as a page is more than
// half in view: at width 300, an offset of 140 rounds to page 0 and 160 to page 1.
void OVRINHomeHotTradeCell::scrollViewDidScroll(platform::ScrollView& scrollView) {
    const double width = scrollView.width();
    // Before the carousel has a width there is no page to work out, and the division would be by
    // zero.
    if (width > 0)
        m_pageControl->setCurrentPage(int(std::lround(scrollView.contentOffset().x() / width)));
}
