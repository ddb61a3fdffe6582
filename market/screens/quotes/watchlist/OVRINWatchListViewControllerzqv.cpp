/*
 * Runs the watch list page: it shows a copy of the quotation manager's list, switches between
 * price rows and edit rows, and lets a long press reorder them. A server sync updates the page
 * through the manager's cached list, and a change notification takes the same path. Edits travel
 * the other way, from the page's symbols to the manager. m_editFlag decides which rows, heights,
 * header and footer are in use, while m_snapshot and m_sourceRow together describe a drag in
 * progress.
 */
#include "market/screens/quotes/watchlist/OVRINWatchListViewControllerzqv.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/OVRINSymbolListSectionHeaderzqv.h"
#include "market/screens/quotes/rows/FoldOutRow.h"
#include "market/screens/quotes/rows/OVRINSymbolListPositionTableViewCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangePositionCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleLinePositionCellzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchListEditTableViewCellzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchListFooterViewzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectViewControllerzqv.h"
#include "market/screens/quotes/watchlist/WatchListMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Animator.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <optional>
#include <utility>

namespace {

// The row class that adds the open-position fold-out to a style's row; the grid has none.
struct FoldOutRowClass {
    QString cellID;
    // Takes the number of positions and whether the fold-out is open. It belongs to the same class
    // as cellID, so a row is measured by the class that draws it.
    double (*height)(qsizetype count, bool isOpen) = nullptr;
};

std::optional<FoldOutRowClass> foldOutRowClass(QuoteListStyle style) {
    switch (style) {
    case QuoteListStyle::Grid:
        return std::nullopt;
    case QuoteListStyle::Change:
        return FoldOutRowClass{cellID<OVRINSymbolListStyleChangePositionCellzqv>(),
                               &OVRINSymbolListStyleChangePositionCellzqv::ovrin_rowHeightWithPositionCount};
    case QuoteListStyle::Trends:
        return FoldOutRowClass{cellID<OVRINSymbolListStyleLinePositionCellzqv>(),
                               &OVRINSymbolListStyleLinePositionCellzqv::ovrin_rowHeightWithPositionCount};
    case QuoteListStyle::Rows:
        // Leaves the switch for the return below, which serves the plain rows style.
        break;
    }
    return FoldOutRowClass{cellID<OVRINSymbolListPositionTableViewCellzqv>(),
                           &OVRINSymbolListPositionTableViewCellzqv::ovrin_rowHeightWithPositionCount};
}

} // namespace

OVRINWatchListViewControllerzqv::OVRINWatchListViewControllerzqv() = default;

// Builds the bar on first use and hands the same one back afterwards, so it can return when edit
// mode ends. m_footView is a QPointer: if the bar has been destroyed meanwhile, it reads null and
// a new one is built with its blocks wired again.
OVRINWatchListFooterViewzqv* OVRINWatchListViewControllerzqv::footView() {
    if (!m_footView) {
        m_footView = new OVRINWatchListFooterViewzqv;
        m_footView->addBlock = [this] { openAddScreen(); };
        m_footView->editBlock = [this] { startEditing(); };
    }
    return m_footView;
}

void OVRINWatchListViewControllerzqv::viewDidLoad() {
    LiveQuoteListPage::viewDidLoad();
    // Starts from the manager's list, so known symbols can be on screen before the first server
    // answer.
    symbolList() = OVRINQuotationManagerzqv::sharedInstance().watchList();
    installHeader(new OVRINSymbolListSectionHeaderzqv, OVRINSymbolListSectionHeaderzqv::viewHeight());

    setUpLiveTable();
    platform::TableView* table = tableView();
    // cellForRow dequeues by these classes' identifiers, so each class it can ask for is
    // registered here, once setUpLiveTable has run.
    ovrin_registeCellWithClass<OVRINWatchListEditTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINSymbolListPositionTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINSymbolListStyleChangePositionCellzqv>(table);
    ovrin_registeCellWithClass<OVRINSymbolListStyleLinePositionCellzqv>(table);
    table->setTableFooterView(footView());
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] {
                                        // In edit mode a pull-down is ended without a sync, since
                                        // a fresh list would replace the rows being reordered.
                                        if (m_editFlag) {
                                            ovrin_stopPullDownRefresh(tableView());
                                            return;
                                        }
                                        getListData();
                                    }));
    ovrin_reload();
    // The platform's default press duration; it acts in edit mode only.
    m_press = new platform::LongPressGestureRecognizer(table);
    // Edit mode may have been set before the view was loaded, when there was no recognizer to
    // switch, so the current flag is applied here.
    m_press->setEnabled(m_editFlag);
    connect(m_press, &platform::GestureRecognizer::action, this, [this] {
        if (m_press)
            handlelongGesture(*m_press);
    });

    startListening();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kWatchListChangedNotification, [this](const platform::Notification&) { ovrin_getWatchListFromCache(); });
}

