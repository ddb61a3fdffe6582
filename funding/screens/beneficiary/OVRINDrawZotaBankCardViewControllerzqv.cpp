/*
 * Runs the ZOTA bank card form over one shared record, which the row blocks, the two pickers and
 * the code field fill in. These edits end in `ovrin_handleSubmitStatus`, where the record itself
 * decides whether the button is enabled. Submitting takes the bank id from `m_bankModel` and the
 * other values from the record and the chosen account type. A record set before the view loads
 * makes the request an update; otherwise an empty record is created and the card is added. A
 * successful reply leads to the summary page after a short pause.
 */
#include "funding/screens/beneficiary/OVRINDrawZotaBankCardViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputCellzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputFooterViewzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthSelectBankViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawZotaAccountTypeSheetViewzqv.h"
#include "funding/screens/beneficiary/OVRINDrawZotaInfoViewControllerzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QApplication>
#include <chrono>

namespace {
namespace zota_form_metrics {
constexpr int kZotaSide = 15, kZotaButton = 42, kZotaBottom = 10, kZotaGap = 8, kZotaTitleTop = 40,
              kZotaTitleFont = 24, kZotaDescGap = 12, kZotaDescBottom = 18;
constexpr std::chrono::milliseconds kZotaSummaryDelay{500};
} // namespace zota_form_metrics
using namespace zota_form_metrics;

QString zotaFormText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
} // namespace

OVRINDrawZotaBankCardViewControllerzqv::OVRINDrawZotaBankCardViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {}

// Call this before the view loads, since `viewDidLoad` decides between add and update by whether a
// record is present. The bank is kept a second time with its id as text: a bankId of 42 becomes
// "42", and a null record gives "0" with no name. Rows already built are not rebuilt here.
void OVRINDrawZotaBankCardViewControllerzqv::setInfoModel(const OVRINDrawZotaInfoModelPtr& record) {
    m_infoModel = record;
    m_bankModel = OVRINDrawZotaBankModelzqv();
    m_bankModel.id = QString::number(record ? record->bankId : 0);
    m_bankModel.name = record ? record->bankName : QString();
}

void OVRINDrawZotaBankCardViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_isJapan = OVRINRunInfozqv::isJP();
    m_isIndia = OVRINRunInfozqv::isIn();
    // This test must come before the empty record is made, because afterwards a record exists in
    // both cases and an update could no longer be told from an add. The record's account type is
    // copied so that the sheet can mark it and a submit without a new choice still sends it.
    if (m_infoModel) {
        m_isModify = true;
        m_accountType = m_infoModel->bankAccountType;
    } else {
        setInfoModel(std::make_shared<OVRINDrawZotaInfoModelzqv>());
    }
    setTitle(zotaFormText("Capital_Withdrawal"));
    view()->setBackgroundColor(theme.backgroundColor);
    m_submitButton = blackNormalStyle(zotaFormText("Btn_Submit"));
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    // The button starts disabled; `ovrin_handleSubmitStatus` decides its state again after each
    // edit.
    m_submitButton->setEnabled(false);
    addEvents(m_submitButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_submitAction(); }));
    ovrin_add(view(), m_submitButton);
    ovrin_makeLayouts(m_submitButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kZotaSide);
        make.right().equalTo(view()).offset(-kZotaSide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kZotaBottom);
        make.height().equalTo(kZotaButton);
    });
    platform::TableView* table = tableView();
    // The table ends 8 above the submit button, so the button has to be created and added before
    // this layout is made.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(m_submitButton).top).offset(-kZotaGap);
    });
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // `viewForFooter` dequeues this class by its id, which needs the registration to be in place
    // before the first reload.
    ovrin_registeHeaderFooterWithClass<OVRINDrawAuthInputFooterViewzqv>(table);
    table->setShowsVerticalScrollIndicator(false);
    table->setEstimatedRowHeight(80);
    // The rows don't wait for this reply. Only the account type sheet needs the list, and
    // `ovrin_pick` copes with its absence.
    ovrin_requestAccountType();
    ovrin_handleDataSource();
}

void OVRINDrawZotaBankCardViewControllerzqv::ovrin_requestAccountType() {
    showHUDLoading(view());
    OVRINDrawNetServicezqv::ovrin_getZotaCardAccountTypeWithModelClass(
        OVRINModelClass::of<OVRINDrawZotaAccountTypeModelzqv>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // The overlay is removed before the result is looked at, so it goes away on failure
            // too. A failed reply leaves `m_accoutTypes` as it was and shows no message.
            dismissHUDLoading(view());
            const auto* types = result.responseDataAs<QList<OVRINDrawZotaAccountTypeModelzqv>>();
            if (result.responseCode == 200 && types)
                m_accoutTypes = *types;
        }));
}

