#include "funding/screens/beneficiary/OVRINDrawAuthInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/core/withdraw/OVRINDrawCalcuteModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/withdrawflow/OVRINDrawConfirmViewzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
namespace epay_summary_metrics {
constexpr int kEpaySide = 15, kEpayTitleTop = 40, kEpayTitleFont = 24, kEpayTipFont = 14, kEpayTipGap = 12,
              kEpayTipBottom = 15, kEpaySection = 50, kEpayRing = 14, kEpayRingBorder = 4, kEpayRingGap = 10,
              kEpayFooter = 108, kEpayModifyTop = 48, kEpayModifyHeight = 36, kEpayModifyExtra = 54,
              kEpayModifyImageGap = 6, kEpayButton = 42, kEpayBottom = 10, kEpayGap = 18, kEpayRow = 44,
              kEpayRowFont = 13, kEpaySectionFont = 14;
} // namespace epay_summary_metrics
using namespace epay_summary_metrics;

QString epaySummaryText(const QString& key) { return NSLocalizedString(key); }

int epayTextHeight(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

} // namespace

OVRINDrawAuthInfoViewControllerzqv::OVRINDrawAuthInfoViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain) {}

std::shared_ptr<OVRINDrawAuthInfoViewControllerzqv>
OVRINDrawAuthInfoViewControllerzqv::initDrawModel(const OVRINDrawInfoModelPtr& record, const QString& amount,
                                                  const OVRINDrawChannelModelPtr& channel) {
    auto page = std::make_shared<OVRINDrawAuthInfoViewControllerzqv>();
    page->m_record = record;
    page->m_amount = amount;
    page->m_channel = channel;
    return page;
}

QString OVRINDrawAuthInfoViewControllerzqv::valueOf(const QString& titleKey) const {
    for (const QList<Row>& section : m_sections)
        for (const Row& row : section)
            if (row.first == titleKey)
                return row.second;
    return QString();
}

bool OVRINDrawAuthInfoViewControllerzqv::hasRow(const QString& titleKey) const {
    for (const QList<Row>& section : m_sections)
        for (const Row& row : section)
            if (row.first == titleKey)
                return true;
    return false;
}

void OVRINDrawAuthInfoViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    setupDataSource();
    tableView()->reloadData();
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(epaySummaryText(QStringLiteral("Capital_Withdrawal")));
    view()->setBackgroundColor(theme.backgroundColor);
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);

    const int width = qj_shorterSide() - 2 * kEpaySide;
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    const QFont titleFont = platform::Fonts::bold(kEpayTitleFont);
    const QFont tipFont = platform::Fonts::system(kEpayTipFont);
    auto* title = ovrin_createLabelWithText(epaySummaryText(QStringLiteral("WithDraw_Info_EpayInfo")), titleFont,
                                            theme.titleColor, Qt::AlignLeft);
    title->setObjectName(QStringLiteral("summaryTitle"));
    title->setNumberOfLines(0);
    auto* tip = ovrin_createLabelWithText(epaySummaryText(QStringLiteral("WithDraw_Info_CorrectTip")), tipFont,
                                          theme.lightTitleColor, Qt::AlignLeft);
    tip->setNumberOfLines(0);
    const int titleHeight = epayTextHeight(titleFont, title->text(), width);
    const int tipHeight = epayTextHeight(tipFont, tip->text(), width);
    title->setGeometry(kEpaySide, kEpayTitleTop, width, titleHeight);
    tip->setGeometry(kEpaySide, kEpayTitleTop + titleHeight + kEpayTipGap, width, tipHeight);
    ovrin_add(header, title);
    ovrin_add(header, tip);
    header->resize(qj_shorterSide(), kEpayTitleTop + titleHeight + kEpayTipGap + tipHeight + kEpayTipBottom);
    table->setTableHeaderView(header);

    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.backgroundColor);
    m_modifyButton = createButtonWithText(epaySummaryText(QStringLiteral("WithDraw_Info_Modify")), theme.lightTitleColor,
                                          platform::Fonts::system(kEpayRowFont));
    m_modifyButton->setObjectName(QStringLiteral("modifyButton"));
    m_modifyButton->setImage(platform::Images::named(QStringLiteral("draw_edit_icon1")));
    m_modifyButton->setImagePosition(platform::Button::ImagePosition::Left, kEpayModifyImageGap);
    m_modifyButton->setBorderColor(theme.funding.zotaModifyBorder);
    m_modifyButton->setBorderWidth(0.5);
    m_modifyButton->setCornerRadius(kEpayModifyHeight / 2.0);
    addEvents(m_modifyButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_gotoAuthInputController(); }));
    ovrin_add(footer, m_modifyButton);
    const int modifyWidth = m_modifyButton->sizeHint().width() + kEpayModifyExtra;
    m_modifyButton->setGeometry((qj_shorterSide() - modifyWidth) / 2, kEpayModifyTop, modifyWidth, kEpayModifyHeight);
    footer->resize(qj_shorterSide(), kEpayFooter);
    table->setTableFooterView(footer);

    m_confirmButton = blackNormalStyle(epaySummaryText(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onConfirmAction(); }));
    ovrin_add(view(), m_confirmButton);
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kEpaySide);
        make.right().equalTo(view()).offset(-kEpaySide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kEpayBottom);
        make.height().equalTo(kEpayButton);
    });
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-kEpayGap);
    });
}

