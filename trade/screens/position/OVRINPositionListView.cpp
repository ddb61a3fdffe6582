/*
 * Fills a one-section table with the book's open positions and carries out what a tap on a card
 * asks for. A new list enters through showList, which replaces m_dataSourceArray and reloads,
 * while a record repriced in place redraws just its own card. The row's height and its card class
 * both follow from positionCardKind, so the two agree for a given record. The card callbacks hold
 * the shared record and a guarded pointer to the view, so they act on the position they were bound
 * to even if its row has moved since.
 */
#include "trade/screens/position/OVRINPositionListView.h"

#include "platform/core/Guarded.h"
#include "trade/core/book/TradeBook.h"
#include "ui/base/LiveBinding.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/records/OrderDetailPages.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/position/OVRINPositionCloseViewzqv.h"
#include "trade/screens/position/OVRINPositionListTableViewCellzqv.h"
#include "trade/screens/position/OVRINPositionSettingViewzqv.h"
#include "trade/screens/position/OVRINTradeAccountManagerzqv+Close.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

// The Markets tab of the root tab bar.
constexpr int kPositionListMarketsTabTag = 100;
// The empty state sits a quarter of this (plus a notch's extra inset) above the centre.
constexpr double kPositionListEmptyRaise = 232;
const QString kLossProtectionMark = QStringLiteral("LOSS_PROTECTION");

// One value for each cell class, made from two independent yes/no properties of the record. A new
// kind needs a case in both switches below and a registration in setupViews.
enum class PositionCardKind { Plain, Protection, Tip, TipAndProtection };

// A record without a mark counts as unprotected; the null test must stay ahead of the markType
// comparison. For example, publishOrderFlag set with the mark LOSS_PROTECTION gives
// TipAndProtection, while the same flag with another mark type gives Tip.
PositionCardKind positionCardKind(const OVRINTradePositionModelzqv& position) {
    const bool protection = position.u_mark && position.u_mark->markType == kLossProtectionMark;
    if (position.publishOrderFlag)
        return protection ? PositionCardKind::TipAndProtection : PositionCardKind::Tip;
    return protection ? PositionCardKind::Protection : PositionCardKind::Plain;
}

// rowHeight() is static and hidden, not overridden, in the derived cards, so each class has to be
// named here; a call through the base class would give the plain height. TipAndProtection, for
// instance, adds up to kCardRowHeight + kTipExtra + kProtectionExtra.
double positionCardHeight(PositionCardKind kind) {
    switch (kind) {
    case PositionCardKind::Plain:
        return OVRINPositionListTableViewCellzqv::rowHeight();
    case PositionCardKind::Protection:
        return OVRINPositionListProtectionCellzqv::rowHeight();
    case PositionCardKind::Tip:
        return OVRINPositionListWithTipCellzqv::rowHeight();
    case PositionCardKind::TipAndProtection:
        return OVRINPositionListWithTipAndProtectionCellzqv::rowHeight();
    }
    // Reached only by a value outside the enum; the plain card is the fallback here and in
    // positionCardIdentifier.
    return OVRINPositionListTableViewCellzqv::rowHeight();
}

// Has to name the same class that positionCardHeight measures for the kind, or a card would lie in
// a row of another height.
QString positionCardIdentifier(PositionCardKind kind) {
    switch (kind) {
    case PositionCardKind::Plain:
        return cellID<OVRINPositionListTableViewCellzqv>();
    case PositionCardKind::Protection:
        return cellID<OVRINPositionListProtectionCellzqv>();
    case PositionCardKind::Tip:
        return cellID<OVRINPositionListWithTipCellzqv>();
    case PositionCardKind::TipAndProtection:
        return cellID<OVRINPositionListWithTipAndProtectionCellzqv>();
    }
    return cellID<OVRINPositionListTableViewCellzqv>();
}

// Looked up at each use and not stored, because the view can sit in a page or in a sheet and keeps
// no controller of its own.
platform::ViewController* positionListTopController() { return CommonKit::currentViewController(); }

} // namespace

OVRINPositionListView::OVRINPositionListView(QWidget* parent) : platform::View(parent) { setupViews(); }

// Pairs with addDelegate in setupViews, so the manager is not left with a delegate that has been
// destroyed.
OVRINPositionListView::~OVRINPositionListView() { OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this); }