void OVRINWatchListViewControllerzqv::viewWillAppear(bool animated) {
    LiveQuoteListPage::viewWillAppear(animated);
    // Appearing again syncs again, which also covers the return from the add screen pushed by
    // openAddScreen.
    getListData();
}

void OVRINWatchListViewControllerzqv::ovrin_reload() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    OVRINSymbolListSectionHeaderzqv* header = headerView();
    // The table starts at the top when no header takes up space: in the grid style, without a
    // header, or while edit mode hides it. Otherwise it starts below the header's current height,
    // so the header must be updated before this runs.
    placeTable(listStyle() == QuoteListStyle::Grid || !header || header->isHidden() ? 0 : header->height());
}

void OVRINWatchListViewControllerzqv::getListData() {
    if (!isViewLoaded())
        return;
    // The skeleton stands in only for an empty list; rows already shown stay visible during the
    // sync.
    if (symbols().isEmpty())
        showSkeleton();
    OVRINQuotationManagerzqv::sharedInstance().ovrin_syncWatchListFromServer(platform::guarded(this, [this](bool success) {
        ovrin_stopPullDownRefresh(tableView());
        hiddenSkeleton();
        if (success) {
            ovrin_dismissLoadingView(view());
            // The answer carries only success or failure. The symbols themselves are read from the
            // manager's cached list.
            ovrin_getWatchListFromCache();
            return;
        }
        // After a failed sync existing rows are left as they are. Only an empty page shows the
        // network error, whose retry starts getListData again.
        if (symbols().isEmpty())
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { getListData(); })));
    }));
}

void OVRINWatchListViewControllerzqv::ovrin_getWatchListFromCache() {
    replaceSymbols(OVRINQuotationManagerzqv::sharedInstance().watchList());
    hiddenSkeleton();
    reloadRows();
    // Prices are asked for last, when the new symbols are already in place, so the request
    // concerns the list now shown.
    syncLatestPrice();
}

void OVRINWatchListViewControllerzqv::priceAnswerApplied(bool) {
    if (platform::TableView* table = tableView())
        ovrin_stopPullDownRefresh(table);
}

void OVRINWatchListViewControllerzqv::ovrin_updateWatchListToServer() {
    // Saves without a completion, so unlike the save made on leaving edit mode it does not fetch
    // the list afterwards.
    OVRINQuotationManagerzqv::sharedInstance().ovrin_updateWatchListWithSymbols(symbols(), {});
}

void OVRINWatchListViewControllerzqv::updateSymbol(const OVRINSymbolModelPtr& symbol) {
    if (!symbol)
        return;
    for (qsizetype i = 0; i < symbols().size(); ++i) {
        // Matches by code, not by pointer, as the page may hold a different object for the same
        // symbol than the one passed in.
        if (symbols().at(i)->symbolCode != symbol->symbolCode)
            continue;
        // Copied before the row is reloaded, because heightForRow reads u_unFold from the page's
        // own symbol. Only the first match is updated.
        symbols().at(i)->u_unFold = symbol->u_unFold;
        if (platform::TableView* table = tableView())
            table->reloadRows({platform::IndexPath(0, int(i))}, false);
        return;
    }
}

void OVRINWatchListViewControllerzqv::startEditing() {
    // The flag is set before the parent page is told, so a parent asking editFlag() already gets
    // true.
    setEditFlag(true);
    if (OVRINQuotationViewControllerzqv* root = parentPage())
        root->handleWatchListEditStatus();
}

