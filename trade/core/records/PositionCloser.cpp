#include "trade/core/records/PositionCloser.h"

#include "platform/core/Log.h"

namespace position_closer {
namespace {
Closer& heldCloser() {
    static Closer held;
    return held;
}
} // namespace

void setCloser(Closer closer) { heldCloser() = std::move(closer); }

bool close(const OVRINTradePositionModelPtr& position, const QString& lots, platform::ViewController* controller,
           Completion completion) {
    if (!position)
        return false;
    if (!heldCloser()) {
        platform::Log::info(QStringLiteral("trade"), QStringLiteral("no position close is installed"));
        return false;
    }
    return heldCloser()(position, lots, controller, std::move(completion));
}

} // namespace position_closer
