/*
 * Lists the withdrawal channels it was given and carries the chosen one on to the amount page. A
 * choice made by a tap or by a caller goes through setSelectChannel, which stores it, sets the
 * button's state and, once the view is loaded, redraws the table and marks the row. The button and
 * the amount page are built on first use, so a choice can be set before the view exists. Replacing
 * the list does not redraw the table by itself.
 */
#include "funding/screens/withdrawflow/OVRINDrawChannelListViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"
#include "funding/screens/withdrawflow/OVRINDrawViewControllerzqv.h"
#include "funding/bases/drawconfirm/WithdrawalLinks.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

namespace {
constexpr int kDrawListSide = 25, kDrawListBottom = 34, kDrawListButton = 44, kDrawListGap = 5, kDrawListRow = 120;
}

OVRINDrawChannelListViewControllerzqv::OVRINDrawChannelListViewControllerzqv() = default;

// Built on the first call, which may come from setSelectChannel before the view is loaded; until
// viewDidLoad adds it, the button has no place in the page.
platform::Button* OVRINDrawChannelListViewControllerzqv::nexButton() {
    if (!m_nexButton) {
        m_nexButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
        m_nexButton->setObjectName(QStringLiteral("nexButton"));
        addEvents(m_nexButton, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this](platform::Button*) { ovrin_onNextButtonAction(); }));
    }
    return m_nexButton;
}

// The same amount page is returned on later calls, so what it holds stays when the user goes back
// and presses Next again.
std::shared_ptr<OVRINDrawViewControllerzqv> OVRINDrawChannelListViewControllerzqv::drawViewController() {
    if (!m_drawViewController) {
        m_drawViewController = std::make_shared<OVRINDrawViewControllerzqv>();
        m_drawViewController->setHidesBottomBarWhenPushed(true);
    }
    return m_drawViewController;
}

// May be called before the view is loaded: then only the choice and the button's state are kept. A
// null channel clears the choice and disables the button.
void OVRINDrawChannelListViewControllerzqv::setSelectChannel(const OVRINDrawChannelModelPtr& channel) {
    m_selectChannel = channel;
    nexButton()->setEnabled(channel != nullptr);
    if (!isViewLoaded())
        return;
    platform::TableView* table = tableView();
    table->reloadData();
    // The table draws its selected row as chosen (a reload forgets it): the chosen channel's.
    const qsizetype row = channel ? m_channels.indexOf(channel) : -1;
    // The row is -1 for a null channel or one that is not in the list, and then no row is marked.
    if (row >= 0)
        table->selectRow(platform::IndexPath(0, int(row)), false, platform::TableView::ScrollPosition::None);
}

void OVRINDrawChannelListViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Deposit_Options")));
    addNormalRightButtonWithImage(this, platform::Images::named(QStringLiteral("ovrin_image_deposit_history")),
                                  [] { OVRINRouterzqv::openURLString(withdrawal_links::records(), nullptr); });
    platform::Button* next = nexButton();
    // The choice may have been set before loading, so the state is taken from it rather than
    // assumed to be off.
    next->setEnabled(m_selectChannel != nullptr);
    ovrin_add(view(), next);
    ovrin_makeLayouts(next, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kDrawListSide);
        make.right().equalTo(view()).offset(-kDrawListSide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kDrawListBottom);
        make.height().equalTo(kDrawListButton);
    });
    platform::TableView* table = tableView();
    // The button must already be in the view here, because the table's bottom edge hangs from the
    // button's top.
    ovrin_remakeLayouts(table, [this, next](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(next).top).offset(-kDrawListGap);
    });
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(kDrawListRow);
    ovrin_registeCellWithClass<OVRINDepositChannelListTableViewCellzqv>(table);
}

int OVRINDrawChannelListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINDrawChannelListViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_channels.size()); }

platform::TableViewCell* OVRINDrawChannelListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINDepositChannelListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINDepositChannelListTableViewCellzqv>(), path));
    // A row beyond the list still gets a cell, since the table needs one, but no channel is put in
    // it.
    if (path.row < m_channels.size()) {
        cell->setDrawChannelModel(m_channels.at(path.row));
    }
    return cell;
}

double OVRINDrawChannelListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

void OVRINDrawChannelListViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row >= 0 && path.row < m_channels.size())
        setSelectChannel(m_channels.at(path.row));
}

void OVRINDrawChannelListViewControllerzqv::ovrin_onNextButtonAction() {
    if (!m_selectChannel)
        return;
    std::shared_ptr<OVRINDrawViewControllerzqv> page = drawViewController();
    // Channel and list go in before the push, because the amount page starts its load when it
    // appears and loads nothing without a channel.
    page->setChannelModel(m_selectChannel);
    page->setChannels(m_channels);
    page->setCanExchange(true);
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}
