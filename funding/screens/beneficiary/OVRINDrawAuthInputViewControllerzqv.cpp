#include "funding/screens/beneficiary/OVRINDrawAuthInputViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInfoViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputCellzqv.h"
#include "funding/screens/beneficiary/OVRINOldDrawAuthSelectBankViewControllerzqv.h"
#include "funding/core/identity/OVRINTradeDocumentTypeModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINBirthdayPickerSheetzqv.h"
#include "ui/popup/OVRINBottomSheetModelzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

namespace {
constexpr int kAuthFormSide = 15, kAuthFormButton = 44, kAuthFormBottom = 24, kAuthFormGap = 8;
const QString kAuthDateFormat = QStringLiteral("yyyy-MM-dd");

QString authFormText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
} // namespace

OVRINDrawAuthInputViewControllerzqv::OVRINDrawAuthInputViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {}

void OVRINDrawAuthInputViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(authFormText("WithDraw_Auth_Title"));
    m_submit = blackNormalStyle(authFormText("Btn_Submit"));
    m_submit->setObjectName(QStringLiteral("submitButton"));
    addEvents(m_submit, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onSubmitAction(); }));
    ovrin_add(view(), m_submit);
    ovrin_makeLayouts(m_submit, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kAuthFormSide);
        make.right().equalTo(view()).offset(-kAuthFormSide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kAuthFormBottom);
        make.height().equalTo(kAuthFormButton);
    });
    platform::TableView* table = tableView();
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(m_submit).top).offset(-kAuthFormGap);
    });
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(80);
    if (!m_record) {
        m_record = std::make_shared<OVRINDrawInfoModelzqv>();
        ovrin_prefill();
    }
    ovrin_handleDataSource();
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_prefill() {
    // Only what the identity check holds; the gender stays unknown until chosen.
    const OVRINTradeOpenAccountInfoModelPtr info = OVRINTradeAccountManagerzqv::shardManager().openInfo();
    if (!info)
        return;
    m_record->idType = info->documentType;
    m_record->idNumber = info->documentNo;
    m_record->email = info->email;
    m_record->phone = info->mobile;
    const QString code = info->documentType;
    OVRINUserNetServicezqv::ovrin_getDocumentTypeWithModelClass(
        OVRINModelClass::of<OVRINTradeDocumentTypeModelzqv>(),
        platform::guarded(this, [this, code](const OVRINResponseResultzqv& result) {
            const auto* types = result.responseDataAs<QList<OVRINTradeDocumentTypeModelzqv>>();
            if (!types)
                return;
            for (const OVRINTradeDocumentTypeModelzqv& type : *types)
                if (type.type == code && m_record->idType == code) {
                    m_record->idType = type.name;
                    if (OVRINDrawAuthInputCellzqv* cell = cellOfType(OVRINDrawAuthRowTypeIdType))
                        cell->showValue(type.name);
                    if (auto row = draw_auth_rows::rowOfType(m_sections, OVRINDrawAuthRowTypeIdType))
                        row->content = type.name;
                }
        }));
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_handleDataSource() {
    m_sections = draw_auth_rows::epayRows(m_record);
    m_cells.clear();
    platform::TableView* table = tableView();
    for (int s = 0; s < m_sections.size(); ++s)
        for (int r = 0; r < m_sections.at(s).size(); ++r) {
            // Every row its own cell, built once, so it keeps what was typed into it.
            const QString identifier = QStringLiteral("OVRINDrawAuthInputCellzqv_SECTION_%1_ROW_%2").arg(s).arg(r);
            if (!table->isCellRegistered(identifier))
                table->registerCell(identifier, [identifier] {
                    return OVRINBaseTableViewCellzqv::make<OVRINDrawAuthInputCellzqv>(
                        platform::TableViewCell::Style::Default, identifier);
                });
        }
    table->reloadData();
}

OVRINDrawAuthInputCellzqv* OVRINDrawAuthInputViewControllerzqv::cellOfType(unsigned rowType) const {
    return m_cells.value(rowType).data();
}

int OVRINDrawAuthInputViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

int OVRINDrawAuthInputViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return section < m_sections.size() ? int(m_sections.at(section).size()) : 0;
}

