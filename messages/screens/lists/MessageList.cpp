#include "messages/screens/lists/MessageList.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "messages/core/center/MessageUnread.h"
#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "messages/screens/lists/OVRINMessageCashBonusTableViewCellzqv.h"
#include "messages/screens/lists/OVRINMessageHeaderViewzqv.h"
#include "messages/screens/lists/OVRINMessageListTableViewCellzqv.h"
#include "messages/screens/lists/OVRINMessageWarningTableViewCellzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

MessageList::MessageList(Kind kind) : m_kind(std::move(kind)), m_paging(*this, paging()) {
    setRowModel<OVRINMessageListModelzqv>();
}

kit::PagedList::Options MessageList::paging() {
    kit::PagedList::Options options{
        .requestPage = [this](unsigned page, kit::PagedList::Answer answer) { requestPage(page, std::move(answer)); },
        .waiting = kit::PagedList::Waiting::Nothing,
    };
    if (m_kind.loadingAndRetry) {
        options.emptyConfig = [](std::function<void()> reload) { return OVRINPageLoadConfigzqv::emptyConfig(reload); };
        options.failedConfig = [](std::function<void()> retry) { return OVRINPageLoadConfigzqv::failedConfig(retry); };
    } else {
        options.emptyConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::noMessageConfig(); };
        options.failedConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::failedConfig(); };
    }
    options.answered = [this](const OVRINResponseResultzqv& result) {
        if (!result.isSuccess())
            return; // the paged list shows the failed state
        // The server takes the messages it listed as read: the counts shown elsewhere follow.
        if (pageNo() == 1)
            message_unread::tellRead();
        if (m_kind.tipCard && !dataSourceArray().isEmpty())
            showTipCard();
    };
    return options;
}

void MessageList::requestPage(unsigned page, kit::PagedList::Answer answer) {
    if (m_kind.loadingAndRetry)
        ovrin_displayLoadingView(view());
    const OVRINModelClass rows = OVRINModelClass::of<OVRINMessageListModelzqv>();
    if (m_kind.source == Kind::Source::Notices)
        OVRINMessageNetServicezqv::getNoticeListWithPageNo(page, message_list_metrics::kPageSize, rows, std::move(answer));
    else
        OVRINMessageNetServicezqv::getMessageListWithType(m_kind.msgType, page, message_list_metrics::kPageSize, rows,
                                                          std::move(answer));
}

QList<OVRINMessageListModelzqv> MessageList::messages() const {
    QList<OVRINMessageListModelzqv> out;
    for (const std::any& row : const_cast<MessageList*>(this)->dataSourceArray())
        if (const auto* message = std::any_cast<OVRINMessageListModelzqv>(&row))
            out.append(*message);
    return out;
}

void MessageList::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    switch (m_kind.rows) {
    case Kind::Rows::Notices:
        ovrin_registeCellWithClass<OVRINMessageListTableViewCellzqv>(table);
        ovrin_registeCellWithClass<OVRINMessageMoreListTableViewCellzqv>(table);
        break;
    case Kind::Rows::PriceAlerts:
        ovrin_registeCellWithClass<OVRINMessageWarningTableViewCellzqv>(table);
        table->setAllowsSelection(false);
        break;
    case Kind::Rows::Bonuses:
        ovrin_registeCellWithClass<OVRINMessageCashBonusTableViewCellzqv>(table);
        break;
    }
    table->setObjectName(m_kind.tableName);
    setOvrin_background(table, m_kind.page);
    if (m_kind.pageUnderTable)
        setOvrin_background(view(), m_kind.page);
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(m_kind.estimatedRowHeight);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_paging.installRefreshHandlers();
    loadFirstPage();
    // Messages the server kept while the app was away show on its return. The fired alerts'
    // list follows the alert records, which say so themselves.
    if (m_kind.rows != Kind::Rows::PriceAlerts)
        platform::NotificationCenter::defaultCenter().addObserver(
            this, platform::kAppDidBecomeActiveNotification, [this](const platform::Notification&) { loadFirstPage(); });
}

void MessageList::loadFirstPage() { m_paging.reload(); }

void MessageList::loadNextPage() { m_paging.loadMore(); }

void MessageList::showTipCard() {
    // A page whose view is already gone (its answer came late) has no list to show it on.
    platform::TableView* table = tableView();
    if (!table || OVRINMessageHeaderViewzqv::ovrin_shouldShowMessageHeader())
        return;
    auto* tip = new OVRINMessageHeaderViewzqv;
    tip->onCloseBlock = platform::guarded(this, [this] {
        if (platform::TableView* shown = tableView())
            shown->setTableHeaderView(nullptr);
    });
    table->setTableHeaderView(tip);
}

int MessageList::numberOfSections(platform::TableView&) { return 1; }

int MessageList::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* MessageList::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const OVRINMessageListModelzqv& message = rowAt<OVRINMessageListModelzqv>(path.row);
    switch (m_kind.rows) {
    case Kind::Rows::PriceAlerts: {
        auto* cell = message_cells::dequeue<OVRINMessageWarningTableViewCellzqv>(table, path);
        cell->setModel(message);
        return cell;
    }
    case Kind::Rows::Bonuses: {
        auto* cell = message_cells::dequeue<OVRINMessageCashBonusTableViewCellzqv>(table, path);
        cell->setModel(message);
        return cell;
    }
    case Kind::Rows::Notices:
        break;
    }
    OVRINMessageListTableViewCellzqv* cell =
        message.link.isEmpty() ? message_cells::dequeue<OVRINMessageListTableViewCellzqv>(table, path)
                               : message_cells::dequeue<OVRINMessageMoreListTableViewCellzqv>(table, path);
    cell->setMsgListModel(message);
    return cell;
}

void MessageList::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    if (m_kind.rows != Kind::Rows::Notices) {
        OVRINCommonPagerChildViewControllerzqv::didSelectRow(table, path);
        return;
    }
    table.deselectRow(path, false);
    openMessage(path.row);
}

bool MessageList::openMessage(int row) {
    if (m_kind.rows != Kind::Rows::Notices || row < 0 || row >= dataSourceArray().size())
        return false;
    const QString link = rowAt<OVRINMessageListModelzqv>(row).link;
    if (link.isEmpty())
        return false;
    // App routes run their guards; web addresses open in the in-app browser, whose script
    // bridge answers only the app's own web pages.
    return OVRINRouterzqv::openURLString(link, this);
}
