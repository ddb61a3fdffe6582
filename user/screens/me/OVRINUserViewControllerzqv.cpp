/*
 * Runs the signed-in account page: a fixed header above a table whose sections depend on the
 * account status, the bonus, the menus and the banners. ovrin_setupDataSource() turns that state
 * into m_sections and m_menus, and the table callbacks read these two, so a change of state shows
 * up in the rows only after it runs again. request() fetches menus, banners and bonus together and
 * rebuilds once all three have answered. User details, agent info and the group badge travel
 * separately and update their own parts. Network callbacks are tied to the page's lifetime,
 * because answers can come after it has gone.
 */
#include "user/screens/me/OVRINUserViewControllerzqv.h"

#include <QEvent>

#include "services/cache/OVRINCacheManager.h"
#include "services/menu/MenuCaches.h"
#include "services/menu/OVRINCommonMenuManagerzqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "rewards/core/bonus/OVRINUserBonusNetServicezqv.h"
#include "rewards/bases/introducer/OVRINCommonIntroducerViewzqv.h"
#include "rewards/bases/mebonus/OVRINUserBonusTableViewCellzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/core/agent/OVRINUserAgentNetServicezqv.h"
#include "user/screens/me/MeHooks.h"
#include "user/screens/me/MeMetrics.h"
#include "user/screens/me/OVRINUserInfoViewzqv.h"
#include "user/screens/me/OVRINUserMeCellszqv.h"
#include "user/core/profile/OVRINMeRules.h"
#include "user/screens/customerservice/OVRINUserAgentViewControllerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QDateTime>

using namespace me_metrics;

namespace {

// True for both statuses in which a live account is in use, with or without a demo account beside
// it being implied; the funding row depends on it.
bool liveAccountCurrent() {
    const OVRINTradeAccountStatus status = OVRINTradeAccountManagerzqv::shardManager().status();
    return status == OVRINTradeAccountStatus::LiveOnly || status == OVRINTradeAccountStatus::LiveCurrent;
}

QString meLink(const char* path) {
    return OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QLatin1String(path));
}

} // namespace

OVRINUserViewControllerzqv::OVRINUserViewControllerzqv() : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {
    setPrefersNavigationBarHidden(true);
}

// Matches the registrations in viewDidLoad(). The notification handler captures this directly, so
// it must not outlive the page.
OVRINUserViewControllerzqv::~OVRINUserViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

void OVRINUserViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // Cached banners are read before the first ovrin_setupDataSource(), so the page can show them
    // while request() is still waiting for new ones.
    m_banners = OVRINCacheManager::sharedManager().get(kMineBannerCache);
    // The views come before the data source, which ends by reloading the table they configure.
    ovrin_setupViews();
    ovrin_setupDataSource();
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, kLocationStateChangeNotification,
                                                              [this](const platform::Notification&) { request(); });
    request();
}

void OVRINUserViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QColor dark = kDarkHeader;
    view()->setBackgroundColor(dark);

    m_userView = new OVRINUserInfoViewzqv;
    // Two of the header's actions open links through the router. The agent action builds its page
    // directly, because that page needs the agent info held here.
    m_userView->setOnActionTapBlock([this](OVRINUserInfoViewzqv::Action action) {
        switch (action) {
        case OVRINUserInfoViewzqv::Action::UserInfo:
            OVRINRouterzqv::openURLString(meLink("/userinfo/home"), this);
            break;
        case OVRINUserInfoViewzqv::Action::Message:
            OVRINRouterzqv::openURLString(meLink("/message/center"), this);
            break;
        case OVRINUserInfoViewzqv::Action::Agent:
            ovrin_onUserAgentAction();
            break;
        }
    });
    ovrin_add(view(), m_userView);
    const double headerTop = ZQHDeviceInfo::safeAreaTopAdapter(kHeaderTopAdapter) - kHeaderTopLift;
    ovrin_makeLayouts(m_userView, [this, headerTop](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(view()).offset(headerTop);
        make.height().equalTo(kHeaderHeight);
    });

    platform::TableView* table = tableView();
    // cellForRow() asks for cells by the IDs of these classes and casts the result, so a new kind
    // of row must be registered here as well.
    ovrin_registeCellWithClass<OVRINUserVashelTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINUserMenuTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINUserToolCellzqv>(table);
    ovrin_registeCellWithClass<OVRINUserInviteCellzqv>(table);
    ovrin_registeCellWithClass<OVRINUserBonusTableViewCellzqv>(table);
    table->setBackgroundColor(theme.backgroundColor);
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // Remade rather than added to, so that the table starts under the fixed header instead of
    // keeping an earlier layout.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_userView).bottom);
        make.left().right().bottom().equalTo(view());
    });

    // The card is optional: with no hook set, the table simply has no header view.
    if (MeHooks::shared().makeAccountCard) {
        // The callback sets the card as the table's header again whenever the card calls it. The
        // list can be gone by then, and m_mtAccountView is not yet assigned while the card is
        // still being made, so both are checked.
        QPointer<platform::TableView> list(table);
        // The card hears the account manager for as long as it lives, which may be after this
        // page has gone (a sign-out replaces the tab's page before its view is deleted).
        m_mtAccountView = MeHooks::shared().makeAccountCard(navigationController(), platform::guarded(this, [this, list] {
            if (list && m_mtAccountView)
                list->setTableHeaderView(m_mtAccountView);
        }));
        table->setTableHeaderView(m_mtAccountView);
    }
    ovrin_addPullDownResreshHandler(table, [this] { refreshOnPullDown(); });
    m_introducer = OVRINCommonIntroducerViewzqv::placeOn(view(), true, OVRINCommonIntroducerViewzqv::kSideInset);
    // The strip can be shown or hidden later by itself; watching its events keeps the list's
    // bottom inset in step.
    if (m_introducer)
        m_introducer->installEventFilter(this);
    updateListBottomInset();
}

