#include "funding/screens/beneficiary/OVRINDrawAuthInputViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInfoViewControllerzqv.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputCellzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputFooterViewzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputGenderCellzqv.h"
#include "funding/screens/beneficiary/OVRINOldDrawAuthSelectBankViewControllerzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextInput.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/input/NSString+Valid.h"
#include "ui/input/UIView+Shake.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINBirthdayPickerSheetzqv.h"
#include "ui/popup/OVRINBottomSheetModelzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "ui/input/CountryPickerPage.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "funding/core/identity/OVRINIdentitySubmissionModelzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QHash>
#include <optional>
#include <utility>

namespace {
constexpr int kAuthFormSide = 15, kAuthFormButton = 42, kAuthFormBottom = 10, kAuthFormGap = 10,
              kAuthFormHeaderTop = 40, kAuthFormHeaderGap = 12, kAuthFormHeaderBottom = 18;
// The validation's text checks: letters and white space; letters, digits and white
// space; those and ASCII punctuation.
constexpr quint64 kAuthLetters = 3, kAuthLettersDigits = 4, kAuthFreeText = 5;
constexpr int kAuthCodeLength = 4;
const QString kAuthDateFormat = QStringLiteral("yyyy-MM-dd");

QString authFormText(const char* key) { return NSLocalizedString(QLatin1String(key)); }

// The row of the form a refusal of the back end names ("birthdayDate: is not ..."), with
// what it says of it; none when the refusal names no field of the form.
std::optional<std::pair<unsigned, QString>> authRefusedRow(const QString& message) {
    static const QHash<QString, unsigned> rows{
        {QStringLiteral("birthdayDate"), OVRINDrawAuthRowTypeBirthday}, {QStringLiteral("firstname"), OVRINDrawAuthRowTypeFirstName},
        {QStringLiteral("lastname"), OVRINDrawAuthRowTypeLastName},     {QStringLiteral("middlename"), OVRINDrawAuthRowTypeMiddleName},
        {QStringLiteral("cardNumber"), OVRINDrawAuthRowTypeAccountNumber}, {QStringLiteral("cardBank"), OVRINDrawAuthRowTypeBankName},
        {QStringLiteral("phone"), OVRINDrawAuthRowTypePhone},           {QStringLiteral("email"), OVRINDrawAuthRowTypeEmail},
        {QStringLiteral("address"), OVRINDrawAuthRowTypeAddress},       {QStringLiteral("postcode"), OVRINDrawAuthRowTypePostcode},
        {QStringLiteral("city"), OVRINDrawAuthRowTypeCity},             {QStringLiteral("state"), OVRINDrawAuthRowTypeState},
        {QStringLiteral("branchName"), OVRINDrawAuthRowTypeBranchName}, {QStringLiteral("branchCode"), OVRINDrawAuthRowTypeBranchCode},
        {QStringLiteral("cpf"), OVRINDrawAuthRowTypeCpf},               {QStringLiteral("issueDate"), OVRINDrawAuthRowTypeIssueDate},
        {QStringLiteral("expireDate"), OVRINDrawAuthRowTypeExpireDate}};
    const qsizetype colon = message.indexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    const auto row = rows.constFind(message.left(colon).trimmed());
    if (row == rows.cend())
        return std::nullopt;
    return std::pair{*row, message.mid(colon + 1).trimmed()};
}

// The reuse identifier of the row's own cell: the class, the row's place and the round of
// rows it belongs to.
QString ovrin_cellID(const QString& className, const platform::IndexPath& path, int generation) {
    return className + QStringLiteral("_SECTION_%1_ROW_%2").arg(path.section).arg(path.row)
           + (generation > 1 ? QStringLiteral("_%1").arg(generation) : QString());
}
} // namespace

OVRINDrawAuthInputViewControllerzqv::OVRINDrawAuthInputViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {}

void OVRINDrawAuthInputViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(authFormText("WithDraw_Auth_Title"));
    m_clear = addNormalRightButtonWithImage(
        this, platform::Images::tinted(platform::Images::named(QStringLiteral("qzr_draw_clear_icon_light")), theme.titleColor),
        platform::guarded(this, [this] { ovrin_onClearAction(); }));
    if (m_clear)
        m_clear->setObjectName(QStringLiteral("clearButton"));
    // The holder is the user: the date-of-birth picker opens at the date the identity gives.
    OVRINUserNetServicezqv::ovrin_getIdentitySubmissionWithModelClass(
        OVRINModelClass::of<OVRINIdentitySubmissionModelzqv>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Without it the picker opens at its usual date: nothing to tell.
            if (const auto* identity = result.isSuccess() ? result.responseDataAs<OVRINIdentitySubmissionModelzqv>() : nullptr)
                m_identityBirthday = QDate::fromString(identity->birthday, kAuthDateFormat);
        }));
    m_submit = blackNormalStyle(authFormText("Btn_Confirm"));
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
    view()->setBackgroundColor(theme.backgroundColor);
    table->setBackgroundColor(theme.backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);
    table->setEstimatedRowHeight(80);
    ovrin_registeHeaderFooterWithClass<OVRINDrawAuthInputFooterViewzqv>(table);
    ovrin_request();
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_request() {
    if (m_loading)
        return;
    m_loading = true;
    ovrin_displayLoadingView(view());
    const bool asksAccountType = OVRINRunInfozqv::isBR() || OVRINRunInfozqv::isAR();
    OVRINDispatchGroupzqv group;
    // A failed list leaves what was there: the document shows by its code, and the
    // account types are asked for again from the error page.
    group.enter();
    OVRINUserNetServicezqv::ovrin_getDocumentTypeWithModelClass(
        OVRINModelClass::of<OVRINTradeDocumentTypeModelzqv>(),
        [self = QPointer<OVRINDrawAuthInputViewControllerzqv>(this), group](const OVRINResponseResultzqv& result) mutable {
            if (self && result.responseCode == 200) {
                const auto* types = result.responseDataAs<QList<OVRINTradeDocumentTypeModelzqv>>();
                self->m_documentTypes = types ? *types : QList<OVRINTradeDocumentTypeModelzqv>();
            }
            group.leave();
        });
    if (asksAccountType) {
        group.enter();
        OVRINDrawNetServicezqv::ovrin_getEpayCardAccountTypeWithModelClass(
            OVRINModelClass::of<OVRINDrawZotaAccountTypeModelzqv>(),
            [self = QPointer<OVRINDrawAuthInputViewControllerzqv>(this), group](const OVRINResponseResultzqv& result) mutable {
                if (self && result.responseCode == 200) {
                    const auto* types = result.responseDataAs<QList<OVRINDrawZotaAccountTypeModelzqv>>();
                    self->m_accountTypes = types ? *types : QList<OVRINDrawZotaAccountTypeModelzqv>();
                }
                group.leave();
            });
    }
    group.notify(platform::guarded(this, [this, asksAccountType] {
        m_loading = false;
        ovrin_dismissLoadingView(view());
        // Without its account types the form of these regions cannot be completed: the
        // error page offers to ask again.
        if (asksAccountType && !m_accountTypes) {
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] {
                                         ovrin_request();
                                     })));
            return;
        }
        m_loaded = true;
        ovrin_handleInfoModel();
    }));
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_handleInfoModel() {
    if (!m_record) {
        m_record = std::make_shared<OVRINDrawInfoModelzqv>();
        ovrin_prefill();
    }
    ovrin_handleDataSource();
}