void OVRINWatchListViewControllerzqv::setEditFlag(bool editing) {
    // Worked out before the flag is overwritten: only a change from true to false saves the list,
    // so passing false twice does not save twice.
    const bool leaving = m_editFlag && !editing;
    m_editFlag = editing;
    if (m_press)
        m_press->setEnabled(editing);
    if (!isViewLoaded())
        return;
    if (OVRINSymbolListSectionHeaderzqv* header = headerView()) {
        header->setHidden(editing);
        header->setFrame(QRect(0, 0, int(qj_shorterSide()), editing ? 0 : int(OVRINSymbolListSectionHeaderzqv::viewHeight())));
    }
    platform::TableView* table = tableView();
    // An empty view takes the footer's place, so the Add and Edit buttons are gone while editing.
    table->setTableFooterView(editing ? new platform::View : footView());
    // The tab bar of the quote tab that hosts the page.
    platform::TabBarController* tabs = tabBarController();
    if (!tabs && parentPage())
        tabs = parentPage()->tabBarController();
    if (tabs)
        tabs->setTabBarHidden(editing);
    // Comes after the header was hidden or shown, because the table's position is derived from it.
    ovrin_reload();
    if (!leaving)
        return;
    // Splits off the marked symbols and clears their marks on the way, since the flag lives on the
    // symbol object and would outlast this edit. With A, B and C where B is marked, kept becomes A
    // and C, and B's flag is false again.
    QList<OVRINSymbolModelPtr> kept;
    for (const OVRINSymbolModelPtr& symbol : symbols()) {
        if (symbol->u_unWatchFlag)
            symbol->u_unWatchFlag = false;
        else
            kept.append(symbol);
    }
    // The server's list is shown once the save has answered; a refused save has brought
    // back the list the server holds.
    OVRINQuotationManagerzqv::sharedInstance().ovrin_updateWatchListWithSymbols(
        kept, platform::guarded(this, [this](bool) { getListData(); }));
}

void OVRINWatchListViewControllerzqv::openAddScreen() {
    platform::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto add = std::make_shared<OVRINWatchSelectViewControllerzqv>();
    // Set before the push, so that the screen enters with the bottom bar already meant to be
    // hidden.
    add->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(add, true);
}

platform::TableViewCell* OVRINWatchListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                     const platform::IndexPath& path) {
    if (m_editFlag) {
        auto* row = static_cast<OVRINWatchListEditTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINWatchListEditTableViewCellzqv>(), path));
        // value() yields null for a row past the end of the list, and setModel ignores null, so
        // such a row keeps its former content.
        row->setModel(symbols().value(path.row));
        return row;
    }
    const std::optional<FoldOutRowClass> foldOut = foldOutRowClass(listStyle());
    // The grid style and symbols without shown positions use the base page's row. heightForRow
    // makes the same choice; the two must agree, or a row would be drawn at another class's
    // height.
    if (!foldOut || positionCountOfRow(path.row) == 0)
        return LiveQuoteListPage::cellForRow(table, path);
    platform::TableViewCell* cell = quote_rows::dequeueListRow(table, listStyle(), symbols(), path, foldOut->cellID);
    if (auto* row = dynamic_cast<HasFoldOut*>(cell)) {
        // The blocks are assigned on each dequeue. A toggle redraws just that symbol's row, while
        // a closed position reloads the rows, as the number of positions, and with it the row
        // class and height, may have changed.
        row->positionView()->onToggleBlock = [this](const OVRINSymbolModelPtr& symbol) { updateSymbol(symbol); };
        row->positionView()->onClosedBlock = [this] { reloadRows(); };
    }
    return cell;
}

double OVRINWatchListViewControllerzqv::heightForRow(platform::TableView& table, const platform::IndexPath& path) {
    if (m_editFlag)
        return OVRINWatchListEditTableViewCellzqv::rowHeight();
    const std::optional<FoldOutRowClass> foldOut = foldOutRowClass(listStyle());
    // With two positions, folded, in the trends style the height is height(2, false) of the line
    // row; in the grid style the count is taken as 0 and the base page answers.
    const qsizetype positions = foldOut ? positionCountOfRow(path.row) : 0;
    if (positions == 0)
        return LiveQuoteListPage::heightForRow(table, path);
    // at() is within range here: positionCountOfRow returns 0 for a row without a symbol, and that
    // case has already returned.
    return foldOut->height(positions, symbols().at(path.row)->u_unFold);
}

qsizetype OVRINWatchListViewControllerzqv::positionCountOfRow(int row) const {
    const OVRINSymbolModelPtr symbol = symbols().value(row);
    if (!symbol || !OVRINQuotationSettingManagerzqv::shared().showPosition)
        return 0;
    // Counted from the trade account's current positions at each call, not stored, so a reload
    // picks up positions opened or closed since.
    return OVRINSymbolListPositionViewzqv::positionsOf(symbol->symbolCode,
                                                       OVRINTradeAccountManagerzqv::shardManager().positionArray())
        .size();
}

