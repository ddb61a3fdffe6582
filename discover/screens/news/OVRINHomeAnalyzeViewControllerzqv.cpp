/*
 * Shows market analyses in one of two modes chosen by m_quotationFlag: by category, with a filter
 * strip and cached rows, or for a single symbol, with neither. Both modes load through
 * ovrin_requestMarketAnalyze, which starts m_paging; the paging calls back for each page and reads
 * the current mode and code at that moment. The rows live in dataSourceArray(), which the table
 * methods read. Taps on a row return to the like and subscribe methods after a sign-in check,
 * while a changed subscription arrives as a notification and is written into the models held. The
 * mode should be settled before the view loads, since the strip is only created then.
 */
#include "discover/screens/news/OVRINHomeAnalyzeViewControllerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "discover/screens/calendar/CalendarScreens.h"
#include "discover/screens/calendar/ListRows.h"
#include "discover/screens/news/NewsLikes.h"
#include "discover/screens/news/NewsMetrics.h"
#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeSubscribeAlertzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeTableViewCellzqv.h"
#include "discover/core/articles/OVRINCacheManager+Discover.h"
#include "home/core/service/OVRINHomeNetServicezqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"

namespace analysis_page_m = news_metrics::analysis;

// Nothing is requested here. The handlers capture this and look at the fields when they run, so
// changing the category or the symbol takes no more than setting the field and reloading.
OVRINHomeAnalyzeViewControllerzqv::OVRINHomeAnalyzeViewControllerzqv()
    : m_paging(*this, {.requestPage =
                           [this](unsigned page, kit::PagedList::Answer answer) {
                               if (m_quotationFlag)
                                   OVRINHomeNetServicezqv::ovrin_getAnalyzeListWithSymbolCode<OVRINMarketAnalyzeModelPtr>(
                                       m_symbolCode, page, analysis_page_m::kPageSize, std::move(answer));
                               else
                                   OVRINHomeNetServicezqv::ovrin_getAnalyzeListWithCategoryCode<OVRINMarketAnalyzeModelPtr>(
                                       m_categoryCode, page, analysis_page_m::kPageSize, std::move(answer));
                           },
                       .emptyConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::emptyConfig(); },
                       .failedConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::netErrorConfig(); },
                       .waiting = kit::PagedList::Waiting::Skeleton,
                       .answered = [this](const OVRINResponseResultzqv& result) { storeFirstPage(result); }}) {
    setRowModel<OVRINMarketAnalyzeModelPtr>();
}

// Both shared objects were given this in viewDidLoad, and the notification handler holds it as a
// plain pointer. Without the removal they could call into a destroyed page.
OVRINHomeAnalyzeViewControllerzqv::~OVRINHomeAnalyzeViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

// Returns a new list, but its pointers lead to the same models as the rows, so a change made
// through them shows up in the list after a reload.
QList<OVRINMarketAnalyzeModelPtr> OVRINHomeAnalyzeViewControllerzqv::analyses() const {
    QList<OVRINMarketAnalyzeModelPtr> list;
    auto* self = const_cast<OVRINHomeAnalyzeViewControllerzqv*>(this);
    // The pointer form of any_cast gives null for an entry of another type instead of throwing, so
    // such an entry is skipped. The const_cast only serves to reach the array; nothing is changed
    // through it.
    for (const std::any& row : std::as_const(self->dataSourceArray()))
        if (const auto* model = std::any_cast<OVRINMarketAnalyzeModelPtr>(&row))
            list.append(*model);
    return list;
}

void OVRINHomeAnalyzeViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Home_Market_Analysize")));
    // Cached analyses go in before the views are set up, so the category mode has rows to show
    // before the first answer. The symbol mode skips this, as the cache is filled from the
    // category mode only.
    if (!m_quotationFlag)
        for (const OVRINMarketAnalyzeModelPtr& cached : discoverAnalysis(OVRINCacheManager::sharedManager()))
            dataSourceArray().append(cached);
    ovrin_setupViews();
    // The category mode can ask at once. The symbol mode needs a code: one set before loading was
    // only stored, and is asked for here, while m_asked prevents a second request if one has
    // already gone out. With no code yet, setSymbolCode makes the request later.
    if (!m_quotationFlag) {
        ovrin_requestCateries();
        ovrin_requestMarketAnalyze();
    } else if (!m_symbolCode.isEmpty() && !m_asked) {
        ovrin_requestMarketAnalyze();
    }
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kMarketAnalyseSubscribeNotification,
        [this](const platform::Notification& note) { ovrin_marketAnalyseSubscribeChanged(note.userInfo); });
}

