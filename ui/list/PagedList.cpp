#include "ui/list/PagedList.h"

#include "platform/core/Guarded.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

namespace kit {

PagedList::PagedList(OVRINBaseTableViewControllerzqv& list, Options options)
    : m_list(list), m_options(std::move(options)) {
    Q_ASSERT(m_options.requestPage);
}

void PagedList::installRefreshHandlers() {
    platform::TableView* table = m_list.tableView();
    Q_ASSERT(table);
    ovrin_addPullDownResreshHandler(table, platform::guarded(&m_list, [this] { reload(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(&m_list, [this] { loadMore(); }));
}

void PagedList::reload() { load(1); }

void PagedList::loadMore() { load(m_shownPage + 1); }

void PagedList::dropPending() { m_latest.drop(); }

void PagedList::shownFirstPage() {
    m_latest.drop();
    m_shownPage = 1;
    m_list.m_pageNo = 1;
}

void PagedList::load(unsigned page) {
    if (m_list.dataSourceArray().isEmpty()) {
        switch (m_options.waiting) {
        case Waiting::LoadingOverlay:
            if (platform::TableView* table = m_list.tableView())
                ovrin_displayPageLoading(table, OVRINPageLoadConfigzqv::loadingConfig());
            break;
        case Waiting::Skeleton:
            m_list.showSkeleton();
            break;
        case Waiting::Nothing:
            break;
        }
    }
    const QString scope = m_options.scope ? m_options.scope() : QString();
    m_list.m_pageNo = page;
    // The ticket goes stale with a newer request and with this object, which the list holds.
    m_options.requestPage(page, [this, ticket = m_latest.next(), page, scope](const OVRINResponseResultzqv& result) {
        if (!ticket.isCurrent())
            return;
        if (m_options.scope && m_options.scope() != scope)
            return;
        apply(page, result);
    });
}

void PagedList::apply(unsigned page, const OVRINResponseResultzqv& result) {
    // A page that came is shown before the rows change: the load-more footer that the new
    // rows may start at once asks for the page after it, not for this one again.
    if (result.isSuccess())
        m_shownPage = page;
    m_list.m_pageNo = page;
    if (m_options.show) {
        m_options.show(page, result);
    } else {
        const OVRINPageLoadConfigzqv::Ptr empty =
            m_options.emptyConfig ? m_options.emptyConfig(platform::guarded(&m_list, [this] { reload(); })) : nullptr;
        std::function<void()> retry = platform::guarded(&m_list, [this, page] { load(page); });
        const OVRINPageLoadConfigzqv::Ptr failed =
            m_options.failedConfig ? m_options.failedConfig(retry) : OVRINPageLoadConfigzqv::failedConfig(retry);
        m_list.ovrin_handleResponseResult(result, m_options.rowsChanged, empty, failed);
        // The handling marks a failed page as the end of the list; a later page that failed
        // is asked for again when the list is scrolled to its end once more.
        if (!result.isSuccess() && page > 1)
            ovrin_enableInfiniteScrollinginging(m_list.tableView(), true);
    }
    if (!result.isSuccess())
        m_list.m_pageNo = m_shownPage;
    if (m_options.answered)
        m_options.answered(result);
}

void PagedList::showRows(OVRINBaseTableViewControllerzqv& list, unsigned page, const OVRINResponseResultzqv& result,
                         const QList<std::any>& rows) {
    platform::TableView* table = list.tableView();
    ovrin_stopRefreshAndInfiniteScrolling(table);
    if (!result.isSuccess()) {
        ovrin_enableInfiniteScrollinginging(table, page > 1);
        return;
    }
    ovrin_enableInfiniteScrollinginging(table, result.haveNext);
    if (page == 1)
        list.dataSourceArray().clear();
    list.dataSourceArray().append(rows);
    table->reloadData();
}

} // namespace kit