// ---- drag to reorder -------------------------------------------------------------------

void OVRINWatchListViewControllerzqv::handlelongGesture(platform::GestureRecognizer& gesture) {
    platform::TableView* table = tableView();
    if (!table)
        return;
    const bool ending = gesture.state() == platform::GestureRecognizer::State::Ended
                        || gesture.state() == platform::GestureRecognizer::State::Cancelled
                        || gesture.state() == platform::GestureRecognizer::State::Failed;
    // A drag under way always ends (edit mode left, signed out meanwhile); any other press
    // counts only signed in and in edit mode.
    const bool dragging = m_snapshot || m_sourceRow >= 0;
    if (!(ending && dragging) && (!m_editFlag || !OVRINUserManagerzqv::sharedManager().isLogin()))
        return;
    // Adding the scroll offset turns the touch into content coordinates, which the row lookup
    // takes. A touch 100 below the table's top with the list scrolled by 240 gives 340; liftRow
    // and followTouch subtract the 240 again to place the picture.
    const QPointF at = gesture.locationInView(table) + table->contentOffset();
    const platform::IndexPath path = table->indexPathForRow(at);
    switch (gesture.state()) {
    case platform::GestureRecognizer::State::Began:
        if (path.isValid())
            liftRow(path, at.y());
        break;
    case platform::GestureRecognizer::State::Changed:
        followTouch(path, at.y());
        break;
    case platform::GestureRecognizer::State::Ended:
    case platform::GestureRecognizer::State::Cancelled:
    case platform::GestureRecognizer::State::Failed:
        // Also reached in edit mode by a press that lifted nothing, such as one begun beside the
        // rows; dropRow then only restores scrolling and saves.
        dropRow();
        break;
    case platform::GestureRecognizer::State::Possible:
        break;
    }
}

platform::ImageView* OVRINWatchListViewControllerzqv::ovrin_customSnapshoFromView(platform::TableViewCell& cell) {
    namespace drag = watch_list_metrics::drag;
    // Brings the layout up to date before the cell is grabbed, so the picture matches the row on
    // screen.
    cell.layoutIfNeeded();
    auto* snapshot = new platform::ImageView(cell.grab().toImage());
    snapshot->setObjectName(QStringLiteral("watchListDragSnapshot"));
    // The shadow falls outside the picture's bounds and would be cut off by clipping.
    snapshot->setClipsToBounds(false);
    snapshot->setCornerRadius(0);
    platform::Shadow shadow;
    shadow.offset = QPointF(drag::kShadowX, drag::kShadowY);
    shadow.radius = drag::kShadowRadius;
    shadow.opacity = drag::kShadowOpacity;
    snapshot->setShadow(shadow);
    return snapshot;
}

// The table draws every row it shows; the dragged symbol's row is kept empty by fading
// out what the row holds, not the row.
platform::View* OVRINWatchListViewControllerzqv::rowContent(int row) {
    platform::TableView* table = tableView();
    // A row out of sight has no cell and a negative row is no row at all; both give null, which
    // callers must check.
    platform::TableViewCell* cell = table && row >= 0 ? table->cellForRow(platform::IndexPath(0, row)) : nullptr;
    return cell ? cell->contentView() : nullptr;
}

void OVRINWatchListViewControllerzqv::liftRow(const platform::IndexPath& path, double touchY) {
    namespace drag = watch_list_metrics::drag;
    platform::TableView* table = tableView();
    platform::TableViewCell* cell = table->cellForRow(path);
    // While a picture is still held, a second lift is refused, so m_snapshot and m_sourceRow keep
    // describing one drag.
    if (!cell || m_snapshot)
        return;
    m_sourceRow = path.row;
    table->setScrollEnabled(false);
    // In the list's own coordinates: the list does not scroll while a row is dragged.
    const QPointF offset = table->contentOffset();
    const QRect rowRect = table->rectForRow(path).translated(-offset).toRect();
    // Grabbed before the content starts to fade, so the picture shows the full row. It begins
    // transparent exactly over the row and fades in as the row's content fades out.
    m_snapshot = ovrin_customSnapshoFromView(*cell);
    m_snapshot->setParent(table);
    m_snapshot->setGeometry(rowRect);
    m_snapshot->setAlpha(0);
    m_snapshot->show();
    m_snapshot->raise();
    QRect lifted = rowRect;
    // Only the vertical centre follows the finger; the horizontal centre stays that of the row.
    lifted.moveCenter(QPoint(rowRect.center().x(), int(touchY - offset.y())));
    platform::Animator& animation = platform::Animator::with(drag::kAnimationMs)
                                        .frame(m_snapshot, lifted)
                                        .transform(m_snapshot, QTransform::fromScale(drag::kLiftScale, drag::kLiftScale))
                                        .alpha(m_snapshot, drag::kLiftAlpha);
    if (platform::View* content = cell->contentView())
        animation.alpha(content, 0);
    animation.start();
}

