/*
 * Shows published orders in a table, either as a feed filtered by category and sort or as the
 * orders of one symbol. The rows come from the shared GeniusOrders state: ordersState() picks the
 * list for the current filters, showOrders() binds the page to it and asks for a refresh, and
 * drawOrders() copies it into the table. A filter change therefore stores the new value first and
 * then calls showOrders(). m_quotationFlag chooses the mode and has to be set before the view
 * loads, because the filter bar, cover and pop-up are built only for the feed.
 */
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/screens/cells/GeniusNavigation.h"
#include "genius/screens/cells/OVRINHomeGeniusFollowTableViewCellzqv.h"
#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"
#include "genius/screens/feed/FeedStyle.h"
#include "genius/screens/feed/OVRINGeniusFollowFilterViewzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowTableViewHeaderzqv.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailViewControllerzqv.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "genius/core/service/GeniusOrders.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Animator.h"
#include "ui/base/LiveBinding.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/LivePagedRows.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace {
namespace style = feed_style;
}

// "SCORE" is the condition of the recommended sort, the chip selected when the bar is made; the
// two defaults have to agree. The row model type is the one drawOrders() puts into the table's
// rows.
OVRINGeniusFollowViewControllerzqv::OVRINGeniusFollowViewControllerzqv() : m_orderCondition(QStringLiteral("SCORE")) {
    setRowModel<OVRINGeniusFollowListModelPtr>();
}

// The list is looked up again on each call from the current symbol or filters, so a reference kept
// across a filter change would still name the former list. Here m_category without a value and an
// empty category lead to the same feed.
GeniusOrders::Orders& OVRINGeniusFollowViewControllerzqv::ordersState() const {
    if (m_quotationFlag)
        return GeniusOrders::shared().ofSymbol(m_symbolCode);
    return GeniusOrders::shared().feed(m_category.value_or(QString()), m_orderCondition);
}

// The one place where the page changes the list it follows. Before the view loads it does nothing,
// so filters or a symbol set early are only stored, and viewDidLoad() calls it again.
void OVRINGeniusFollowViewControllerzqv::showOrders() {
    // The symbol page's list waits for its symbol.
    if (!isViewLoaded() || (m_quotationFlag && m_symbolCode.isEmpty()))
        return;
    // The page shows the filters' (the symbol's) orders from now on.
    delete m_live;
    // The former binding is deleted before this one is made, so the page holds one at a time and
    // is bound to the list of the current filters.
    m_live = new LiveBinding(*this);
    m_live->show(ordersState(), [this] { drawOrders(); });
    // A feed a pager embeds may come in sight with no appearance of its own.
    ordersState().refresh(RefreshCause::Shown);
}

// Rebuilds the rows from the whole list rather than patching them, so it can be called after any
// change: from the binding, after a pull to refresh and when a host hands over a first page.
void OVRINGeniusFollowViewControllerzqv::drawOrders() {
    const GeniusOrders::Orders& shown = ordersState();
    QList<std::any> rows;
    for (const OVRINGeniusFollowListModelPtr& order : shown.items())
        rows.append(order);
    // A failed read leaves the feed as it was, and says nothing.
    ovrin_showLiveRows(shown, std::move(rows), OVRINPageLoadConfigzqv::emptyConfig(), OVRINPageLoadConfigzqv::emptyConfig());
    // A redraw can come while an older page is still being read, for instance when an order is
    // published. The spinner at the bottom is then left running until that read ends.
    if (!shown.isReadingMore())
        ovrin_stopInfiniteScrolling(tableView());
    ovrin_enableInfiniteScrollinginging(tableView(), shown.hasMore());
}

