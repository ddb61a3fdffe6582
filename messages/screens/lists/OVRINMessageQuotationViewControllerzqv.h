#pragma once

#include "messages/screens/lists/TypedMessageList.h"

// The fired price alerts ("QUOTATION" messages), page by page, as cards that open the
// symbol's page.
class OVRINMessageQuotationViewControllerzqv : public TypedMessageList {
    Q_OBJECT
public:
    OVRINMessageQuotationViewControllerzqv();

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
};
