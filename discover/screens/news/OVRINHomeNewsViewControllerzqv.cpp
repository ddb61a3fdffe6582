/*
 * Drives the news list from the cached first screen, from the pages that m_paging asks for, and
 * from fresh counts laid over the rows already there. Loading runs in a fixed order: viewDidLoad
 * puts the cached rows in, builds the views and asks for the categories; their answer sets
 * m_categoryCode, and only then is the first page requested. A null m_categoryCode stands for no
 * category yet and holds back both news and count requests. Page answers, taken likes and changed
 * counts can each rewrite the first-screen cache.
 */
#include "discover/screens/news/OVRINHomeNewsViewControllerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "discover/screens/calendar/CalendarScreens.h"
#include "discover/screens/calendar/ListRows.h"
#include "discover/screens/news/NewsMetrics.h"
#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "discover/screens/news/OVRINNewsTableViewCellzqv.h"
#include "discover/core/articles/OVRINCacheManager+Discover.h"
#include "discover/core/articles/OVRINNewsNetServicezqv.h"
#include "home/core/service/OVRINHomeNetServicezqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QHash>
#include <algorithm>
#include <utility>

namespace news_page_m = news_metrics::news;

OVRINHomeNewsViewControllerzqv::OVRINHomeNewsViewControllerzqv()
    : m_paging(*this, {.requestPage =
                           [this](unsigned page, kit::PagedList::Answer answer) {
                               if (m_categoryCode.isNull())
                                   return;
                               // The category is read when a page is asked for, not when the
                               // controller is built, so a new choice in the strip needs only a
                               // reload.
                               OVRINNewsNetServicezqv::ovrin_newsListWithCategory<OVRINNewsModelPtr>(
                                   m_categoryCode, page, news_page_m::kPageSize, std::move(answer));
                           },
                       .emptyConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::emptyConfig(); },
                       .failedConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::netErrorConfig(); },
                       .waiting = kit::PagedList::Waiting::Nothing,
                       .answered = [this](const OVRINResponseResultzqv& result) { storeFirstPage(result); }}) {
    setRowModel<OVRINNewsModelPtr>();
}

// The shared manager was handed a plain pointer to this controller in viewDidLoad, so the
// registration has to end before the object does.
OVRINHomeNewsViewControllerzqv::~OVRINHomeNewsViewControllerzqv() { OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this); }

// Copies the pointers, not the articles: a change made through the returned list shows in the rows
// too. Elements of another type are left out, so an index here equals a table row only while the
// data source holds nothing but articles.
QList<OVRINNewsModelPtr> OVRINHomeNewsViewControllerzqv::articles() const {
    QList<OVRINNewsModelPtr> list;
    // dataSourceArray() is reached through a non-const self, and std::as_const then keeps the loop
    // from detaching the list.
    auto* self = const_cast<OVRINHomeNewsViewControllerzqv*>(this);
    for (const std::any& row : std::as_const(self->dataSourceArray()))
        if (const auto* article = std::any_cast<OVRINNewsModelPtr>(&row))
            list.append(*article);
    return list;
}

// The cached rows go in before any request, so requestNews() finds a filled list and leaves them
// on screen in place of the skeleton.
void OVRINHomeNewsViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Home_News")));
    for (const OVRINNewsModelPtr& cached : discoverNews(OVRINCacheManager::sharedManager()))
        dataSourceArray().append(cached);
    ovrin_setupViews();
    ovrin_requestCategory();
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    // Likes and readings made while the app was away (on another device, say).
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kAppDidBecomeActiveNotification, [this](const platform::Notification&) { refreshShownCounts(); });
}

// m_appeared is false on the first appearance, when viewDidLoad has already started the loading;
// each later appearance refreshes the counts.
void OVRINHomeNewsViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewDidAppear(animated);
    // Back from the article's page, whose like button likes the article too.
    if (std::exchange(m_appeared, true))
        refreshShownCounts();
}

void OVRINHomeNewsViewControllerzqv::ovrin_setupViews() {
    m_header = new OVRINHomeAnalyzeHeaderzqv;
    m_header->setFilterBlock(platform::guarded(this, [this](const QString& code) {
        // A null code from the strip becomes a non-null string, because requestNews() takes null
        // to mean that no category has come yet.
        m_categoryCode = code.isNull() ? QStringLiteral("") : code;
        // Rows of the former category go at once; with the list empty, requestNews() shows the
        // skeleton until the answer.
        dataSourceArray().clear();
        tableView()->reloadData();
        requestNews();
    }));
    ovrin_add(view(), m_header);
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("newsList"));
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINNewsTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINNewsImageTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINNewsBigImageTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINBaseTableViewCellzqv>(table);
    SkeletonConfiguration skeleton;
    skeleton.rowHeights = {OVRINNewsImageTableViewCellzqv::rowHeight()};
    SkeletonPlaceholder::configure(table, skeleton);
    // The strip lies over the table, so the inset lets the first row start below it, and raise()
    // keeps it in front of the rows that scroll under it.
    table->setContentInset(QMarginsF(0, m_header->height(), 0, 0));
    m_header->raise();
    m_paging.installRefreshHandlers();
}