OVRINGeniusFollowViewControllerzqv::~OVRINGeniusFollowViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Has to run before the view loads, since viewDidLoad() and ovrin_setupViews() branch on the mode.
// A missing quotationFlag reads as false and gives the feed. A symbol page may come without its
// code, and then stays unread until setSymbolCode() brings one.
platform::ViewController::Ptr OVRINGeniusFollowViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    m_quotationFlag = parms.value(QStringLiteral("quotationFlag")).toBool();
    if (m_quotationFlag) {
        setSymbolCode(parms.value(QStringLiteral("symbolCode")).toString());
    } else {
        // A page of its own (a link): the filter bar, and its own first page at once.
        m_communityFlag = true;
        setTitle(NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")));
        setHidesBottomBarWhenPushed(true);
    }
    return sharedFromThis();
}

// Made on first use and kept, so the caption and mark of the last choice stay in this page's copy.
// The filter bar holds a copy of its own, which changes through updateModel().
const OVRINGeniusFilterModelzqv& OVRINGeniusFollowViewControllerzqv::allFilterModel() {
    if (!m_allFilterModel)
        m_allFilterModel = OVRINGeniusFilterModelzqv::all();
    return *m_allFilterModel;
}

// The same code again is ignored, which spares a new binding and a refresh. The code is stored
// before showOrders(), because ordersState() reads it.
void OVRINGeniusFollowViewControllerzqv::setSymbolCode(const QString& symbolCode) {
    if (symbolCode == m_symbolCode)
        return;
    m_symbolCode = symbolCode;
    showOrders();
}

// The order matters: ovrin_setupViews() makes the pop-up that ovrin_requestCateries() fills, and
// showOrders() comes last, when the table is ready to take rows.
void OVRINGeniusFollowViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    m_category = QString(QLatin1String(""));
    ovrin_setupViews();
    platform::TableView* table = tableView();
    if (m_quotationFlag) {
        table->setContentInset(QMarginsF(0, 0, 0,
                                         ZQHDeviceInfo::safeAreaTopAdapter(style::kHostTopBar) +
                                             ZQHDeviceInfo::safeAreaBottomAdapter(style::kHostBottomBar)));
    } else {
        ovrin_requestCateries();
        // The top inset of 54 clears the 44-point filter bar and leaves 10 points above the first
        // row. The bottom inset adds room for the host's bars.
        table->setContentInset(QMarginsF(0, style::kListTopInset, 0,
                                         style::kListBottomInset + ZQHDeviceInfo::safeAreaTopAdapter(style::kHostTopBar) +
                                             ZQHDeviceInfo::safeAreaBottomAdapter(style::kHostBottomBar)));
        // The list opens at its first row, under the filter bar (and the page's bars).
        table->setContentOffset(QPointF(0, -table->adjustedContentInset().top()));
    }
    // The observer holds the table weakly, as the notification may arrive after the table is gone.
    // The rows are only redrawn then, not read again.
    QPointer<platform::TableView> shown(table);
    platform::NotificationCenter::defaultCenter().addObserver(this, kUserInfoChangeNotification,
                                                              [shown](const platform::Notification&) {
                                                                  if (shown)
                                                                      shown->reloadData();
                                                              });
    // The orders as the server keeps them: read each time the page appears and on the
    // return to the front, changed by what the geniuses publish and close (the public topic,
    // followed while this feed is open).
    showOrders();
}

