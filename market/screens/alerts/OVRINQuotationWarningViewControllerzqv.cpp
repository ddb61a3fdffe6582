/*
 * Runs the page that lists one symbol's price alerts, where the user adds, changes, switches and
 * deletes them. The rows come from the live list PriceAlerts holds for the symbol: drawAlerts
 * copies its items into dataSourceArray, less those in m_deleting, and reloads the table, and it
 * runs both from the live binding and around a deletion. User actions go out to PriceAlerts or to
 * the alert form, and the form opens only after the notification state is known. The symbol has to
 * be known by the time the view loads, because the header and the binding are set up there.
 */
#include "market/screens/alerts/OVRINQuotationWarningViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/alerts/OVRINQuotationWarningAllViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningFooterzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningHeaderzqv.h"
#include "market/core/warnings/PriceAlerts.h"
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
#include "ui/base/LiveBinding.h"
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
    // The type set here is the one each rowAt call in this class asks for, so the two have to
    // change together.
    setRowModel<OVRINQuotationWarningModelPtr>();
}

OVRINQuotationWarningViewControllerzqv::~OVRINQuotationWarningViewControllerzqv() {
    // viewDidLoad hands the socket a bare this, so it has to be withdrawn before the object goes.
    // The call also runs for a page whose view was never loaded and which was never added.
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

// Copies out the rows as drawn, so an alert whose deletion is still out is missing here even while
// the live list holds it.
QList<OVRINQuotationWarningModelPtr> OVRINQuotationWarningViewControllerzqv::alerts() {
    QList<OVRINQuotationWarningModelPtr> list;
    for (int i = 0; i < dataSourceArray().size(); ++i)
        list.append(rowAt<OVRINQuotationWarningModelPtr>(i));
    return list;
}

// Null while the page has no symbol, and callers check for that. The list belongs to the shared
// PriceAlerts, not to the page.
LiveList<OVRINQuotationWarningModelPtr>* OVRINQuotationWarningViewControllerzqv::state() const {
    return m_model ? &PriceAlerts::shared().ofSymbol(m_model->symbolCode) : nullptr;
}

void OVRINQuotationWarningViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // A symbol set by the opener wins over the route's code. This has to come before
    // ovrin_setupViews, which passes m_model to the header, and before state(), which needs its
    // code.
    if (!m_model && !symbolCode.isEmpty())
        m_model = warning_screens::symbolWithCode(symbolCode);
    ovrin_setupViews();
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    // The symbol's alerts as the server keeps them, read each time the page appears and
    // changed by whatever changes them (another device, a firing).
    if (LiveList<OVRINQuotationWarningModelPtr>* alerts = state()) {
        // The list is picked once: a later setModel does not move this binding to another symbol's
        // alerts.
        m_live = new LiveBinding(*this);
        m_live->show(*alerts, [this] { drawAlerts(); });
    }
}

void OVRINQuotationWarningViewControllerzqv::viewDidAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewDidAppear(animated);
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
        // The bar starts collapsed, so nothing shows until the answer about notifications has
        // come. ovrin_handleTip later animates this same height constraint.
        make.height().equalTo(0);
    });
    // Hanging the table on the tip's bottom edge makes it slide down and up with the bar; at
    // height 0 the table begins at the safe top.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_tipView).bottom);
        make.left().right().bottom().equalTo(view());
    });
}

void OVRINQuotationWarningViewControllerzqv::ovrin_request() {
    LiveList<OVRINQuotationWarningModelPtr>* alerts = state();
    if (!alerts)
        return;
    // The pull indicator stops whether or not the read succeeded. Nothing is redrawn here, since
    // new rows arrive through the live binding.
    alerts->refresh(RefreshCause::OwnAction, platform::guarded(this, [this](bool) { ovrin_stopPullDownRefresh(tableView()); }));
}

// Rebuilds the rows from nothing on each call, so m_deleting has to be up to date before it runs.
// With alerts A, B and C held and B's id in m_deleting, the rows are A and C; once the id is taken
// out, B shows again if the list still holds it.
void OVRINQuotationWarningViewControllerzqv::drawAlerts() {
    // A failed read leaves the alerts held as they were; one being deleted is off the list
    // from the swipe on.
    dataSourceArray().clear();
    if (LiveList<OVRINQuotationWarningModelPtr>* alerts = state())
        for (const OVRINQuotationWarningModelPtr& alert : alerts->items())
            if (!m_deleting.contains(alert->id))
                dataSourceArray().append(alert);
    tableView()->reloadData();
}