// The error page with its retry shows only while the strip has no categories; otherwise a failure
// changes nothing on screen.
void OVRINHomeNewsViewControllerzqv::ovrin_requestCategory() {
    OVRINNewsNetServicezqv::ovrin_newsCategoryWithCompletionBlock<OVRINCategoryModelzqv>(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess()) {
                if (m_header->datas().isEmpty())
                    ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(
                                                         platform::guarded(this, [this] { ovrin_requestCategory(); })));
                return;
            }
            const auto* categories = result.responseDataAs<QList<OVRINCategoryModelzqv>>();
            // A success without a category list clears the strip and asks for no news, so cached
            // rows stay as they are.
            if (!categories) {
                m_header->setDatas(std::nullopt);
                return;
            }
            // The entry for all news is made here, not by the server, and goes first, so it is the
            // category chosen below.
            QList<OVRINCategoryModelzqv> items = *categories;
            OVRINCategoryModelzqv all;
            all.categoryCode = QStringLiteral("");
            all.categoryName = NSLocalizedString(QStringLiteral("Home_Genius_Filter_All"));
            items.prepend(all);
            m_header->setDatas(items);
            if (!m_header->datas().isEmpty()) {
                m_categoryCode = m_header->datas().first().categoryCode;
                if (m_categoryCode.isNull())
                    m_categoryCode = QStringLiteral("");
                requestNews();
            }
        }));
}

// Rows already shown stay until the new first page comes; the skeleton is only for an empty list.
void OVRINHomeNewsViewControllerzqv::requestNews() {
    if (m_categoryCode.isNull())
        return;
    if (dataSourceArray().isEmpty())
        showSkeleton();
    m_paging.reload();
}

// Runs on the answers of m_paging. A failure or a later page leaves the cache alone.
void OVRINHomeNewsViewControllerzqv::storeFirstPage(const OVRINResponseResultzqv& result) {
    const unsigned requestedPage = m_paging.shownPage();
    // The first screen: the first page of the category shown.
    if (result.isSuccess() && requestedPage == 1) {
        const auto* page = result.responseDataAs<QList<OVRINNewsModelPtr>>();
        // A success without a list stores an empty one, so the next launch does not begin with old
        // rows.
        setDiscoverNews(OVRINCacheManager::sharedManager(), page ? *page : QList<OVRINNewsModelPtr>());
    }
}

// With 45 rows shown and pages of 20, the first 20 are stored; with 12 rows, all 12.
void OVRINHomeNewsViewControllerzqv::storeShownRows() {
    const QList<OVRINNewsModelPtr> shown = articles();
    setDiscoverNews(OVRINCacheManager::sharedManager(), shown.mid(0, news_page_m::kPageSize));
}

void OVRINHomeNewsViewControllerzqv::refreshShownCounts() {
    const qsizetype rows = dataSourceArray().size();
    if (!isViewLoaded() || m_categoryCode.isNull() || rows == 0)
        return;
    const QString category = m_categoryCode;
    const platform::LatestRequest::Ticket ticket = m_countsRequest.next();
    // One request covers every page reached: with 60 rows shown it asks for page 1 with 60
    // articles, up to kLargestPage. Rows beyond that limit find no match below and keep their
    // counts.
    OVRINNewsNetServicezqv::ovrin_newsListWithCategory<OVRINNewsModelPtr>(
        category, 1, std::min<qsizetype>(rows, news_page_m::kLargestPage),
        platform::guarded(this, [this, ticket, category](const OVRINResponseResultzqv& result) {
            // The ticket only tells count refreshes apart. Choosing another category does not
            // renew it, so the category is compared as well.
            if (!ticket.isCurrent() || category != m_categoryCode || !result.isSuccess())
                return; // an older answer, or the rows keep their counts
            const auto* fresh = result.responseDataAs<QList<OVRINNewsModelPtr>>();
            if (!fresh)
                return;
            // Matching goes by id, not by position: one new article at the top of the server's
            // list would otherwise give every row its neighbour's counts.
            QHash<qint64, OVRINNewsModelPtr> byId;
            for (const OVRINNewsModelPtr& article : *fresh)
                if (article)
                    byId.insert(article->id, article);
            QList<platform::IndexPath> changed;
            const QList<OVRINNewsModelPtr> shown = articles();
            for (qsizetype row = 0; row < shown.size(); ++row) {
                const OVRINNewsModelPtr& article = shown.at(row);
                const OVRINNewsModelPtr counted = article ? byId.value(article->id) : nullptr;
                // Skipped are rows missing from the answer and rows whose like is under way, since
                // this answer may have been counted before the server took that like.
                if (!counted || m_likesInFlight->contains(article->id))
                    continue;
                if (article->support == counted->support && article->supportFlag == counted->supportFlag
                    && article->pageviews == counted->pageviews)
                    continue;
                // The article object is shared with the data source, so these writes are what the
                // reloaded rows and storeShownRows() read.
                article->support = counted->support;
                article->supportFlag = counted->supportFlag;
                article->pageviews = counted->pageviews;
                changed.append(platform::IndexPath(0, int(row)));
            }
            if (changed.isEmpty())
                return;
            tableView()->reloadRows(changed, false);
            storeShownRows();
        }));
}

