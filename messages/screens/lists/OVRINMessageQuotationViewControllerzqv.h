#pragma once

#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"

// The fired price alerts ("QUOTATION" messages), page by page, as cards that open the
// symbol's page.
class OVRINMessageQuotationViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageQuotationViewControllerzqv();

    QList<OVRINMessageListModelzqv> messages() const;
    // Asks for page `pageNo`.
    void ovrin_request();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    kit::PagedList m_paging;
};
