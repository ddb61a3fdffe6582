/*
 * Loads the deposit channels into a table, keeps track of the chosen one and passes it on to the
 * amount page. Loading starts when the view has been set up and again on a pull down; each answer
 * decides whether Next is visible, and a successful one may preselect the default channel. The
 * choice changes through setSelectChannel, from a tap on a row or from that preselection, which
 * keeps Next's enabled state in step with it. Next's visibility and its enabled state are thus
 * independent: the first follows the load, the second the choice.
 */
#include "funding/screens/deposit/OVRINChannelListViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINVashelViewControllerzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"

using namespace deposit_metrics;

// The row type set here has to be the one that the rowAt calls below ask for; both constructors
// set it. Without an id the default stays 0.
OVRINChannelListViewControllerzqv::OVRINChannelListViewControllerzqv() { setRowModel<OVRINChannelModelPtr>(); }

OVRINChannelListViewControllerzqv::OVRINChannelListViewControllerzqv(qint64 defaultChannelId)
    : m_defaultChannelId(defaultChannelId) {
    setRowModel<OVRINChannelModelPtr>();
}

std::shared_ptr<OVRINChannelListViewControllerzqv>
OVRINChannelListViewControllerzqv::initWithChannelId(qint64 channelId) {
    return std::make_shared<OVRINChannelListViewControllerzqv>(channelId);
}

// Builds a new list on each call, so a later reload does not alter one already handed out. The
// const_cast is there because dataSourceArray() cannot be called on a const page; the rows are
// just read.
QList<OVRINChannelModelPtr> OVRINChannelListViewControllerzqv::channels() const {
    QList<OVRINChannelModelPtr> list;
    for (int i = 0; i < const_cast<OVRINChannelListViewControllerzqv*>(this)->dataSourceArray().size(); ++i)
        list.append(rowAt<OVRINChannelModelPtr>(i));
    return list;
}

// Made on first use because setSelectChannel may need the button before the view is loaded;
// ovrin_setupViews then places that same button.
platform::Button* OVRINChannelListViewControllerzqv::nexButton() {
    if (!m_nexButton) {
        m_nexButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
        m_nexButton->setObjectName(QStringLiteral("nexButton"));
        m_nexButton->setCornerRadius(kNextCorner);
        addEvents(m_nexButton, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this](platform::Button*) { ovrin_onNextButtonAction(); }));
    }
    return m_nexButton;
}

// The flag is set once at creation, and so before the first push, which is when it takes effect.
std::shared_ptr<OVRINVashelViewControllerzqv> OVRINChannelListViewControllerzqv::vashelViewController() {
    if (!m_vashelViewController) {
        m_vashelViewController = std::make_shared<OVRINVashelViewControllerzqv>();
        m_vashelViewController->setHidesBottomBarWhenPushed(true);
    }
    return m_vashelViewController;
}

// Null clears the choice and disables Next.
void OVRINChannelListViewControllerzqv::setSelectChannel(const OVRINChannelModelPtr& channel) {
    m_selectChannel = channel;
    nexButton()->setEnabled(channel != nullptr);
}

// The views come first: the load begins with showSkeleton(), which needs the table that
// ovrin_setupViews registers through setSkeletons.
void OVRINChannelListViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    ovrin_getChannelList();
}

void OVRINChannelListViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Deposit_Options")));
    addNormalRightButtonWithImage(this, platform::Images::named(QStringLiteral("ovrin_image_deposit_history")),
                                  [] { OVRINRouterzqv::openURLString(deposit_links::history(), nullptr); });
    platform::Button* next = nexButton();
    // Takes over a choice made before the view was loaded. The button stays hidden all the same
    // until a load succeeds.
    next->setEnabled(m_selectChannel != nullptr);
    next->hide();
    ovrin_add(view(), next);
    ovrin_makeLayouts(next, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kNextSide);
        make.right().equalTo(view()).offset(-kNextSide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kNextBottom);
        make.height().equalTo(kNextHeight);
    });
    platform::TableView* table = tableView();
    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor);
    ovrin_add(view(), line);
    // The table's bottom hangs from Next's top, so Next must already be in the view. Showing or
    // hiding Next changes no constraint, and the list keeps its height. The table comes from the
    // base class, hence remake, which replaces constraints it may already have.
    ovrin_remakeLayouts(table, [this, next](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(next).top).offset(-kListNextGap);
    });
    ovrin_makeLayouts(line, [this, table](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(table).bottom);
        make.height().equalTo(0.5);
    });
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(kEstimatedChannelRow);
    table->setContentInset(QMarginsF(0, 0, 0, kListBottomInset));
    ovrin_registeCellWithClass<OVRINDepositChannelListTableViewCellzqv>(table);
    // The placeholder rows use the same height as the table's row estimate, so a change of the
    // constant moves both.
    SkeletonPlaceholder::configure(table, {6, {double(kEstimatedChannelRow)}});
    setSkeletons({table});
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { ovrin_getChannelList(); }));
}

// The ticket is drawn when the request is sent, not when it is answered. If the user pulls down
// while the first load is pending, the second request takes the newer ticket, and the first answer
// is dropped even if it arrives last.
void OVRINChannelListViewControllerzqv::ovrin_getChannelList() {
    showSkeleton();
    OVRINVashelNetServicezqv::ovrin_getChannelListWithModelClass<OVRINChannelModelPtr>(
        platform::guarded(this, [this, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            if (!ticket.isCurrent())
                return;
            // Comes after the ticket check, so an outdated failure cannot hide Next over a list
            // that loaded well. A failure hides the button but leaves the choice as it was.
            nexButton()->setVisible(result.isSuccess());
            ovrin_handleResponseResult(
                result, [this] { dataChanged(); }, nullptr, nullptr);
        }));
}

// Needs the new rows to be in the data source already, as channels() reads them from there. With
// default 3, a user who picked 7 is put back on 3 by a reload that contains 3; if 3 is missing, 7
// stays chosen. The loop does not stop at a match, so of two channels with the same id the later
// one wins.
void OVRINChannelListViewControllerzqv::dataChanged() {
    for (const OVRINChannelModelPtr& channel : channels())
        if (channel && channel->channelId == m_defaultChannelId)
            setSelectChannel(channel);
}

int OVRINChannelListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINChannelListViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINChannelListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                       const platform::IndexPath& path) {
    // The cast relies on the class registered under this id in ovrin_setupViews; the two must
    // change together.
    auto* cell = static_cast<OVRINDepositChannelListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINDepositChannelListTableViewCellzqv>(), path));
    if (path.row < dataSourceArray().size())
        cell->setChannelModel(rowAt<OVRINChannelModelPtr>(path.row));
    return cell;
}

// Each row is sized by its cell's own constraints; kEstimatedChannelRow stands in until a row has
// been measured.
double OVRINChannelListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

// A tap on the chosen row keeps it chosen, and a row outside the data leaves the choice alone.
void OVRINChannelListViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row >= 0 && path.row < dataSourceArray().size())
        setSelectChannel(rowAt<OVRINChannelModelPtr>(path.row));
}

// The amount page is kept between taps and may still hold the channel and list of an earlier one,
// so both are set anew before each push.
void OVRINChannelListViewControllerzqv::ovrin_onNextButtonAction() {
    if (!m_selectChannel)
        return;
    std::shared_ptr<OVRINVashelViewControllerzqv> page = vashelViewController();
    page->setChannels(channels());
    page->setChannelModel(m_selectChannel);
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}
