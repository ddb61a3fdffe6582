#include "funding/core/withdraw/OVRINDrawAuthInputCellModelzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"

std::shared_ptr<OVRINDrawAuthInputCellModelzqv>
OVRINDrawAuthInputCellModelzqv::initWithContent(const QString& content, const QString& placeholder, unsigned rowType,
                                                qint64 keyboardType, bool enabled, ValueChanged valueChangedBlock) {
    auto row = std::make_shared<OVRINDrawAuthInputCellModelzqv>();
    row->content = content;
    row->placeholder = placeholder;
    row->setRowType(rowType);
    row->keyboardType = keyboardType;
    row->enabled = enabled;
    row->block = std::move(valueChangedBlock);
    return row;
}

std::shared_ptr<OVRINDrawAuthInputCellModelzqv>
OVRINDrawAuthInputCellModelzqv::initWithContent_zota(const QString& content, const QString& placeholder,
                                                     unsigned zotaRowType, qint64 keyboardType, bool enabled,
                                                     ValueChanged valueChangedBlock) {
    auto row = std::make_shared<OVRINDrawAuthInputCellModelzqv>();
    row->content = content;
    row->placeholder = placeholder;
    row->setZotaRowType(zotaRowType);
    row->keyboardType = keyboardType;
    row->enabled = enabled;
    row->block = std::move(valueChangedBlock);
    return row;
}

void OVRINDrawAuthInputCellModelzqv::setZotaRowType(unsigned type) {
    m_zota = true;
    m_zotaRowType = type;
    cellType = getCellTypeForZota();
    bottomText = QString(QLatin1String(""));
}

unsigned OVRINDrawAuthInputCellModelzqv::getCellTypeForZota() const {
    switch (m_zotaRowType) {
    case OVRINDrawZotaRowTypeAccountType:
    case OVRINDrawZotaRowTypeBankName:
        return OVRINDrawAuthCellTypePicker;
    case OVRINDrawZotaRowTypeVerifyCode:
        return OVRINDrawAuthCellTypeVerifyCode;
    default:
        return OVRINDrawAuthCellTypeInput;
    }
}

void OVRINDrawAuthInputCellModelzqv::setRowType(unsigned type) {
    m_zota = false;
    m_rowType = type;
    cellType = getCellType();
    bottomText = getBottomText();
}

unsigned OVRINDrawAuthInputCellModelzqv::getCellType() const {
    switch (m_rowType) {
    case OVRINDrawAuthRowTypeMiddleName:
    case OVRINDrawAuthRowTypeBranchName:
    case OVRINDrawAuthRowTypeAddress:
    case OVRINDrawAuthRowTypeCity:
        return OVRINDrawAuthCellTypeInputWithTip;
    case OVRINDrawAuthRowTypeIssueDate:
    case OVRINDrawAuthRowTypeExpireDate:
    case OVRINDrawAuthRowTypeBankName:
    case OVRINDrawAuthRowTypeAccountType:
    case OVRINDrawAuthRowTypeBirthday:
        return OVRINDrawAuthCellTypePicker;
    case OVRINDrawAuthRowTypeUserTip:
        return OVRINDrawAuthCellTypeTip;
    case OVRINDrawAuthRowTypePhone:
        return OVRINDrawAuthCellTypePhone;
    case OVRINDrawAuthRowTypeGender:
        return OVRINDrawAuthCellTypeGender;
    case OVRINDrawAuthRowTypeVerifyCode:
        return OVRINDrawAuthCellTypeVerifyCode;
    default:
        return OVRINDrawAuthCellTypeInput;
    }
}

QString OVRINDrawAuthInputCellModelzqv::getBottomText() const {
    if (cellType != OVRINDrawAuthCellTypeInputWithTip)
        return QString(QLatin1String(""));
    switch (m_rowType) {
    case OVRINDrawAuthRowTypeMiddleName:
        return NSLocalizedString(QStringLiteral("WithDraw_Auth_Basic_FirstNameTip"));
    case OVRINDrawAuthRowTypeBranchName:
        return NSLocalizedString(QStringLiteral("WithDraw_Auth_Basic_BranchTip"));
    case OVRINDrawAuthRowTypeAddress:
        return NSLocalizedString(QStringLiteral("WithDraw_Auth_Basic_AddressTip"));
    case OVRINDrawAuthRowTypeCity:
        return NSLocalizedString(QStringLiteral("WithDraw_Auth_Basic_CityTip"));
    default:
        return QString(QLatin1String(""));
    }
}