QString OVRINDrawAuthInputViewControllerzqv::ovrin_idTypeForDocumentType(const QString& code) const {
    for (const OVRINTradeDocumentTypeModelzqv& type : m_documentTypes)
        if (type.type == code)
            return type.name;
    return code;
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_prefill() {
    // Only what the identity check holds; the gender stays unknown until chosen.
    const OVRINTradeOpenAccountInfoModelPtr info = OVRINTradeAccountManagerzqv::shardManager().openInfo();
    if (!info)
        return;
    m_record->idType = ovrin_idTypeForDocumentType(info->documentType);
    m_record->idNumber = info->documentNo;
    m_record->email = info->email;
    m_record->phone = info->mobile;
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_handleDataSource() {
    m_sections = draw_auth_rows::epayRows(m_record);
    m_cells.clear();
    m_genderCell.clear();
    ++m_generation;
    platform::TableView* table = tableView();
    for (int s = 0; s < m_sections.size(); ++s)
        for (int r = 0; r < m_sections.at(s).size(); ++r) {
            // Every row its own cell, built once, so it keeps what was typed into it; rows
            // built again get new cells.
            const bool gender = m_sections.at(s).at(r)->rowType() == OVRINDrawAuthRowTypeGender;
            const QString identifier = ovrin_cellID(gender ? cellID<OVRINDrawAuthInputGenderCellzqv>()
                                                           : cellID<OVRINDrawAuthInputCellzqv>(),
                                                    platform::IndexPath(s, r), m_generation);
            if (table->isCellRegistered(identifier))
                continue;
            if (gender)
                table->registerCell(identifier, [identifier] {
                    return OVRINBaseTableViewCellzqv::make<OVRINDrawAuthInputGenderCellzqv>(
                        platform::TableViewCell::Style::Default, identifier);
                });
            else
                table->registerCell(identifier, [identifier] {
                    return OVRINBaseTableViewCellzqv::make<OVRINDrawAuthInputCellzqv>(
                        platform::TableViewCell::Style::Default, identifier);
                });
        }
    table->reloadData();
}

OVRINDrawAuthInputGenderCellzqv* OVRINDrawAuthInputViewControllerzqv::genderCell() const { return m_genderCell.data(); }

OVRINDrawAuthInputCellzqv* OVRINDrawAuthInputViewControllerzqv::cellOfType(unsigned rowType) const {
    return m_cells.value(rowType).data();
}

int OVRINDrawAuthInputViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

int OVRINDrawAuthInputViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return section < m_sections.size() ? int(m_sections.at(section).size()) : 0;
}

platform::TableViewCell* OVRINDrawAuthInputViewControllerzqv::cellForRow(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    const OVRINDrawAuthInputCellModelPtr row = m_sections.at(path.section).at(path.row);
    if (row->rowType() == OVRINDrawAuthRowTypeGender)
        return genderCellForRow(table, path);
    const QString identifier = ovrin_cellID(cellID<OVRINDrawAuthInputCellzqv>(), path, m_generation);
    auto* cell = static_cast<OVRINDrawAuthInputCellzqv*>(table.dequeueReusableCell(identifier, path));
    const QString value = row->rowType() == OVRINDrawAuthRowTypePhone ? m_record->phone : row->content;
    OVRINDrawAuthInputCellzqv::Callbacks callbacks;
    callbacks.pick = platform::guarded(this, [this](unsigned type) { ovrin_pick(type); });
    callbacks.phone = platform::guarded(this, [this](const QString& text) { m_record->phone = text; });
    callbacks.code = platform::guarded(this, [this](const QString& text) { m_record->u_vericationCode = text; });
    callbacks.callingCode = platform::guarded(this, [this] { ovrin_pickCallingCode(); });
    // A refused row's warning goes once the user changes what it holds.
    callbacks.edited = platform::guarded(this, [this](unsigned type) {
        if (m_refusals.remove(type))
            if (OVRINDrawAuthInputCellzqv* changed = cellOfType(type))
                changed->showWarning(QString());
    });
    cell->configure(row, value, callbacks);
    if (m_refusals.contains(row->rowType()))
        cell->showWarning(m_refusals.value(row->rowType()));
    if (row->rowType() == OVRINDrawAuthRowTypeVerifyCode && cell->dest().isEmpty()) {
        // The code confirms the payout account to its holder: it goes to the account's
        // registered mobile, never to the phone typed into the form.
        const OVRINTradeOpenAccountInfoModelPtr info = OVRINTradeAccountManagerzqv::shardManager().openInfo();
        cell->updateDest(info ? info->mobile : QString());
    }
    m_cells.insert(row->rowType(), cell);
    return cell;
}

platform::TableViewCell* OVRINDrawAuthInputViewControllerzqv::genderCellForRow(platform::TableView& table,
                                                                               const platform::IndexPath& path) {
    const QString identifier = ovrin_cellID(cellID<OVRINDrawAuthInputGenderCellzqv>(), path, m_generation);
    auto* cell = static_cast<OVRINDrawAuthInputGenderCellzqv*>(table.dequeueReusableCell(identifier, path));
    if (m_genderCell != cell) {
        // Shown once from the record, before the row reports back: showing it writes nothing.
        cell->genderChangedBlock = nullptr;
        if (!m_record->gender.isEmpty())
            cell->setGender(m_record->gender);
        m_genderCell = cell;
    }
    cell->genderChangedBlock = platform::guarded(this, [this](const QString& gender) { m_record->gender = gender; });
    return cell;
}

double OVRINDrawAuthInputViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    if (m_sections.at(path.section).at(path.row)->rowType() == OVRINDrawAuthRowTypeGender)
        return OVRINDrawAuthInputGenderCellzqv::rowHeight();
    return platform::TableView::AutomaticDimension;
}

double OVRINDrawAuthInputViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return platform::TableView::AutomaticDimension;
}

QWidget* OVRINDrawAuthInputViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    static const char* const titles[][2] = {{"WithDraw_Auth_Basic_Title", "WithDraw_Auth_Basic_SubTitle"},
                                            {"WithDraw_Auth_Other_Title", "WithDraw_Auth_Other_SubTitle"},
                                            {"Withdrawal_Phone_Verification_Code_Title", "Withdrawal_Phone_Verification_Code_Desc"}};
    if (section < 0 || section >= int(std::size(titles)))
        return nullptr;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    auto* title = ovrin_createLabelWithText(authFormText(titles[section][0]),
                                            platform::Fonts::bold(funding_beneficiary_metrics::kDrawAuthInputPageTitleFont),
                                            theme.titleColor, Qt::AlignLeft);
    title->setNumberOfLines(0);
    auto* subtitle = ovrin_createLabelWithText(authFormText(titles[section][1]),
                                               platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInputPageSubtitleFont),
                                               theme.lightTitleColor, Qt::AlignLeft);
    subtitle->setNumberOfLines(0);
    ovrin_add(header, title);
    ovrin_add(header, subtitle);
    ovrin_makeLayouts(title, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kAuthFormSide);
        make.top().equalTo(header).offset(kAuthFormHeaderTop);
        make.width().equalTo(qj_shorterSide() - 2 * kAuthFormSide);
    });
    ovrin_makeLayouts(subtitle, [header, title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(kAuthFormHeaderGap);
        make.bottom().equalTo(header).offset(-kAuthFormHeaderBottom);
    });
    return header;
}

double OVRINDrawAuthInputViewControllerzqv::heightForFooter(platform::TableView&, int) {
    return OVRINDrawAuthInputFooterViewzqv::viewHeight();
}

QWidget* OVRINDrawAuthInputViewControllerzqv::viewForFooter(platform::TableView& table, int) {
    return table.dequeueReusableHeaderFooterView(cellID<OVRINDrawAuthInputFooterViewzqv>());
}

OVRINDrawAuthInputCellModelPtr OVRINDrawAuthInputViewControllerzqv::ovrin_getModelFromDataSource(unsigned rowType) const {
    return draw_auth_rows::rowOfType(m_sections, rowType);
}

bool OVRINDrawAuthInputViewControllerzqv::ovrin_hasRow(unsigned rowType) const {
    for (const auto& section : m_sections)
        for (const auto& row : section)
            if (row->rowType() == rowType)
                return true;
    return false;
}

platform::IndexPath OVRINDrawAuthInputViewControllerzqv::ovrin_getIndexWithType(unsigned rowType) const {
    for (int s = 0; s < m_sections.size(); ++s)
        for (int r = 0; r < m_sections.at(s).size(); ++r)
            if (m_sections.at(s).at(r)->rowType() == rowType)
                return platform::IndexPath(s, r);
    return platform::IndexPath(0, 0);
}

