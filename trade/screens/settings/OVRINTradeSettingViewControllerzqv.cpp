/*
 * Runs the trade settings page: a list of sections built from the account status and the user,
 * with rows for switches, leverage and the trading guide. The table callbacks look each row up in
 * m_sections, so a row's kind and not its position decides its height, cell and tap. Changes go
 * out to the services first, and the page then reloads from what is stored or returned, so a
 * refused change does not stay on screen. A leverage change runs from the cell's block through
 * ovrin_updateLeverages() and ovrin_realUpdateLeverages() to a new request for the options.
 */
#include "trade/screens/settings/OVRINTradeSettingViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/settings/LeverageChange.h"
#include "trade/screens/settings/OVRINTradeSettingLeverageCellzqv.h"
#include "trade/screens/settings/SettingsMetrics.h"

#include <QLabel>
#include "ui/list/ListMetrics.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

namespace {

const QString kTradeSettingSwitchCell = QStringLiteral("OVRINItemSwitchTableViewCellzqv");
const QString kTradeGuideCell = QStringLiteral("tradeGuideCell");
// The types under which the common switch store is asked to read or change each switch.
constexpr quint64 kAutoFollowSwitch = 100;
constexpr quint64 kQuickCloseSwitch = 102;
constexpr quint64 kTradeDataSwitch = 103;

} // namespace

OVRINTradeSettingViewControllerzqv::OVRINTradeSettingViewControllerzqv() = default;

void OVRINTradeSettingViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    // The sections are built before the request, whose answer reloads the table from them. Until
    // it arrives, the leverage row has an empty list and the height of one grid row.
    ovrin_handleDataSource();
    ovrin_requestLeverages(true);
}

void OVRINTradeSettingViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    OVRINGeneralConfigSettingzqv::ovrin_enableQuickFollow([this](bool on) { m_followEnabled = on; });
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    // With no user signed in, the switch reads as off.
    m_showTradeData = user && user->tradeDataFlag();
}

void OVRINTradeSettingViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Setting_Trade")));
    platform::TableView* table = tableView();
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().separatorColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // cellForRow() uses the dequeued leverage cell without a null check and so relies on this
    // registration. The other two kinds of cell are created there on demand.
    ovrin_registeCellWithClass<OVRINTradeSettingLeverageCellzqv>(table);
}

void OVRINTradeSettingViewControllerzqv::ovrin_handleDataSource() {
    // Starting from an empty list lets this run again without doubling the sections.
    m_sections.clear();
    Section general;
    general.rows.append(Row::QuickClose);
    const OVRINTradeAccountStatus status = OVRINTradeAccountManagerzqv::shardManager().status();
    // Leverage can be set here only in the two live states; in any other the row is left out,
    // though the options are requested all the same.
    if (status == OVRINTradeAccountStatus::LiveOnly || status == OVRINTradeAccountStatus::LiveCurrent)
        general.rows.append(Row::Leverage);
    general.rows.append(Row::TradeGuide);
    m_sections.append(general);
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    // Only a master user gets the second section. It has a title and therefore a visible header,
    // while the first has none.
    if (user && user->master())
        m_sections.append({NSLocalizedString(QStringLiteral("Setting_Genius")), {Row::GeniusFollow, Row::ShowTradeData}});
}

void OVRINTradeSettingViewControllerzqv::setLeverages(QList<OVRINLeverageModelPtr> options) {
    m_leverages = std::move(options);
    // If no option is flagged, the earlier proportion is kept as the one to compare with. It stays
    // unset until a list with a current option has arrived.
    if (const OVRINLeverageModelPtr current = leverage_options::firstCurrent(m_leverages))
        m_oldPropertion = current->proportion;
}

// The first load covers the page with the loading view; a later one puts the HUD over the content
// already there. The answer has to take away the same kind, which is why firstLoad is captured.
void OVRINTradeSettingViewControllerzqv::ovrin_requestLeverages(bool firstLoad) {
    QWidget* page = view();
    if (firstLoad)
        ovrin_displayLoadingView(page);
    else
        showHUDLoading(page);
    OVRINUserNetServicezqv::ovrin_requestLeverageList(
        true, OVRINModelClass::of<OVRINLeverageModelPtr>(),
        platform::guarded(this, [this, firstLoad](const OVRINResponseResultzqv& result) {
            const auto* options = result.responseDataAs<QList<OVRINLeverageModelPtr>>();
            // A failure, an unexpected type or an empty list leaves the options shown before
            // untouched; just the loading indicator goes.
            if (result.isSuccess() && options && !options->isEmpty()) {
                setLeverages(*options);
                // Reloads the whole table, as the number of options also decides the leverage
                // row's height.
                tableView()->reloadData();
            }
            if (firstLoad)
                ovrin_dismissLoadingView(view());
            else
                dismissHUDLoading(view());
        }));
}

