#include "funding/screens/beneficiary/OVRINOldDrawAuthSelectBankViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QLabel>

namespace {
constexpr int kBankSide = 15, kBankSearch = 40, kBankRow = 50, kBankHeader = 36;
const QString kBankCellId = QStringLiteral("OVRINDrawBankCellzqv");
} // namespace

OVRINOldDrawAuthSelectBankViewControllerzqv::OVRINOldDrawAuthSelectBankViewControllerzqv() = default;

void OVRINOldDrawAuthSelectBankViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("WithDraw_Select_Bank")));
    m_search = new platform::TextField;
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setPlaceholder(NSLocalizedString(QStringLiteral("WithDraw_Search_Bank")));
    m_search->setBackgroundColor(theme.lightBackgroundColor);
    m_search->setCornerRadius(kBankSearch / 2.0);
    auto* pad = new platform::View;
    pad->resize(14, 10);
    m_search->setLeftView(pad);
    m_search->setLeftViewMode(platform::FieldViewMode::Always);
    m_search->addAction(platform::ControlEvent::EditingChanged, std::function<void()>(platform::guarded(this, [this] { ovrin_search(m_search->text()); })));
    ovrin_add(view(), m_search);
    ovrin_makeLayouts(m_search, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kBankSide);
        make.right().equalTo(view()).offset(-kBankSide);
        make.top().equalTo(platform::anchors(view()).safeTop).offset(10);
        make.height().equalTo(kBankSearch);
    });
    platform::TableView* table = tableView();
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(platform::anchors(m_search).bottom).offset(10);
    });
    table->setBackgroundColor(theme.backgroundColor);
    table->registerCell(kBankCellId, [] { return new OVRINBaseTableViewCellzqv(platform::TableViewCell::Style::Default, kBankCellId); });
    ovrin_getBankList();
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_getBankList() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    OVRINDrawNetServicezqv::ovrin_getDrawBankListWithClassModel(
        OVRINModelClass::of<OVRINBankListModelzqv>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_handleBanks(result, result.responseDataAs<QList<OVRINBankListModelzqv>>());
        }));
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_handleBanks(const OVRINResponseResultzqv& result,
                                                                    const QList<OVRINBankListModelzqv>* banks) {
    ovrin_dismissLoadingView(tableView());
    if (!result.isSuccess() || !banks) {
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::failedConfig());
        showHUDMessage(view(), result.responseMessage);
        return;
    }
    m_banks = *banks;
    m_loaded = true;
    ovrin_refilter();
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_report(const OVRINBankListModelzqv& bank) {
    if (selectBlock)
        selectBlock(bank);
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_search(const QString& text) {
    m_text = text.trimmed();
    ovrin_refilter();
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_refilter() {
    const QStringList recentIds =
        platform::UserDefaults::standard().string(recentStoreKey()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    m_recent.clear();
    m_shown.clear();
    if (m_text.isEmpty())
        for (const QString& id : recentIds)
            for (const OVRINBankListModelzqv& bank : std::as_const(m_banks))
                if (bank.bankId == id)
                    m_recent.append(bank);
    for (const OVRINBankListModelzqv& bank : std::as_const(m_banks))
        if (m_text.isEmpty() || bank.bankName.contains(m_text, Qt::CaseInsensitive))
            m_shown.append(bank);
    tableView()->reloadData();
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_choose(const OVRINBankListModelzqv& bank) {
    QStringList ids =
        platform::UserDefaults::standard().string(recentStoreKey()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    ids.removeAll(bank.bankId);
    ids.prepend(bank.bankId);
    while (ids.size() > kRecentLimit)
        ids.removeLast();
    platform::UserDefaults::standard().set(recentStoreKey(), ids.join(QLatin1Char(',')));
    ovrin_report(bank);
    if (platform::NavigationController* nav = navigationController())
        nav->popViewController(true);
}

int OVRINOldDrawAuthSelectBankViewControllerzqv::numberOfSections(platform::TableView&) { return 2; }

int OVRINOldDrawAuthSelectBankViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return int(section == 0 ? m_recent.size() : m_shown.size());
}

platform::TableViewCell* OVRINOldDrawAuthSelectBankViewControllerzqv::cellForRow(platform::TableView& table,
                                                                                 const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kBankCellId, path);
    const OVRINBankListModelzqv& bank = (path.section == 0 ? m_recent : m_shown).at(path.row);
    cell->textLabel()->setText(bank.bankName);
    cell->textLabel()->setFont(platform::Fonts::system(funding_beneficiary_metrics::kOldDrawAuthSelectBankPageCellFont));
    return cell;
}

double OVRINOldDrawAuthSelectBankViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kBankRow;
}

double OVRINOldDrawAuthSelectBankViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    return (section == 0 ? m_recent.isEmpty() : m_shown.isEmpty() || m_recent.isEmpty()) ? 0 : kBankHeader;
}

QWidget* OVRINOldDrawAuthSelectBankViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    if (heightForHeader(*tableView(), section) == 0)
        return nullptr;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.lightBackgroundColor);
    auto* label = ovrin_createLabelWithText(
        NSLocalizedString(section == 0 ? QStringLiteral("WithDraw_Recent_Banks") : QStringLiteral("WithDraw_All_Banks")),
        platform::Fonts::system(funding_beneficiary_metrics::kOldDrawAuthSelectBankPageLabelFont), theme.subTitleColor, Qt::AlignLeft);
    ovrin_add(header, label);
    ovrin_makeLayouts(label, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kBankSide);
        make.centerY().equalTo(header);
    });
    return header;
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    const QList<OVRINBankListModelzqv>& list = path.section == 0 ? m_recent : m_shown;
    if (path.row >= 0 && path.row < list.size())
        ovrin_choose(list.at(path.row));
}
