#include "market/screens/alerts/OVRINQuotationWarningViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/alerts/OVRINQuotationWarningAllViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningFooterzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningHeaderzqv.h"
#include "market/core/warnings/OVRINQuotationWarningNetServicezqv.h"
#include "market/core/warnings/PriceAlertsState.h"
#include "market/screens/alerts/OVRINQuotationWarningTableViewCellzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningTipViewzqv.h"
#include "market/screens/alerts/WarningScreens.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/Guarded.h"
#include "platform/sdk/SystemSettings.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

namespace {

// The type of the user's switch for price-alert messages.
constexpr quint64 kAlarmMessagesSwitch = 200;

} // namespace

OVRINQuotationWarningViewControllerzqv::OVRINQuotationWarningViewControllerzqv() {
    setRowModel<OVRINQuotationWarningModelPtr>();
}

OVRINQuotationWarningViewControllerzqv::~OVRINQuotationWarningViewControllerzqv() {
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

QList<OVRINQuotationWarningModelPtr> OVRINQuotationWarningViewControllerzqv::alerts() {
    QList<OVRINQuotationWarningModelPtr> list;
    for (int i = 0; i < dataSourceArray().size(); ++i)
        list.append(rowAt<OVRINQuotationWarningModelPtr>(i));
    return list;
}

void OVRINQuotationWarningViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    if (!m_model && !symbolCode.isEmpty())
        m_model = warning_screens::symbolWithCode(symbolCode);
    ovrin_setupViews();
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    // The records are the ones every alert screen shares: a firing switches one off here at
    // once, and the list is asked again.
    connect(&PriceAlertsState::shared(), &PriceAlertsState::changed, this, [this] {
        tableView()->reloadData();
        ovrin_request();
    });
}

void OVRINQuotationWarningViewControllerzqv::viewDidAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewDidAppear(animated);
    ovrin_request();
    ovrin_handleTip();
}

void OVRINQuotationWarningViewControllerzqv::ovrin_setupViews() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Deal_Warning")));
    platform::Button* all = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Warning_All")), theme.titleColor,
                                                 platform::Fonts::system(kNavigationLinkFont),
                                                 platform::guarded(this, [this](platform::Button*) {
                                                     if (platform::NavigationController* nav = navigationController())
                                                         nav->pushViewController(
                                                             std::make_shared<OVRINQuotationWarningAllViewControllerzqv>(), true);
                                                 }));
    all->setObjectName(QStringLiteral("allAlertsButton"));
    all->sizeToFit();
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(all));

    platform::TableView* table = tableView();
    m_header = new OVRINQuotationWarningHeaderzqv;
    m_header->setModel(m_model);
    table->setTableHeaderView(m_header);
    auto* footer = new OVRINQuotationWarningFooterzqv;
    footer->block = platform::guarded(this, [this] { ovrin_addWarnings(); });
    table->setTableFooterView(footer);
    table->setSeparatorInset(QMargins(kSide, 0, kSide, 0));
    table->setRowHeight(OVRINQuotationWarningTableViewCellzqv::rowHeight());
    ovrin_registeCellWithClass<OVRINQuotationWarningTableViewCellzqv>(table);

    m_tipView = new OVRINQuotationWarningTipViewzqv;
    ovrin_add(view(), m_tipView);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { ovrin_request(); }));
    ovrin_makeLayouts(m_tipView, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.left().right().equalTo(view());
        make.height().equalTo(0);
    });
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_tipView).bottom);
        make.left().right().bottom().equalTo(view());
    });
}

void OVRINQuotationWarningViewControllerzqv::ovrin_request() {
    if (!m_model)
        return;
    OVRINQuotationWarningNetServicezqv::ovrin_warningsListWithModelClass<OVRINQuotationWarningModelPtr>(
        m_model->symbolCode, platform::guarded(this, [this, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            if (!ticket.isCurrent())
                return;
            ovrin_stopPullDownRefresh(tableView());
            const auto* list = result.responseDataAs<QList<OVRINQuotationWarningModelPtr>>();
            if (!result.isSuccess())
                return; // the alerts listed stay as they were
            dataSourceArray().clear();
            if (list)
                for (const OVRINQuotationWarningModelPtr& alert : PriceAlertsState::shared().adopt(*list))
                    dataSourceArray().append(alert);
            tableView()->reloadData();
        }));
}

void OVRINQuotationWarningViewControllerzqv::ovrin_handleTip() {
    warning_screens::refreshTip(m_tipView);
    if (!OVRINCommonSwitchManagerzqv::switchForType(kAlarmMessagesSwitch))
        offerToTurnOnAlarmMessages();
}