void OVRINTradeSettingViewControllerzqv::ovrin_updateLeverages(const OVRINLeverageModelPtr& option) {
    if (!option)
        return;
    showHUDLoading(view());
    // With 100 in force, picking 50 counts as lowering and picking 200 does not. While no current
    // proportion is known, nothing does, and the change is sent at once.
    const bool lowering = m_oldPropertion && option->proportionValue() < OVRINLeverageModelzqv::proportionValueOf(*m_oldPropertion);
    if (!lowering) {
        ovrin_realUpdateLeverages(option);
        return;
    }
    // Lowering goes out only from this callback, so the request waits for the check on open
    // positions.
    leverage_change::checkNoOpenPositions(*this, platform::guarded(this, [this, option] { ovrin_realUpdateLeverages(option); }));
}

void OVRINTradeSettingViewControllerzqv::ovrin_realUpdateLeverages(const OVRINLeverageModelPtr& option) {
    showHUDLoading(view());
    OVRINUserNetServicezqv::putLeverage(option->proportion, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(view());
        if (!result.isSuccess()) {
            // The options are not reloaded after a refusal: the grid never moved its flag, so it
            // still shows the leverage in force.
            leverage_change::showRefusal(*this, result);
            return;
        }
        // Starts a refresh of the account's capital and ignores its outcome, as the page does not
        // wait for it.
        OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTAccountCapitalOnCompletionBlock([](bool) {});
        // The new current option is taken from a fresh list rather than flagged locally; this also
        // updates m_oldPropertion for the next comparison.
        ovrin_requestLeverages(false);
    }));
}

void OVRINTradeSettingViewControllerzqv::changeQuickClose(bool on) {
    // Logged before the change is attempted, so refused switches are recorded too.
    OVRINAnalyticszqv::logEvent(QStringLiteral("switch_quick_close"), {{QStringLiteral("on"), on}});
    // The switch store keeps the old state after a refusal: the row shows it again.
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(kQuickCloseSwitch, on,
                                                          platform::guarded(this, [this] { tableView()->reloadData(); }));
}

void OVRINTradeSettingViewControllerzqv::changeGeniusSwitch(Row row, bool on) {
    showHUDLoading(view());
    const quint64 type = row == Row::GeniusFollow ? kAutoFollowSwitch : kTradeDataSwitch;
    // Shared by both switches. It picks the member belonging to the row, fills it from the store
    // and not from the requested value, and reloads so that the switch shows it.
    auto refreshed = platform::guarded(this, [this, row, type] {
        // A refused change leaves the stored state as it was: the switch goes back.
        const bool stored = OVRINCommonSwitchManagerzqv::switchForType(type);
        (row == Row::GeniusFollow ? m_followEnabled : m_showTradeData) = stored;
        tableView()->reloadData();
        // The HUD stays until the user info has been refreshed as well, whether or not that
        // succeeds. viewWillAppear() takes the trade-data flag from the user, so that object has
        // to follow the change.
        OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock(
            platform::guarded(this, [this](const OVRINUserManagerzqv::UserPtr&, bool) { dismissHUDLoading(view()); }));
    });
    if (row == Row::GeniusFollow)
        OVRINGeneralConfigSettingzqv::ovrin_updateQuickFollow(on, refreshed);
    else
        OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(kTradeDataSwitch, on, refreshed);
}

int OVRINTradeSettingViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

int OVRINTradeSettingViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    // A section outside the list counts as having no rows.
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section).rows.size()) : 0;
}

double OVRINTradeSettingViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    // This height depends on the number of options, so m_leverages must not change without a table
    // reload.
    if (m_sections.value(path.section).rows.value(path.row) == Row::Leverage)
        return OVRINTradeSettingLeverageCellzqv::ovrin_calculateRowHeightWithItemCount(m_leverages.size());
    return settings_metrics::kSettingRowHeight;
}

double OVRINTradeSettingViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    return m_sections.value(section).title.isEmpty() ? 0 : settings_metrics::kSectionHeaderHeight;
}

QWidget* OVRINTradeSettingViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    using namespace settings_metrics;
    const QString title = m_sections.value(section).title;
    auto* header = new platform::View;
    // Goes with the zero height that heightForHeader() returns for an untitled section.
    if (title.isEmpty())
        return header;
    const double s = qj_shorterSide();
    header->setFrame(QRect(0, 0, int(s), kSectionHeaderHeight));
    header->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.settingSectionHeader);
    auto* label = new platform::Label(header);
    label->setFrame(QRect(kSectionHeaderInset, 0, int(s - 2 * kSectionHeaderInset), kSectionHeaderHeight));
    label->setFont(platform::Fonts::system(kSectionHeaderFont));
    label->setTextColor(OVRINThemeManagerzqv::sharedManager().subTitleColor);
    label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(title);
    return header;
}