void OVRINHomeAnalyzeViewControllerzqv::ovrin_setupViews() {
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("analysisList"));
    if (!m_quotationFlag) {
        m_header = new OVRINHomeAnalyzeHeaderzqv;
        // The code is stored before the request because the paging reads it when asking for the
        // page. The table is reloaded right after the rows are cleared, so that its row count
        // matches the empty array.
        m_header->setFilterBlock(platform::guarded(this, [this](const QString& code) {
            m_categoryCode = code;
            dataSourceArray().clear();
            tableView()->reloadData();
            ovrin_requestMarketAnalyze();
        }));
        ovrin_add(view(), m_header);
        // The strip lies over the table rather than above it in a layout, so it has to be in
        // front. The top inset set below makes up for the covered part.
        m_header->raise();
    }
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(analysis_page_m::kEstimatedRow);
    ovrin_registeCellWithClass<OVRINHomeAnalyzeTableViewCellzqv>(table);
    SkeletonConfiguration skeleton;
    skeleton.rowHeights = {double(analysis_page_m::kEstimatedRow)};
    SkeletonPlaceholder::configure(table, skeleton);
    // A strip 44 high gives a top inset of 44, so the first row starts beneath it. The symbol mode
    // has no strip and gets 0.
    table->setContentInset(QMarginsF(0, m_header ? m_header->height() : 0, 0, 0));
    m_paging.installRefreshHandlers();
}

// Fills the filter strip from the categories of the quotation manager. The same guarded function
// serves both the list already held and the one that arrives after a sync, by which time the page
// may be gone.
void OVRINHomeAnalyzeViewControllerzqv::ovrin_requestCateries() {
    auto fill = platform::guarded(this, [this](const QList<OVRINCategorySymbolModelzqv>& categories) {
        // An empty answer leaves the strip as it is, rather than reducing it to the single "all"
        // entry.
        if (categories.isEmpty() || !m_header)
            return;
        // The "all" entry gets a name but no code and comes first, so two categories give three
        // items.
        OVRINCategoryModelzqv all;
        all.categoryName = NSLocalizedString(QStringLiteral("Home_Genius_Filter_All"));
        QList<OVRINCategoryModelzqv> items{all};
        for (const OVRINCategorySymbolModelzqv& category : categories) {
            OVRINCategoryModelzqv item;
            item.categoryCode = category.categoryCode;
            item.categoryName = category.categoryName;
            items.append(item);
        }
        m_header->setDatas(items);
    });
    // A list already held is used at once and no sync is started.
    const QList<OVRINCategorySymbolModelzqv>& held = OVRINQuotationManagerzqv::sharedInstance().categorySymbolList();
    if (!held.isEmpty()) {
        fill(held);
        return;
    }
    OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
        [fill](const QList<OVRINCategorySymbolModelzqv>& categories) mutable { fill(categories); });
}

// Setting the same symbol again does nothing, so it cannot be used to refresh. Before the view has
// loaded the code is only kept, and viewDidLoad asks for it.
void OVRINHomeAnalyzeViewControllerzqv::setSymbolCode(const QString& symbolCode) {
    if (symbolCode == m_symbolCode)
        return;
    m_symbolCode = symbolCode;
    ovrin_requestMarketAnalyze();
}

void OVRINHomeAnalyzeViewControllerzqv::resetSymbolCode(const QString& symbolCode) {
    // The flag has to be set first: setSymbolCode may start the request at once, and the paging
    // chooses the symbol or the category service by this flag.
    m_quotationFlag = true;
    setSymbolCode(symbolCode);
}

// Each load started by this class passes through here. Before the view exists the call is dropped
// without setting m_asked, which tells viewDidLoad that the request is still to be made.
void OVRINHomeAnalyzeViewControllerzqv::ovrin_requestMarketAnalyze() {
    if (!isViewLoaded())
        return;
    m_asked = true;
    m_paging.reload();
}

void OVRINHomeAnalyzeViewControllerzqv::storeFirstPage(const OVRINResponseResultzqv& result) {
    const unsigned requestedPage = m_paging.shownPage();
    // The first screen of the category mode: the first page of the category shown.
    if (!m_quotationFlag && result.isSuccess() && requestedPage == 1) {
        // A successful answer without a list of this type stores an empty list, which replaces the
        // earlier cache. A failed answer does not get here and leaves the cache alone.
        const auto* page = result.responseDataAs<QList<OVRINMarketAnalyzeModelPtr>>();
        setDiscoverAnalysis(OVRINCacheManager::sharedManager(), page ? *page : QList<OVRINMarketAnalyzeModelPtr>());
    }
}

// Only a loaded list in category mode is asked for again. One not yet loaded makes its own request
// in viewDidLoad, and the symbol mode does not react to an account change.
void OVRINHomeAnalyzeViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() {
    if (m_quotationFlag || !isViewLoaded())
        return;
    ovrin_requestMarketAnalyze();
}

// Loading signs go on the view of the outer controller, not on this page. The result is null when
// there is none, so callers have to allow for that.
QWidget* OVRINHomeAnalyzeViewControllerzqv::hudView() const { return m_superWeakVC ? m_superWeakVC->view() : nullptr; }

// The confirmation comes from the row and is passed on to be called with the outcome. The record
// of likes under way belongs to the page, so it does not depend on which row shows the analysis.
void OVRINHomeAnalyzeViewControllerzqv::ovrin_analyzeLike(const OVRINMarketAnalyzeModelPtr& model,
                                                          std::function<void(bool)> confirmation) {
    news_likes::send(m_likesInFlight, model, QStringLiteral("ANALYSIS"), hudView(), std::move(confirmation));
}

