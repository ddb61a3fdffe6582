/*
 * Builds the parameters shared by the ranged lists: from 0, to 0, page 1 and pageSize 20 add only
 * "page" and "pageSize" to the account's.
 */
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"

QVariantMap OVRINTradeQueryNetServicezqv::pagedRange(qint64 from, qint64 page, qint64 pageSize, qint64 to) {
    QVariantMap parms = mt_parms();
    const std::pair<const char*, qint64> values[] = {{"from", from}, {"to", to}, {"page", page}, {"pageSize", pageSize}};
    for (const auto& [key, value] : values)
        if (value != 0)
            parms.insert(QLatin1String(key), value);
    return parms;
}
