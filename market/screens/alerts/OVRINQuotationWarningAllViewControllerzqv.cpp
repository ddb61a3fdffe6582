/*
 * Runs the all-alerts screen, where each table section is one symbol's group and each row one of
 * its alerts. The chosen category picks a shared live list; a binding calls drawGroups() for it,
 * which copies the groups to show into the table's data. Two sets keep local state apart from that
 * list: m_selected holds the symbols marked in edit mode, and m_deleting the alerts hidden while
 * their removal is under way. Changes to marks go through choose(), followed by
 * ovrin_handleActionView() to bring the bottom bar up to date.
 */
#include "market/screens/alerts/OVRINQuotationWarningAllViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/alerts/OVRINQuotationWarningAllActionViewzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllSectionHeaderzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllTableViewCellzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllTopViewzqv.h"
#include "market/core/warnings/PriceAlerts.h"
#include "market/screens/alerts/OVRINQuotationWarningTipViewzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningViewControllerzqv.h"
#include "market/screens/alerts/WarningLayout.h"
#include "market/screens/alerts/WarningScreens.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/base/LiveBinding.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

// Used both to read the switch and to update it, so the state shown and the state changed belong
// to the same setting.
constexpr quint64 kAllAlarmMessagesSwitch = 200;

using GroupHeader = OVRINQuotationWarningAllSectionHeaderzqv;
using EditGroupHeader = OVRINQuotationWarningAllEditSectionHeaderzqv;
using AlertRow = OVRINQuotationWarningAllTableViewCellzqv;
using EditAlertRow = OVRINQuotationWarningAllEditTableViewCellzqv;

QString allAlertsMessage(const OVRINResponseResultzqv& result) {
    return result.responseMessage.isNull() ? QStringLiteral("") : result.responseMessage;
}

} // namespace

// The row model set here is the type that rowAt() is asked for below. One entry of the data array
// stands for a section, not for a table row.
OVRINQuotationWarningAllViewControllerzqv::OVRINQuotationWarningAllViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {
    setRowModel<OVRINQuotationWarningAllModelPtr>();
}

// The list is a copy, but its pointers lead to the same groups the table shows, so a mark set
// through it shows up there.
QList<OVRINQuotationWarningAllModelPtr> OVRINQuotationWarningAllViewControllerzqv::groups() {
    QList<OVRINQuotationWarningAllModelPtr> list;
    for (int i = 0; i < dataSourceArray().size(); ++i)
        list.append(rowAt<OVRINQuotationWarningAllModelPtr>(i));
    return list;
}

// Gives null for a section outside the list, so callers have to check: with 3 groups, 0 to 2 are
// found, while -1 and 3 give null.
OVRINQuotationWarningAllModelPtr OVRINQuotationWarningAllViewControllerzqv::groupAt(int section) {
    return section >= 0 && section < dataSourceArray().size() ? rowAt<OVRINQuotationWarningAllModelPtr>(section) : nullptr;
}

// The views must exist first: the tip and the switch are set on them, the request reads the chosen
// category from the top view, and drawing updates the action bar.
void OVRINQuotationWarningAllViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    ovrin_handleTip();
    // The chosen chip's category, so that chip and list agree.
    ovrin_request(&m_topView->currentModel());
}