void OVRINDrawAuthInfoViewControllerzqv::updateInfoModel(const OVRINDrawInfoModelPtr& record) {
    m_record = record;
    setupDataSource();
    if (platform::TableView* table = tableView())
        table->reloadData();
}

void OVRINDrawAuthInfoViewControllerzqv::setupDataSource() {
    m_sections.clear();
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
    if (!india)
        basic << Row{QStringLiteral("WithDraw_Auth_Basic_IDIssureDate"), r.issueDate}
              << Row{QStringLiteral("WithDraw_Auth_Basic_IDExpireDate"), r.expireDate};
    basic << Row{QStringLiteral("WithDraw_Auth_Basic_FirstName"), r.firstname}
          << Row{QStringLiteral("WithDraw_Auth_Basic_LastName"), r.lastname};
    if (!r.middlename.isEmpty())
        basic << Row{QStringLiteral("WithDraw_Auth_Basic_MiddleName"), r.middlename};
    basic << Row{QStringLiteral("WithDraw_Auth_Basic_BankName"), r.cardBank};
    if (japan)
        basic << Row{QStringLiteral("WithDraw_Auth_Basic_BranchName"), r.branchName};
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
    m_sections = {basic, other};
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_gotoAuthInputController() {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    for (const auto& page : nav->viewControllers())
        if (auto* form = dynamic_cast<OVRINDrawAuthInputViewControllerzqv*>(page.get())) {
            nav->popToViewController(form, true);
            return;
        }
    auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
    form->setDrawInfoModel(m_record);
    form->setAmount(m_amount);
    form->setIsUpdate(true);
    form->setChannelModel(m_channel);
    form->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(form, true);
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_onConfirmAction() {
    showHUDLoading(view());
    const QString channelId = m_channel ? m_channel->id : QString();
    OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney(
        m_amount, channelId, OVRINModelClass::of<OVRINDrawCalcuteModelzqv>(),
        platform::guarded(this, [this, channelId](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* preview = result.responseDataAs<OVRINDrawCalcuteModelzqv>();
            if (result.responseCode != 200 || !preview) {
                showHUDMessage(view(), result.responseMessage);
                return;
            }
            OVRINDrawConfirmViewzqv::showWithCalcuteModel(
                *preview, m_amount, channelId, this,
                platform::guarded(this, [this](const QString& withdrawNo) { ovrin_openStatus(withdrawNo); }));
        }));
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_openStatus(const QString& withdrawNo) {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    // The status page takes this page's place, so Back from it leads below the summary.
    QList<platform::ViewController::Ptr> kept;
    for (const auto& page : nav->viewControllers())
        if (page.get() != this)
            kept.append(page);
    auto status = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(withdrawNo);
    status->setHidesBottomBarWhenPushed(true);
    kept.append(status);
    nav->setViewControllers(kept, true);
}

int OVRINDrawAuthInfoViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

int OVRINDrawAuthInfoViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return int(m_sections.value(section).size());
}

platform::TableViewCell* OVRINDrawAuthInfoViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    static const QString identifier = QStringLiteral("OVRINDrawAuthInfoCell");
    if (!table.isCellRegistered(identifier))
        table.registerCell(identifier, [] {
            return OVRINBaseTableViewCellzqv::make<OVRINBaseTableViewCellzqv>(platform::TableViewCell::Style::Value1,
                                                                             identifier);
        });
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier, path);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->contentView()->setBackgroundColor(theme.backgroundColor);
    cell->textLabel()->setFont(platform::Fonts::system(kEpayRowFont));
    cell->detailTextLabel()->setFont(platform::Fonts::system(kEpayRowFont, platform::FontWeight::Medium));
    QPalette title = cell->textLabel()->palette();
    title.setColor(QPalette::WindowText, theme.subTitleColor);
    cell->textLabel()->setPalette(title);
    QPalette value = cell->detailTextLabel()->palette();
    value.setColor(QPalette::WindowText, theme.titleColor);
    cell->detailTextLabel()->setPalette(value);
    const Row row = m_sections.value(path.section).value(path.row);
    cell->textLabel()->setText(epaySummaryText(row.first));
    cell->detailTextLabel()->setText(row.second);
    return cell;
}

double OVRINDrawAuthInfoViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kEpayRow;
}

double OVRINDrawAuthInfoViewControllerzqv::heightForHeader(platform::TableView&, int) { return kEpaySection; }

QWidget* OVRINDrawAuthInfoViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    auto* ring = new platform::View;
    ring->setBackgroundColor(theme.backgroundColor);
    ring->setBorderColor(theme.themeMainColor);
    ring->setBorderWidth(kEpayRingBorder);
    ring->setCornerRadius(kEpayRing / 2.0);
    auto* label = ovrin_createLabelWithText(
        epaySummaryText(section == 0 ? QStringLiteral("WithDraw_Auth_Basic_Title") : QStringLiteral("WithDraw_Auth_Other_Title")),
        platform::Fonts::system(kEpaySectionFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignLeft);
    ovrin_add(header, ring);
    ovrin_add(header, label);
    ovrin_makeLayouts(ring, [header, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(theme.xPadding);
        make.centerY().equalTo(header);
        make.size().equalTo(QSize(kEpayRing, kEpayRing));
    });
    ovrin_makeLayouts(label, [ring](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(ring).right).offset(kEpayRingGap);
        make.centerY().equalTo(ring);
    });
    return header;
}