// On a symbol page m_header, m_cover and m_filterPopView are never made here, which is why the
// other methods test them before use.
void OVRINGeniusFollowViewControllerzqv::ovrin_setupViews() {
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("geniusFeed"));
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->registerCell<OVRINHomeGeniusFollowTableViewCellzqv>(cellID<OVRINHomeGeniusFollowTableViewCellzqv>());
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = style::kSkeletonRows,
                                                                .rowHeights = {OVRINHomeGeniusFollowTableViewCellzqv::rowHeight()}});
    // The views' callbacks hold the page weakly and check it first, so a late call does not reach
    // a page that has been destroyed.
    QPointer<OVRINGeniusFollowViewControllerzqv> self(this);
    if (!m_quotationFlag) {
        m_cover = new platform::View;
        m_cover->setObjectName(QStringLiteral("geniusFeedCover"));
        m_cover->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().genius.feedCover);
        m_cover->setHidden(true);
        // The cover takes the touches meant for the list while the pop-up is open.
        ::addAction(m_cover, [] {});
        ovrin_add(view(), m_cover);
        m_header = new OVRINGeniusFollowTableViewHeaderzqv;
        m_header->catBlock = [self](const OVRINGeniusFilterModelzqv&) {
            if (self)
                self->ovrin_openCategories();
        };
        m_header->block = [self](const QString& condition) {
            if (self)
                self->ovrin_sortBy(condition);
        };
        ovrin_add(view(), m_header);
        // Under the bars of the page the feed is shown on, if any.
        ovrin_makeLayouts(m_header, [this](platform::ConstraintMaker& make) {
            make.left().right().equalTo(view());
            make.top().equalTo(platform::anchors(view()).safeTop);
            make.height().equalTo(style::kBarHeight);
        });
        ovrin_makeLayouts(m_cover, [this](platform::ConstraintMaker& make) { make.edges().equalTo(view()); });
        m_filterPopView = new OVRINGeniusFollowFilterViewzqv;
        m_filterPopView->setHidden(true);
        m_filterPopView->block = [self](const OVRINGeniusCategoryFilterModelzqv& item) {
            if (self)
                self->ovrin_pickCategory(item);
        };
        ovrin_add(view(), m_filterPopView);
        // Hangs from the bottom of the filter bar, so the bar has to be in the view before this
        // constraint is made.
        ovrin_makeLayouts(m_filterPopView, [this](platform::ConstraintMaker& make) {
            make.left().right().equalTo(view());
            make.top().equalTo(platform::anchors(m_header).bottom);
            make.height().equalTo(style::kPopUpHeight);
        });
    }
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { ovrin_requestFirstPage(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { ovrin_requestList(); }));
    // Without rows the placeholders go up, and hiddenSkeleton() later brings in the chips. With
    // rows present that step is skipped, so the chips are asked for here.
    if (dataSourceArray().isEmpty())
        showSkeleton();
    else if (m_header)
        m_header->showChips();
}

QWidget* OVRINGeniusFollowViewControllerzqv::listView() { return view(); }

void OVRINGeniusFollowViewControllerzqv::scrollViewDidScroll(platform::ScrollView& scrollView) {
    if (m_scrollCallback)
        m_scrollCallback(scrollView);
}

void OVRINGeniusFollowViewControllerzqv::reloadData() {
    if (platform::TableView* table = tableView())
        table->reloadData();
}

void OVRINGeniusFollowViewControllerzqv::showSkeleton() {
    OVRINBaseTableViewControllerzqv::showSkeleton();
    if (m_header)
        SkeletonPlaceholder::show(m_header->collection());
}

// Safe to repeat for the chips, since showChips() does nothing the second time. They are put in
// before the placeholders are taken away, so the bar is not left empty in between.
void OVRINGeniusFollowViewControllerzqv::hiddenSkeleton() {
    OVRINBaseTableViewControllerzqv::hiddenSkeleton();
    if (m_header) {
        // The chips stand where the placeholders stood.
        m_header->showChips();
        SkeletonPlaceholder::hide(m_header->collection());
    }
}

// The result flag is ignored: drawOrders() shows what the list holds after the read, whether it
// succeeded or not. A symbol page without its code has nothing to read and returns early.
void OVRINGeniusFollowViewControllerzqv::ovrin_requestFirstPage() {
    if (m_quotationFlag && m_symbolCode.isEmpty())
        return;
    ordersState().refresh(RefreshCause::OwnAction, platform::guarded(this, [this](bool) { drawOrders(); }));
}

void OVRINGeniusFollowViewControllerzqv::ovrin_requestList() {
    if (m_quotationFlag && m_symbolCode.isEmpty())
        return;
    kit::readPageBelow(ordersState(), *this);
}

