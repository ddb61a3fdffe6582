#include "trade/screens/accountcards/DemoExpiryText.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace demo_expiry {

QString expiryText(double expireTimeMs, bool shortForm) {
    constexpr double kDay = 86400;
    const double remaining = expireTimeMs / 1000 - double(platform::Clock::nowMs()) / 1000;
    if (remaining >= 15 * kDay)
        return {};
    if (remaining > 2 * kDay) {
        const QString key = shortForm ? QStringLiteral("Demo_Account_Expire_In_Days_Short")
                                      : QStringLiteral("Demo_Account_Expire_In_Days");
        return NSLocalizedString(key).replace(QStringLiteral("%@"), QString::number(qint64(remaining / kDay)));
    }
    if (remaining > 0) {
        const QString key = shortForm ? QStringLiteral("Demo_Account_Expire_In_Hours_Short")
                                      : QStringLiteral("Demo_Account_Expire_In_Hours");
        const qint64 hours = std::max<qint64>(1, qint64(remaining / 3600));
        return NSLocalizedString(key).replace(QStringLiteral("%@"), QString::number(hours));
    }
    return NSLocalizedString(QStringLiteral("Demo_Account_Expired"));
}

} // namespace demo_expiry
