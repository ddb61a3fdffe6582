#include "trade/core/account/PendingOrderCancel.h"

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"

#include <QHash>

namespace pending_cancel {
namespace {
// The keys of the orders whose cancel waits for its answer, or whose last cancel got no
// answer (kept for its resend), by order id.
QHash<qint64, OVRINIdempotencyKeyzqv>& cancelKeys() {
    static QHash<qint64, OVRINIdempotencyKeyzqv> keys;
    return keys;
}
} // namespace

bool cancel(qint64 orderId, Completion completion) {
    if (isCancelling(orderId))
        return false;
    const QString key = cancelKeys()[orderId].take();
    OVRINTradeNetServicezqv::cancelPendingOrderWithOrderId(
        QString::number(orderId), OVRINModelClass{},
        [orderId, completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            OVRINIdempotencyKeyzqv& kept = cancelKeys()[orderId];
            kept.answered(result);
            if (kept.keptKey().isEmpty())
                cancelKeys().remove(orderId);
            if (completion)
                completion(result);
        },
        key);
    return true;
}

bool isCancelling(qint64 orderId) {
    const auto found = cancelKeys().constFind(orderId);
    return found != cancelKeys().constEnd() && found->isWaiting();
}

} // namespace pending_cancel
