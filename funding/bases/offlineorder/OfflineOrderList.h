#pragma once

namespace platform {
class ViewController;
}

// A list of offline orders that a proof form, opened from one of its rows, returns to once
// the proof is sent.
class OfflineOrderList {
public:
    virtual ~OfflineOrderList() = default;
    // Loads the first page again: the order's status has moved on.
    virtual void reloadOrders() = 0;
};

namespace order_lists {
// After a proof was sent from an order opened from a list: back to that list, which
// loads its first page again; true when there was such a list.
bool returnToOrderList(platform::ViewController& form);
} // namespace order_lists
