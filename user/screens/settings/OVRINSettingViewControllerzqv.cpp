/*
 * Shows the settings list and sends each tap to its target. ovrin_onInitDataSource picks the rows
 * by sign-in state and stores them in m_rows, which then drives the row count, heights, cells and
 * taps, so a row's kind and not its position decides what it does. settingRow ties a kind to a
 * cell class, and cellForRow casts on the strength of that choice. The reminder dot and the
 * brightness switch are not stored in the rows but read when a cell is filled. Signing out goes
 * through a confirming alert.
 */
#include "user/screens/settings/OVRINSettingViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/base/UIViewController+Jump.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/core/profile/OVRINMeRules.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/screens/settings/OVRINSettingRowCellzqv.h"
#include "user/screens/settings/OVRINVersionUpdateManagerzqv.h"
#include "user/screens/settings/SettingsPageMetrics.h"

#include <QLabel>

using namespace settings_page_metrics;
using Row = OVRINSettingViewControllerzqv::Row;

namespace {

const QString kSettingSwitchCell = QStringLiteral("OVRINItemSwitchTableViewCellzqv");

// The title is a localisation key that is looked up here, while value is used as it stands and
// must already be translated. The kind is stored as the row's number, and the kind<Row>() calls
// below turn it back.
OVRINTitleValueRowItemzqv settingRow(Row kind, const char* title, const QString& value = QString()) {
    // Rows use the plain cell unless the kind needs another one. A kind added here with a
    // different cell class also needs its own branch in cellForRow, which casts by kind.
    QString cell = cellID<OVRINSettingRowCellzqv>();
    if (kind == Row::ScreenBright)
        cell = kSettingSwitchCell;
    else if (kind == Row::Logout)
        cell = cellID<OVRINSettingLogoutTableViewCell>();
    OVRINTitleValueRowItemzqv row(static_cast<qint64>(kind), cell, NSLocalizedString(QLatin1String(title)), value);
    // Value1 is the style with a detail label beside the title, which cellForRow fills with the
    // row's value.
    row.cellStyle = platform::TableViewCell::Style::Value1;
    return row;
}

// A kind that is not listed gets no arrow, among them MT5, Service, Version and Logout. A new kind
// therefore has to be added here to show one.
bool arrowFor(Row kind) {
    switch (kind) {
    case Row::Profile:
    case Row::Password:
    case Row::Language:
    case Row::Quotation:
    case Row::Trade:
    case Row::Notify:
    case Row::About:
        return true;
    default:
        return false;
    }
}

} // namespace

OVRINSettingViewControllerzqv::OVRINSettingViewControllerzqv() = default;

void OVRINSettingViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setTableHeaderView(headView());
    // The bottom inset leaves room so that the last row can scroll clear of the screen's lower
    // safe area.
    table->setContentInset(QMarginsF(0, 0, 0, ZQHDeviceInfo::safeAreaBottomAdapter(kBottomInset)));
    ovrin_onInitDataSource();
}

// Refills the cells so that the reminder dot and the brightness switch are current after coming
// back from another page. The set of rows and their values are not rebuilt here; they stay as
// ovrin_onInitDataSource last left them.
void OVRINSettingViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    if (tableView())
        tableView()->reloadData();
}

// Built on the first call and reused after that.
platform::View* OVRINSettingViewControllerzqv::headView() {
    if (!m_headView)
        m_headView = settings_rows::makeHeadView(NSLocalizedString(QStringLiteral("Setting_Title")));
    return m_headView;
}

// A signed-in user gets ten rows, or eleven with the MT5 row; a signed-out one gets six, including
// Service, which the signed-in list does not have. The order of the lists is the order on screen.
void OVRINSettingViewControllerzqv::ovrin_onInitDataSource() {
    m_rows.clear();
    const QString language = OVRINLocalizedzqv::sharedInstance().ovrin_currentLanguageName();
    const QString version = ZQHDeviceInfo::appVersion();
    if (OVRINUserManagerzqv::sharedManager().isLogin()) {
        m_rows = {settingRow(Row::Profile, "Setting_User", NSLocalizedString(QStringLiteral("Setting_User_Tips"))),
                  settingRow(Row::Password, "Setting_Pwd", NSLocalizedString(QStringLiteral("Setting_Pwd_Tips"))),
                  settingRow(Row::Language, "Setting_Language", language),
                  settingRow(Row::ScreenBright, "Setting_Screen_Bright"),
                  settingRow(Row::Quotation, "Setting_Quotation"),
                  settingRow(Row::Trade, "Setting_Trade"),
                  settingRow(Row::Notify, "Setting_Notify")};
        // The MT5 row needs a live account that has an id and is not under review. The pointer is
        // tested first because there may be no live account at all.
        const OVRINTradeAccountModelPtr live = OVRINTradeAccountManagerzqv::shardManager().liveAccount();
        if (live && !live->accountId.isEmpty() && !live->underReview)
            m_rows.append(settingRow(Row::MT5, "Setting_MT5", NSLocalizedString(QStringLiteral("Setting_MT5_Tips"))));
        m_rows.append(settingRow(Row::Version, "Setting_Version", version));
        m_rows.append(settingRow(Row::About, "Setting_About_Ovrin", NSLocalizedString(QStringLiteral("Setting_About_Tips"))));
        m_rows.append(settingRow(Row::Logout, "Setting_Logout"));
    } else {
        m_rows = {settingRow(Row::Language, "Setting_Language", language),
                  settingRow(Row::ScreenBright, "Setting_Screen_Bright"),
                  settingRow(Row::Quotation, "Setting_Quotation"),
                  settingRow(Row::Service, "Setting_Service_Title"),
                  settingRow(Row::Version, "Setting_Version", version),
                  settingRow(Row::About, "Setting_About_Ovrin", NSLocalizedString(QStringLiteral("Setting_About_Tips")))};
    }
    if (tableView())
        tableView()->reloadData();
}

