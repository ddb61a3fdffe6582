/*
 * Connects a table to a kit::PagedList that is built in the constructor for one message type.
 * Derived lists call setUpTypedTable() once their table exists; it installs the refresh handlers
 * and then starts loading. Each request goes through m_paging, and the rows come back out of
 * dataSourceArray().
 */
#include "messages/screens/lists/TypedMessageList.h"

#include "messages/screens/lists/TypedMessagePaging.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"

TypedMessageList::TypedMessageList(const QString& msgType) : m_paging(*this, message_lists::typedPaging(*this, msgType)) {
    setRowModel<OVRINMessageListModelzqv>();
}

QList<OVRINMessageListModelzqv> TypedMessageList::messages() const {
    QList<OVRINMessageListModelzqv> out;
    // The accessor is not const, hence the cast; the rows are only read. An entry holding another
    // type yields a null pointer and is skipped.
    for (const std::any& row : const_cast<TypedMessageList*>(this)->dataSourceArray())
        if (const auto* message = std::any_cast<OVRINMessageListModelzqv>(&row))
            out.append(*message);
    return out;
}

void TypedMessageList::ovrin_request() { m_paging.load(pageNo); }

int TypedMessageList::numberOfSections(platform::TableView&) { return 1; }

int TypedMessageList::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

void TypedMessageList::setUpTypedTable(const QString& name, const QColor& page, double estimatedRowHeight) {
    platform::TableView* table = tableView();
    table->setObjectName(name);
    setOvrin_background(table, page);
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(estimatedRowHeight);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_paging.installRefreshHandlers();
    ovrin_request();
}
