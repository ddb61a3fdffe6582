#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "funding/core/payment/OVRINVashelAmountListModelzqv.h"
#include "funding/core/payment/OVRINVashelHelperzqv.h"

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

struct OVRINFirstDepositPayMethodModelzqv;

// A deposit channel ("/pay/channel/list", "/pay/channel/sublist", and the pay methods of
// a deposit activity): how money is paid in, within which limits, at which fee and with
// which rewards. Amounts, limits and percentages are decimal texts; the reward deadlines
// are milliseconds since 1970 as text, absent for none. The identifier comes from "id",
// else "channelId".
//
// Screens share one channel object: the activity page marks the chosen one (isSelected).
struct OVRINChannelModelzqv : OVRINBaseModelzqv {
    QString icon;
    QString commission;
    double createTime = 0;
    QString expectReceiptTime;
    qint64 channelId = 0;
    QString limitArea;
    QString limitMaxMoney;
    QString limitMinMoney;
    QString name;
    QString remark;
    QString type;
    QString openType;
    QString tag;
    QString rewardCashback;
    QString rewardCashbonus;
    QString cashbackDeadline;
    QString cashbonusDeadline;
    QString showPeriod;
    std::optional<OVRINVashelAmountListModelzqv> amountList;
    QString helpUrl;
    bool isSelected = false;

    OVRIN_MODEL(OVRINChannelModelzqv, OVRIN_FIELD(icon), OVRIN_FIELD(commission), OVRIN_FIELD(createTime),
                OVRIN_FIELD(expectReceiptTime), OVRIN_FIELD(channelId), OVRIN_FIELD(limitArea),
                OVRIN_FIELD(limitMaxMoney), OVRIN_FIELD(limitMinMoney), OVRIN_FIELD(name), OVRIN_FIELD(remark),
                OVRIN_FIELD(type), OVRIN_FIELD(openType), OVRIN_FIELD(tag), OVRIN_FIELD(rewardCashback),
                OVRIN_FIELD(rewardCashbonus), OVRIN_FIELD(cashbackDeadline), OVRIN_FIELD(cashbonusDeadline),
                OVRIN_FIELD(showPeriod), OVRIN_FIELD(amountList), OVRIN_FIELD(helpUrl), OVRIN_FIELD(isSelected))

    // "id" wins over "channelId".
    void didReadJson(const QJsonObject& object);

    // The channel type and open type codes (OVRINVashelHelperzqv), read from the texts
    // each time.
    DepositChannelType u_Type() const;
    DepositOpenType u_openType() const;
    // Whether the channel has preset amounts to offer.
    bool ovrin_showQuickAmount() const;

    // A channel from an activity pay method of the older first-recharge interface: its
    // texts as they are and the integer value of its `id`; no icon, no presets.
    static std::shared_ptr<OVRINChannelModelzqv> initWithModel(const OVRINFirstDepositPayMethodModelzqv& payMethod);
};

using OVRINChannelModelPtr = std::shared_ptr<OVRINChannelModelzqv>;