void OVRINPositionListView::setupViews() {
    // Ticks and rates reprice the book's positions in place: each repriced one is told.
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_tableView = new platform::TableView(platform::TableView::Style::Plain);
    m_tableView->setObjectName(QStringLiteral("positionList"));
    m_tableView->setBackgroundColor(theme.backgroundColor);
    m_tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ovrin_add(this, m_tableView);
    ovrin_makeLayouts(m_tableView, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });
    // All four classes are registered up front, since cellForRow may ask for any of them as soon
    // as records arrive.
    ovrin_registeCellWithClass<OVRINPositionListTableViewCellzqv>(m_tableView);
    ovrin_registeCellWithClass<OVRINPositionListProtectionCellzqv>(m_tableView);
    ovrin_registeCellWithClass<OVRINPositionListWithTipCellzqv>(m_tableView);
    ovrin_registeCellWithClass<OVRINPositionListWithTipAndProtectionCellzqv>(m_tableView);
    // The placeholder rows take the plain height because the kinds are unknown until there are
    // records.
    SkeletonPlaceholder::configure(m_tableView,
                                   SkeletonConfiguration{.rowCount = 4,
                                                         .rowHeights = {OVRINPositionListTableViewCellzqv::rowHeight()}});
    // The table keeps the handler, so it holds the view weakly and does nothing once the view is
    // gone.
    QPointer<OVRINPositionListView> self(this);
    ovrin_addPullDownResreshHandler(m_tableView, [self] {
        if (self)
            self->loadListData();
    });
    // The cards' prices and profits change colour as the prices stop or start being live.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINQuotationSocketzqv::kPricesLiveChangedNotification,
        [this](const platform::Notification&) { m_tableView->reloadData(); });
    // A list that is known but empty skips the placeholders and goes to the empty state. This
    // stands before the binding because showList hides the placeholders; shown afterwards, they
    // could cover a list already drawn.
    if (!TradeBook::shared().positions().isKnown())
        SkeletonPlaceholder::show(m_tableView);
    // The book's positions, drawn on every change and read again as the view shows.
    m_live = new LiveBinding(static_cast<QWidget&>(*this));
    m_live->show(TradeBook::shared().positions(), [this] { showList(TradeBook::shared().positions().items()); });
}

void OVRINPositionListView::readAgain() {
    if (m_live)
        m_live->readAgain();
}

void OVRINPositionListView::loadListData() {
    if (!OVRINTradeAccountManagerzqv::shardManager().hasAccount()) {
        // No account answers no list: end the waiting here.
        ovrin_stopRefreshAndInfiniteScrolling(m_tableView);
        // m_dataSourceArray is left untouched on this path, so the empty state appears only if
        // there were no rows before.
        ovrin_onDataSourceCountChanged();
        return;
    }
    // The callback ignores its bool and redraws from whatever the book holds, so the pull
    // indicator also ends when the reading failed.
    TradeBook::shared().positions().refresh(RefreshCause::OwnAction, platform::guarded(this, [this](bool) {
        showList(TradeBook::shared().positions().items());
    }));
}

void OVRINPositionListView::showList(const QList<OVRINTradePositionModelPtr>& positions) {
    ovrin_stopRefreshAndInfiniteScrolling(m_tableView);
    // The array must be replaced before reloadData, because the data source methods read it. The
    // copy holds the same shared records as the book, which is what lets a repriced record be
    // found by its pointer later.
    m_dataSourceArray = positions;
    m_tableView->reloadData();
    ovrin_onDataSourceCountChanged();
}

void OVRINPositionListView::ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) {
    if (!position || m_dataSourceArray.isEmpty())
        return;
    // Compares pointers, not order ids: another object describing the same order is not found and
    // is ignored.
    const qsizetype row = m_dataSourceArray.indexOf(position);
    if (row < 0)
        return;
    // qobject_cast passes null through, so a row without a card at the moment is skipped and takes
    // the new values when cellForRow next fills it. The kind and the height are not chosen again
    // here; that takes a reload.
    if (auto* cell = qobject_cast<OVRINPositionListTableViewCellzqv*>(m_tableView->cellForRow(platform::IndexPath(0, int(row)))))
        cell->setPositionModel(position);
}

void OVRINPositionListView::ovrin_onDataSourceCountChanged() {
    SkeletonPlaceholder::hide(m_tableView);
    if (!m_dataSourceArray.isEmpty()) {
        ovrin_dismissLoadingView(this);
        return;
    }
    QPointer<OVRINPositionListView> self(this);
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::ovrin_noPositionConfig([self] {
        if (!self)
            return;
        // The top controller is looked up inside the action, after the sheet has gone, so that it
        // is the page beneath and not the sheet's surroundings at the time of the tap. If that
        // page is not an OVRINBaseViewControllerzqv, nothing happens.
        self->afterLeavingSheet([] {
            if (auto* base = dynamic_cast<OVRINBaseViewControllerzqv*>(positionListTopController()))
                base->ovrin_selectRootTabBarWithItemTag(kPositionListMarketsTabTag);
        });
    });
    empty->buttonTitle = NSLocalizedString(QStringLiteral("Empty_Btn_OpenPosition"));
    // Negative moves the empty state up: without an extra inset, 232 / 4 raises it by 58.
    empty->offsetY = -ZQHDeviceInfo::safeAreaTopAdapter(kPositionListEmptyRaise) / 4;
    ovrin_displayPageLoading(this, empty);
}