void OVRINDrawZotaBankCardViewControllerzqv::ovrin_handleDataSource() {
    m_sections = draw_auth_rows::zotaRows(m_infoModel);
    // Every edit also decides the submit button again.
    for (const auto& section : std::as_const(m_sections))
        for (const OVRINDrawAuthInputCellModelPtr& row : section)
            if (row->block)
                row->block = [write = row->block, self = QPointer<OVRINDrawZotaBankCardViewControllerzqv>(this)](
                                 const QString& value) {
                    // The row's own block was captured by value before being replaced, so this
                    // calls the original and not the wrapper again. It runs first so that the
                    // button is decided after the new value has been passed on.
                    write(value);
                    // A row can outlive the page because it is shared; the edit is then still
                    // passed on and only the button update is skipped.
                    if (self)
                        self->ovrin_handleSubmitStatus();
                };
    // These cells were recorded for the previous rows; `cellForRow` fills the table again after
    // the reload.
    m_cells.clear();
    platform::TableView* table = tableView();
    for (int s = 0; s < m_sections.size(); ++s)
        for (int r = 0; r < m_sections.at(s).size(); ++r) {
            // Every row its own cell, built once, so it keeps what was typed into it.
            const QString identifier = QStringLiteral("UITableViewCell_SECTION_%1_ROW_%2").arg(s).arg(r);
            // Identifiers name a position, so the first row of the second section is
            // "UITableViewCell_SECTION_1_ROW_0". `cellForRow` builds the same string, and the two
            // formats must stay identical. The check keeps a second run of this method from
            // registering a position twice.
            if (!table->isCellRegistered(identifier))
                table->registerCell(identifier, [identifier] {
                    return OVRINBaseTableViewCellzqv::make<OVRINDrawAuthInputCellzqv>(
                        platform::TableViewCell::Style::Default, identifier);
                });
        }
    table->reloadData();
}

bool OVRINDrawZotaBankCardViewControllerzqv::ovrin_submitStatus() const {
    // With no record the answer is no, which also lets `ovrin_submitAction` dereference the record
    // once this has passed.
    return m_infoModel && m_infoModel->canSubmit();
}

void OVRINDrawZotaBankCardViewControllerzqv::ovrin_handleSubmitStatus() {
    if (m_submitButton)
        m_submitButton->setEnabled(ovrin_submitStatus());
}

OVRINDrawAuthInputCellModelPtr OVRINDrawZotaBankCardViewControllerzqv::ovrin_getModelFromDataSource(
    unsigned zotaRowType) const {
    // Callers must allow for a null result, as `ovrin_showChosen` does, since the current sections
    // may not contain the type.
    return draw_auth_rows::zotaRowOfType(m_sections, zotaRowType);
}

OVRINDrawAuthInputCellzqv* OVRINDrawZotaBankCardViewControllerzqv::ovrin_getCellWithType(unsigned zotaRowType) const {
    // The cell the table keeps for the row, also while another page covers the form.
    return m_cells.value(zotaRowType).data();
}

int OVRINDrawZotaBankCardViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

int OVRINDrawZotaBankCardViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    // A section past the end counts as having no rows; `cellForRow` has no such fallback and
    // relies on paths that stay within these counts.
    return section < m_sections.size() ? int(m_sections.at(section).size()) : 0;
}