QWidget* OVRINDrawAuthInputViewControllerzqv::ovrin_inputOfType(unsigned rowType) const {
    OVRINDrawAuthInputCellzqv* cell = cellOfType(rowType);
    if (!cell)
        return nullptr;
    if (cell->pickerButton())
        return cell->pickerButton();
    return cell->textField();
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_setPicked(unsigned rowType, const QString& value) {
    if (auto row = draw_auth_rows::rowOfType(m_sections, rowType))
        if (row->block)
            row->block(value);
    m_refusals.remove(rowType);
    if (OVRINDrawAuthInputCellzqv* cell = cellOfType(rowType)) {
        cell->showValue(value);
        cell->showWarning(QString());
    }
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_pick(unsigned rowType) {
    // The keyboard goes away before a picker opens.
    if (rowType != OVRINDrawAuthRowTypeAccountType)
        platform::TextInput::endEditing(view());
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
        ovrin_showBankAccountType();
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
    const QDate usual = rowType != OVRINDrawAuthRowTypeBirthday ? today
                        : m_identityBirthday.isValid()     ? m_identityBirthday
                                                           : today.addYears(-30);
    const QDate start = held.isValid() ? held : usual;
    auto* sheet = new OVRINBirthdayPickerSheetzqv(minimum, maximum, start);
    sheet->resultBlock = platform::guarded(this, [this, rowType](const QDate& date) {
        ovrin_setPicked(rowType, date.toString(kAuthDateFormat));
    });
    sheet->showSheetViewStyleOnParentController(this);
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_showBankAccountType() {
    if (!m_accountTypes || m_accountTypes->isEmpty())
        return;
    OVRINBottomSheetViewzqv::Actions actions;
    for (const OVRINDrawZotaAccountTypeModelzqv& type : *m_accountTypes)
        actions.append(OVRINBottomSheetModelzqv::modelWithTitle(type.accountTypeDesc, platform::guarded(this, [this, type] {
                                                                    m_record->accountType = type.accountType;
                                                                    ovrin_setPicked(OVRINDrawAuthRowTypeAccountType,
                                                                                    type.accountTypeDesc);
                                                                })));
    OVRINBottomSheetViewzqv::viewWithTitle(authFormText("Withdrawal_Bank_Account_Type_Title"), actions)
        ->showSheetViewStyleOnParentController(this);
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_pickCallingCode() {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    // The picker answers with the country's calling code; the phone row takes it and
    // reports the phone again.
    platform::ViewController::Ptr picker = CountryPickerPage::make(
        platform::guarded(this, [this](const QString&, const QString&, const QString& phoneCode) {
            if (OVRINDrawAuthInputCellzqv* cell = cellOfType(OVRINDrawAuthRowTypePhone))
                cell->setCallingCode(phoneCode);
        }));
    if (!picker)
        return;
    picker->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(picker, true);
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_sendCode() {
    if (OVRINDrawAuthInputCellzqv* cell = cellOfType(OVRINDrawAuthRowTypeVerifyCode))
        cell->sendCode();
}

QList<std::pair<unsigned, QString>> OVRINDrawAuthInputViewControllerzqv::ovrin_refusedRows() const {
    // Before the rows are built there is no record: every rule judges an empty one.
    static const OVRINDrawInfoModelzqv kAuthNoRecord;
    const OVRINDrawInfoModelzqv& r = m_record ? *m_record : kAuthNoRecord;
    const bool br = OVRINRunInfozqv::isBR(), in = OVRINRunInfozqv::isIn(), jp = OVRINRunInfozqv::isJP(),
               au = OVRINRunInfozqv::isAU(), ar = OVRINRunInfozqv::isAR(), europe = OVRINRunInfozqv::isGBFRGEITEtc();
    const QString required = authFormText("WithDraw_Auth_Required");
    const QString letters = authFormText("WithDraw_Auth_LettersOnly");
    const QString lettersDigits = authFormText("WithDraw_Auth_LettersDigitsOnly");
    const QString freeText = authFormText("WithDraw_Auth_TextOnly");
    // Each rule with the row it fails on and why, in the order they are checked.
    const struct {
        bool fails;
        unsigned rowType;
        QString why;
    } rules[] = {
        {br && r.cpf.isEmpty(), OVRINDrawAuthRowTypeCpf, required},
        {r.firstname.isEmpty(), OVRINDrawAuthRowTypeFirstName, required},
        {r.lastname.isEmpty(), OVRINDrawAuthRowTypeLastName, required},
        {!isValidString(r.firstname, kAuthLetters), OVRINDrawAuthRowTypeFirstName, letters},
        {!isValidString(r.lastname, kAuthLetters), OVRINDrawAuthRowTypeLastName, letters},
        {!r.middlename.isEmpty() && !isValidString(r.middlename, kAuthLetters), OVRINDrawAuthRowTypeMiddleName, letters},
        {!in && r.issueDate.isEmpty(), OVRINDrawAuthRowTypeIssueDate, required},
        {!in && r.expireDate.isEmpty(), OVRINDrawAuthRowTypeExpireDate, required},
        {r.cardBank.isEmpty(), OVRINDrawAuthRowTypeBankName, required},
        {r.cardNumber.isEmpty(), OVRINDrawAuthRowTypeAccountNumber, required},
        // A calling code without a number after it is no phone.
        {r.phone.isEmpty() || r.phone.endsWith(QLatin1Char('-')), OVRINDrawAuthRowTypePhone, required},
        {jp && r.branchName.isEmpty(), OVRINDrawAuthRowTypeBranchName, required},
        {jp && !isValidString(r.branchName, kAuthLettersDigits), OVRINDrawAuthRowTypeBranchName, lettersDigits},
        {(in || europe || au || br) && r.branchCode.isEmpty(), OVRINDrawAuthRowTypeBranchCode, required},
        {(br || ar) && r.accountType.isEmpty(), OVRINDrawAuthRowTypeAccountType, required},
        {r.email.isEmpty(), OVRINDrawAuthRowTypeEmail, required},
        {r.city.isEmpty(), OVRINDrawAuthRowTypeCity, required},
        {!isValidString(r.city, kAuthFreeText), OVRINDrawAuthRowTypeCity, freeText},
        {r.address.isEmpty(), OVRINDrawAuthRowTypeAddress, required},
        {!isValidString(r.address, kAuthFreeText), OVRINDrawAuthRowTypeAddress, freeText},
        {r.birthdayDate.isEmpty(), OVRINDrawAuthRowTypeBirthday, required},
        {au && r.state.isEmpty(), OVRINDrawAuthRowTypeState, required},
        {au && r.postcode.isEmpty(), OVRINDrawAuthRowTypePostcode, required},
        {r.u_vericationCode.size() != kAuthCodeLength, OVRINDrawAuthRowTypeVerifyCode, required},
    };
    QList<std::pair<unsigned, QString>> failing;
    for (const auto& rule : rules)
        if (rule.fails && std::none_of(failing.begin(), failing.end(),
                                       [&rule](const auto& seen) { return seen.first == rule.rowType; }))
            failing.append({rule.rowType, rule.why});
    return failing;
}

QList<unsigned> OVRINDrawAuthInputViewControllerzqv::ovrin_missingRows() const {
    QList<unsigned> rows;
    for (const auto& [rowType, why] : ovrin_refusedRows())
        rows.append(rowType);
    return rows;
}

bool OVRINDrawAuthInputViewControllerzqv::ovrin_checkInputValid() {
    if (!m_loaded)
        return false;
    // Every failing row says why under it; the first is scrolled to and shaken.
    for (auto it = m_refusals.cbegin(); it != m_refusals.cend(); ++it)
        if (OVRINDrawAuthInputCellzqv* cell = cellOfType(it.key()))
            cell->showWarning(QString());
    m_refusals.clear();
    const QList<std::pair<unsigned, QString>> failing = ovrin_refusedRows();
    for (const auto& [rowType, why] : failing) {
        m_refusals.insert(rowType, why);
        if (OVRINDrawAuthInputCellzqv* cell = cellOfType(rowType))
            cell->showWarning(why);
    }
    if (failing.isEmpty())
        return true;
    ovrin_scrollToIndexPathThenShakeWithType(failing.first().first);
    return false;
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_scrollToIndexPathThenShakeWithType(unsigned rowType) {
    tableView()->scrollToRow(ovrin_getIndexWithType(rowType), platform::TableView::ScrollPosition::Top, false);
    // The row's cell exists once it has been scrolled to.
    tableView()->layoutIfNeeded();
    if (auto* input = qobject_cast<platform::View*>(ovrin_inputOfType(rowType)))
        ovrin_shake(input);
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_onClearAction() {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), authFormText("WithDraw_Auth_Clear_Alert_Content"),
        {OVRINAlertActionzqv::actionWithTitle(authFormText("Btn_Cancel"), 0),
         OVRINAlertActionzqv::actionWithTitle(authFormText("Btn_Confirm"), 1,
                                              platform::guarded(this, [this] { ovrin_clear(); }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_clear() {
    // Nothing to clear while the form is still loading.
    if (!m_loaded)
        return;
    // A record being corrected stays one to update.
    m_record.reset();
    ovrin_handleInfoModel();
}

void OVRINDrawAuthInputViewControllerzqv::ovrin_onSubmitAction() {
    if (!ovrin_checkInputValid())
        return;
    showHUDLoading(view());
    OVRINDrawNetServicezqv::addOrUpdateDrawAccount(
        *m_record, m_record->u_vericationCode, m_isUpdate, OVRINModelClass{},
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            // A refusal that names a row of the form is said under that row; what was typed stays.
            if (const auto refused = result.isSuccess() ? std::nullopt : authRefusedRow(result.responseMessage);
                refused && ovrin_hasRow(refused->first)) {
                m_refusals.insert(refused->first, refused->second);
                if (OVRINDrawAuthInputCellzqv* cell = cellOfType(refused->first))
                    cell->showWarning(refused->second);
                ovrin_scrollToIndexPathThenShakeWithType(refused->first);
                return;
            }
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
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
