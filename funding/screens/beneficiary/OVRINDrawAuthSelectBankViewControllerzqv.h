#pragma once

#include "funding/screens/beneficiary/OVRINOldDrawAuthSelectBankViewControllerzqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"

#include <functional>

// The ZOTA bank picker: the same page as the EPAY one over the ZOTA withdrawal banks
// ("/pay/bank/list", channel "ZOTA", operationType "WITHDRAW"), its recent banks kept under
// "kBankCommonSelectIdCache_<user id>". The chosen bank reaches `selectBankBlock` before the page
// goes back.
class OVRINDrawAuthSelectBankViewControllerzqv : public OVRINOldDrawAuthSelectBankViewControllerzqv {
    Q_OBJECT
public:
    static QString zotaRecentKey();

    std::function<void(const OVRINDrawZotaBankModelzqv& bank)> selectBankBlock;

    void ovrin_getBankList() override;

protected:
    QString recentStoreKey() const override { return zotaRecentKey(); }
    void ovrin_report(const OVRINBankListModelzqv& bank) override;
};