// Qt sends these two events when the strip itself is shown or hidden, not when the whole page
// comes or goes, so switching pages does not disturb the inset. The event is only observed: the
// base class still receives it and decides the result.
bool OVRINUserViewControllerzqv::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_introducer && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        updateListBottomInset();
    return OVRINBaseTableViewControllerzqv::eventFilter(watched, event);
}

void OVRINUserViewControllerzqv::updateListBottomInset() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    // isHidden() tells whether the strip itself is hidden. isVisible() would also be false while
    // the page is off screen, and the room would be lost.
    const bool strip = m_introducer && !m_introducer->isHidden();
    // Leaves room for the strip and one side inset, so the last row can scroll clear of it. A
    // strip of 40 with an inset of 10 adds 50 to the safe-area inset.
    const double stripRoom = strip ? OVRINCommonIntroducerViewzqv::kHeight + OVRINCommonIntroducerViewzqv::kSideInset : 0;
    table->setContentInset(QMarginsF(0, 0, 0, ZQHDeviceInfo::safeAreaBottomAdapter(kListBottomInset) + stripRoom));
}

// Refreshes what may have changed while another page was in front. Menus, banners and bonus are
// not fetched here; that is left to loading, pulling down and the location notification.
void OVRINUserViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    if (platform::NavigationController* nav = navigationController())
        nav->setNavigationBarHidden(true, animated);
    OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    OVRINUserManagerzqv::sharedManager().ovrin_checkHasUnReadMessageAndNotice();
    ovrin_updateUserInfo();
    ovrin_handleGroupBadge();
    // The cards and dots read current state.
    if (tableView())
        tableView()->reloadData();
}

// Does the work of an appearance and calls request() as well. The pull-down indicator stops when
// request() finishes; the other calls do not hold it up.
void OVRINUserViewControllerzqv::refreshOnPullDown() {
    OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    OVRINUserManagerzqv::sharedManager().ovrin_checkHasUnReadMessageAndNotice();
    request();
    ovrin_updateUserInfo();
    ovrin_handleGroupBadge();
}

