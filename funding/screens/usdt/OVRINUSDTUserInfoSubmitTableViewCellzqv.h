#pragma once

#include "funding/bases/offlineorder/OVRINRemitUserSubmitRequiredCellzqv.h"

// The USDT pages' row for a bank-transfer proof: payer's name, amount sent, account
// number, transfer time and the voucher, as the remittance pages' row has them.
class OVRINUSDTUserInfoSubmitTableViewCellzqv : public OVRINRemitUserSubmitRequiredCellzqv {
    Q_OBJECT
public:
    using OVRINRemitUserSubmitRequiredCellzqv::OVRINRemitUserSubmitRequiredCellzqv;
};
