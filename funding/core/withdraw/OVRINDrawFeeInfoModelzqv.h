#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// The fee terms of one withdrawal channel: `feeRate` percent of the amount plus the fixed
// `fee`, at least `minFee`; nothing at all when the channel is `freeOfCharge`.
struct OVRINDrawFeeInfoModelzqv : OVRINBaseModelzqv {
    QString feeRate;
    QString fee;
    QString minFee;
    bool freeOfCharge = false;

    OVRIN_MODEL(OVRINDrawFeeInfoModelzqv, OVRIN_FIELD(feeRate), OVRIN_FIELD(fee), OVRIN_FIELD(minFee),
                OVRIN_FIELD(freeOfCharge))

    // "0" for a free channel, else the rate as sent.
    QString u_feeRate() const;
    // The fee of a withdrawal of `amount`: "--" for no amount or 0, "0" when free, else the
    // exact percentage plus the fixed part when above the minimum, or the minimum as sent.
    QString calculateFee(const QString& amount) const;
    // Whether the fee of `amount` is the minimum: the rate and the fixed part come to no
    // more than a positive `minFee`.
    bool chargesTheMinimum(const QString& amount) const;
};

using OVRINDrawFeeInfoModelPtr = std::shared_ptr<OVRINDrawFeeInfoModelzqv>;
