#include "live/core/model/OVRINZegoLiveGiftModel.h"

#include <algorithm>

std::optional<double> OVRINZegoLiveGiftStyleModel::backdropOpacity() const {
    if (blackTransparency.isNull())
        return std::nullopt;
    bool ok = false;
    const double value = blackTransparency.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return std::clamp(value, 0.0, 1.0);
}
