#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// The bank account a ZOTA withdrawal pays to. Japan also needs the holder's name in
// katakana, the account type and the branch; India the IFSC code (`bankRoutingNumber`).
struct OVRINDrawZotaInfoModelzqv : OVRINBaseModelzqv {
    QString bankAccountType;
    QString bankAccountTypeDesc;
    QString bankBranch;
    qint64 bankId = 0;
    QString bankName;
    QString bankRoutingNumber;
    QString bankAccountNumber;
    QString name;
    QString nameInKatakana;
    QString u_verificationCode;

    OVRIN_MODEL(OVRINDrawZotaInfoModelzqv, OVRIN_FIELD(bankAccountType), OVRIN_FIELD(bankAccountTypeDesc),
                OVRIN_FIELD(bankBranch), OVRIN_FIELD(bankId), OVRIN_FIELD(bankName), OVRIN_FIELD(bankRoutingNumber),
                OVRIN_FIELD(bankAccountNumber), OVRIN_FIELD(name), OVRIN_FIELD(nameInKatakana))

    // Whether every field the current region needs is filled (the code included).
    bool canSubmit() const;
};

using OVRINDrawZotaInfoModelPtr = std::shared_ptr<OVRINDrawZotaInfoModelzqv>;

// One bank of the ZOTA bank list.
struct OVRINDrawZotaBankModelzqv : OVRINBaseModelzqv {
    QString id;
    QString name;

    OVRIN_MODEL(OVRINDrawZotaBankModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(name))
};

using OVRINDrawZotaBankModelPtr = std::shared_ptr<OVRINDrawZotaBankModelzqv>;

// One bank account type of either channel.
struct OVRINDrawZotaAccountTypeModelzqv : OVRINBaseModelzqv {
    QString accountType;
    QString accountTypeDesc;

    OVRIN_MODEL(OVRINDrawZotaAccountTypeModelzqv, OVRIN_FIELD(accountType), OVRIN_FIELD(accountTypeDesc))
};

using OVRINDrawZotaAccountTypeModelPtr = std::shared_ptr<OVRINDrawZotaAccountTypeModelzqv>;
