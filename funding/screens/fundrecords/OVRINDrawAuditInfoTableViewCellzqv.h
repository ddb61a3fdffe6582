#pragma once

#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "funding/screens/fundrecords/OVRINAuditInfoTableViewCellzqv.h"

// The card of a withdrawal's figures: its number, the cash bonus it took off the account,
// the bank and card it goes to, the amount asked, the fee when there is one, the conversion unless paid out
// in US dollars, and what is received. A withdrawal undone, returned or failed charged no
// fee and pays nothing.
class OVRINDrawAuditInfoTableViewCellzqv : public OVRINAuditInfoTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINAuditInfoTableViewCellzqv::OVRINAuditInfoTableViewCellzqv;

    OVRINTTitleValueViewzqv* bankView = nullptr;
    OVRINTTitleValueViewzqv* askedView = nullptr;

    void setDrawInfoModel(const OVRINDrawRecordModelzqv& record);
    // How many rows a withdrawal shows.
    static int rowCountFor(const OVRINDrawRecordModelzqv& record);

protected:
    void ovrin_onInitViews() override;
};