// Rebuilds the sections from current state; their order here is their order on screen. For a
// LiveCurrent account with service menus, no bonus, no banners and three ordinary menus, the
// result is funding, service menu and a tool section of 3 + 2 = 5 rows.
void OVRINUserViewControllerzqv::ovrin_setupDataSource() {
    m_sections.clear();
    if (liveAccountCurrent())
        m_sections.append({Row::Funding});
    if (m_bonusModel && OVRINUserBonusTableViewCellzqv::shouldShow(*m_bonusModel))
        m_sections.append({Row::Bonus});
    if (!OVRINCommonMenuManagerzqv::sharedManager().serviceMenus().isEmpty())
        m_sections.append({Row::ServiceMenu});
    if (!m_banners.isEmpty())
        m_sections.append({Row::Banner});
    m_menus = OVRINCommonMenuManagerzqv::sharedManager().menus();
    // Narrower than the funding test: LiveOnly shows the funding row but gets no entry for
    // switching to a demo account.
    if (OVRINTradeAccountManagerzqv::shardManager().status() == OVRINTradeAccountStatus::LiveCurrent)
        m_menus.append(OVRINCommonMenuModelzqv::switchToDemoAccountModel());
    // Added unconditionally, so the tool section has at least one row even when the manager holds
    // no menus.
    m_menus.append(OVRINCommonMenuModelzqv::settingModel());
    QList<Row> tools;
    // One Row::Tool for each entry of m_menus makes the row number in this section an index into
    // m_menus. cellForRow() and didSelectRow() depend on that.
    for (qsizetype i = 0; i < m_menus.size(); ++i)
        tools.append(Row::Tool);
    m_sections.append(tools);
    if (tableView())
        tableView()->reloadData();
}

// Starts three requests and waits for all of them. Each enter() needs exactly one leave(), on
// failure too, or the final block would not run and the pull-down indicator would keep turning.
// The callbacks hold their own copies of join, since the local one goes out of scope first.
void OVRINUserViewControllerzqv::request() {
    OVRINDispatchGroupzqv join;
    join.enter();
    OVRINCommonMenuManagerzqv::sharedManager().request([join]() mutable {
        auto& manager = OVRINCommonMenuManagerzqv::sharedManager();
        auto& cache = OVRINCacheManager::sharedManager();
        // Only lists with content are stored, so an empty result does not wipe the menus cached
        // earlier.
        if (!manager.menus().isEmpty())
            cache.set(kMineMenuCache, manager.menus());
        if (!manager.serviceMenus().isEmpty())
            cache.set(kMineServiceMenuCache, manager.serviceMenus());
        join.leave();
    });
    join.enter();
    OVRINCommonNetService::requestBannerWithType<OVRINBannerModelzqv>(
        QStringLiteral("MINE"), [this, page = QPointer<OVRINUserViewControllerzqv>(this), join](const OVRINResponseResultzqv& result) mutable {
            const auto* banners = result.responseDataAs<QList<OVRINBannerModelzqv>>();
            // The page is tested before m_banners is touched, as the answer may come after it has
            // gone. A failure keeps the present banners, while a successful empty list replaces
            // them and the cached ones, and the banner section disappears.
            if (page && result.isSuccess() && banners) {
                m_banners = *banners;
                OVRINCacheManager::sharedManager().set(kMineBannerCache, m_banners);
            }
            join.leave();
        });
    join.enter();
    OVRINUserBonusNetServicezqv::ovrin_getBonusInfoWithModelClass(
        OVRINModelClass::of<OVRINUserBonusModelzqv>(),
        [page = QPointer<OVRINUserViewControllerzqv>(this), join](const OVRINResponseResultzqv& result) mutable {
            // A failed or empty answer leaves the earlier bonus in place; join.leave() stands
            // outside the test so that it runs either way.
            if (page && result.isSuccess())
                if (const auto* bonus = result.responseDataAs<OVRINUserBonusModelzqv>())
                    page->m_bonusModel = *bonus;
            join.leave();
        });
    // Rebuilding here, and not in each callback, means one reload with all three answers in place.
    // The guard drops the block if the page has gone.
    join.notify(platform::guarded(this, [this] {
        if (tableView())
            ovrin_stopPullDownRefresh(tableView());
        ovrin_setupDataSource();
    }));
}

// The block runs only after a successful answer, once m_userAgentInfo is set, so it can read the
// new value.
void OVRINUserViewControllerzqv::ovrin_requestUserAgentInfo(std::function<void()> block) {
    OVRINUserAgentNetServicezqv::ovrin_getAgentInfoModelClass(
        OVRINModelClass::of<OVRINUserAgentInfoModelPtr>(),
        platform::guarded(this, [this, block](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // background: the agent entry stays as it was
            const auto* info = result.responseDataAs<OVRINUserAgentInfoModelPtr>();
            // Success without data clears the info, unlike a failure, which keeps the old one.
            m_userAgentInfo = info ? *info : nullptr;
            if (block)
                block();
        }));
}

// The funding row and the demo entry depend on the account status, so the sections are rebuilt
// first, signed in or not. Agent info is asked for only when signed in.
void OVRINUserViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() {
    ovrin_setupDataSource();
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        return;
    // Capturing plain this is enough, because the block is called only from inside the guarded
    // network callback.
    ovrin_requestUserAgentInfo([this] {
        if (m_userView)
            m_userView->setUserAgentInfo(m_userAgentInfo);
    });
}