platform::TableViewCell* OVRINDrawZotaBankCardViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    const QString identifier = QStringLiteral("UITableViewCell_SECTION_%1_ROW_%2").arg(path.section).arg(path.row);
    auto* cell = static_cast<OVRINDrawAuthInputCellzqv*>(table.dequeueReusableCell(identifier, path));
    const OVRINDrawAuthInputCellModelPtr row = m_sections.at(path.section).at(path.row);
    OVRINDrawAuthInputCellzqv::Callbacks callbacks;
    callbacks.pick = platform::guarded(this, [this](unsigned type) { ovrin_pick(type); });
    // The code is written straight into the record and not through the row's wrapped block, so
    // this callback has to refresh the button itself.
    callbacks.code = platform::guarded(this, [this](const QString& text) {
        m_infoModel->u_verificationCode = text;
        ovrin_handleSubmitStatus();
    });
    cell->configure(row, row->content, callbacks);
    // The number is filled in only while the cell has none, so configuring the cell again doesn't
    // replace it. Without account information the destination stays empty.
    if (row->zotaRowType() == OVRINDrawZotaRowTypeVerifyCode && cell->dest().isEmpty()) {
        // The code goes to the account's registered mobile.
        const OVRINTradeOpenAccountInfoModelPtr info = OVRINTradeAccountManagerzqv::shardManager().openInfo();
        cell->updateDest(info ? info->mobile : QString());
    }
    // Filed by row type so that `ovrin_showChosen` and `ovrin_sendCode` can find the cell without
    // knowing its position. Until the table has asked for a row, its lookup gives null.
    m_cells.insert(row->zotaRowType(), cell);
    return cell;
}

double OVRINDrawZotaBankCardViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OVRINDrawZotaBankCardViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return platform::TableView::AutomaticDimension;
}

QWidget* OVRINDrawZotaBankCardViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    // Section 0 gets the bank card texts, and any other section gets the verification code texts.
    const bool account = section == 0;
    auto* title = ovrin_createLabelWithText(
        zotaFormText(account ? "Withdrawal_Add_Bank_Card" : "Withdrawal_Phone_Verification_Code_Title"),
        platform::Fonts::bold(kZotaTitleFont), theme.titleColor, Qt::AlignLeft);
    auto* desc = ovrin_createLabelWithText(
        zotaFormText(account ? "Withdrawal_Add_Bank_Card_Tip" : "Withdrawal_Phone_Verification_Code_Desc"),
        platform::Fonts::system(funding_beneficiary_metrics::kDrawZotaBankCardPageDescFont), theme.lightTitleColor, Qt::AlignLeft);
    // Zero lifts the line limit, so a long translation wraps instead of being cut off.
    desc->setNumberOfLines(0);
    ovrin_add(header, title);
    ovrin_add(header, desc);
    ovrin_makeLayouts(title, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kZotaSide);
        make.top().equalTo(header).offset(kZotaTitleTop);
        // A fixed width lets the wrapped description work out its height. With a shorter side of
        // 390 it is 390 - 2 * 15 = 360.
        make.width().equalTo(qj_shorterSide() - 2 * kZotaSide);
    });
    ovrin_makeLayouts(desc, [header, title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(kZotaDescGap);
        // Closes the vertical chain of 40, title, 12, description and 18. The automatic header
        // height comes from this chain, so without the bottom pin the header would have nothing to
        // size itself by.
        make.bottom().equalTo(header).offset(-kZotaDescBottom);
    });
    return header;
}

double OVRINDrawZotaBankCardViewControllerzqv::heightForFooter(platform::TableView&, int) {
    return OVRINDrawAuthInputFooterViewzqv::viewHeight();
}

QWidget* OVRINDrawZotaBankCardViewControllerzqv::viewForFooter(platform::TableView& table, int) {
    return table.dequeueReusableHeaderFooterView(cellID<OVRINDrawAuthInputFooterViewzqv>());
}

// Shows a picked value in the row and in its cell, then decides the button again. The caller must
// write the record first, because the button depends on the record and not on the row's text. When
// the cell isn't built yet, storing the content is enough: `cellForRow` passes it on later.
void OVRINDrawZotaBankCardViewControllerzqv::ovrin_showChosen(unsigned zotaRowType, const QString& value) {
    if (auto row = ovrin_getModelFromDataSource(zotaRowType))
        row->content = value;
    if (OVRINDrawAuthInputCellzqv* cell = ovrin_getCellWithType(zotaRowType))
        cell->showValue(value);
    ovrin_handleSubmitStatus();
}