// Takes rows a host has already read and stores them as the start of the feed for the current
// category and sort, so they should have been read with firstPageFilter(). Rows of another type
// and null orders are skipped. Before the view loads the orders are only stored, and showOrders()
// draws them later.
void OVRINGeniusFollowViewControllerzqv::takeFirstPage(const QList<std::any>& rows) {
    QList<OVRINGeniusFollowListModelPtr> orders;
    for (const std::any& row : rows)
        if (const auto* order = std::any_cast<OVRINGeniusFollowListModelPtr>(&row); order && *order)
            orders.append(*order);
    // The feed's first page as the host read it, until the feed's own is read.
    GeniusOrders::shared().startFeed(m_category.value_or(QString()), m_orderCondition, orders);
    if (isViewLoaded())
        drawOrders();
    // The rows stand where the placeholders stood; with none yet, the host's own answer is
    // still to come and ends them.
    if (!rows.isEmpty())
        hiddenSkeleton();
}

// The default feed, sorted by "SCORE" with no category, gives an empty map. Sorting by "PROFIT"
// gives just orderCondition, and any chosen category gives both keys, even with "SCORE".
QVariantMap OVRINGeniusFollowViewControllerzqv::firstPageFilter() const {
    const QString category = m_category.value_or(QString());
    if (category.isEmpty() && m_orderCondition == QLatin1String("SCORE"))
        return {};
    QVariantMap filter{{QStringLiteral("orderCondition"), m_orderCondition}};
    if (!category.isEmpty())
        filter.insert(QStringLiteral("category"), category);
    return filter;
}

// Cached categories fill the pop-up at once and no request is made. Otherwise it is filled from an
// empty list first, so that it can be opened while the request runs, and again when the answer
// arrives. The page and the pop-up are checked then, as either may be gone.
void OVRINGeniusFollowViewControllerzqv::ovrin_requestCateries() {
    const QList<OVRINCategorySymbolModelzqv>& cached = OVRINQuotationManagerzqv::sharedInstance().categorySymbolList();
    if (!cached.isEmpty()) {
        if (m_filterPopView)
            m_filterPopView->setModels(OVRINGeniusCategoryFilterModelzqv::ovrin_modelsWithCategories(cached));
        return;
    }
    if (m_filterPopView)
        m_filterPopView->setModels(OVRINGeniusCategoryFilterModelzqv::ovrin_modelsWithCategories({}));
    QPointer<OVRINGeniusFollowViewControllerzqv> self(this);
    OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
        [self](const QList<OVRINCategorySymbolModelzqv>& categories) {
            if (self && self->m_filterPopView)
                self->m_filterPopView->setModels(OVRINGeniusCategoryFilterModelzqv::ovrin_modelsWithCategories(categories));
        });
}

// Gives null for a row outside the list or of another type, and callers test for it: a tap may
// refer to a row that a redraw has removed. The pointer form of any_cast returns null on a
// mismatch where the reference form would throw. The const_cast only reaches the accessor; nothing
// is changed through it.
OVRINGeniusFollowListModelPtr OVRINGeniusFollowViewControllerzqv::orderAt(int row) const {
    const QList<std::any>& rows = const_cast<OVRINGeniusFollowViewControllerzqv*>(this)->dataSourceArray();
    if (row < 0 || row >= rows.size())
        return nullptr;
    const auto* order = std::any_cast<OVRINGeniusFollowListModelPtr>(&rows.at(row));
    return order ? *order : nullptr;
}

int OVRINGeniusFollowViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINGeniusFollowViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINHomeGeniusFollowTableViewCellzqv::rowHeight();
}

// Prefers the controller set by the host, then the parent, then the page itself, so the result is
// never null.
platform::ViewController* OVRINGeniusFollowViewControllerzqv::hostController() {
    if (m_weakSuperVC)
        return m_weakSuperVC;
    return parentViewController() ? parentViewController() : this;
}

platform::NavigationController* OVRINGeniusFollowViewControllerzqv::pushingNavigation() {
    return genius_navigation::navigationOf(m_weakSuperVC, this);
}

