#pragma once

#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

// How a beneficiary form row is drawn.
enum OVRINDrawAuthCellType : unsigned {
    OVRINDrawAuthCellTypeInput = 0,
    OVRINDrawAuthCellTypeInputWithTip = 1,
    OVRINDrawAuthCellTypePicker = 2,
    OVRINDrawAuthCellTypePhone = 5,
    OVRINDrawAuthCellTypeGender = 6,
    OVRINDrawAuthCellTypeTip = 7,
    OVRINDrawAuthCellTypeVerifyCode = 8,
};

// The rows of the EPAY beneficiary form, each the field of the record it edits.
enum OVRINDrawAuthRowType : unsigned {
    OVRINDrawAuthRowTypeIdType = 0,
    OVRINDrawAuthRowTypeIdNumber,
    OVRINDrawAuthRowTypeCpf,
    OVRINDrawAuthRowTypeIssueDate,
    OVRINDrawAuthRowTypeExpireDate,
    OVRINDrawAuthRowTypeFirstName,
    OVRINDrawAuthRowTypeLastName,
    OVRINDrawAuthRowTypeMiddleName,
    OVRINDrawAuthRowTypeUserTip,
    OVRINDrawAuthRowTypeBankName,
    OVRINDrawAuthRowTypeAccountNumber,
    OVRINDrawAuthRowTypeAccountType,
    OVRINDrawAuthRowTypeBranchName,
    OVRINDrawAuthRowTypeBranchCode,
    OVRINDrawAuthRowTypePhone,
    OVRINDrawAuthRowTypeEmail,
    OVRINDrawAuthRowTypeState,
    OVRINDrawAuthRowTypeAddress,
    OVRINDrawAuthRowTypePostcode,
    OVRINDrawAuthRowTypeCity,
    OVRINDrawAuthRowTypeBirthday,
    OVRINDrawAuthRowTypeGender,
    OVRINDrawAuthRowTypeVerifyCode,
};

// The rows of the ZOTA bank account form, each the field of the record it edits.
enum OVRINDrawZotaRowType : unsigned {
    OVRINDrawZotaRowTypeName = 0,
    OVRINDrawZotaRowTypeKatakanaName,
    OVRINDrawZotaRowTypeAccountType,
    OVRINDrawZotaRowTypeBankName,
    OVRINDrawZotaRowTypeBranch,
    OVRINDrawZotaRowTypeAccountNumber,
    OVRINDrawZotaRowTypeRoutingNumber,
    OVRINDrawZotaRowTypeVerifyCode,
};

struct OVRINDrawZotaInfoModelzqv;

// One row of a beneficiary form: what it shows (title, content, tip), whether it takes
// typing and with which keyboard (0 default, 4 number pad), and what a change does.
class OVRINDrawAuthInputCellModelzqv {
public:
    using ValueChanged = std::function<void(const QString& value)>;

    OVRINDrawAuthInputCellModelzqv() = default;
    static std::shared_ptr<OVRINDrawAuthInputCellModelzqv>
    initWithContent(const QString& content, const QString& placeholder, unsigned rowType, qint64 keyboardType,
                    bool enabled, ValueChanged valueChangedBlock);

    unsigned cellType = OVRINDrawAuthCellTypeInput;
    unsigned rowType() const { return m_rowType; }
    void setRowType(unsigned rowType);
    // A row of the ZOTA form: its own row types and cell kinds, never a bottom text.
    static std::shared_ptr<OVRINDrawAuthInputCellModelzqv>
    initWithContent_zota(const QString& content, const QString& placeholder, unsigned zotaRowType,
                         qint64 keyboardType, bool enabled, ValueChanged valueChangedBlock);
    unsigned zotaRowType() const { return m_zotaRowType; }
    void setZotaRowType(unsigned zotaRowType);
    bool isZotaRow() const { return m_zota; }
    // The type the row's form knows it by: the ZOTA type on a ZOTA row, else the EPAY one.
    unsigned formRowType() const { return m_zota ? m_zotaRowType : m_rowType; }
    QString placeholder;
    QString content;
    qint64 keyboardType = 0;
    bool enabled = false;
    ValueChanged block;
    QString bottomText;

    unsigned getCellType() const;
    QString getBottomText() const;
    unsigned getCellTypeForZota() const;

private:
    unsigned m_rowType = 0;
    unsigned m_zotaRowType = 0;
    bool m_zota = false;
};

using OVRINDrawAuthInputCellModelPtr = std::shared_ptr<OVRINDrawAuthInputCellModelzqv>;
using OVRINDrawAuthSections = QList<QList<OVRINDrawAuthInputCellModelPtr>>;

namespace draw_auth_rows {

// The three sections of the EPAY form for the user's region (basic, other, code), showing
// the record; each row's change writes its record field and the row's content.
OVRINDrawAuthSections epayRows(const std::shared_ptr<OVRINDrawInfoModelzqv>& record);
// The row of that type, if the table has one.
OVRINDrawAuthInputCellModelPtr rowOfType(const OVRINDrawAuthSections& sections, unsigned rowType);
// The two sections of the ZOTA form (the account rows of the user's region, the code),
// showing the record; each typed row writes its record field and the row's content.
OVRINDrawAuthSections zotaRows(const std::shared_ptr<OVRINDrawZotaInfoModelzqv>& record);
// The ZOTA row of that type, if the table has one.
OVRINDrawAuthInputCellModelPtr zotaRowOfType(const OVRINDrawAuthSections& sections, unsigned zotaRowType);

} // namespace draw_auth_rows
