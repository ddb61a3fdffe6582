#pragma once

#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"

#include <functional>

// The host of a custom-amount input cell: the deposit and withdrawal amount cells and the
// activity page's custom amount view. The cell reports to it only through these.
class QZRQuickDepositInputGridSuperViewProtocol {
public:
    using CustomAmountBlock = std::function<void(const OVRINFirstDepositNoviceRechargeModelPtr& amount)>;

    virtual ~QZRQuickDepositInputGridSuperViewProtocol() = default;
    // The cell is about to be edited: the host clears any other selection it shows.
    virtual void unselectAll() = 0;
    // The cell holds an amount outside its bounds (always called with true).
    virtual void handleError(bool error) = 0;
    // Gets the committed amount after each passing check, and none when editing starts.
    virtual CustomAmountBlock customAmountBlock() const = 0;
    virtual void setCustomAmountBlock(CustomAmountBlock block) = 0;
};