void OVRINDrawZotaBankCardViewControllerzqv::ovrin_pick(unsigned zotaRowType) {
    if (zotaRowType == OVRINDrawZotaRowTypeBankName) {
        // Takes the focus from a field still being edited before the bank page covers the form.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        auto picker = std::make_shared<OVRINDrawAuthSelectBankViewControllerzqv>();
        picker->selectBankBlock = platform::guarded(this, [this](const OVRINDrawZotaBankModelzqv& bank) {
            // The bank is kept in two forms: the request sends the text id from `m_bankModel`,
            // while the record holds a number. An id of "1024" is stored as 1024, and text that is
            // not a number is stored as 0.
            m_bankModel = bank;
            m_infoModel->bankId = bank.id.toLongLong();
            m_infoModel->bankName = bank.name;
            ovrin_showChosen(OVRINDrawZotaRowTypeBankName, bank.name);
        });
        picker->setHidesBottomBarWhenPushed(true);
        if (platform::NavigationController* nav = navigationController())
            nav->pushViewController(picker, true);
        return;
    }
    // Of the remaining rows only the account type has a picker, so any other type is ignored.
    if (zotaRowType != OVRINDrawZotaRowTypeAccountType)
        return;
    if (m_accoutTypes.isEmpty()) {
        // Not loaded yet, or its request failed: ask again; the next tap opens the sheet.
        ovrin_requestAccountType();
        return;
    }
    auto* sheet = new OVRINDrawZotaAccountTypeSheetViewzqv;
    sheet->handle(m_accoutTypes, m_accountType);
    sheet->accountTypeBlock = platform::guarded(this, [this](const OVRINDrawZotaAccountTypeModelzqv& type) {
        // The code is what the request sends and what the sheet marks next time; the description
        // is only what the row shows. Both also go into the record, before `ovrin_showChosen` has
        // the button decided from it.
        m_accountType = type.accountType;
        m_infoModel->bankAccountType = type.accountType;
        m_infoModel->bankAccountTypeDesc = type.accountTypeDesc;
        ovrin_showChosen(OVRINDrawZotaRowTypeAccountType, type.accountTypeDesc);
    });
    sheet->showSheetViewStyleOnParentController(this);
}

void OVRINDrawZotaBankCardViewControllerzqv::ovrin_sendCode() {
    // Does nothing until the table has built the cell of the code row.
    if (OVRINDrawAuthInputCellzqv* cell = m_cells.value(OVRINDrawZotaRowTypeVerifyCode).data())
        cell->sendCode();
}

void OVRINDrawZotaBankCardViewControllerzqv::ovrin_submitAction() {
    // Checked again here because this method can be called without going through the button, which
    // is disabled while the record is incomplete.
    if (!ovrin_submitStatus())
        return;
    showHUDLoading(view());
    // This reference is used only during the call. The reply handler doesn't capture it and works
    // through the page's members instead.
    const OVRINDrawZotaInfoModelzqv& r = *m_infoModel;
    OVRINDrawNetServicezqv::ZotaAccount more;
    // The extra fields depend on the region: Japan adds the account type, branch and katakana
    // name, India the routing number. Elsewhere they keep their defaults, whatever the record
    // holds.
    if (m_isJapan) {
        more.bankAccountType = m_accountType;
        more.bankBranch = r.bankBranch;
        more.nameInKatakana = r.nameInKatakana;
    }
    if (m_isIndia)
        more.bankRouteringNumber = r.bankRoutingNumber;
    auto done = platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        // Removed before the outcome is known, so that neither the server's message nor the form
        // is left under the loading overlay.
        dismissHUDLoading(view());
        if (result.responseCode != 200) {
            // The server says why; the values stay for another try.
            showHUDMessage(view(), result.responseMessage);
            return;
        }
        // The user may leave during the half second before the push. The delayed block therefore
        // checks that the page still exists, and then that it still has a navigation controller,
        // and pushes nothing if either is gone.
        platform::MainQueue::after(
            kZotaSummaryDelay,
            [self = QPointer<OVRINDrawZotaBankCardViewControllerzqv>(this)] {
                if (!self)
                    return;
                platform::NavigationController* nav = self->navigationController();
                if (!nav)
                    return;
                auto summary = std::make_shared<OVRINDrawZotaInfoViewControllerzqv>();
                // The summary gets the amount and the channel but not the record that was just
                // sent.
                summary->setAmount(self->m_amount);
                summary->setChannelModel(self->m_channelModel);
                summary->setHidesBottomBarWhenPushed(true);
                nav->pushViewController(summary, true);
            },
            this);
    });
    // Both requests take the same values in the same order. The reply handler is moved into
    // whichever call is made, so it must not be used after this point.
    if (m_isModify)
        OVRINDrawNetServicezqv::updateZotaWithdrawalBankCardWithId(m_bankModel.id, r.bankAccountNumber,
                                                                   r.u_verificationCode, more, std::move(done));
    else
        OVRINDrawNetServicezqv::addZotaWithdrawalBankCardWithId(m_bankModel.id, r.bankAccountNumber,
                                                                r.u_verificationCode, more, std::move(done));
}
