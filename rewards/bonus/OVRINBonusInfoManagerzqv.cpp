#include "rewards/bonus/OVRINBonusInfoManagerzqv.h"

#include "trade/account/OVRINTradeAccountManagerzqv.h"
#include "user/session/OVRINUserNetServicezqv.h"

#include <QPointer>
#include <memory>

namespace {

std::unique_ptr<OVRINBonusInfoManagerzqv>& sharedBonusInfoManager() {
    static std::unique_ptr<OVRINBonusInfoManagerzqv> manager;
    return manager;
}

} // namespace

OVRINBonusInfoManagerzqv& OVRINBonusInfoManagerzqv::sharedManager() {
    std::unique_ptr<OVRINBonusInfoManagerzqv>& manager = sharedBonusInfoManager();
    if (!manager) {
        manager.reset(new OVRINBonusInfoManagerzqv);
        OVRINTradeAccountManagerzqv::shardManager().addDelegate(manager.get());
        manager->ovrin_getBonusWithCompletion();
    }
    return *manager;
}

void OVRINBonusInfoManagerzqv::resetSharedManager() { sharedBonusInfoManager().reset(); }

OVRINBonusInfoManagerzqv::OVRINBonusInfoManagerzqv() = default;

void OVRINBonusInfoManagerzqv::ovrin_getBonusWithCompletion(std::function<void()> completion) {
    QPointer<OVRINBonusInfoManagerzqv> self(this);
    OVRINUserNetServicezqv::ovrin_getWelcomeBonusInfoWithClass(
        OVRINModelClass::of<OVRINWelcomeBonusInfoModelzqv>(), false,
        [self, completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            const auto* info = result.responseDataAs<OVRINWelcomeBonusInfoModelzqv>();
            self->m_bonusInfoModel = info ? std::optional(*info) : std::nullopt;
            if (completion)
                completion();
        });
}