QList<Row> OVRINSettingViewControllerzqv::rowKinds() const {
    QList<Row> kinds;
    for (const OVRINTitleValueRowItemzqv& row : m_rows)
        kinds.append(row.kind<Row>());
    return kinds;
}

// Worked out anew on each call from the current user and sign-in state, so the dot can change
// between two reloads without m_rows being touched.
bool OVRINSettingViewControllerzqv::showProfileBadge() const {
    OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    return me_rules::bindReminderDue(session.user().get(), session.isLogin());
}

int OVRINSettingViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

double OVRINSettingViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    // The bounds test comes first because at() must not be called with an index past the end; such
    // a row simply gets the normal height.
    return path.row < m_rows.size() && m_rows.at(path.row).is(Row::Logout) ? OVRINSettingLogoutTableViewCell::rowHeight()
                                                                           : kRowHeight;
}

// Expects path.row to lie within m_rows, which holds as long as the table is reloaded whenever the
// list changes, as ovrin_onInitDataSource does.
platform::TableViewCell* OVRINSettingViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    OVRINTitleValueRowItemzqv& row = m_rows[path.row];
    platform::TableViewCell* cell = row.ovrin_reuseCellInTableView(&table);
    const Row kind = row.kind<Row>();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (kind == Row::ScreenBright) {
        // The cast relies on settingRow having given this kind the switch cell's identifier; the
        // two places must change together.
        auto* switchCell = static_cast<OVRINItemSwitchTableViewCellzqv*>(cell);
        switchCell->textLabel()->setText(row.title);
        // The switch shows the stored setting and writes a change straight back to it, so nothing
        // is kept in the page.
        switchCell->aSwitch->setOn(OVRINGeneralConfigSettingzqv::ovrin_enableScreenBright());
        switchCell->onSwitchValueChangeBlock = [](bool on) { OVRINGeneralConfigSettingzqv::ovrin_updateScreenBright(on); };
        return switchCell;
    }
    // This also covers the sign-out row, whose cell class derives from OVRINSettingRowCellzqv.
    auto* rowCell = static_cast<OVRINSettingRowCellzqv*>(cell);
    rowCell->textLabel()->setText(row.title);
    rowCell->detailTextLabel()->setText(row.value);
    // Colours, arrow and dot are set in both directions for each row because cells are reused: one
    // that showed the profile row with its dot may come back for the trade row and must lose it.
    settings_rows::setLabelColor(rowCell->textLabel(), kind == Row::Logout ? kLogoutTitle
                                                                          : theme.titleColor);
    settings_rows::setLabelColor(rowCell->detailTextLabel(), kind == Row::Version ? theme.titleColor : theme.lightTitleColor);
    rowCell->setArrowShown(arrowFor(kind));
    rowCell->setDotShown(kind == Row::Profile && showProfileBadge());
    return rowCell;
}

// Pages are reached in two ways: by an app path through the router, or by class name through the
// type registry. The remaining kinds call a service or the sign-out dialog directly.
void OVRINSettingViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row >= m_rows.size())
        return;
    switch (m_rows.at(path.row).kind<Row>()) {
    case Row::Profile:
        settings_rows::openPath(QStringLiteral("/userinfo/home"), this);
        break;
    case Row::Password:
        settings_rows::openPath(QStringLiteral("/app/setpwd"), this);
        break;
    case Row::Language:
        settings_rows::openPath(QStringLiteral("/app/language"), this);
        break;
    case Row::MT5:
        settings_rows::openPath(QStringLiteral("/app/mt5"), this);
        break;
    case Row::About:
        settings_rows::openPath(QStringLiteral("/app/aboutus"), this);
        break;
    case Row::Quotation:
        settings_rows::pushRegistered(QStringLiteral("OVRINQuotationSettingViewControllerzqv"), this);
        break;
    case Row::Trade:
        settings_rows::openPath(QStringLiteral("/trade/setting"), this);
        break;
    case Row::Notify:
        settings_rows::pushRegistered(QStringLiteral("OVRINNotifySettingViewControllerzqv"), this);
        break;
    case Row::Version:
        OVRINVersionUpdateManagerzqv::checkVersionUpdateOnController(
            this, 0, true, NSLocalizedString(QStringLiteral("Setting_Version_Already_Latest")));
        break;
    case Row::Service:
        ovrin_gotoDefaultCustomServiceController(this);
        break;
    case Row::Logout:
        ovrin_onLogouAction();
        break;
    // The switch inside the cell handles this row, so a tap on the row itself does nothing.
    case Row::ScreenBright:
        break;
    }
}

void OVRINSettingViewControllerzqv::ovrin_onLogouAction() {
    // The callbacks hold a guarded pointer instead of this, because the page may be gone by the
    // time the alert is answered or the sign-out finishes; QPointer is then null.
    QPointer<OVRINSettingViewControllerzqv> page(this);
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Title")),
        NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Conent")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Confirm")), 1, [page] {
             // Only the confirm button carries a handler. The page is left from the callback given
             // to signOut, not right after the tap, and only if it still exists and is still in a
             // navigation controller.
             me_rules::signOut([page] {
                 if (page && page->navigationController())
                     page->navigationController()->popViewController(true);
             });
         })});
    alert->showAlertViewStyleOnParentController(this);
}
