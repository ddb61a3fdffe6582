/*
 * Lists the ZOTA withdrawal banks on the inherited bank page by recasting each one as the entry
 * type that page works with. The load replaces only the source of the list, and the picked entry
 * is turned back into a ZOTA bank for `selectBankBlock`. Only id and name cross over in either
 * direction.
 */
#include "funding/screens/beneficiary/OVRINDrawAuthSelectBankViewControllerzqv.h"

#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

QString OVRINDrawAuthSelectBankViewControllerzqv::zotaRecentKey() {
    return OVRINUserManagerzqv::sharedManager().keyOfSignedInUser(QStringLiteral("kBankCommonSelectIdCache"));
}

void OVRINDrawAuthSelectBankViewControllerzqv::ovrin_getBankList() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    OVRINDrawNetServicezqv::ovrin_getZotaBankListWithModelClass(
        OVRINModelClass::of<OVRINDrawZotaBankModelzqv>(), QStringLiteral("ZOTA"), QStringLiteral("WITHDRAW"),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            const auto* zota = result.responseDataAs<QList<OVRINDrawZotaBankModelzqv>>();
            QList<OVRINBankListModelzqv> banks;
            if (zota)
                for (const OVRINDrawZotaBankModelzqv& bank : *zota) {
                    OVRINBankListModelzqv entry;
                    entry.bankId = bank.id;
                    entry.bankName = bank.name;
                    banks.append(entry);
                }
            // A null pointer stands for a reply that carried no bank list, while a list without
            // banks is passed as an empty one.
            ovrin_handleBanks(result, zota ? &banks : nullptr);
        }));
}

void OVRINDrawAuthSelectBankViewControllerzqv::ovrin_report(const OVRINBankListModelzqv& bank) {
    if (!selectBankBlock)
        return;
    OVRINDrawZotaBankModelzqv chosen;
    chosen.id = bank.bankId;
    chosen.name = bank.bankName;
    selectBankBlock(chosen);
}
