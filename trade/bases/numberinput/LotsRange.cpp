#include "trade/bases/numberinput/LotsRange.h"

#include "config/OVRINBundleExzqv.h"

namespace lots_range {

QString text(const QString& least, const QString& most, const QString& step) {
    return NSLocalizedString(QStringLiteral("Deal_Lots_Range")).arg(least, most, step);
}

} // namespace lots_range