platform::TableViewCell* OVRINTradeSettingViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    const Row row = m_sections.value(path.section).rows.value(path.row);
    if (row == Row::Leverage) {
        auto* cell = static_cast<OVRINTradeSettingLeverageCellzqv*>(table.dequeueReusableCell(cellID<OVRINTradeSettingLeverageCellzqv>()));
        // Only a text label made before is emptied: a new one would lie over the grid
        // and take its taps.
        if (QLabel* text = cell->textLabelIfMade())
            text->setText(QString());
        cell->setDatasource(m_leverages);
        // Set each time the cell is handed out, together with the options, so a reused cell
        // reports to this page.
        cell->leverageChangeBlock = platform::guarded(this, [this](const OVRINLeverageModelPtr& option) { ovrin_updateLeverages(option); });
        return cell;
    }
    if (row == Row::TradeGuide) {
        platform::TableViewCell* cell = table.dequeueReusableCell(kTradeGuideCell);
        // Font, colour and arrow are set once, when the cell is made; the text is set on each use.
        if (!cell) {
            cell = OVRINBaseTableViewCellzqv::make<OVRINBaseTableViewCellzqv>(platform::TableViewCell::Style::Default,
                                                                             kTradeGuideCell);
            cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
            // Titled as the switch rows beside it.
            cell->textLabel()->setFont(platform::Fonts::system(list_metrics::kSwitchRowFont, platform::FontWeight::Medium));
            QPalette palette = cell->textLabel()->palette();
            palette.setColor(QPalette::WindowText, OVRINThemeManagerzqv::sharedManager().titleColor);
            cell->textLabel()->setPalette(palette);
        }
        cell->textLabel()->setText(NSLocalizedString(QStringLiteral("Setting_Trade_Guide")));
        return cell;
    }
    auto* cell = static_cast<OVRINItemSwitchTableViewCellzqv*>(table.dequeueReusableCell(kTradeSettingSwitchCell));
    if (!cell)
        cell = OVRINBaseTableViewCellzqv::make<OVRINItemSwitchTableViewCellzqv>(platform::TableViewCell::Style::Default,
                                                                               kTradeSettingSwitchCell);
    switch (row) {
    case Row::QuickClose:
        cell->textLabel()->setText(NSLocalizedString(QStringLiteral("Position_Close_QuickClose")));
        // Read from the settings each time, unlike the two switches below, which show members of
        // the page. A reload is thus enough to put the switch back after a refusal.
        cell->aSwitch->setOn(OVRINGeneralConfigSettingzqv::ovrin_enableQuickClose());
        cell->onSwitchValueChangeBlock = platform::guarded(this, [this](bool on) { changeQuickClose(on); });
        break;
    case Row::GeniusFollow:
        cell->textLabel()->setText(NSLocalizedString(QStringLiteral("Setting_Genius_Follow")));
        cell->aSwitch->setOn(m_followEnabled);
        cell->onSwitchValueChangeBlock = platform::guarded(this, [this](bool on) { changeGeniusSwitch(Row::GeniusFollow, on); });
        break;
    case Row::ShowTradeData:
        cell->textLabel()->setText(NSLocalizedString(QStringLiteral("Genius_Show_Transcation_Data")));
        cell->aSwitch->setOn(m_showTradeData);
        cell->onSwitchValueChangeBlock = platform::guarded(this, [this](bool on) { changeGeniusSwitch(Row::ShowTradeData, on); });
        break;
    // Both kinds have returned above; they are listed so that the switch names each row kind.
    case Row::Leverage:
    case Row::TradeGuide:
        break;
    }
    return cell;
}

void OVRINTradeSettingViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Runs before the row is checked, so no row stays highlighted, whether or not its tap leads
    // anywhere.
    table.deselectRow(path, true);
    if (m_sections.value(path.section).rows.value(path.row) != Row::TradeGuide)
        return;
    platform::NavigationController* navigation = navigationController();
    // The guide is created by its registered name, so this page does not depend on its header. The
    // result may be null, which the check below covers.
    std::unique_ptr<platform::ViewController> guide =
        platform::TypeRegistry::shared().create<platform::ViewController>(QStringLiteral("OVRINTradeNewbieGuideViewControllerzqv"));
    // Ownership passes on only when there is a navigation controller to present the guide;
    // otherwise the unique_ptr destroys it on return.
    if (navigation && guide)
        navigation->presentViewController(platform::ViewController::Ptr(guide.release()), false);
}
