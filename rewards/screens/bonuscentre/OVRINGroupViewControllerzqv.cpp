/*
 * Shows the groups in a table under the picture header and fills it from one request. viewDidLoad
 * prepares the table and then calls ovrin_request(), whose answer replaces the groups, reloads the
 * rows and picks a failure or empty view where needed. Each group is held through a shared pointer
 * that is handed to its cell, so a join finished later changes the very object the list shows.
 * Joining itself is left to the cell, for the button and the row tap alike.
 */
#include "rewards/screens/bonuscentre/OVRINGroupViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QCoreApplication>
#include <QTimer>

OVRINGroupViewControllerzqv::OVRINGroupViewControllerzqv() {
    setHidesBottomBarWhenPushed(true);
    // The header's picture runs up under the status bar with its own back button: the
    // navigation bar (and its second chevron) stays hidden while the page is on top.
    setPrefersNavigationBarHidden(true);
}

// Sets the table up before asking for data: the cell class must be registered by the time the
// answer reloads the table, so the request comes last.
void OVRINGroupViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Bonus_CashBack")));
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("groupList"));
    m_header = new OVRINGroupHeaderzqv;
    table->setTableHeaderView(m_header);
    // The picture runs up under the status bar.
    table->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    // The same value that heightForRow returns; both take it from the cell class, so they cannot
    // drift apart.
    table->setRowHeight(OVRINGroupCellzqv::rowHeight());
    table->setSeparatorColor(theme.separatorColor_new);
    table->setSeparatorInset(QMargins(int(rewards_metrics::group_header::kSeparatorInset), 0, int(rewards_metrics::group_header::kSeparatorInset), 0));
    // The identifier must match the one cellForRow dequeues with.
    table->registerCell(cellID<OVRINGroupCellzqv>(), [] {
        return OVRINBaseTableViewCellzqv::make<OVRINGroupCellzqv>(platform::TableViewCell::Style::Default,
                                                                   cellID<OVRINGroupCellzqv>());
    });
    ovrin_request();
}

// Loads the whole list in one call and can be called again to refresh. The loading view is removed
// before the result is looked at, so it goes away on failure too.
void OVRINGroupViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(tableView());
    QPointer<OVRINGroupViewControllerzqv> self(this);
    OVRINUserNetServicezqv::ovrin_getGroupListWithModelClass(
        OVRINModelClass::of<OVRINGroupListModelzqv>(), [self](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            ovrin_dismissLoadingView(self->tableView());
            // Stays null after a failure or when the answer gives no list. The groups already
            // loaded are then kept.
            const auto* list = result.isSuccess() ? result.responseDataAs<QList<OVRINGroupListModelzqv>>() : nullptr;
            if (list) {
                self->m_groups.clear();
                // Each group is copied into its own shared object, so it outlives the answer.
                // Cells and joins still waiting keep their group alive even after a later clear().
                for (const OVRINGroupListModelzqv& group : *list)
                    self->m_groups.append(std::make_shared<OVRINGroupListModelzqv>(group));
            }
            self->tableView()->reloadData();
            // Code 500 gets the network error view, and another failure, such as 404, the general
            // one. A successful answer shows the empty view when there are no groups to list.
            if (!result.isSuccess())
                ovrin_displayPageLoading(self->tableView(), result.responseCode == 500 ? OVRINPageLoadConfigzqv::netErrorConfig()
                                                                                       : OVRINPageLoadConfigzqv::failedConfig());
            else if (self->m_groups.isEmpty())
                ovrin_displayPageLoading(self->tableView(), OVRINPageLoadConfigzqv::emptyConfig());
        });
}

int OVRINGroupViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINGroupViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_groups.size()); }
double OVRINGroupViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINGroupCellzqv::rowHeight();
}

platform::TableViewCell* OVRINGroupViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINGroupCellzqv*>(table.dequeueReusableCell(cellID<OVRINGroupCellzqv>(), path));
    // The row is checked against the list before at(), which must not be called out of range. A
    // failed cast leaves the cell null, and null is returned.
    if (cell && path.row < m_groups.size())
        cell->setModel(m_groups.at(path.row));
    return cell;
}

// A tap anywhere on the row acts like its button. The cell is asked because it holds the model and
// the join steps.
void OVRINGroupViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    if (auto* cell = qobject_cast<OVRINGroupCellzqv*>(table.cellForRow(path)))
        cell->join();
}
