#pragma once

// The one way a pending order is cancelled: the pending list's confirmation and the
// symbol page's order panel both send through cancel(). The request carries the key of
// the confirmation (OVRINIdempotencyKeyzqv): the same cancel sent again after it got no
// answer carries the same key, and while a cancel of the order waits for its answer
// nothing more is sent. Main thread.

#include "foundation/network/OVRINResponseResultzqv.h"

#include <QtGlobal>
#include <functional>

namespace pending_cancel {

using Completion = std::function<void(const OVRINResponseResultzqv& result)>;

// Sends the cancel of the order; the completion gets the answer. False, with nothing sent
// and the completion not called, while a cancel of the order waits for its answer.
bool cancel(qint64 orderId, Completion completion);
// Whether a cancel of the order waits for its answer.
bool isCancelling(qint64 orderId);

} // namespace pending_cancel
