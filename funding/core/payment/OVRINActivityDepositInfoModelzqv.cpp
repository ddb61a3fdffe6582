/*
 * Turns the raw JSON lists of the activity into typed models: once the fields are read,
 * `didReadJson` passes each raw list through its setter, which stores the list and rebuilds its
 * models together.
 */
#include "funding/core/payment/OVRINActivityDepositInfoModelzqv.h"

namespace {

// Each object element read into a model; other elements are skipped.
template <class Element>
QList<Element> activityElements(const QJsonArray& list) {
    QList<Element> out;
    for (const QJsonValue& value : list) {
        if (!value.isObject())
            continue;
        Element element{};
        // An object that cannot be read is dropped as well, so a model's index may differ from its
        // index in the raw list.
        if (platform::readJsonValue(element, value))
            out.append(std::move(element));
    }
    return out;
}

} // namespace

void OVRINActivityDepositInfoModelzqv::didReadJson(const QJsonObject&) {
    setDepositBonus(depositBonus);
    setDepositHistory(depositHistory);
    setPayMethod(payMethod);
}

void OVRINActivityDepositInfoModelzqv::setDepositBonus(const QJsonArray& list) {
    depositBonus = list;
    m_depositBonus = activityElements<OVRINFirstDepositNoviceRechargeModelPtr>(list);
}

void OVRINActivityDepositInfoModelzqv::setDepositHistory(const QJsonArray& list) {
    depositHistory = list;
    m_depositHistory = activityElements<OVRINFirstDepositHistoryModelzqv>(list);
}

void OVRINActivityDepositInfoModelzqv::setPayMethod(const QJsonArray& list) {
    payMethod = list;
    m_payMethod = activityElements<OVRINChannelModelPtr>(list);
}

// Takes the last tier as the highest, which holds only while the tiers ascend.
std::optional<QString> OVRINActivityDepositInfoModelzqv::u_maxCashBonus() const {
    if (m_depositBonus.isEmpty() || !m_depositBonus.last())
        return std::nullopt;
    return m_depositBonus.last()->cashReward;
}