// The category stays chosen and the rows stay visible while page 1 is fetched again.
void OVRINHomeNewsViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() {
    if (!isViewLoaded())
        return;
    requestNews();
}

QWidget* OVRINHomeNewsViewControllerzqv::hudView() const { return m_superWeakVC ? m_superWeakVC->view() : nullptr; }

// The confirmation runs even if this controller is gone by then; only the cache write needs it
// alive. When both happen, the cache is written first.
void OVRINHomeNewsViewControllerzqv::ovrin_analyzeLike(const OVRINNewsModelPtr& article, std::function<void(bool)> confirmation) {
    // Taken, the like shows in the first screen's cache too (the next launch starts with it).
    QPointer<OVRINHomeNewsViewControllerzqv> self(this);
    news_likes::send(m_likesInFlight, article, QStringLiteral("NEWS"), hudView(),
                     [self, confirmation = std::move(confirmation)](bool taken) {
                         if (self && taken)
                             self->storeShownRows();
                         if (confirmation)
                             confirmation(taken);
                     });
}

int OVRINHomeNewsViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINHomeNewsViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

// The test for the big layout must agree with the one in cellForRow(): row 0 with a picture.
// Picture rows further down share the height of plain rows.
double OVRINHomeNewsViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    const OVRINNewsModelPtr article = discover_rows::at<OVRINNewsModelzqv>(*this, path.row);
    if (path.row == 0 && article && article->u_hasPicture())
        return OVRINNewsBigImageTableViewCellzqv::rowHeight();
    return OVRINNewsTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINHomeNewsViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const OVRINNewsModelPtr article = discover_rows::at<OVRINNewsModelzqv>(*this, path.row);
    if (!article)
        return table.dequeueReusableCell(cellID<OVRINBaseTableViewCellzqv>(), path);
    const QString identifier = !article->u_hasPicture() ? cellID<OVRINNewsTableViewCellzqv>()
                               : path.row == 0          ? cellID<OVRINNewsBigImageTableViewCellzqv>()
                                                        : cellID<OVRINNewsImageTableViewCellzqv>();
    // The cast holds only if both picture cells derive from OVRINNewsTableViewCellzqv, so a new
    // cell for articles has to do so too.
    auto* row = static_cast<OVRINNewsTableViewCellzqv*>(table.dequeueReusableCell(identifier, path));
    row->setModel(article);
    QPointer<OVRINHomeNewsViewControllerzqv> self(this);
    // The block keeps the article, not the row number, so a like reaches the right article even
    // after the list has changed. For a guest the confirmation is dropped without being called.
    row->setLikeBlock([self, article](std::function<void(bool)> confirmation) {
        if (!self)
            return;
        if (calendar_screens::signedInOrLogin())
            self->ovrin_analyzeLike(article, std::move(confirmation));
    });
    return row;
}

void OVRINHomeNewsViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const OVRINNewsModelPtr article = discover_rows::at<OVRINNewsModelzqv>(*this, path.row);
    if (!article || article->jumpURL.isEmpty())
        return;
    // Article pages open in the in-app browser (the router's browser route). The server
    // counts the reading when it serves the page: the row counts it too, as the list would
    // show it on its next load.
    if (OVRINRouterzqv::openURLString(article->jumpURL, m_superWeakVC ? m_superWeakVC.data() : this)) {
        // Counted only once the router reports the page opened. The next count refresh overwrites
        // the number instead of adding to it: 100 becomes 101 here, and a server answer of 101
        // then changes nothing.
        article->pageviews += 1;
        table.reloadRows({path}, false);
    }
}

// Insets can change after loading, so the position is checked on each layout pass and the strip
// moves only when it differs.
void OVRINHomeNewsViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLayoutSubviews();
    // Pushed on its own the page runs under the navigation bar: the strip starts below it.
    if (m_header && m_header->y() != safeAreaInsets().top())
        m_header->move(0, int(safeAreaInsets().top()));
}