platform::TableViewCell* OVRINDrawAuthInputViewControllerzqv::cellForRow(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    const QString identifier =
        QStringLiteral("OVRINDrawAuthInputCellzqv_SECTION_%1_ROW_%2").arg(path.section).arg(path.row);
    auto* cell = static_cast<OVRINDrawAuthInputCellzqv*>(table.dequeueReusableCell(identifier, path));
    const OVRINDrawAuthInputCellModelPtr row = m_sections.at(path.section).at(path.row);
    QString value = row->content;
    if (row->rowType() == OVRINDrawAuthRowTypePhone)
        value = m_record->phone;
    else if (row->rowType() == OVRINDrawAuthRowTypeGender)
        value = m_record->gender;
    OVRINDrawAuthInputCellzqv::Callbacks callbacks;
    callbacks.pick = platform::guarded(this, [this](unsigned type) { ovrin_pick(type); });
    callbacks.phone = platform::guarded(this, [this](const QString& text) { m_record->phone = text; });
    callbacks.gender = platform::guarded(this, [this](const QString& text) { m_record->gender = text; });
    callbacks.code = platform::guarded(this, [this](const QString& text) { m_record->u_vericationCode = text; });
    callbacks.sendCode = platform::guarded(this, [this] { ovrin_sendCode(); });
    cell->configure(row, value, callbacks);
    m_cells.insert(row->rowType(), cell);
    return cell;
}

double OVRINDrawAuthInputViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_setPicked(unsigned rowType, const QString& value) {
    if (auto row = draw_auth_rows::rowOfType(m_sections, rowType))
        if (row->block)
            row->block(value);
    if (OVRINDrawAuthInputCellzqv* cell = cellOfType(rowType)) {
        cell->showValue(value);
        cell->showWarning(QString());
    }
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_pick(unsigned rowType) {
    if (rowType == OVRINDrawAuthRowTypeBankName) {
        auto picker = std::make_shared<OVRINOldDrawAuthSelectBankViewControllerzqv>();
        picker->selectBlock = platform::guarded(this, [this](const OVRINBankListModelzqv& bank) {
            m_record->bankId = bank.bankId;
            m_record->locationId = bank.locationId;
            ovrin_setPicked(OVRINDrawAuthRowTypeBankName, bank.bankName);
        });
        if (platform::NavigationController* nav = navigationController())
            nav->pushViewController(picker, true);
        return;
    }
    if (rowType == OVRINDrawAuthRowTypeAccountType) {
        OVRINDrawNetServicezqv::ovrin_getEpayCardAccountTypeWithModelClass(
            OVRINModelClass::of<OVRINDrawZotaAccountTypeModelzqv>(),
            platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
                const auto* types = result.responseDataAs<QList<OVRINDrawZotaAccountTypeModelzqv>>();
                if (!result.isSuccess() || !types) {
                    showHUDMessage(view(), result.responseMessage);
                    return;
                }
                OVRINBottomSheetViewzqv::Actions actions;
                for (const OVRINDrawZotaAccountTypeModelzqv& type : *types)
                    actions.append(OVRINBottomSheetModelzqv::modelWithTitle(
                        type.accountTypeDesc, platform::guarded(this, [this, type] {
                            m_record->accountType = type.accountType;
                            ovrin_setPicked(OVRINDrawAuthRowTypeAccountType, type.accountTypeDesc);
                        })));
                OVRINBottomSheetViewzqv::viewWithTitle(authFormText("Withdrawal_Bank_Account_Type_Title"), actions)
                    ->showSheetViewStyleOnParentController(this);
            }));
        return;
    }
    QString OVRINDrawInfoModelzqv::*field = nullptr;
    if (rowType == OVRINDrawAuthRowTypeIssueDate)
        field = &OVRINDrawInfoModelzqv::issueDate;
    else if (rowType == OVRINDrawAuthRowTypeExpireDate)
        field = &OVRINDrawInfoModelzqv::expireDate;
    else if (rowType == OVRINDrawAuthRowTypeBirthday)
        field = &OVRINDrawInfoModelzqv::birthdayDate;
    if (!field)
        return;
    const QDate today = QDate::currentDate();
    // The picker starts at the date the record holds, read back in the form it was written.
    const QDate held = QDate::fromString((*m_record).*field, kAuthDateFormat);
    const bool expiry = rowType == OVRINDrawAuthRowTypeExpireDate;
    const QDate minimum = expiry ? today : today.addYears(-100);
    const QDate maximum = expiry ? today.addYears(30) : today;
    const QDate start = held.isValid() ? held : (rowType == OVRINDrawAuthRowTypeBirthday ? today.addYears(-30) : today);
    auto* sheet = new OVRINBirthdayPickerSheetzqv(minimum, maximum, start);
    sheet->resultBlock = platform::guarded(this, [this, rowType](const QDate& date) {
        ovrin_setPicked(rowType, date.toString(kAuthDateFormat));
    });
    sheet->showSheetViewStyleOnParentController(this);
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_sendCode() {
    // The code confirms the payout account to its holder: it goes to the account's
    // registered mobile, never to the phone typed into the form.
    const OVRINTradeOpenAccountInfoModelPtr info = OVRINTradeAccountManagerzqv::shardManager().openInfo();
    const QString phone = info ? info->mobile : QString();
    OVRINDrawAuthInputCellzqv* cell = cellOfType(OVRINDrawAuthRowTypeVerifyCode);
    if (!phone.contains(QLatin1Char('-')) || phone.section(QLatin1Char('-'), 1).size() < 5) {
        if (cell)
            cell->showWarning(authFormText("Login_Msg_Phone_InValid"));
        return;
    }
    if (cell && cell->sendButton())
        cell->sendButton()->setEnabled(false);
    showHUDLoading(view());
    OVRINUserNetServicezqv::sendCodeWithdest(
        phone, AccountKind::Phone, OVRINModelClass{},
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            OVRINDrawAuthInputCellzqv* codeCell = cellOfType(OVRINDrawAuthRowTypeVerifyCode);
            if (codeCell && result.isSuccess())
                codeCell->startCountdown();
            else if (codeCell && codeCell->sendButton())
                codeCell->sendButton()->setEnabled(true);
            showHUDMessage(view(), result.isSuccess() ? authFormText("WithDraw_Code_Sent") : result.responseMessage);
        }));
}

