#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>
#include <memory>

// One leverage the server offers for the current trading account: 1:proportion. In a list
// fresh from the server `current` marks the account's present leverage; on a screen it
// marks the option chosen now. Screens share the very objects, so a sheet or page that
// flags a choice flags it in its host's list too.
struct OVRINLeverageModelzqv : OVRINBaseModelzqv {
    QString proportion;
    bool current = false;

    OVRIN_MODEL(OVRINLeverageModelzqv, OVRIN_FIELD(proportion), OVRIN_FIELD(current))

    // The proportion's number; text that is no number reads as 0.
    double proportionValue() const { return proportionValueOf(proportion); }
    static double proportionValueOf(const QString& proportion);
};

using OVRINLeverageModelPtr = std::shared_ptr<OVRINLeverageModelzqv>;

namespace leverage_options {
// The selection rule of the option lists: the tapped option becomes the only one flagged.
void select(const QList<OVRINLeverageModelPtr>& options, const OVRINLeverageModelPtr& tapped);
// The first and the last option flagged, or none.
OVRINLeverageModelPtr firstCurrent(const QList<OVRINLeverageModelPtr>& options);
OVRINLeverageModelPtr lastCurrent(const QList<OVRINLeverageModelPtr>& options);
} // namespace leverage_options