// Two separate conditions are checked. The system permission is answered later and moves the tip
// bar; the user's own switch is read at once and, when off, brings up the offer. Both can be on
// screen together.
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
                         // The callback brings no result of its own, so success is judged by
                         // reading the switch back.
                         if (OVRINCommonSwitchManagerzqv::switchForType(kAlarmMessagesSwitch))
                             showHUDMessage(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
                     }));
             }))});
    alert->showAlertViewStyleOnParentController(this);
}

// The conditions are tried in order: denied notifications lead to an offer to open the system
// settings, a message switch that is off gives a hint, and the form opens only past both. The null
// alert and the false flag tell the form that this is a new alert.
void OVRINQuotationWarningViewControllerzqv::ovrin_addWarnings() {
    // The page is also the context here, so the bare this is not used once the page is gone:
    // whenNotificationsKnown then drops the continuation.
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

// Asks for the opposite of the flag the alert holds and leaves switchFlag itself alone. If the
// flag is false, the request is for true; after a refusal the reload has the cells read the model
// again, which undoes the control's own flip.
void OVRINQuotationWarningViewControllerzqv::ovrin_switchRequest(const OVRINQuotationWarningModelPtr& alert) {
    if (!alert)
        return;
    const bool wanted = !alert->switchFlag;
    showHUDLoading(view());
    PriceAlerts::shared().setSwitch(alert->id, wanted, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(view());
        if (result.isSuccess())
            return;
        // The switch goes back to the state the server keeps, and the user learns why.
        showHUDMessage(view(), result.responseMessage.isNull() ? QStringLiteral("") : result.responseMessage);
        tableView()->reloadData();
    }));
}

void OVRINQuotationWarningViewControllerzqv::ovrin_delete(const OVRINQuotationWarningModelPtr& alert) {
    if (!alert)
        return;
    showHUDLoading(view());
    // The id is copied into the callback because alert is only a reference to the caller's
    // variable, which may be gone when the answer comes.
    PriceAlerts::shared().remove({alert->id}, platform::guarded(this, [this, id = alert->id](const OVRINResponseResultzqv& result) {
        // The id comes off before the redraw, whatever the answer was. After a refusal the live
        // list still has the alert and the row returns; after a success the row stays away because
        // the list no longer has it, not because of m_deleting.
        m_deleting.remove(id);
        drawAlerts();
        if (result.isSuccess()) {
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
    // The row goes at once; a refusal brings it back, as the server keeps the alert, and says
    // why.
    const OVRINQuotationWarningModelPtr alert = rowAt<OVRINQuotationWarningModelPtr>(row);
    if (!alert)
        return;
    // The order matters. The alert was fetched first because drawAlerts rebuilds the rows: with A,
    // B and C, deleting row 1 takes B and leaves row 1 meaning C. The id goes in before the
    // redraw, or the row would still be drawn, and the request goes last because its answer takes
    // the id out again.
    m_deleting.insert(alert->id);
    drawAlerts();
    ovrin_delete(alert);
}

void OVRINQuotationWarningViewControllerzqv::ovrin_socket_onReceivedLatestQuotation(
    const OVRINLatestQuotationModelzqv& quotation) {
    // Ticks of other symbols stop here, as does everything while the page has no symbol.
    if (!m_model || !quotation.isFor(m_model->symbolCode))
        return;
    // This writes into the shared symbol object. When symbolWithCode found it in the market's
    // lists, other holders of that object see the new prices too. The header is then given the
    // same object again so that it draws them.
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
    // A row past the end gives the cell a null alert instead of reading outside the list.
    const OVRINQuotationWarningModelPtr alert =
        path.row < dataSourceArray().size() ? rowAt<OVRINQuotationWarningModelPtr>(path.row) : nullptr;
    cell->setModel(alert);
    // The block is set again on every dequeue and captures no row or alert. The cell passes in the
    // alert it shows, so a reused cell acts on its current one.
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
    // The alert travels into the callback instead of its row number, since a redraw before the
    // answer comes may have moved the rows. Unlike adding, changing an alert asks only about
    // notifications and not about the message switch.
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
    // The handler uses the path it is handed when it runs, not the one the actions were asked for,
    // and deleteRow ignores a row outside the list.
    remove.handler = platform::guarded(this, [this](const platform::IndexPath& swiped) { deleteRow(swiped.row); });
    return {remove};
}
