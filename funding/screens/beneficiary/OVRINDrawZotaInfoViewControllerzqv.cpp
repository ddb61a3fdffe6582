#include "funding/screens/beneficiary/OVRINDrawZotaInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "funding/screens/beneficiary/OVRINDrawZotaBankCardViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/core/withdraw/OVRINDrawCalcuteModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/withdrawflow/OVRINDrawConfirmViewzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
namespace zota_summary_metrics {
constexpr int kSummarySide = 15, kSummaryTitleTop = 40, kSummaryTitleFont = 24, kSummaryTipGap = 12,
              kSummaryTipBottom = 15, kSummarySection = 50, kSummaryRing = 14, kSummaryRingBorder = 4,
              kSummaryFooter = 108, kSummaryModifyTop = 48, kSummaryModifyHeight = 36, kSummaryModifyExtra = 54,
              kSummaryButton = 42, kSummaryBottom = 10, kSummaryGap = 18, kSummaryRow = 44;
} // namespace zota_summary_metrics
using namespace zota_summary_metrics;

QString zotaSummaryText(const char* key) { return NSLocalizedString(QLatin1String(key)); }

// The height a wrapping text takes at that width.
int zotaTextHeight(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}
} // namespace

OVRINDrawZotaInfoViewControllerzqv::OVRINDrawZotaInfoViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain) {}

void OVRINDrawZotaInfoViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    if (!m_infoModel)
        ovrin_request();
}

void OVRINDrawZotaInfoViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(zotaSummaryText("Capital_Withdrawal"));
    view()->setBackgroundColor(theme.backgroundColor);
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);

    const int width = qj_shorterSide() - 2 * kSummarySide;
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    const QFont titleFont = platform::Fonts::bold(kSummaryTitleFont);
    const QFont tipFont = platform::Fonts::system(funding_beneficiary_metrics::kDrawZotaInfoPageTipFont);
    auto* title = ovrin_createLabelWithText(zotaSummaryText("WithDraw_Auth_Basic_Title"), titleFont, theme.titleColor,
                                            Qt::AlignLeft);
    title->setNumberOfLines(0);
    auto* tip = ovrin_createLabelWithText(zotaSummaryText("Withdrawal_Confim_Account_Amount_Tip"), tipFont,
                                          theme.lightTitleColor, Qt::AlignLeft);
    tip->setNumberOfLines(0);
    const int titleHeight = zotaTextHeight(titleFont, title->text(), width);
    const int tipHeight = zotaTextHeight(tipFont, tip->text(), width);
    title->setGeometry(kSummarySide, kSummaryTitleTop, width, titleHeight);
    tip->setGeometry(kSummarySide, kSummaryTitleTop + titleHeight + kSummaryTipGap, width, tipHeight);
    ovrin_add(header, title);
    ovrin_add(header, tip);
    header->resize(qj_shorterSide(), kSummaryTitleTop + titleHeight + kSummaryTipGap + tipHeight + kSummaryTipBottom);
    table->setTableHeaderView(header);

    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.backgroundColor);
    m_modifyButton = createButtonWithText(zotaSummaryText("WithDraw_Info_Modify"), theme.lightTitleColor,
                                          platform::Fonts::system(funding_beneficiary_metrics::kDrawZotaInfoPageModifyButtonFont));
    m_modifyButton->setObjectName(QStringLiteral("modifyButton"));
    m_modifyButton->setImage(platform::Images::named(QStringLiteral("draw_edit_icon1")));
    m_modifyButton->setBorderColor(OVRINThemeManagerzqv::sharedManager().funding.zotaModifyBorder);
    m_modifyButton->setBorderWidth(0.5);
    m_modifyButton->setCornerRadius(kSummaryModifyHeight / 2.0);
    addEvents(m_modifyButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_gotoAuthInputController(); }));
    ovrin_add(footer, m_modifyButton);
    const int modifyWidth = m_modifyButton->sizeHint().width() + kSummaryModifyExtra;
    m_modifyButton->setGeometry((qj_shorterSide() - modifyWidth) / 2, kSummaryModifyTop, modifyWidth,
                                kSummaryModifyHeight);
    footer->resize(qj_shorterSide(), kSummaryFooter);
    table->setTableFooterView(footer);

    m_confirmButton = blackNormalStyle(zotaSummaryText("Btn_Confirm"));
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onConfirmAction(); }));
    ovrin_add(view(), m_confirmButton);
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kSummarySide);
        make.right().equalTo(view()).offset(-kSummarySide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kSummaryBottom);
        make.height().equalTo(kSummaryButton);
    });
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-kSummaryGap);
    });
    ovrin_setupDataSource();
}

