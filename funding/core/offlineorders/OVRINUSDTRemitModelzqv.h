#pragma once

#include "funding/core/offlineorders/OVRINBaseRemitModelzqv.h"

// A USDT order: the wallet to send the coins to, its network, and the sender's proof.
struct OVRINUSDTRemitModelzqv : OVRINBaseRemitModelzqv {
    QString receiveAddress;
    QString txId;
    QString fromId;
    QString payChannel;

    OVRIN_MODEL_DERIVED(OVRINUSDTRemitModelzqv, OVRINBaseRemitModelzqv, OVRIN_FIELD(receiveAddress),
                        OVRIN_FIELD(txId), OVRIN_FIELD(fromId), OVRIN_FIELD(payChannel))

    void encodeWithCoder(QJsonObject& coder) const { coder = remit_archive::encode(*this); }
    void initWithCoder(const QJsonObject& coder) { remit_archive::decode(*this, coder); }
};

using OVRINUSDTRemitModelPtr = std::shared_ptr<OVRINUSDTRemitModelzqv>;