QList<unsigned> OVRINDrawAuthInputViewControllerzqv::ovrin_missingRows() const {
    QList<unsigned> missing;
    const auto need = [&](unsigned type, const QString& value) {
        if (draw_auth_rows::rowOfType(m_sections, type) && value.trimmed().isEmpty())
            missing.append(type);
    };
    need(OVRINDrawAuthRowTypeFirstName, m_record->firstname);
    need(OVRINDrawAuthRowTypeLastName, m_record->lastname);
    need(OVRINDrawAuthRowTypeBankName, m_record->cardBank);
    need(OVRINDrawAuthRowTypeAccountNumber, m_record->cardNumber);
    need(OVRINDrawAuthRowTypeBranchCode, m_record->branchCode);
    need(OVRINDrawAuthRowTypeBranchName, m_record->branchName);
    need(OVRINDrawAuthRowTypeAccountType, m_record->accountTypeDesc);
    need(OVRINDrawAuthRowTypeCpf, m_record->cpf);
    need(OVRINDrawAuthRowTypePhone, m_record->phone);
    need(OVRINDrawAuthRowTypeVerifyCode, m_record->u_vericationCode);
    return missing;
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_onSubmitAction() {
    const QList<unsigned> missing = ovrin_missingRows();
    if (!missing.isEmpty()) {
        for (unsigned type : missing)
            if (OVRINDrawAuthInputCellzqv* cell = cellOfType(type))
                cell->showWarning(authFormText("WithDraw_Auth_Required"));
        showHUDMessage(view(), authFormText("WithDraw_Auth_Fill_Required"));
        return;
    }
    showHUDLoading(view());
    OVRINDrawNetServicezqv::addOrUpdateDrawAccount(
        *m_record, m_record->u_vericationCode, m_isUpdate, OVRINModelClass{},
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                showHUDMessage(view(), result.responseMessage);
                return;
            }
            m_record->u_vericationCode.clear();
            platform::NavigationController* nav = navigationController();
            if (!nav)
                return;
            // A summary already on the stack shares this record: go back to it.
            for (const auto& page : nav->viewControllers())
                if (auto* summary = dynamic_cast<OVRINDrawAuthInfoViewControllerzqv*>(page.get())) {
                    summary->updateInfoModel(m_record);
                    nav->popToViewController(summary, true);
                    return;
                }
            // The summary takes the form's place: Back from it, or from the status page after
            // it, does not come to a form already used.
            auto summary = OVRINDrawAuthInfoViewControllerzqv::initDrawModel(m_record, m_amount, m_channelModel);
            summary->setHidesBottomBarWhenPushed(true);
            QList<platform::ViewController::Ptr> kept;
            for (const auto& page : nav->viewControllers())
                if (page.get() != this)
                    kept.append(page);
            kept.append(summary);
            nav->setViewControllers(kept, true);
        }));
}