// The action runs once, either after the dismissal or right away. The view may go away together
// with its sheet, so an action must not use it unguarded; the present callers capture only a
// record or nothing.
void OVRINPositionListView::afterLeavingSheet(std::function<void()> action) {
    if (m_parentSheet) {
        m_parentSheet->doDismissAlertAndSheetView(std::move(action));
        return;
    }
    action();
}

int OVRINPositionListView::numberOfRows(platform::TableView&, int) { return int(m_dataSourceArray.size()); }

double OVRINPositionListView::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    // value() yields a null record for a row outside the list, which then gets the plain height,
    // matching the plain kind chosen in cellForRow.
    const OVRINTradePositionModelPtr position = m_dataSourceArray.value(path.row);
    return position ? positionCardHeight(positionCardKind(*position)) : OVRINPositionListTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINPositionListView::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const OVRINTradePositionModelPtr position = m_dataSourceArray.value(path.row);
    const PositionCardKind kind = position ? positionCardKind(*position) : PositionCardKind::Plain;
    auto* cell = qobject_cast<OVRINPositionListTableViewCellzqv*>(
        table.dequeueReusableCell(positionCardIdentifier(kind), path));
    if (!cell)
        return nullptr;
    cell->setPositionModel(position);
    QPointer<OVRINPositionListView> self(this);
    // Cards are reused, so the callbacks are set at every filling; otherwise a tap would act on
    // the position the card showed earlier.
    cell->onCloseBlock = [self, position] {
        if (self)
            self->ovrin_closePosition(position);
    };
    cell->onSettingBlock = [self, position] {
        if (self)
            self->ovrin_settingPosition(position);
    };
    // Matches both strip kinds, as the card with strip and badge derives from the one with the
    // strip.
    if (auto* tip = qobject_cast<OVRINPositionListWithTipCellzqv*>(cell)) {
        tip->onFollowBlock = [self, position] {
            if (self)
                self->ovrin_showFollowAlert(position);
        };
    }
    return cell;
}

void OVRINPositionListView::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const OVRINTradePositionModelPtr position = m_dataSourceArray.value(path.row);
    if (!position)
        return;
    // The record is captured by value and so stays alive while the sheet is being dismissed, even
    // if the book drops it meanwhile.
    afterLeavingSheet([position] {
        platform::ViewController::Ptr page = order_detail_pages::positionPage(*position);
        if (!page)
            return;
        page->setHidesBottomBarWhenPushed(true);
        if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
            nav->pushViewController(page, true);
    });
}

void OVRINPositionListView::ovrin_closePosition(const OVRINTradePositionModelPtr& position) {
    if (!position)
        return;
    platform::ViewController* top = positionListTopController();
    // With trading closed for the symbol, neither closing nor editing starts; the owner is told
    // the next opening time instead.
    if (!position->tradeOpen) {
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(position->nextOpenTime), top);
        return;
    }
    if (OVRINGeneralConfigSettingzqv::ovrin_enableQuickClose()) {
        // Quick close sends the full volume without a further question. The controller may be gone
        // when the answer comes, hence the weak pointer. The leading :: selects the free function,
        // as a plain close would find the widget's own member. The card leaves the list when the
        // book's positions change, not here.
        QPointer<platform::ViewController> host(top);
        ::close(OVRINTradeAccountManagerzqv::shardManager(), position, position->volume, top,
                [host](const OVRINResponseResultzqv& result) {
                    OVRINBaseNetServicezqv::tellIfFailed(result, host ? host->view() : nullptr);
                });
        return;
    }
    OVRINPositionCloseViewzqv::showPositionClose(position, true, top, [](const QString&) {});
}

void OVRINPositionListView::ovrin_settingPosition(const OVRINTradePositionModelPtr& position) {
    if (!position)
        return;
    platform::ViewController* top = positionListTopController();
    if (!position->tradeOpen) {
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(position->nextOpenTime), top);
        return;
    }
    QPointer<OVRINPositionListView> self(this);
    OVRINPositionSettingViewzqv::showPositionEdit(position, top, [self, position](const OVRINTradePositionModelPtr& saved) {
        if (!self || !saved)
            return;
        // Writes the saved stops into the shared record, so the cards show them at once without
        // another reading of the book.
        position->sl = saved->sl;
        position->tp = saved->tp;
        self->m_tableView->reloadData();
    });
}

void OVRINPositionListView::ovrin_showFollowAlert(const OVRINTradePositionModelPtr& position) {
    if (!position)
        return;
    QPointer<OVRINPositionListView> self(this);
    OVRINGeniusManagerzqv::ovrin_showPublishAlert(
        positionListTopController(), QString::number(position->orderId), [self](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            if (result.isSuccess()) {
                showHUDMessage(self, NSLocalizedString(QStringLiteral("Genius_Publish_Success")));
                // The pull runs loadListData, and the card kinds are then chosen anew from the
                // publishOrderFlag of the records read.
                ovrin_startPullDownRefresh(self->m_tableView);
                return;
            }
            OVRINBaseNetServicezqv::tellIfFailed(result, self);
        });
}