void OVRINQuotationWarningAllViewControllerzqv::ovrin_setupViews() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Deal_Warning_All")));
    m_manageButton = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Warning_All_Manage")), theme.titleColor,
                                          platform::Fonts::system(kAllManageFont),
                                          platform::guarded(this, [this](platform::Button* button) {
                                              // The button's selected state doubles as the edit
                                              // state, so a tap asks for the opposite of what is
                                              // shown. setEditing() then changes the button
                                              // itself.
                                              setEditing(!button->isSelected());
                                          }));
    m_manageButton->setObjectName(QStringLiteral("manageButton"));
    m_manageButton->setTitle(NSLocalizedString(QStringLiteral("Deal_Complete")), platform::ControlState::Selected);
    m_manageButton->setTitleColor(theme.titleColor, platform::ControlState::Selected);
    m_manageButton->sizeToFit();
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(m_manageButton));

    platform::TableView* table = tableView();
    // Both kinds of header and row are registered up front, so a change of mode only has to pick
    // another identifier and reload.
    ovrin_registeHeaderFooterWithClass<GroupHeader>(table);
    ovrin_registeHeaderFooterWithClass<EditGroupHeader>(table);
    ovrin_registeCellWithClass<AlertRow>(table);
    ovrin_registeCellWithClass<EditAlertRow>(table);
    table->setRowHeight(AlertRow::rowHeight());
    table->setSectionHeaderHeight(GroupHeader::viewHeight());
    table->setSectionFooterHeight(kAllGroupFooter);
    auto* tableHeader = new platform::View;
    tableHeader->setGeometry(0, 0, view()->width(), 1);
    table->setTableHeaderView(tableHeader);
    table->setTableFooterView(new platform::View);

    m_tipView = new OVRINQuotationWarningTipViewzqv;
    m_topView = new OVRINQuotationWarningAllTopViewzqv;
    m_topView->block = platform::guarded(this, [this](const OVRINCategorySymbolModelzqv& category) {
        ovrin_request(&category);
    });
    m_topView->statusBlock = platform::guarded(this, [this](bool on) {
        // When the update calls back, ovrin_handleTip() sets the switch from the value the manager
        // holds, not from the position the user left it in.
        OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(kAllAlarmMessagesSwitch, on,
                                                               platform::guarded(this, [this] { ovrin_handleTip(); }));
    });
    m_actionView = new OVRINQuotationWarningAllActionViewzqv;
    // The argument is the state before the tap: if all groups were selected the tap clears them,
    // otherwise it selects them all.
    m_actionView->allSelectBlock = platform::guarded(this, [this](bool allSelected) {
        if (allSelected)
            ovrin_unselectAll();
        else
            ovrin_selectAll();
    });
    m_actionView->deleteBlock = platform::guarded(this, [this] { ovrin_delete(); });

    ovrin_add(view(), m_tipView);
    ovrin_add(view(), m_topView);
    ovrin_add(view(), m_actionView);
    // The tip starts with no height, so the top view begins right at the top inset. The top view
    // and the table are chained below it and move down when the tip grows.
    ovrin_makeLayouts(m_tipView, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.left().right().equalTo(view());
        make.height().equalTo(0);
    });
    ovrin_makeLayouts(m_topView, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_tipView).bottom);
        make.left().right().equalTo(view());
        make.height().equalTo(kAllTopHeight);
    });
    // The table comes from the base class, so its constraints are remade here to start below the
    // top view.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_topView).bottom);
        make.left().right().bottom().equalTo(view());
    });
    // The bar's top is tied to the bottom edge of the view, which puts it just out of sight.
    // ovrin_handleActionViewShow() later moves it by changing the offset of this one constraint.
    const int barHeight = m_actionView->height();
    ovrin_makeLayouts(m_actionView, [this, barHeight](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(view()).bottom);
        make.left().right().equalTo(view());
        make.height().equalTo(barHeight);
    });
}

// Asking again for the category already bound only refreshes its list. Another category, or the
// first call, when there is no binding yet, replaces the binding.
void OVRINQuotationWarningAllViewControllerzqv::ovrin_request(const OVRINCategorySymbolModelzqv* category) {
    const QString code = category ? category->categoryCode : QStringLiteral("");
    if (m_live && code == m_categoryCode) {
        groupsState().refresh(RefreshCause::OwnAction);
        return;
    }
    // The list is the chosen chip's: the page now shows that category's state.
    m_categoryCode = code.isNull() ? QStringLiteral("") : code;
    // The old binding goes before the new one is made, so one category at a time draws this page.
    // m_categoryCode is already changed by now, because groupsState() looks the list up by it.
    delete m_live;
    m_live = new LiveBinding(*this);
    m_live->show(groupsState(), [this] { drawGroups(); });
}

