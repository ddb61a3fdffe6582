#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"

#include "config/ConfigNotifications.h"
#include "platform/core/NotificationCenter.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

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
        OVRINBonusInfoManagerzqv* made = manager.get();
        platform::NotificationCenter::defaultCenter().addObserver(
            made, kUserLoginStateChangeNotification, [made](const platform::Notification&) { made->loginStateChanged(); });
        made->ovrin_getBonusWithCompletion();
    }
    return *manager;
}

// The process's statics may end in any order at exit: the trading-account manager holds
// its delegates weakly and the notification centre forgets a destroyed owner, so this
// reaches for neither (resetSharedManager() runs while both are alive).
void OVRINBonusInfoManagerzqv::resetSharedManager() {
    if (std::unique_ptr<OVRINBonusInfoManagerzqv>& manager = sharedBonusInfoManager()) {
        OVRINTradeAccountManagerzqv::shardManager().removeDelegate(manager.get());
        manager.reset();
    }
}

OVRINBonusInfoManagerzqv::OVRINBonusInfoManagerzqv() = default;
OVRINBonusInfoManagerzqv::~OVRINBonusInfoManagerzqv() = default;

void OVRINBonusInfoManagerzqv::ovrin_getBonusWithCompletion(std::function<void()> completion) {
    const quint64 fetch = ++m_newestFetch;
    if (completion)
        m_waiting.append({fetch, std::move(completion)});
    QPointer<OVRINBonusInfoManagerzqv> self(this);
    OVRINUserNetServicezqv::ovrin_getWelcomeBonusInfoWithClass(
        OVRINModelClass::of<OVRINWelcomeBonusInfoModelzqv>(), false,
        [self, fetch](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            const auto* info = result.isSuccess() ? result.responseDataAs<OVRINWelcomeBonusInfoModelzqv>() : nullptr;
            self->answered(fetch, info ? std::optional(*info) : std::nullopt);
        });
}

void OVRINBonusInfoManagerzqv::answered(quint64 fetch, std::optional<OVRINWelcomeBonusInfoModelzqv> info) {
    // An older fetch's answer is stale: its caller waits for the newest one.
    if (fetch != m_newestFetch)
        return;
    if (info)
        m_bonusInfoModel = std::move(info);
    const QList<Waiting> due = std::exchange(m_waiting, {});
    for (const Waiting& waiting : due)
        waiting.completion();
}

void OVRINBonusInfoManagerzqv::loginStateChanged() {
    m_bonusInfoModel.reset();
    ovrin_getBonusWithCompletion();
}