// Asks for the opposite of the current status: a subscribed symbol is unsubscribed and the other
// way round. The model is not changed here; that happens in ovrin_marketAnalyseSubscribeChanged
// when the notification comes.
void OVRINHomeAnalyzeViewControllerzqv::ovrin_analyzeSubscribe(const OVRINMarketAnalyzeModelPtr& model) {
    if (!model)
        return;
    QPointer<QWidget> hud = hudView();
    if (hud)
        showHUDLoading(hud);
    const bool subscribe = !model->u_subscribeStatus();
    const QString symbol = model->name;
    OVRINHomeNetServicezqv::ovrin_updateCommonSwitchWithSymbol(
        symbol, OVRINHomeNetServicezqv::kAnalysisSubscribeType, subscribe,
        [self = QPointer<OVRINHomeAnalyzeViewControllerzqv>(this), hud, subscribe, symbol](const OVRINResponseResultzqv& result) {
            // The loading sign is removed before the result is looked at, so it also ends on
            // failure or when this page has gone. The view is held weakly because it may be
            // destroyed before the answer.
            if (hud)
                dismissHUDLoading(hud);
            // Only a successful subscription brings up the alert; unsubscribing ends without one.
            if (self && result.isSuccess() && subscribe)
                self->ovrin_subscribeAlert(symbol);
        });
}

void OVRINHomeAnalyzeViewControllerzqv::ovrin_subscribeAlert(const QString& symbolCode) {
    auto* alert = new OVRINHomeAnalyzeSubscribeAlertzqv(symbolCode);
    alert->showAlertViewStyleOnParentController(m_superWeakVC);
}

void OVRINHomeAnalyzeViewControllerzqv::ovrin_marketAnalyseSubscribeChanged(const QVariantMap& userInfo) {
    if (!userInfo.contains(QStringLiteral("name")) || !userInfo.contains(QStringLiteral("enable")))
        return;
    const QString name = userInfo.value(QStringLiteral("name")).toString();
    // The subscription belongs to the symbol, not to one analysis, so each row with that name is
    // updated. The reload afterwards makes the visible rows read their models again.
    for (const OVRINMarketAnalyzeModelPtr& model : analyses())
        if (model->name == name)
            model->subscribeStatus =
                model->subscribeStatus == QLatin1String("ENABLE") ? QStringLiteral("DISABLE") : QStringLiteral("ENABLE");
    if (platform::TableView* table = tableView())
        table->reloadData();
}

void OVRINHomeAnalyzeViewControllerzqv::scrollToTop() {
    // An empty list has no row 0 to scroll to, hence the check.
    if (numberOfRows(*tableView(), 0) > 0)
        tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Top, true);
}

int OVRINHomeAnalyzeViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINHomeAnalyzeViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINHomeAnalyzeViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    // The cast relies on ovrin_setupViews having registered this row class under the same cell ID.
    auto* row = static_cast<OVRINHomeAnalyzeTableViewCellzqv*>(table.dequeueReusableCell(cellID<OVRINHomeAnalyzeTableViewCellzqv>(), path));
    const OVRINMarketAnalyzeModelPtr model = discover_rows::at<OVRINMarketAnalyzeModelzqv>(*this, path.row);
    row->setModel(model);
    QPointer<OVRINHomeAnalyzeViewControllerzqv> self(this);
    // The blocks are replaced each time a row is reused. They capture the model rather than the
    // path, because a reload can put another analysis at the same index before the tap.
    row->setSubscribeBlock([self, model] {
        if (!self)
            return;
        if (calendar_screens::signedInOrLogin())
            self->ovrin_analyzeSubscribe(model);
    });
    row->setLikeBlock([self, model](std::function<void(bool)> confirmation) {
        if (!self)
            return;
        // Without a sign-in the confirmation is not called, so the row keeps its like state and
        // count.
        if (calendar_screens::signedInOrLogin())
            self->ovrin_analyzeLike(model, std::move(confirmation));
    });
    return row;
}

// The height comes from the constraints of the row, whose text has no line limit. The estimate
// below stands in until a row is measured, and equals the height of the skeleton rows.
double OVRINHomeAnalyzeViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OVRINHomeAnalyzeViewControllerzqv::estimatedHeightForRow(platform::TableView&, const platform::IndexPath&) {
    return analysis_page_m::kEstimatedRow;
}

void OVRINHomeAnalyzeViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (const OVRINMarketAnalyzeModelPtr model = discover_rows::at<OVRINMarketAnalyzeModelzqv>(*this, path.row))
        OVRINRouterzqv::openURLString(model->jumpURL, nullptr);
}

void OVRINHomeAnalyzeViewControllerzqv::viewDidLayoutSubviews() {
    // Layout can run many times, so the strip is moved only when its position differs from the
    // inset. With a top inset of 47 it goes to y = 47 once and then stays there.
    OVRINCommonPagerChildViewControllerzqv::viewDidLayoutSubviews();
    // Pushed on its own the page runs under the navigation bar: the strip starts below it.
    if (m_header && m_header->y() != safeAreaInsets().top())
        m_header->move(0, int(safeAreaInsets().top()));
}
