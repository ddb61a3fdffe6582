#pragma once

// The base of the lists that show one message type (fired price alerts, bonuses), page by
// page: one section of the messages, the refresh controls and the paging of
// message_lists::typedPaging. A list names its type and its cells.

#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

class TypedMessageList : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    explicit TypedMessageList(const QString& msgType);

    QList<OVRINMessageListModelzqv> messages() const;
    // Asks for page `pageNo`.
    void ovrin_request();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;

protected:
    // Gives the loaded table its name, page colour and self-sizing rows, the refresh
    // controls, and asks for the first page.
    void setUpTypedTable(const QString& name, const QColor& page, double estimatedRowHeight);

private:
    kit::PagedList m_paging;
};
