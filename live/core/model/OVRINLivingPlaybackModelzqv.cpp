#include "live/core/model/OVRINLivingPlaybackModelzqv.h"

#include <algorithm>

void OVRINLivingPlaybackModelzqv::setCategoryList(const QJsonArray& list) {
    categoryList = list;
    if (list.isEmpty())
        return;
    QList<OVRINSymbolModelPtr> symbols;
    for (const QJsonValue& item : list) {
        OVRINSymbolModelPtr symbol;
        if (platform::readJsonValue(symbol, item))
            symbols.append(symbol);
    }
    m_categoryModelList = symbols;
}

void OVRINLivingPlaybackModelzqv::didReadJson(const QJsonObject& object) {
    if (object.contains(QLatin1String("categoryList")))
        setCategoryList(categoryList);
}

bool OVRINLivingPlaybackModelzqv::u_banStatus() const { return banStatus == QLatin1String("ENABLE"); }

unsigned OVRINLivingPlaybackModelzqv::u_status() const {
    if (status == live_status::kLiving)
        return 1;
    if (status == live_status::kEnd)
        return 2;
    return 0;
}

std::optional<qint64> OVRINLivingPlaybackModelzqv::u_minutesLeft(qint64 watchedSeconds) const {
    if (videoDuration <= 0)
        return std::nullopt;
    return std::max<qint64>(0, videoDuration / 1000 - watchedSeconds) / 60;
}
