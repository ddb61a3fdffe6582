#include "messages/screens/lists/MessageList.h"

#include "services/router/OVRINRouterzqv.h"
#include "messages/core/center/MessageCentreState.h"
#include "messages/screens/lists/ListMetrics.h"
#include "messages/screens/lists/OVRINMessageCashBonusTableViewCellzqv.h"
#include "messages/screens/lists/OVRINMessageHeaderViewzqv.h"
#include "messages/screens/lists/OVRINMessageListTableViewCellzqv.h"
#include "messages/screens/lists/OVRINMessageWarningTableViewCellzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableView.h"
#include "ui/base/LiveBinding.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QPointer>

MessageList::MessageList(Kind kind)
    : m_kind(std::move(kind)),
      m_stateType(m_kind.source == Kind::Source::Notices ? OVRINMessageTypeModelzqv::kCodeNotice : m_kind.msgType) {
    setRowModel<OVRINMessageListModelzqv>();
}

MessageList::~MessageList() {
    if (m_following)
        MessageCentreState::shared().release(m_stateType);
}

MessageCentreState::Messages& MessageList::state() const { return MessageCentreState::shared().list(m_stateType); }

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
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { loadFirstPage(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { loadNextPage(); }));
    if (m_kind.loadingAndRetry && !state().isKnown())
        ovrin_displayLoadingView(view());
    // The list follows the message centre's from now on (and lets it go when it ends): read
    // each time the page appears, on the return to the front, after a reconnect and when the
    // server says its messages changed.
    m_following = true;
    MessageCentreState::shared().follow(m_stateType);
    auto* live = new LiveBinding(*this);
    live->show(state(), [this] { drawMessages(); });
}

void MessageList::loadFirstPage() {
    state().refresh(RefreshCause::OwnAction, platform::guarded(this, [this](bool) { drawMessages(); }));
}

void MessageList::loadNextPage() {
    state().readMore(platform::guarded(this, [this](bool) { drawMessages(); }));
}

void MessageList::drawMessages() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    const MessageCentreState::Messages& shown = state();
    QList<std::any> rows;
    for (const OVRINMessageListModelzqv& message : shown.items())
        rows.append(message);
    if (!shown.isReading())
        ovrin_dismissLoadingView(view());
    QPointer<MessageList> self(this);
    const auto again = [self] {
        if (self)
            self->loadFirstPage();
    };
    OVRINPageLoadConfigzqv::Ptr empty =
        m_kind.loadingAndRetry ? OVRINPageLoadConfigzqv::emptyConfig(again) : OVRINPageLoadConfigzqv::noMessageConfig();
    OVRINPageLoadConfigzqv::Ptr failed =
        m_kind.loadingAndRetry ? OVRINPageLoadConfigzqv::failedConfig(again) : OVRINPageLoadConfigzqv::failedConfig();
    ovrin_showLiveRows(shown, std::move(rows), empty, failed);
    if (!shown.isReadingMore())
        ovrin_stopInfiniteScrolling(table);
    ovrin_enableInfiniteScrollinginging(table, shown.hasMore());
    if (m_kind.tipCard && !dataSourceArray().isEmpty())
        showTipCard();
}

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