void OVRINQuotationWarningViewControllerzqv::offerToTurnOnAlarmMessages() {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Deal_Warning_Notification_Tip")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(
             NSLocalizedString(QStringLiteral("Deal_Warning_Open")), 1, platform::guarded(this, [this] {
                 showHUDLoading(view());
                 OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(
                     kAlarmMessagesSwitch, true, platform::guarded(this, [this] {
                         dismissHUDLoading(view());
                         if (OVRINCommonSwitchManagerzqv::switchForType(kAlarmMessagesSwitch))
                             showHUDMessage(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
                     }));
             }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINQuotationWarningViewControllerzqv::ovrin_addWarnings() {
    warning_screens::whenNotificationsKnown(this, [this](bool denied) {
        if (denied) {
            auto* alert = OVRINAlertViewzqv::viewWithTitle(
                NSLocalizedString(QStringLiteral("Setting_Notification_Alert_Alert")),
                NSLocalizedString(QStringLiteral("Setting_Notification_Alert_Content")),
                {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Cancel")), 0),
                 OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Confirm")), 1,
                                                      [] {
                                                          if (SystemSettings::canOpenAppSettings())
                                                              SystemSettings::openAppSettings();
                                                      })});
            alert->showAlertViewStyleOnParentController(parentViewController() ? parentViewController() : this);
            return;
        }
        if (!OVRINCommonSwitchManagerzqv::switchForType(kAlarmMessagesSwitch)) {
            showHUDMessage(view(), NSLocalizedString(QStringLiteral("Deal_Warning_Notification_Tip")));
            return;
        }
        warning_screens::pushForm(this, m_model, nullptr, false);
    });
}

void OVRINQuotationWarningViewControllerzqv::ovrin_switchRequest(const OVRINQuotationWarningModelPtr& alert) {
    if (!alert)
        return;
    const bool wanted = !alert->switchFlag;
    showHUDLoading(view());
    OVRINQuotationWarningNetServicezqv::ovrin_updateWarningSwitchWithWarningId(
        alert->id, wanted, platform::guarded(this, [this, alert, wanted](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (result.isSuccess()) {
                alert->switchFlag = wanted;
                return;
            }
            // The switch goes back to the state the server keeps, and the user learns why.
            showHUDMessage(view(), result.responseMessage.isNull() ? QStringLiteral("") : result.responseMessage);
            tableView()->reloadData();
        }));
}

void OVRINQuotationWarningViewControllerzqv::ovrin_delete(const OVRINQuotationWarningModelPtr& alert) {
    if (!alert)
        return;
    showHUDLoading(view());
    OVRINQuotationWarningNetServicezqv::ovrin_deleteWarningWithIds(
        {alert->id}, platform::guarded(this, [this, id = alert->id](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                PriceAlertsState::shared().forget({id});
                dismissHUDLoading(view());
                showHUDSuccess(view(), NSLocalizedString(QStringLiteral("Record_Status_SUCCESS")));
                return;
            }
            showHUDMessage(view(), result.responseMessage.isNull() ? QStringLiteral("") : result.responseMessage);
        }));
}

void OVRINQuotationWarningViewControllerzqv::deleteRow(int row) {
    if (row < 0 || row >= dataSourceArray().size())
        return;
    const OVRINQuotationWarningModelPtr alert = rowAt<OVRINQuotationWarningModelPtr>(row);
    dataSourceArray().removeAt(row);
    tableView()->reloadData();
    ovrin_delete(alert);
}

void OVRINQuotationWarningViewControllerzqv::ovrin_socket_onReceivedLatestQuotation(
    const OVRINLatestQuotationModelzqv& quotation) {
    if (!m_model || !quotation.isFor(m_model->symbolCode))
        return;
    m_model->syncAsk(quotation.a, quotation.b);
    if (m_header)
        m_header->setModel(m_model);
}

int OVRINQuotationWarningViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINQuotationWarningViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}

double OVRINQuotationWarningViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINQuotationWarningTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINQuotationWarningViewControllerzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINQuotationWarningTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINQuotationWarningTableViewCellzqv>(), path));
    const OVRINQuotationWarningModelPtr alert =
        path.row < dataSourceArray().size() ? rowAt<OVRINQuotationWarningModelPtr>(path.row) : nullptr;
    cell->setModel(alert);
    cell->switchChangedBlock = platform::guarded(this, [this](const OVRINQuotationWarningModelPtr& changed) {
        ovrin_switchRequest(changed);
    });
    return cell;
}

void OVRINQuotationWarningViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, true);
    if (path.row < 0 || path.row >= dataSourceArray().size())
        return;
    const OVRINQuotationWarningModelPtr alert = rowAt<OVRINQuotationWarningModelPtr>(path.row);
    warning_screens::whenNotificationsKnown(this, [this, alert](bool denied) {
        if (denied) {
            showHUDMessage(view(), NSLocalizedString(QStringLiteral("Deal_Warning_Notification_Tip")));
            return;
        }
        warning_screens::pushForm(this, m_model, alert, true);
    });
}

QList<platform::SwipeAction> OVRINQuotationWarningViewControllerzqv::trailingSwipeActions(platform::TableView&,
                                                                                        const platform::IndexPath&) {
    platform::SwipeAction remove;
    remove.title = NSLocalizedString(QStringLiteral("Btn_Delete"));
    remove.style = platform::SwipeAction::Style::Destructive;
    remove.handler = platform::guarded(this, [this](const platform::IndexPath& swiped) { deleteRow(swiped.row); });
    return {remove};
}