LiveList<OVRINQuotationWarningAllModelPtr>& OVRINQuotationWarningAllViewControllerzqv::groupsState() const {
    return PriceAlerts::shared().groups(m_categoryCode);
}

// Rebuilds the table's groups from the live list, leaving out what is being deleted and putting
// the user's marks back. It can run at any time, also during a deletion, because both sets outlive
// the redraw.
void OVRINQuotationWarningAllViewControllerzqv::drawGroups() {
    const LiveList<OVRINQuotationWarningAllModelPtr>& state = groupsState();
    // A failed read leaves the groups held as they were.
    dataSourceArray().clear();
    QSet<QString> shown;
    for (const OVRINQuotationWarningAllModelPtr& group : state.items()) {
        // An alert being deleted is off the list from the swipe on, and a group left without
        // alerts with it.
        const QList<OVRINQuotationWarningModelPtr> alerts = group->u_marketAlarmList();
        // A group that came without alerts stays. One with alerts 7 and 8 stays while only 7 is
        // being deleted, because 8 still counts, and goes once both are in m_deleting.
        bool left = alerts.isEmpty();
        for (const OVRINQuotationWarningModelPtr& alert : alerts)
            left = left || (alert && !m_deleting.contains(alert->id));
        if (!left)
            continue;
        // The user's choice of groups to delete outlasts the server's answers.
        group->u_selectFlag = m_selected.contains(group->u_symbolCode());
        shown.insert(group->u_symbolCode());
        dataSourceArray().append(group);
    }
    // Marks of symbols no longer shown are dropped, so a group that comes back later, or under
    // another category, returns unmarked. With A and B marked and only B and C shown, B remains.
    m_selected.intersect(shown);
    tableView()->reloadData();
    // The count is taken after the data and the marks are settled, since it reads the flags of the
    // groups now in the table.
    ovrin_handleActionView();
    // Before the state is known an empty table only means that there is no answer yet, so the
    // empty notice waits.
    if (state.isKnown())
        showEmptyStateIfNeeded();
}

// Keeps the two records of a mark in step. The flag on the group is what headers and the count
// read; the symbol in m_selected is what lets drawGroups() mark a fresh group object after an
// update.
void OVRINQuotationWarningAllViewControllerzqv::choose(const OVRINQuotationWarningAllModelPtr& group, bool selected) {
    if (!group)
        return;
    group->u_selectFlag = selected;
    if (selected)
        m_selected.insert(group->u_symbolCode());
    else
        m_selected.remove(group->u_symbolCode());
}

// Works in both directions: with groups present it takes the notice off the table again, so it has
// to run after each redraw of a known state.
void OVRINQuotationWarningAllViewControllerzqv::showEmptyStateIfNeeded() {
    if (!dataSourceArray().isEmpty()) {
        ovrin_dismissLoadingView(tableView());
        return;
    }
    QColor text(Qt::black);
    text.setAlphaF(0.5);
    const platform::AttributedString title(
        NSLocalizedString(QStringLiteral("Load_Tip_Empty")),
        platform::TextAttributes{}.withFont(platform::Fonts::system(alerts_metrics::kAllEmptyFont)).withColor(text));
    ovrin_displayPageLoading(tableView(),
                             OVRINPageLoadConfigzqv::config(false, title, QStringLiteral("qzr_load_nodata"), QString(), {}));
}

// Shows the current state of both the tip and the switch. It runs when the screen loads and again
// after a switch update.
void OVRINQuotationWarningAllViewControllerzqv::ovrin_handleTip() {
    warning_screens::refreshTip(m_tipView);
    m_topView->setOn(OVRINCommonSwitchManagerzqv::switchForType(kAllAlarmMessagesSwitch));
}

