#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositActivityInfoModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositHistoryModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "funding/core/payment/OVRINLimitedTimeActivityInfoModelzqv.h"
#include "funding/core/payment/OVRINTransferInfoModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The deposit activity running for the user ("/activity/deposit/info"): a first-deposit
// bonus (`firstDeposit`) or a limited-time deposit bonus. Its raw lists become the tiers,
// the recent deposits and the pay methods (channels) in the server's order; elements
// that are not objects are left out. The tiers are not sorted: the bonus calculation
// relies on the server's ascending order.
struct OVRINActivityDepositInfoModelzqv : OVRINBaseModelzqv {
    QString title;
    QString u_description;
    QStringList rule;
    QString bonusTag;
    QString cashbackFactor;
    bool firstDeposit = false;
    bool limitedTimeDeposit = false;
    std::optional<OVRINFirstDepositActivityInfoModelzqv> firstDepositActivityInfo;
    std::optional<OVRINLimitedTimeActivityInfoModelzqv> limitedTimeActivityInfo;
    QJsonArray depositBonus;
    QJsonArray depositHistory;
    QJsonArray payMethod;
    // Attached by the deposit guard or the page after "/activity/transfer/calcTransferInfo".
    OVRINTransferInfoModelPtr ovrin_transferInfoModel;

    OVRIN_MODEL(OVRINActivityDepositInfoModelzqv, OVRIN_FIELD(title), OVRIN_FIELD_KEY(u_description, "description"),
                OVRIN_FIELD(rule), OVRIN_FIELD(bonusTag), OVRIN_FIELD(cashbackFactor), OVRIN_FIELD(firstDeposit),
                OVRIN_FIELD(limitedTimeDeposit), OVRIN_FIELD(firstDepositActivityInfo),
                OVRIN_FIELD(limitedTimeActivityInfo), OVRIN_FIELD(depositBonus), OVRIN_FIELD(depositHistory),
                OVRIN_FIELD(payMethod))

    void didReadJson(const QJsonObject& object);

    // The raw lists, each building its models.
    void setDepositBonus(const QJsonArray& list);
    void setDepositHistory(const QJsonArray& list);
    void setPayMethod(const QJsonArray& list);

    const QList<OVRINFirstDepositNoviceRechargeModelPtr>& u_depositBonus() const { return m_depositBonus; }
    const QList<OVRINFirstDepositHistoryModelzqv>& u_depositHistory() const { return m_depositHistory; }
    const QList<OVRINChannelModelPtr>& u_payMethod() const { return m_payMethod; }
    // The cash reward of the last tier; none without tiers.
    std::optional<QString> u_maxCashBonus() const;

private:
    QList<OVRINFirstDepositNoviceRechargeModelPtr> m_depositBonus;
    QList<OVRINFirstDepositHistoryModelzqv> m_depositHistory;
    QList<OVRINChannelModelPtr> m_payMethod;
};

using OVRINActivityDepositInfoModelPtr = std::shared_ptr<OVRINActivityDepositInfoModelzqv>;
