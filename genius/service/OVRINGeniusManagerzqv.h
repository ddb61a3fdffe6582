#pragma once

// Copy trading's own steps that other areas start. For now: publishing an open position
// as a followable order, after the user confirmed it.

#include "foundation/network/OVRINResponseResultzqv.h"

#include <QString>
#include <functional>

namespace platform {
class ViewController;
}

class OVRINGeniusManagerzqv {
public:
    // Asks whether to publish the order; on "publish" sends POST "/follow/order/publishOrder"
    // with "openOrderId" and the current trading account's "accountId" under a loading
    // indicator on the screen's view, then calls the completion with the answer.
    // "Cancel" calls nothing.
    static void ovrin_showPublishAlert(platform::ViewController* controller, const QString& orderId,
                                       std::function<void(const OVRINResponseResultzqv& result)> completionBlock);
};