// m_editingFlag has to change before the reload, because the cells and headers are chosen by it.
// The marks are not touched, so groups marked earlier are still marked when edit mode is entered
// again.
void OVRINQuotationWarningAllViewControllerzqv::setEditing(bool editing) {
    m_manageButton->setSelected(editing);
    m_editingFlag = editing;
    tableView()->reloadData();
    ovrin_handleActionViewShow(editing);
}

void OVRINQuotationWarningAllViewControllerzqv::ovrin_handleActionViewShow(bool show) {
    const int barHeight = m_actionView->height();
    // The offset is measured from the view's bottom edge: a bar 60 high is shown at -60 and hidden
    // at 0.
    const int target = show ? -barHeight : 0;
    QPointer<OVRINQuotationWarningAllActionViewzqv> bar(m_actionView);
    QPointer<platform::View> host(view());
    // Each step changes the one top constraint and lays the view out at once, so the bar really
    // moves on every tick. Both pointers are weak, and a step does nothing if the bar or the view
    // is gone.
    const auto place = [bar, host](double offset) {
        if (!bar || !host)
            return;
        ovrin_updateLayouts(bar, [host, offset](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(host).bottom).offset(offset);
        });
        host->layoutIfNeeded();
    };
    // Starts from where the bar is now and not from an assumed end position, so reversing halfway
    // causes no jump. In a view 800 high, a bar at y 770 starts from -30.
    const double from = m_actionView->y() - view()->height();
    // The offset runs in a straight line from start to target: from 0 to -60 it is -30 at half
    // time. The completion step puts the bar on the exact target, whatever the last tick gave.
    platform::Animator::with(int(alerts_metrics::kLayoutSeconds * 1000))
        .progress(m_actionView, [place, from, target](double t) { place(from + (target - from) * t); })
        .completion([place, target](bool) { place(target); })
        .start();
}

// Counts the marked groups, not their alerts: two marked groups with five alerts between them give
// 2. Only groups in the table take part.
void OVRINQuotationWarningAllViewControllerzqv::ovrin_handleActionView() {
    qint64 count = 0;
    const QList<OVRINQuotationWarningAllModelPtr> all = groups();
    for (const OVRINQuotationWarningAllModelPtr& group : all)
        if (group && group->u_selectFlag)
            ++count;
    m_actionView->ovrin_updateSelectCount(count);
    m_actionView->updateAllSelect(count == all.size());
}

// Marks the groups shown for the current category. The table is reloaded as well, because the
// header marks are set only when a header is asked for or tapped.
void OVRINQuotationWarningAllViewControllerzqv::ovrin_selectAll() {
    for (const OVRINQuotationWarningAllModelPtr& group : groups())
        choose(group, true);
    ovrin_handleActionView();
    tableView()->reloadData();
}

void OVRINQuotationWarningAllViewControllerzqv::ovrin_unselectAll() {
    for (const OVRINQuotationWarningAllModelPtr& group : groups())
        choose(group, false);
    ovrin_handleActionView();
    tableView()->reloadData();
}

void OVRINQuotationWarningAllViewControllerzqv::ovrin_delete() { ovrin_deleteRequest(); }