namespace draw_auth_rows {
namespace {

using Record = std::shared_ptr<OVRINDrawInfoModelzqv>;

// A row that edits one text field of the record, and keeps its own content in step.
OVRINDrawAuthInputCellModelPtr authFieldRow(const Record& record, QString OVRINDrawInfoModelzqv::*field,
                                            const QString& title, unsigned type, qint64 keyboard, bool enabled) {
    auto row = OVRINDrawAuthInputCellModelzqv::initWithContent((*record).*field, title, type, keyboard, enabled, {});
    std::weak_ptr<OVRINDrawInfoModelzqv> weakRecord = record;
    std::weak_ptr<OVRINDrawAuthInputCellModelzqv> weakRow = row;
    row->block = [weakRecord, weakRow, field](const QString& value) {
        if (auto held = weakRecord.lock())
            (*held).*field = value;
        if (auto self = weakRow.lock())
            self->content = value;
    };
    return row;
}

OVRINDrawAuthInputCellModelPtr authPlainRow(unsigned type, const QString& title) {
    auto row = std::make_shared<OVRINDrawAuthInputCellModelzqv>();
    row->setRowType(type);
    row->placeholder = title;
    return row;
}

QString authText(const char* key) { return NSLocalizedString(QLatin1String(key)); }

} // namespace

OVRINDrawAuthSections epayRows(const Record& record) {
    using R = OVRINDrawInfoModelzqv;
    QList<OVRINDrawAuthInputCellModelPtr> basic;
    basic << authFieldRow(record, &R::idType, authText("WithDraw_Auth_Basic_IDType"), OVRINDrawAuthRowTypeIdType, 0, false)
          << authFieldRow(record, &R::idNumber, authText("WithDraw_Auth_Basic_IDNumber"), OVRINDrawAuthRowTypeIdNumber, 0,
                          false);
    if (OVRINRunInfozqv::isBR())
        basic << authFieldRow(record, &R::cpf, authText("Withdraw_Auth_CPF"), OVRINDrawAuthRowTypeCpf, 0, true);
    if (!OVRINRunInfozqv::isIn()) {
        basic << authFieldRow(record, &R::issueDate, authText("WithDraw_Auth_Basic_IDIssureDate"),
                              OVRINDrawAuthRowTypeIssueDate, 0, false)
              << authFieldRow(record, &R::expireDate, authText("WithDraw_Auth_Basic_IDExpireDate"),
                              OVRINDrawAuthRowTypeExpireDate, 0, false);
    }
    basic << authFieldRow(record, &R::firstname, authText("WithDraw_Auth_Basic_FirstName"), OVRINDrawAuthRowTypeFirstName,
                          0, true)
          << authFieldRow(record, &R::lastname, authText("WithDraw_Auth_Basic_LastName"), OVRINDrawAuthRowTypeLastName, 0,
                          true)
          << authFieldRow(record, &R::middlename,
                          authText("WithDraw_Auth_Basic_MiddleName") + authText("WithDraw_Auth_Basic_MiddleName_Optional"),
                          OVRINDrawAuthRowTypeMiddleName, 0, true);
    auto tip = OVRINDrawAuthInputCellModelzqv::initWithContent(QString(QLatin1String("")), QString(QLatin1String("")),
                                                              OVRINDrawAuthRowTypeUserTip, 0, true,
                                                              [](const QString&) {});
    basic << tip
          << authFieldRow(record, &R::cardBank, authText("WithDraw_Auth_Basic_BankName"), OVRINDrawAuthRowTypeBankName, 0,
                          false);
    if (OVRINRunInfozqv::isJP())
        basic << authFieldRow(record, &R::branchName, authText("WithDraw_Auth_Basic_BranchName"),
                              OVRINDrawAuthRowTypeBranchName, 0, true);
    QString codeTitle;
    if (OVRINRunInfozqv::isIn())
        codeTitle = authText("WithDraw_Auth_Basic_IFSCCode");
    else if (OVRINRunInfozqv::isGBFRGEITEtc())
        codeTitle = QStringLiteral("SWIFT Code");
    else if (OVRINRunInfozqv::isAU())
        codeTitle = authText("Withdraw_Auth_BSBCode");
    else if (OVRINRunInfozqv::isBR())
        codeTitle = authText("Withdraw_Auth_BranchCode");
    if (!codeTitle.isEmpty())
        basic << authFieldRow(record, &R::branchCode, codeTitle, OVRINDrawAuthRowTypeBranchCode, 0, true);
    if (OVRINRunInfozqv::isGBFRGEITEtc())
        basic << authFieldRow(record, &R::cardNumber, QStringLiteral("IBAN"), OVRINDrawAuthRowTypeAccountNumber, 0, true);
    else if (OVRINRunInfozqv::isAR())
        basic << authFieldRow(record, &R::cardNumber, authText("Withdraw_Auth_CBU"), OVRINDrawAuthRowTypeAccountNumber, 0,
                              true);
    else
        basic << authFieldRow(record, &R::cardNumber, authText("WithDraw_Auth_Basic_BankAccountNo"),
                              OVRINDrawAuthRowTypeAccountNumber, 4, true);
    if (OVRINRunInfozqv::isBR() || OVRINRunInfozqv::isAR())
        basic << authFieldRow(record, &R::accountTypeDesc, authText("Withdrawal_Bank_Account_Type_Title"),
                              OVRINDrawAuthRowTypeAccountType, 0, false);
    basic << authPlainRow(OVRINDrawAuthRowTypePhone, authText("Input_Phone_Title"));

    QList<OVRINDrawAuthInputCellModelPtr> other;
    other << authFieldRow(record, &R::email, authText("WithDraw_Auth_Other_Email"), OVRINDrawAuthRowTypeEmail, 0, true);
    if (OVRINRunInfozqv::isAU())
        other << authFieldRow(record, &R::state, authText("Withdraw_Auth_State"), OVRINDrawAuthRowTypeState, 0, true);
    other << authFieldRow(record, &R::city, authText("WithDraw_Auth_Other_LivingCity"), OVRINDrawAuthRowTypeCity, 0, true)
          << authFieldRow(record, &R::address, authText("WithDraw_Auth_Other_ContractAddress"),
                          OVRINDrawAuthRowTypeAddress, 0, true);
    if (OVRINRunInfozqv::isAU())
        other << authFieldRow(record, &R::postcode, authText("Withdraw_Auth_Postcode"), OVRINDrawAuthRowTypePostcode, 0,
                              true);
    other << authFieldRow(record, &R::birthdayDate, authText("WithDraw_Auth_Other_BirthDay"), OVRINDrawAuthRowTypeBirthday,
                          0, false)
          << authPlainRow(OVRINDrawAuthRowTypeGender, QString());

    QList<OVRINDrawAuthInputCellModelPtr> code{authPlainRow(OVRINDrawAuthRowTypeVerifyCode,
                                                            authText("Input_VerifiyCode_Title"))};
    return {basic, other, code};
}

OVRINDrawAuthInputCellModelPtr rowOfType(const OVRINDrawAuthSections& sections, unsigned rowType) {
    for (const auto& section : sections)
        for (const OVRINDrawAuthInputCellModelPtr& row : section)
            if (row && !row->isZotaRow() && row->rowType() == rowType)
                return row;
    return nullptr;
}

OVRINDrawAuthSections zotaRows(const std::shared_ptr<OVRINDrawZotaInfoModelzqv>& record) {
    using Z = OVRINDrawZotaInfoModelzqv;
    std::weak_ptr<Z> weakRecord = record;
    const auto typed = [&](QString Z::*field, const char* key, unsigned type, qint64 keyboard) {
        auto row = OVRINDrawAuthInputCellModelzqv::initWithContent_zota((*record).*field, authText(key), type, keyboard,
                                                                        true, {});
        std::weak_ptr<OVRINDrawAuthInputCellModelzqv> weakRow = row;
        row->block = [weakRecord, weakRow, field](const QString& value) {
            if (auto held = weakRecord.lock())
                (*held).*field = value;
            if (auto self = weakRow.lock())
                self->content = value;
        };
        return row;
    };
    const auto chosen = [&](const QString& content, const char* key, unsigned type) {
        return OVRINDrawAuthInputCellModelzqv::initWithContent_zota(content, authText(key), type, 0, false, {});
    };
    const bool japan = OVRINRunInfozqv::isJP();
    const bool india = OVRINRunInfozqv::isIn();
    QList<OVRINDrawAuthInputCellModelPtr> account;
    account << typed(&Z::name, "Open_Data_RealName", OVRINDrawZotaRowTypeName, 0);
    if (japan)
        account << typed(&Z::nameInKatakana, "Withdrawal_Zota_Katakana", OVRINDrawZotaRowTypeKatakanaName, 0)
                << chosen(record->bankAccountTypeDesc, "Withdrawal_Bank_Account_Type_Title",
                          OVRINDrawZotaRowTypeAccountType);
    account << chosen(record->bankName, "WithDraw_Auth_Basic_BankName", OVRINDrawZotaRowTypeBankName);
    if (japan)
        account << typed(&Z::bankBranch, "WithDraw_Auth_Basic_BranchName", OVRINDrawZotaRowTypeBranch, 0);
    account << typed(&Z::bankAccountNumber, "WithDraw_Auth_Basic_BankAccountNo", OVRINDrawZotaRowTypeAccountNumber, 4);
    if (india)
        account << typed(&Z::bankRoutingNumber, "WithDraw_Auth_Basic_IFSCCode", OVRINDrawZotaRowTypeRoutingNumber, 4);
    auto code = std::make_shared<OVRINDrawAuthInputCellModelzqv>();
    code->placeholder = authText("Input_VerifiyCode_Title");
    code->setZotaRowType(OVRINDrawZotaRowTypeVerifyCode);
    return {account, {code}};
}

OVRINDrawAuthInputCellModelPtr zotaRowOfType(const OVRINDrawAuthSections& sections, unsigned zotaRowType) {
    for (const auto& section : sections)
        for (const OVRINDrawAuthInputCellModelPtr& row : section)
            if (row && row->isZotaRow() && row->zotaRowType() == zotaRowType)
                return row;
    return nullptr;
}

} // namespace draw_auth_rows
