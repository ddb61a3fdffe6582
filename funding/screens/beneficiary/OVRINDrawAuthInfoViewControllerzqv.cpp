/*
 * Fills a read-only summary page from a withdrawal record and leads from there to the form that
 * edits it. The factory stores the record, amount and channel; when the view loads,
 * setupDataSource turns the record into rows chosen by the region flags and hands them to
 * showSections. The lookups read back what shownSections returns instead of the record, so they
 * answer for the page as last filled. A new record goes through updateInfoModel, which fills the
 * page again. The amount and channel are not shown by this code: they are carried along for the
 * form opened by Modify.
 */
#include "funding/screens/beneficiary/OVRINDrawAuthInfoViewControllerzqv.h"

#include "config/OVRINRunInfozqv.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputViewControllerzqv.h"
#include "platform/ui/controller/NavigationController.h"

OVRINDrawAuthInfoViewControllerzqv::OVRINDrawAuthInfoViewControllerzqv()
    : DrawSummaryPage({.headingKey = QStringLiteral("WithDraw_Info_EpayInfo"),
                       .tipKey = QStringLiteral("WithDraw_Info_CorrectTip"),
                       .modifyImageGap = funding_beneficiary_metrics::kDrawAuthInfoModifyImageGap}) {}

// The record has to be in place before the view loads, because viewDidLoad builds the rows from
// it. The page shares the record with the caller through the pointer and makes no copy of its own.
std::shared_ptr<OVRINDrawAuthInfoViewControllerzqv>
OVRINDrawAuthInfoViewControllerzqv::initDrawModel(const OVRINDrawInfoModelPtr& record, const QString& amount,
                                                  const OVRINDrawChannelModelPtr& channel) {
    auto page = std::make_shared<OVRINDrawAuthInfoViewControllerzqv>();
    page->m_record = record;
    page->m_amount = amount;
    page->m_channelModel = channel;
    return page;
}

QList<QList<DrawSummaryPage::Row>> OVRINDrawAuthInfoViewControllerzqv::sections() const {
    QList<QList<Row>> rows;
    for (const Section& section : shownSections())
        rows.append(section.rows);
    return rows;
}

// The first row with the key wins, searching the sections in order. An empty result can also mean
// a row that is shown with an empty value; hasRow tells the two cases apart.
QString OVRINDrawAuthInfoViewControllerzqv::valueOf(const QString& titleKey) const {
    for (const Section& section : shownSections())
        for (const Row& row : section.rows)
            if (row.first == titleKey)
                return row.second;
    return QString();
}

bool OVRINDrawAuthInfoViewControllerzqv::hasRow(const QString& titleKey) const {
    for (const Section& section : shownSections())
        for (const Row& row : section.rows)
            if (row.first == titleKey)
                return true;
    return false;
}

void OVRINDrawAuthInfoViewControllerzqv::viewDidLoad() {
    DrawSummaryPage::viewDidLoad();
    setupDataSource();
}

// Rebuilds both sections from scratch, since another record can change which rows exist, such as
// the middle name, and not just their values. A null record is accepted.
void OVRINDrawAuthInfoViewControllerzqv::updateInfoModel(const OVRINDrawInfoModelPtr& record) {
    m_record = record;
    setupDataSource();
}