// Deletes all alerts of the marked groups in one request: groups with 2 and 3 alerts send 5 ids.
// Unlike the swipe, it hides nothing beforehand.
void OVRINQuotationWarningAllViewControllerzqv::ovrin_deleteRequest() {
    showHUDLoading(view());
    QStringList ids;
    QList<OVRINQuotationWarningAllModelPtr> chosen;
    for (const OVRINQuotationWarningAllModelPtr& group : groups()) {
        if (!group || !group->u_selectFlag)
            continue;
        // The groups sent are remembered, so the answer clears just their marks, and a group
        // marked while the request runs keeps its own.
        chosen.append(group);
        for (const OVRINQuotationWarningModelPtr& alert : group->u_marketAlarmList())
            if (alert)
                ids.append(alert->id);
    }
    PriceAlerts::shared().remove(ids, platform::guarded(this, [this, chosen](const OVRINResponseResultzqv& result) {
        if (!result.isSuccess()) {
            // Nothing was taken off the list: the groups and their marks stay, and
            // the user learns that the deletion failed.
            showHUDMessage(view(), allAlertsMessage(result));
            return;
        }
        dismissHUDLoading(view());
        for (const OVRINQuotationWarningAllModelPtr& group : chosen)
            choose(group, false);
        ovrin_handleActionView();
    }));
}

// Hides the alert first and then asks the server. The loading sign stays up until the answer
// replaces it with success or an error message.
void OVRINQuotationWarningAllViewControllerzqv::ovrin_deleteWithModel(const OVRINQuotationWarningModelPtr& alert) {
    if (!alert)
        return;
    showHUDLoading(view());
    // The id must be in the set before the redraw, since drawGroups() and alertsShown() filter by
    // it.
    m_deleting.insert(alert->id);
    drawGroups();
    PriceAlerts::shared().remove({alert->id}, platform::guarded(this, [this, id = alert->id](const OVRINResponseResultzqv& result) {
        // The filter is lifted whatever the result, and the redraw then shows what the shared list
        // holds. After a refusal the alert is still there and its row returns.
        m_deleting.remove(id);
        drawGroups();
        if (result.isSuccess()) {
            dismissHUDLoading(view());
            showHUDSuccess(view(), NSLocalizedString(QStringLiteral("Record_Status_SUCCESS")));
            return;
        }
        showHUDMessage(view(), allAlertsMessage(result));
    }));
}

int OVRINQuotationWarningAllViewControllerzqv::numberOfSections(platform::TableView&) {
    return int(dataSourceArray().size());
}

// This is the one place that turns a group's alerts into rows; the row count, cells, taps and
// swipes all go through it. With alerts 7, 8 and 9 and 8 being deleted, row 0 is 7 and row 1 is 9.
// Indexing the group's own list would hit the wrong alert.
QList<OVRINQuotationWarningModelPtr> OVRINQuotationWarningAllViewControllerzqv::alertsShown(int section) {
    QList<OVRINQuotationWarningModelPtr> shown;
    if (const OVRINQuotationWarningAllModelPtr group = groupAt(section))
        for (const OVRINQuotationWarningModelPtr& alert : group->u_marketAlarmList())
            if (alert && !m_deleting.contains(alert->id))
                shown.append(alert);
    return shown;
}

int OVRINQuotationWarningAllViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return int(alertsShown(section).size());
}

double OVRINQuotationWarningAllViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return AlertRow::rowHeight();
}

double OVRINQuotationWarningAllViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return GroupHeader::viewHeight();
}

double OVRINQuotationWarningAllViewControllerzqv::heightForFooter(platform::TableView&, int) {
    return alerts_metrics::kAllGroupFooter;
}

platform::TableViewCell* OVRINQuotationWarningAllViewControllerzqv::cellForRow(platform::TableView& table,
                                                                             const platform::IndexPath& path) {
    // The cast below holds in both modes, because the edit row derives from the plain one.
    const QString identifier = m_editingFlag ? cellID<EditAlertRow>() : cellID<AlertRow>();
    auto* cell = static_cast<AlertRow*>(table.dequeueReusableCell(identifier, path));
    const QList<OVRINQuotationWarningModelPtr> alerts = alertsShown(path.section);
    cell->setModel(path.row < alerts.size() ? alerts.at(path.row) : nullptr);
    return cell;
}

