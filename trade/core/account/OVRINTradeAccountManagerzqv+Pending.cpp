// The pending orders of the current account: the book's live state, handed on.

#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/book/TradeBook.h"

// The list is returned by value, but its pointers lead to the book's own orders.
QList<OVRINTradePendingModelPtr> OVRINTradeAccountManagerzqv::pendingArray() const {
    return TradeBook::shared().pending().items();
}

void OVRINTradeAccountManagerzqv::ovrin_asyncPendingList(PendingCompletion completion) {
    // Without an account the caller is answered with -1 before this method returns, so a
    // completion must be ready to run inside the call.
    if (!hasAccount()) {
        if (completion) {
            OVRINResponseResultzqv refused;
            refused.responseCode = -1;
            completion(refused);
        }
        return;
    }
    TradeBook::shared().pending().refresh(RefreshCause::OwnAction, [completion](bool ok) {
        if (!completion)
            return;
        OVRINResponseResultzqv answer;
        answer.responseCode = ok ? 200 : -1;
        // The list is taken from the book once the read has succeeded; a failed read answers -1
        // and carries no list.
        if (ok)
            answer.responseData = TradeBook::shared().pending().items();
        completion(answer);
    });
}

void OVRINTradeAccountManagerzqv::removePending(qint64 orderId) { TradeBook::shared().removePending(orderId); }