// Cells are reused, so both blocks are set anew for each row. They capture the order rather than
// the row number: if a new order is inserted above, a tap still acts on the order the cell was
// showing.
platform::TableViewCell* OVRINGeniusFollowViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINHomeGeniusFollowTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINHomeGeniusFollowTableViewCellzqv>(), path));
    const OVRINGeniusFollowListModelPtr order = orderAt(path.row);
    cell->setModel(order);
    QPointer<OVRINGeniusFollowViewControllerzqv> self(this);
    cell->detailBlock = [self, order] {
        if (self && order)
            genius_navigation::pushGeniusProfile(self->pushingNavigation(), order->userId);
    };
    cell->followBlock = [self, order] {
        if (!self || !order)
            return;
        // The copy starts from the published order's own side and volume, and is presented over
        // the host rather than this embedded page.
        OVRINGeniusManagerzqv::follow(self->hostController(), *order, order->orderSide(), order->volume());
    };
    return cell;
}

// The highlight is removed before the early return, so it does not stay on when there is no order
// or no navigation to push on.
void OVRINGeniusFollowViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const OVRINGeniusFollowListModelPtr order = orderAt(path.row);
    platform::NavigationController* navigation = pushingNavigation();
    if (!order || !navigation)
        return;
    navigation->pushViewController(OVRINGeniusOrderDetailViewControllerzqv::pageWithModel(order), true);
}

// Opens or closes the category pop-up with its cover. To open, both are made transparent before
// they are unhidden, so they fade in without a flash. To close, they stay unhidden until the fade
// ends. On a symbol page there is nothing to show and it returns.
void OVRINGeniusFollowViewControllerzqv::setFiltersShown(bool shown) {
    if (!m_cover || !m_filterPopView)
        return;
    // Raised in this order, the cover lies over the list but under the filter bar, so the chips
    // can still be tapped while the pop-up is open, and the pop-up is on top.
    m_cover->raise();
    m_header->raise();
    m_filterPopView->raise();
    if (shown) {
        m_cover->setAlpha(0);
        m_filterPopView->setAlpha(0);
        m_cover->setHidden(false);
        m_filterPopView->setHidden(false);
    }
    // The completion runs after the fade, when the page may have been closed, so it holds the two
    // views weakly and skips one that is gone.
    QPointer<platform::View> cover(m_cover);
    QPointer<platform::View> popUp(m_filterPopView);
    platform::Animator::with(style::kFilterAnimationMs)
        .alpha(m_cover, shown ? 1 : 0)
        .alpha(m_filterPopView, shown ? 1 : 0)
        .completion([cover, popUp, shown](bool) {
            for (platform::View* view : {cover.data(), popUp.data()})
                if (view)
                    view->setHidden(!shown);
        })
        .start();
}

void OVRINGeniusFollowViewControllerzqv::ovrin_openCategories() {
    // The home page scrolls its follow list to the top first; no host here asks for it.
    setFiltersShown(true);
}

// Picking a category puts its name on the instrument chip and marks it; picking the all entry
// brings back the general caption and clears the mark. The first call makes sure m_allFilterModel
// holds a value before it is dereferenced. m_category is set before showOrders(), which would
// otherwise bind to the former category's list.
void OVRINGeniusFollowViewControllerzqv::ovrin_pickCategory(const OVRINGeniusCategoryFilterModelzqv& item) {
    allFilterModel();
    m_allFilterModel->name = item.isAll ? NSLocalizedString(QStringLiteral("Market_Instruments")) : item.model.categoryName;
    m_allFilterModel->selected = !item.isAll;
    if (m_header)
        m_header->updateModel(*m_allFilterModel);
    setFiltersShown(false);
    m_category = item.isAll ? std::nullopt : std::optional<QString>(item.model.categoryCode);
    showOrders();
}

// The condition is a string from the bar's filterType(), and the chosen category stays in force.
// Choosing "PROFIT" within a category shows that category's orders sorted by profit. An unchanged
// condition is not filtered out: it binds again and asks for a refresh.
void OVRINGeniusFollowViewControllerzqv::ovrin_sortBy(const QString& condition) {
    m_orderCondition = condition;
    showOrders();
}