void OVRINDrawZotaInfoViewControllerzqv::ovrin_setupDataSource() {
    if (!m_infoModel)
        return;
    const OVRINDrawZotaInfoModelzqv& r = *m_infoModel;
    const bool japan = OVRINRunInfozqv::isJP();
    const bool india = OVRINRunInfozqv::isIn();
    m_rows.clear();
    m_rows.append({zotaSummaryText("Open_Data_RealName"), r.name});
    if (japan && !r.nameInKatakana.isEmpty())
        m_rows.append({zotaSummaryText("Withdrawal_Zota_Katakana"), r.nameInKatakana});
    if (japan)
        m_rows.append({zotaSummaryText("Withdrawal_Bank_Account_Type_Title"), r.bankAccountTypeDesc});
    m_rows.append({zotaSummaryText("WithDraw_Auth_Basic_BankName"), r.bankName});
    if (japan)
        m_rows.append({zotaSummaryText("WithDraw_Auth_Basic_BranchName"), r.bankBranch});
    m_rows.append({zotaSummaryText("WithDraw_Bank_Card_Number"), r.bankAccountNumber});
    if (india)
        m_rows.append({zotaSummaryText("WithDraw_Auth_Basic_IFSCCode"), r.bankRoutingNumber});
    m_built = true;
    tableView()->reloadData();
}

void OVRINDrawZotaInfoViewControllerzqv::ovrin_request() {
    showHUDLoading(view());
    OVRINDrawNetServicezqv::ovrin_checkZotaWithModelClass(
        OVRINModelClass::of<OVRINDrawZotaInfoModelPtr>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* record = result.responseDataAs<OVRINDrawZotaInfoModelPtr>();
            m_infoModel = record ? *record : nullptr;
            ovrin_setupDataSource();
        }));
}

void OVRINDrawZotaInfoViewControllerzqv::ovrin_gotoAuthInputController() {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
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

void OVRINDrawZotaInfoViewControllerzqv::ovrin_onConfirmAction() {
    showHUDLoading(view());
    OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney(
        m_amount, m_channelModel ? m_channelModel->id : QString(), OVRINModelClass::of<OVRINDrawCalcuteModelzqv>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* preview = result.responseDataAs<OVRINDrawCalcuteModelzqv>();
            if (result.responseCode != 200 || !preview) {
                showHUDMessage(view(), result.responseMessage);
                return;
            }
            OVRINDrawConfirmViewzqv::showWithCalcuteModel(
                *preview, m_amount, m_channelModel ? m_channelModel->id : QString(), this,
                platform::guarded(this, [this](const QString& withdrawNo) { ovrin_openStatus(withdrawNo); }));
        }));
}

void OVRINDrawZotaInfoViewControllerzqv::ovrin_openStatus(const QString& withdrawNo) {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    // The status page takes this page's place, so Back from it skips the summary.
    QList<platform::ViewController::Ptr> kept;
    for (const auto& page : nav->viewControllers())
        if (page.get() != this)
            kept.append(page);
    auto status = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(withdrawNo);
    status->setHidesBottomBarWhenPushed(true);
    kept.append(status);
    nav->setViewControllers(kept, true);
}

int OVRINDrawZotaInfoViewControllerzqv::numberOfSections(platform::TableView&) { return m_built ? 1 : 0; }

int OVRINDrawZotaInfoViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

platform::TableViewCell* OVRINDrawZotaInfoViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    static const QString identifier = QStringLiteral("OVRINDrawZotaInfoCell");
    if (!table.isCellRegistered(identifier))
        table.registerCell(identifier,
                           [] { return new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier); });
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier, path);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->contentView()->setBackgroundColor(theme.backgroundColor);
    cell->textLabel()->setFont(platform::Fonts::system(funding_beneficiary_metrics::kDrawZotaInfoPageCellFont));
    cell->detailTextLabel()->setFont(platform::Fonts::system(funding_beneficiary_metrics::kDrawZotaInfoPageCellFont, platform::FontWeight::Medium));
    QPalette title = cell->textLabel()->palette();
    title.setColor(QPalette::WindowText, theme.subTitleColor);
    cell->textLabel()->setPalette(title);
    QPalette value = cell->detailTextLabel()->palette();
    value.setColor(QPalette::WindowText, theme.titleColor);
    cell->detailTextLabel()->setPalette(value);
    if (path.row >= 0 && path.row < m_rows.size()) {
        cell->textLabel()->setText(m_rows.at(path.row).first);
        cell->detailTextLabel()->setText(m_rows.at(path.row).second);
    }
    return cell;
}

double OVRINDrawZotaInfoViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kSummaryRow;
}

double OVRINDrawZotaInfoViewControllerzqv::heightForHeader(platform::TableView&, int) { return kSummarySection; }

QWidget* OVRINDrawZotaInfoViewControllerzqv::viewForHeader(platform::TableView&, int) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    auto* ring = new platform::View;
    ring->setBackgroundColor(theme.backgroundColor);
    ring->setBorderColor(theme.themeMainColor);
    ring->setBorderWidth(kSummaryRingBorder);
    ring->setCornerRadius(kSummaryRing / 2.0);
    auto* label = ovrin_createLabelWithText(zotaSummaryText("WithDraw_Auth_Basic_Title"),
                                            platform::Fonts::system(funding_beneficiary_metrics::kDrawZotaInfoPageLabelFont, platform::FontWeight::Medium), theme.titleColor,
                                            Qt::AlignLeft);
    ovrin_add(header, ring);
    ovrin_add(header, label);
    ovrin_makeLayouts(ring, [header, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(theme.xPadding);
        make.centerY().equalTo(header);
        make.size().equalTo(QSize(kSummaryRing, kSummaryRing));
    });
    ovrin_makeLayouts(label, [ring](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(ring).right).offset(10);
        make.centerY().equalTo(ring);
    });
    return header;
}
