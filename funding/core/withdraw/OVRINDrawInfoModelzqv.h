#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QString>
#include <memory>

// The EPAY beneficiary the server keeps for the user: the account holder, the bank
// account the money goes to and contact details. Which fields the form asks for depends
// on the user's region. Dates are "yyyy-MM-dd" texts. The summary page and the form it
// opens share one record.
struct OVRINDrawInfoModelzqv : OVRINBaseModelzqv {
    QString address;
    QString accountType;
    QString accountTypeDesc;
    QString postcode;
    QString birthdayDate;
    QString cardBank;
    QString cardNumber;
    QString city;
    QString email;
    QString state;
    QString expireDate;
    QString firstname;
    QString fundSource;
    QString gender;
    qint64 idField = 0;
    QString idNumber;
    QString cpf;
    QString idType;
    QString issueDate;
    QString job;
    QString lastname;
    QString nationality;
    QString phone;
    QString purpose;
    QString locationId;
    QString bankId;
    QString branchName;
    QString branchCode;
    QString middlename;
    QString u_vericationCode;

    OVRIN_MODEL(OVRINDrawInfoModelzqv, OVRIN_FIELD(address), OVRIN_FIELD(accountType), OVRIN_FIELD(accountTypeDesc),
                OVRIN_FIELD(postcode), OVRIN_FIELD(birthdayDate), OVRIN_FIELD(cardBank), OVRIN_FIELD(cardNumber),
                OVRIN_FIELD(city), OVRIN_FIELD(email), OVRIN_FIELD(state), OVRIN_FIELD(expireDate),
                OVRIN_FIELD(firstname), OVRIN_FIELD(fundSource), OVRIN_FIELD(gender), OVRIN_FIELD(idField),
                OVRIN_FIELD(idNumber), OVRIN_FIELD(cpf), OVRIN_FIELD(idType), OVRIN_FIELD(issueDate), OVRIN_FIELD(job),
                OVRIN_FIELD(lastname), OVRIN_FIELD(nationality), OVRIN_FIELD(phone), OVRIN_FIELD(purpose),
                OVRIN_FIELD(locationId), OVRIN_FIELD(bankId), OVRIN_FIELD(branchName), OVRIN_FIELD(branchCode),
                OVRIN_FIELD(middlename))

    // "idField" wins; a record with only "id" takes that.
    void didReadJson(const QJsonObject& object);
    // The gender as display text: empty for anything but exactly "MALE" or "FEMALE".
    QString u_localizedGenterString() const;
};

using OVRINDrawInfoModelPtr = std::shared_ptr<OVRINDrawInfoModelzqv>;

// One bank of the EPAY bank list.
struct OVRINBankListModelzqv : OVRINBaseModelzqv {
    QString bankId;
    QString bankName;
    QString countryCode;
    QString locationId;

    OVRIN_MODEL(OVRINBankListModelzqv, OVRIN_FIELD(bankId), OVRIN_FIELD(bankName), OVRIN_FIELD(countryCode),
                OVRIN_FIELD(locationId))
};

using OVRINBankListModelPtr = std::shared_ptr<OVRINBankListModelzqv>;
