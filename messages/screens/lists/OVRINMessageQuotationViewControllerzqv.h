#pragma once

#include "messages/screens/lists/MessageList.h"

// The fired price alerts ("QUOTATION" messages), page by page, as cards that open the
// symbol's page.
class OVRINMessageQuotationViewControllerzqv : public MessageList {
    Q_OBJECT
public:
    OVRINMessageQuotationViewControllerzqv();
};
