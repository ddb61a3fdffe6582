/*
 * Turns one saved bank record, m_infoModel, into the titled rows of the summary page. Loading the
 * page builds the rows at once from a record set beforehand; otherwise it requests one, and the
 * answer goes through the same row builder. The change action reuses an input form found in the
 * navigation stack, or hands the record, amount and channel to a new one. Set the record before
 * the page loads, since its presence then decides whether a request is made.
 */
#include "funding/screens/beneficiary/OVRINDrawZotaInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/beneficiary/OVRINDrawZotaBankCardViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/state/UIView+Hud.h"

OVRINDrawZotaInfoViewControllerzqv::OVRINDrawZotaInfoViewControllerzqv()
    : DrawSummaryPage({.headingKey = QStringLiteral("WithDraw_Auth_Basic_Title"),
                       .tipKey = QStringLiteral("Withdrawal_Confim_Account_Amount_Tip"),
                       .modifyImageGap = std::nullopt}) {}

// ovrin_setupDataSource returns at once without a record, so calling it first is harmless when the
// request still has to run.
void OVRINDrawZotaInfoViewControllerzqv::viewDidLoad() {
    DrawSummaryPage::viewDidLoad();
    ovrin_setupDataSource();
    if (!m_infoModel)
        ovrin_request();
}

// Flattens the sections in display order. Sections hold localisation keys, so titles are
// translated here on each call, while values pass through as stored.
QList<std::pair<QString, QString>> OVRINDrawZotaInfoViewControllerzqv::rows() const {
    QList<std::pair<QString, QString>> shown;
    for (const Section& section : shownSections())
        for (const Row& row : section.rows)
            shown.append({NSLocalizedString(row.first), row.second});
    return shown;
}

// Row order is fixed here. Japan gets name, katakana, account type, bank, branch and number: six
// rows, or five when the katakana is empty. India gets name, bank, number and IFSC code; elsewhere
// there are three rows.
void OVRINDrawZotaInfoViewControllerzqv::ovrin_setupDataSource() {
    if (!m_infoModel)
        return;
    const OVRINDrawZotaInfoModelzqv& r = *m_infoModel;
    const bool japan = OVRINRunInfozqv::isJP();
    const bool india = OVRINRunInfozqv::isIn();
    QList<Row> rows;
    rows.append({QStringLiteral("Open_Data_RealName"), r.name});
    if (japan && !r.nameInKatakana.isEmpty())
        rows.append({QStringLiteral("Withdrawal_Zota_Katakana"), r.nameInKatakana});
    if (japan)
        rows.append({QStringLiteral("Withdrawal_Bank_Account_Type_Title"), r.bankAccountTypeDesc});
    rows.append({QStringLiteral("WithDraw_Auth_Basic_BankName"), r.bankName});
    if (japan)
        rows.append({QStringLiteral("WithDraw_Auth_Basic_BranchName"), r.bankBranch});
    rows.append({QStringLiteral("WithDraw_Bank_Card_Number"), r.bankAccountNumber});
    if (india)
        rows.append({QStringLiteral("WithDraw_Auth_Basic_IFSCCode"), r.bankRoutingNumber});
    showSections({{QStringLiteral("WithDraw_Auth_Basic_Title"), rows}});
}

void OVRINDrawZotaInfoViewControllerzqv::ovrin_request() {
    showHUDLoading(view());
    OVRINDrawNetServicezqv::ovrin_checkZotaWithModelClass(
        OVRINModelClass::of<OVRINDrawZotaInfoModelPtr>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* record = result.responseDataAs<OVRINDrawZotaInfoModelPtr>();
            // An answer without a record leaves m_infoModel null, and the row builder then returns
            // without calling showSections.
            m_infoModel = record ? *record : nullptr;
            ovrin_setupDataSource();
        }));
}

void OVRINDrawZotaInfoViewControllerzqv::ovrin_gotoAuthInputController() {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    // A form already in the stack is returned to as it stands: the setters below run just for a
    // new form, so its own record and input stay untouched.
    for (const auto& page : nav->viewControllers())
        if (auto* form = dynamic_cast<OVRINDrawZotaBankCardViewControllerzqv*>(page.get())) {
            nav->popToViewController(form, true);
            return;
        }
    auto form = std::make_shared<OVRINDrawZotaBankCardViewControllerzqv>();
    form->setInfoModel(m_infoModel);
    form->setAmount(m_amount);
    form->setChannelModel(m_channelModel);
    form->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(form, true);
}
