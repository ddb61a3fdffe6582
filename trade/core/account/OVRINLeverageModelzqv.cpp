/*
 * Turns a leverage's text into a number and keeps the choice flags of an option list, working on
 * the shared objects themselves.
 */
#include "trade/core/account/OVRINLeverageModelzqv.h"

// " 100 " reads as 100, while "1:100" reads as 0.
double OVRINLeverageModelzqv::proportionValueOf(const QString& proportion) {
    bool ok = false;
    const double value = proportion.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

namespace leverage_options {

// Compares pointers, so an equal copy of an option clears every flag.
void select(const QList<OVRINLeverageModelPtr>& options, const OVRINLeverageModelPtr& tapped) {
    for (const OVRINLeverageModelPtr& option : options)
        option->current = option == tapped;
}

OVRINLeverageModelPtr firstCurrent(const QList<OVRINLeverageModelPtr>& options) {
    for (const OVRINLeverageModelPtr& option : options)
        if (option->current)
            return option;
    return nullptr;
}

// Differs from firstCurrent only when several options are flagged.
OVRINLeverageModelPtr lastCurrent(const QList<OVRINLeverageModelPtr>& options) {
    for (auto it = options.crbegin(); it != options.crend(); ++it)
        if ((*it)->current)
            return *it;
    return nullptr;
}

} // namespace leverage_options
