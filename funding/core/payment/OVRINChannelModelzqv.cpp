/*
 * Fills a channel either from JSON or from a pay method, and answers questions about it from its
 * stored texts. Nothing derived is cached, so a changed type, openType or amountList shows at the
 * next call.
 */
#include "funding/core/payment/OVRINChannelModelzqv.h"

#include "funding/core/payment/OVRINFirstDepositPayMethodModelzqv.h"

void OVRINChannelModelzqv::didReadJson(const QJsonObject& object) {
    const auto id = object.constFind(QStringLiteral("id"));
    // Without an "id" key, channelId keeps the value it already has.
    if (id != object.constEnd())
        platform::readJsonValue(channelId, *id);
}

DepositChannelType OVRINChannelModelzqv::u_Type() const {
    return OVRINVashelHelperzqv::ovrin_channelTypeWithChannel(type);
}

DepositOpenType OVRINChannelModelzqv::u_openType() const {
    return OVRINVashelHelperzqv::ovrin_channelOpenTypeWithOpenTyp(openType);
}

bool OVRINChannelModelzqv::ovrin_showQuickAmount() const { return amountList && !amountList->amount.isEmpty(); }

std::shared_ptr<OVRINChannelModelzqv>
OVRINChannelModelzqv::initWithModel(const OVRINFirstDepositPayMethodModelzqv& payMethod) {
    auto channel = std::make_shared<OVRINChannelModelzqv>();
    channel->commission = payMethod.commission;
    channel->helpUrl = payMethod.helpUrl;
    channel->createTime = payMethod.createTime;
    channel->limitMaxMoney = payMethod.limitMaxMoney;
    channel->limitMinMoney = payMethod.limitMinMoney;
    channel->name = payMethod.name;
    channel->remark = payMethod.remark;
    channel->type = payMethod.type;
    channel->openType = payMethod.openType;
    channel->tag = payMethod.tag;
    // The text id must be a whole decimal number: "17" gives 17, while an empty text or "a1" gives
    // 0 with no error. Since amountList is not copied, ovrin_showQuickAmount is false for the
    // result.
    channel->channelId = payMethod.id.toLongLong();
    return channel;
}