// Without a navigation controller the tap does nothing. The info handed over may be null if none
// has arrived yet.
void OVRINUserViewControllerzqv::ovrin_onUserAgentAction() {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    auto page = std::make_shared<OVRINUserAgentViewControllerzqv>();
    page->setUserAgentInfo(m_userAgentInfo);
    page->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(page, true);
}

// The dot is due when at least one group is not joined. A group without a status counts as not
// joined, since its text is empty; an empty array turns the dot off.
void OVRINUserViewControllerzqv::ovrin_handleGroupBadge() {
    OVRINUserNetServicezqv::ovrin_getGroupListWithModelClass(
        {}, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            const QJsonValue data = result.responseJson();
            // An answer that is not an array says nothing about the groups, so the dot stays as it
            // was.
            if (!data.isArray())
                return;
            bool notJoined = false;
            for (const QJsonValue& group : data.toArray())
                notJoined = notJoined || group.toObject().value(QStringLiteral("status")).toString() != QLatin1String("JOINED");
            setShowGroupDot(notJoined);
        }));
}

// The flag is kept even when no group row exists, so a row that appears later is drawn correctly.
// Only the tool section is reloaded, which leaves the banner row and its current position alone.
void OVRINUserViewControllerzqv::setShowGroupDot(bool show) {
    m_showGroupDot = show;
    const bool hasGroup = std::any_of(m_menus.cbegin(), m_menus.cend(),
                                      [](const OVRINCommonMenuModelzqv& m) { return m.menu == QLatin1String("GROUP"); });
    if (hasGroup && toolSection() >= 0 && tableView())
        tableView()->reloadSections({toolSection()}, false);
}

// Worked out each time the settings row is filled, not stored, so the reload on appearance picks
// up a change in the user's data.
bool OVRINUserViewControllerzqv::showSettingDot() const {
    OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    return me_rules::bindReminderDue(session.user().get(), session.isLogin());
}

void OVRINUserViewControllerzqv::ovrin_updateUserInfo() {
    OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock(
        platform::guarded(this, [this](const OVRINUserManagerzqv::UserPtr& user, bool) {
            // With no user, or while something is presented over the page, nothing is decided or
            // stored, so the tip is considered afresh at the next appearance or pull-down.
            if (!user || presentedViewController())
                return;
            // trialEndTime is read as seconds since the epoch. An end of 1000600 at time 1000000
            // leaves 600, and a trial already over gives a negative number.
            const double secondsLeft = user->trialEndTime - double(QDateTime::currentSecsSinceEpoch());
            const me_rules::VipTipDecision decision =
                me_rules::decideVipTip(me_rules::storedVipTipState(), user->vip, user->trial, user->u_trail(), secondsLeft);
            if (decision.tip == me_rules::VipTip::None)
                return;
            // This write carries only trialShown; the tip itself is stored separately once its
            // alert has been put up.
            if (decision.trialShown)
                me_rules::storeVipTipState({me_rules::VipTip::None, std::nullopt, decision.trialShown}, user->vip);
            auto* alert = OVRINAlertViewzqv::viewWithTitle(
                QString(), NSLocalizedString(me_rules::vipTipTextKey(decision.tip)),
                {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1)});
            alert->showAlertViewStyleOnParentController(this);
            // The next call reads this state back through storedVipTipState(), so what was shown
            // now takes part in the next decision.
            me_rules::storeVipTipState({decision.tip, decision.vipShown, std::nullopt}, user->vip);
        }));
}

// The index shifts with the optional sections before it, so it is searched for each time. The
// result is -1 until ovrin_setupDataSource() has run.
int OVRINUserViewControllerzqv::toolSection() const {
    for (int i = 0; i < m_sections.size(); ++i)
        if (!m_sections.at(i).isEmpty() && m_sections.at(i).first() == Row::Tool)
            return i;
    return -1;
}

int OVRINUserViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

int OVRINUserViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    // value() gives an empty list for an unknown section, hence zero rows instead of an
    // out-of-range access.
    return int(m_sections.value(section).size());
}

double OVRINUserViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    switch (m_sections.value(path.section).value(path.row)) {
    case Row::Funding:
        return OVRINUserVashelTableViewCellzqv::vashelRowHeight();
    case Row::ServiceMenu:
        // The height uses the manager's current menus, the same list from which the grid cell
        // builds its items.
        return OVRINUserMenuTableViewCellzqv::heightForMenus(OVRINCommonMenuManagerzqv::sharedManager().serviceMenus());
    case Row::Banner:
        return OVRINUserInviteCellzqv::inviteRowHeight();
    case Row::Bonus:
        return OVRINUserBonusTableViewCellzqv::rowHeight();
    case Row::Tool:
        break;
    }
    return OVRINUserToolCellzqv::toolRowHeight();
}

platform::TableViewCell* OVRINUserViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    // A path that no longer fits the sections gets a blank cell, as at() below needs valid
    // indexes.
    if (path.section >= m_sections.size() || path.row >= m_sections.at(path.section).size())
        return new platform::TableViewCell;
    switch (m_sections.at(path.section).at(path.row)) {
    case Row::Funding:
        // This cell and the service-menu cell fill themselves, so nothing is passed to them.
        return table.dequeueReusableCell(cellID<OVRINUserVashelTableViewCellzqv>());
    case Row::ServiceMenu:
        return table.dequeueReusableCell(cellID<OVRINUserMenuTableViewCellzqv>());
    case Row::Banner: {
        auto* cell = static_cast<OVRINUserInviteCellzqv*>(table.dequeueReusableCell(cellID<OVRINUserInviteCellzqv>()));
        // setBanners() returns the carousel to its first page, so each time this row is filled the
        // banners start over.
        cell->setBanners(m_banners);
        return cell;
    }
    case Row::Bonus: {
        auto* cell = static_cast<OVRINUserBonusTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINUserBonusTableViewCellzqv>()));
        if (m_bonusModel)
            cell->setModel(*m_bonusModel);
        // The action is ignored because every one opens the same bonus link. The guard covers a
        // cell that outlives the page.
        cell->setBlock(platform::guarded(this, [this](OVRINUserBonusTableViewCellzqv::Action) {
            OVRINRouterzqv::openURLString(meLink("/app/bonus"), this);
        }));
        return cell;
    }
    case Row::Tool:
        break;
    }
    auto* cell = static_cast<OVRINUserToolCellzqv*>(table.dequeueReusableCell(cellID<OVRINUserToolCellzqv>()));
    const OVRINCommonMenuModelzqv menu = m_menus.value(path.row);
    cell->titleLabel()->setText(menu.menuName);
    // Set both ways on every fill, because a reused cell still has the dot state of its previous
    // row.
    const bool dot = (menu.menu == QLatin1String("GROUP") && m_showGroupDot)
                     || (menu.menu == QLatin1String("SETTING") && showSettingDot());
    cell->dot()->setHidden(!dot);
    return cell;
}

double OVRINUserViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    // Only the tool section has a visible header; the others get a height close to nothing.
    return section == toolSection() ? kToolHeaderHeight : 0.01;
}

QWidget* OVRINUserViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    auto* header = new platform::View;
    if (section != toolSection())
        return header;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The new header has no laid-out width yet, so the band and title are placed by the screen's
    // shorter side. Both are children of the header and are deleted with it.
    const int w = int(qj_shorterSide());
    header->setBackgroundColor(theme.backgroundColor);
    auto* band = new platform::View(header);
    band->setBackgroundColor(theme.lightBackgroundColor);
    band->setGeometry(0, 0, w, kToolHeaderBand);
    auto* title = new platform::Label(NSLocalizedString(QStringLiteral("Market_Instruments")), header);
    title->setFont(platform::Fonts::bold(kToolHeaderFont));
    title->setTextColor(theme.titleColor);
    title->setGeometry(kToolInset, kToolHeaderTitleTop, w - 2 * kToolInset, kToolHeaderTitleHeight);
    return header;
}

double OVRINUserViewControllerzqv::heightForFooter(platform::TableView&, int) { return 0.01; }

QWidget* OVRINUserViewControllerzqv::viewForFooter(platform::TableView&, int) { return new platform::View; }

// Only tool rows act on selection here; the buttons, grid items, banners and bonus cell handle
// their own taps. The demo and settings entries need no special case, as they too carry a link.
void OVRINUserViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (m_sections.value(path.section).value(path.row) != Row::Tool || path.row >= m_menus.size())
        return;
    OVRINRouterzqv::openURLString(m_menus.at(path.row).link, nullptr);
}