// Headers are reused, so the model and the callbacks are set again each time; otherwise a tap
// could act on the group shown before.
QWidget* OVRINQuotationWarningAllViewControllerzqv::viewForHeader(platform::TableView& table, int section) {
    const OVRINQuotationWarningAllModelPtr group = groupAt(section);
    if (m_editingFlag) {
        auto* header = static_cast<EditGroupHeader*>(table.dequeueReusableHeaderFooterView(cellID<EditGroupHeader>()));
        header->setModel(group ? group->toSymbolModel() : nullptr);
        // The mark is restored from the group, so a header that scrolls back into view shows the
        // right state. Setting it does not trigger the block.
        header->setSelectFlag(group && group->u_selectFlag);
        header->tapBlock = {};
        // The header has already flipped its own mark when this is called, so storing the choice
        // and updating the bar is enough, without a reload.
        header->block = platform::guarded(this, [this, group](bool selected) {
            choose(group, selected);
            ovrin_handleActionView();
        });
        return header;
    }
    auto* header = static_cast<GroupHeader*>(table.dequeueReusableHeaderFooterView(cellID<GroupHeader>()));
    header->setModel(group ? group->toSymbolModel() : nullptr);
    header->tapBlock = platform::guarded(this, [this, group] {
        if (!group)
            return;
        auto list = std::make_shared<OVRINQuotationWarningViewControllerzqv>();
        list->setModel(group->toSymbolModel());
        if (platform::NavigationController* navigation = navigationController())
            navigation->pushViewController(list, true);
    });
    return header;
}

// A plain coloured strip, made new for each request and not taken from the reuse pool.
QWidget* OVRINQuotationWarningAllViewControllerzqv::viewForFooter(platform::TableView&, int) {
    auto* footer = new platform::View;
    footer->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.alertBand);
    return footer;
}

void OVRINQuotationWarningAllViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const OVRINQuotationWarningAllModelPtr group = groupAt(path.section);
    if (!group)
        return;
    // In edit mode a tap on any row flips the mark of its whole group, as a tap on the header
    // does. The section is reloaded so that its header picks up the new flag.
    if (m_editingFlag) {
        choose(group, !group->u_selectFlag);
        table.reloadSections({path.section}, false);
        ovrin_handleActionView();
        return;
    }
    const QList<OVRINQuotationWarningModelPtr> alerts = alertsShown(path.section);
    if (path.row < 0 || path.row >= alerts.size())
        return;
    // The alert is fetched before the notification state is asked for, so the form opens for the
    // row that was tapped even if the list has changed by the time the answer comes.
    const OVRINQuotationWarningModelPtr alert = alerts.at(path.row);
    warning_screens::whenNotificationsKnown(this, [this, group, alert](bool denied) {
        if (denied) {
            showHUDMessage(view(), NSLocalizedString(QStringLiteral("Deal_Warning_Notification_Tip")));
            return;
        }
        warning_screens::pushForm(this, group->toSymbolModel(), alert, true);
    });
}

QList<platform::SwipeAction> OVRINQuotationWarningAllViewControllerzqv::trailingSwipeActions(platform::TableView&,
                                                                                           const platform::IndexPath&) {
    platform::SwipeAction remove;
    remove.title = NSLocalizedString(QStringLiteral("Btn_Delete"));
    remove.style = platform::SwipeAction::Style::Destructive;
    // The group and the alert are looked up when the action fires, not when the swipe opens, since
    // the list may have been redrawn in between. A path that no longer exists is ignored.
    remove.handler = platform::guarded(this, [this](const platform::IndexPath& swiped) {
        const OVRINQuotationWarningAllModelPtr group = groupAt(swiped.section);
        if (!group)
            return;
        const QList<OVRINQuotationWarningModelPtr> alerts = alertsShown(swiped.section);
        if (swiped.row < 0 || swiped.row >= alerts.size())
            return;
        // The row goes at once (a group without alerts with it); a refusal brings it back, as
        // the server keeps the alert, and says why.
        ovrin_deleteWithModel(alerts.at(swiped.row));
    });
    return {remove};
}