void OVRINDrawAuthInfoViewControllerzqv::setupDataSource() {
    // Stands in for a null record, so the rows still appear with the values of a default-built
    // model. It is declared before r because r may refer to it until the function ends.
    const OVRINDrawInfoModelzqv empty;
    const OVRINDrawInfoModelzqv& r = m_record ? *m_record : empty;
    const bool brazil = OVRINRunInfozqv::isBR(), india = OVRINRunInfozqv::isIn(), japan = OVRINRunInfozqv::isJP(),
               australia = OVRINRunInfozqv::isAU(), argentina = OVRINRunInfozqv::isAR(),
               europe = OVRINRunInfozqv::isGBFRGEITEtc();
    QList<Row> basic;
    basic << Row{QStringLiteral("WithDraw_Auth_Basic_IDType"), r.idType}
          << Row{QStringLiteral("WithDraw_Auth_Basic_IDNumber"), r.idNumber};
    if (brazil)
        basic << Row{QStringLiteral("Withdraw_Auth_CPF"), r.cpf};
    // India's page has no issue or expiry date rows; the other regions show both even when the
    // dates are empty.
    if (!india)
        basic << Row{QStringLiteral("WithDraw_Auth_Basic_IDIssureDate"), r.issueDate}
              << Row{QStringLiteral("WithDraw_Auth_Basic_IDExpireDate"), r.expireDate};
    basic << Row{QStringLiteral("WithDraw_Auth_Basic_FirstName"), r.firstname}
          << Row{QStringLiteral("WithDraw_Auth_Basic_LastName"), r.lastname};
    // This is the one row that depends on the record's content and not on the region.
    if (!r.middlename.isEmpty())
        basic << Row{QStringLiteral("WithDraw_Auth_Basic_MiddleName"), r.middlename};
    basic << Row{QStringLiteral("WithDraw_Auth_Basic_BankName"), r.cardBank};
    if (japan)
        basic << Row{QStringLiteral("WithDraw_Auth_Basic_BranchName"), r.branchName};
    // One field, branchCode, is shown under a title that differs by region, and the first matching
    // flag decides. A region outside these four leaves the key empty and gets no code row:
    // Argentina goes from the bank name straight to the account number.
    QString codeKey;
    if (india)
        codeKey = QStringLiteral("WithDraw_Auth_Basic_IFSCCode");
    else if (europe)
        codeKey = QStringLiteral("SWIFT Code");
    else if (australia)
        codeKey = QStringLiteral("Withdraw_Auth_BSBCode");
    else if (brazil)
        codeKey = QStringLiteral("Withdraw_Auth_BranchCode");
    if (!codeKey.isEmpty())
        basic << Row{codeKey, r.branchCode};
    // The same cardNumber is titled IBAN in the European group, CBU in Argentina and bank account
    // number elsewhere. The titles double as lookup keys, so valueOf("IBAN") finds a row only
    // where europe is set.
    basic << Row{europe      ? QStringLiteral("IBAN")
                 : argentina ? QStringLiteral("Withdraw_Auth_CBU")
                             : QStringLiteral("WithDraw_Auth_Basic_BankAccountNo"),
                 r.cardNumber};
    if (brazil || argentina)
        basic << Row{QStringLiteral("Withdrawal_Bank_Account_Type_Title"), r.accountTypeDesc};
    basic << Row{QStringLiteral("Input_Phone_Title"), r.phone};

    QList<Row> other;
    other << Row{QStringLiteral("WithDraw_Auth_Other_Email"), r.email};
    if (australia)
        other << Row{QStringLiteral("Withdraw_Auth_State"), r.state};
    other << Row{QStringLiteral("WithDraw_Auth_Other_LivingCity"), r.city}
          << Row{QStringLiteral("WithDraw_Auth_Other_ContractAddress"), r.address};
    if (australia)
        other << Row{QStringLiteral("Withdraw_Auth_Postcode"), r.postcode};
    other << Row{QStringLiteral("WithDraw_Auth_Other_BirthDay"), r.birthdayDate}
          << Row{QStringLiteral("WithDraw_Auth_Other_Gender"), r.u_localizedGenterString()};
    showSections({{QStringLiteral("WithDraw_Auth_Basic_Title"), basic},
                  {QStringLiteral("WithDraw_Auth_Other_Title"), other}});
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_gotoAuthInputController() {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    // A form already on the stack is found by its type alone and returned to as it stands: neither
    // the record nor the amount is passed to it again. Returning straight after the pop also ends
    // the loop before the changed stack is read further.
    for (const auto& page : nav->viewControllers())
        if (auto* form = dynamic_cast<OVRINDrawAuthInputViewControllerzqv*>(page.get())) {
            nav->popToViewController(form, true);
            return;
        }
    auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
    // The form is given its data before it is pushed, and it receives the same record pointer this
    // page holds, not a copy.
    form->setDrawInfoModel(m_record);
    form->setAmount(m_amount);
    form->setIsUpdate(true);
    form->setChannelModel(m_channelModel);
    form->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(form, true);
}