void OVRINWatchListViewControllerzqv::followTouch(const platform::IndexPath& path, double touchY) {
    platform::TableView* table = tableView();
    if (!m_snapshot)
        return;
    // The picture follows the finger even where there is no row underneath; the list changes only
    // after the checks below.
    QRect at = m_snapshot->geometry();
    at.moveCenter(QPoint(at.center().x(), int(touchY - table->contentOffset().y())));
    // Takes the frame from the lift's animation; its scale and alpha go on.
    platform::Animator::with(0).frame(m_snapshot, at).start();
    QList<OVRINSymbolModelPtr>& rows = symbolList();
    // Staying over the same row changes nothing, so repeated move events cause no reloads. The
    // bounds are checked because the list may have been replaced since the drag began.
    if (m_sourceRow < 0 || !path.isValid() || path.row == m_sourceRow || path.row >= rows.size()
        || m_sourceRow >= rows.size())
        return;
    // The empty place moves with the symbol: the row left shows its new symbol again.
    if (platform::View* left = rowContent(m_sourceRow)) {
        // The fade-out from the lift may still be running and would pull the content back to
        // transparent after the alpha is set.
        platform::Animator::removeAnimations(left);
        left->setAlpha(1);
    }
    // Moves the symbol, shifting those in between, instead of swapping two. Dragging row 0 to row
    // 2 turns A, B, C, D into B, C, A, D, and m_sourceRow becomes 2.
    rows.move(m_sourceRow, path.row);
    m_sourceRow = path.row;
    reloadRows();
    // Lays the reloaded rows out now, so rowContent can find the cell at the new place and empty
    // it.
    table->layoutIfNeeded();
    if (platform::View* empty = rowContent(m_sourceRow))
        empty->setAlpha(0);
    // Keeps the picture above the rows that were just reloaded.
    m_snapshot->raise();
}

void OVRINWatchListViewControllerzqv::dropRow() {
    namespace drag = watch_list_metrics::drag;
    platform::TableView* table = tableView();
    // Both drag members are reset before the animation starts, so the page no longer counts as
    // dragging while the picture glides back; the local copies carry the rest of the work.
    const int source = std::exchange(m_sourceRow, -1);
    if (table)
        table->setScrollEnabled(true);
    QPointer<platform::ImageView> snapshot = m_snapshot;
    m_snapshot = nullptr;
    // With nothing to glide back to, the picture is discarded and the order is saved without an
    // animation.
    if (!snapshot || !table || source < 0) {
        if (snapshot)
            snapshot->deleteLater();
        ovrin_updateWatchListToServer();
        return;
    }
    // The place is that of the row the symbol occupies now, not the one it was lifted from,
    // converted from content to table coordinates.
    const QRect rowRect =
        table->rectForRow(platform::IndexPath(0, source)).translated(-table->contentOffset()).toRect();
    QRect back = snapshot->geometry();
    back.moveCenter(rowRect.center());
    QPointer<platform::View> content = rowContent(source);
    platform::Animator& animation = platform::Animator::with(drag::kAnimationMs)
                                        .frame(snapshot, back)
                                        .transform(snapshot, QTransform())
                                        .alpha(snapshot, 0);
    if (content)
        animation.alpha(content, 1);
    animation
        .completion(platform::guarded(this, [this, snapshot, content](bool) {
            // Sets the end state outright whatever the completion's argument says, so the row does
            // not stay blank. The QPointers turn null if the row's content or the picture was
            // destroyed during the animation.
            if (content)
                content->setAlpha(1);
            if (snapshot)
                snapshot->deleteLater();
            // The save waits for the animation to complete, and sends the order the list has at
            // that moment.
            ovrin_updateWatchListToServer();
        }))
        .start();
}
