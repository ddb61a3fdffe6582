/*
 * Builds the Messages page from the message centre's type rows, shown as a foldable card in the
 * header, and the user's chat categories, shown as tabs with a chat page each. A full load asks
 * for the categories and the all-chats unread count together and then rebuilds tabs and pages; a
 * lighter refresh asks the same but updates just the counts, unless the categories differ. Calls
 * made during either are remembered and lead to one more round. Once a load is shown, entry 0 is
 * the all-chats tab, and one index finds the group, title and page. The tab menus act on the index
 * stored when they were opened.
 */
#include "messages/screens/page/OVRINMessagePagerViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "messages/screens/imaccount/OVRINChatSwitchAccountViewControllerzqv.h"
#include "messages/core/center/MessageCentreState.h"
#include "messages/core/center/MessageUnread.h"
#include "messages/screens/groups/OVRINMessageGroupSendListViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageGroupSendViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageManageGroupViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageBonusPagerViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"
#include "messages/screens/page/MessageMetrics.h"
#include "messages/screens/page/OVRINMessageCategoryTitleCellzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "messages/screens/page/OVRINMessageChildViewControllerzqv.h"
#include "messages/screens/page/OVRINMessageFooterViewzqv.h"
#include "messages/screens/page/OVRINMessageTableViewCellzqv.h"
#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/base/LiveBinding.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/pager/CategoryIndicatorLineView.h"
#include "ui/popup/OVRINCommonMenuCellzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace mm = message_metrics;

namespace {
constexpr qint64 kSwitchAccountPermission = 3;
constexpr qint64 kCreateGroupPermission = 4;
// Names under which the type registry creates these screens. When it gives back null for a name,
// nothing is pushed.
const QString kStartGroupScreen = QStringLiteral("OVRINChatStartGroupChatViewControllerzqv");
const QString kNoticeListScreen = QStringLiteral("OVRINMessageNoticeListViewControllerzqv");
const QString kQuotationScreen = QStringLiteral("OVRINMessageQuotationViewControllerzqv");
const QString kBonusScreen = QStringLiteral("OVRINMessageBonusPagerViewControllerzqv");

QString currentImUserId() { return OVRINUserManagerzqv::sharedManager().imUserId(); }

// The ids of the real categories in list order; the all-chats entry is skipped because
// handlePagerDatas may have added it here. Two such lists are compared as a whole, so a new order
// counts as a change too: 4, 7 differs from 7, 4.
QList<qint64> categoryIdsOf(const QList<OVRINChatCategoryInfoModelzqv>& groups) {
    QList<qint64> ids;
    for (const OVRINChatCategoryInfoModelzqv& group : groups)
        if (!group.u_isAll)
            ids.append(group.chatCategoryId);
    return ids;
}
// The server's own words come first, and the general network text is used when the answer carries
// none.
QString messageOf(const OVRINResponseResultzqv& result) {
    return result.responseMessage.isEmpty() ? NSLocalizedString(QStringLiteral("Net_Error")) : result.responseMessage;
}
} // namespace

OVRINMessagePagerViewControllerzqv::OVRINMessagePagerViewControllerzqv() = default;

// The menus are held through QPointer, so one that is already gone reads as null and is skipped.
// The others are deleted from the event loop, not on the spot.
OVRINMessagePagerViewControllerzqv::~OVRINMessagePagerViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    for (const auto& menu : {m_menuView, m_groupMenuView, m_allChatGroupMenuView})
        if (menu)
            menu->deleteLater();
}

void OVRINMessagePagerViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    // Layout passes can come often, and the constraints are remade just when the top inset differs
    // from the last one used. If it goes from 20 to 44, the pager is moved once and later passes
    // with 44 return here.
    const int top = view()->safeAreaInsets().top();
    if (top == m_pagerTop || !pager())
        return;
    m_pagerTop = top;
    ovrin_remakeLayouts(pager(), [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(view()).offset(m_pagerTop);
    });
}

unsigned OVRINMessagePagerViewControllerzqv::ovrin_qzr_navigationBarStyle() const { return mm::kGreyNavigationStyle; }

// Picks the chat pages out of the pager's children, passing over pages of another type. The plain
// pointers are owned by childArray, so use them at once and do not keep them past a rebuild of the
// pages.
QList<OVRINMessageChildViewControllerzqv*> OVRINMessagePagerViewControllerzqv::chatPages() const {
    QList<OVRINMessageChildViewControllerzqv*> pages;
    for (const platform::ViewController::Ptr& page : childArray)
        if (auto* chat = dynamic_cast<OVRINMessageChildViewControllerzqv*>(page.get()))
            pages.append(chat);
    return pages;
}

void OVRINMessagePagerViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLoad();
    // The page's own tab bar takes the base bar's place.
    if (CategoryTitleView* base = categoryView()) {
        base->setListContainer(nullptr);
        base->hide();
    }
    // The page scrolls below the navigation bar, whether or not the view reaches under it.
    if (PagerView* container = pager())
        ovrin_remakeLayouts(container, [this](platform::ConstraintMaker& make) {
            // The offset is whatever top inset is known so far; viewDidLayoutSubviews moves the
            // pager once the actual inset differs.
            make.left().right().bottom().equalTo(view());
            make.top().equalTo(view()).offset(m_pagerTop);
        });
    // The order counts: ovrin_handleHeader puts the type table into the header, so the table must
    // be made before it. Tabs and card are set up before the load starts, and finishLoad builds
    // them again from the answers.
    ovrin_setupViews();
    ovrin_setupTableView();
    ovrin_setupCategoryView();
    ovrin_handleHeader();
    ovrin_request();
    auto& center = platform::NotificationCenter::defaultCenter();
    // A change to the categories or their order changes the tabs themselves and needs a full load.
    // A change in unread messages, observed below, needs new counts alone.
    for (const QString& name : {kMessageChatCategoryInfoUpdateNotification, kMessageChatCategorySortUpdateNotification})
        center.addObserver(this, name, platform::guarded(this, [this](const platform::Notification&) { ovrin_request(); }));
    center.addObserver(this, kMessageUnreadChangedNotification,
                       platform::guarded(this, [this](const platform::Notification&) { ovrin_refreshUnreadCounts(); }));
    center.addObserver(this, kMessageChatSwitchAccountNotification,
                       platform::guarded(this, [this](const platform::Notification&) { ovrin_switchAccountAction(); }));
    // The category rows are the message centre's: drawn on each change, read again each
    // time the page appears.
    auto* live = new LiveBinding(*this);
    live->show(MessageCentreState::shared().types(), [this] { drawTypes(); });
}

// The page keeps no copy of the rows, just the number it last drew. The reference follows the
// shared state, so copy a row that must outlast a change, as openType does.
const QList<OVRINMessageTypeModelzqv>& OVRINMessagePagerViewControllerzqv::types() const {
    return MessageCentreState::shared().types().value();
}

// Does nothing until the table exists, so an early change in the message centre is harmless; the
// table reads the current rows when it is first filled.
void OVRINMessagePagerViewControllerzqv::drawTypes() {
    if (!m_tableView)
        return;
    // A row more or less changes the card's height; otherwise the rows redraw in place.
    if (types().size() != m_typeRowsDrawn)
        ovrin_handleHeader();
    else
        m_tableView->reloadData();
}

void OVRINMessagePagerViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Message_Title")));
    // Both buttons sit in one plain view because the navigation item is given a single right item.
    // That view has a fixed frame, and the buttons are placed in it by hand.
    auto* buttons = new platform::View;
    buttons->setFrame(QRect(0, 0, mm::menu::kNavButtonsWidth, mm::menu::kNavButton));
    auto* readAll = new platform::Button;
    readAll->setObjectName(QStringLiteral("readAllButton"));
    readAll->setImage(platform::Images::named(QStringLiteral("ovrin_image_message_readall")));
    readAll->setFrame(QRect(0, 0, mm::menu::kNavButton, mm::menu::kNavButton));
    auto* more = new platform::Button;
    more->setObjectName(QStringLiteral("moreButton"));
    more->setImage(platform::Images::named(QStringLiteral("ovrin_image_message_more")));
    more->setFrame(QRect(mm::menu::kNavMoreX, 0, mm::menu::kNavButton, mm::menu::kNavButton));
    ovrin_add(buttons, readAll);
    ovrin_add(buttons, more);
    readAll->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this] { ovrin_clearAll(); })));
    more->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this] { ovrin_moreAction(); })));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(buttons));
}

void OVRINMessagePagerViewControllerzqv::ovrin_setupTableView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_tableView = new platform::TableView(platform::TableView::Style::Plain);
    m_tableView->setObjectName(QStringLiteral("typeTable"));
    setOvrin_background(m_tableView, theme.lightBackgroundColor);
    m_tableView->setSeparatorInset(QMargins(mm::type_row::kSeparatorLeft, mm::type_row::kSeparatorTop,
                                            mm::type_row::kSeparatorRight, 0));
    m_tableView->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().messages.hairline);
    m_tableView->setRowHeight(OVRINMessageTableViewCellzqv::rowHeight());
    m_tableView->setShowsVerticalScrollIndicator(false);
    // The header is made as tall as the rows and footer together, so the table has nothing to
    // scroll itself.
    m_tableView->setScrollEnabled(false);
    m_tableView->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Both cell classes must be registered, since cellForRow chooses between them row by row.
    ovrin_registeCellWithClass<OVRINMessageTableViewCellzqv>(m_tableView);
    ovrin_registeCellWithClass<OVRINMessageCenterTableViewCellzqv>(m_tableView);
}

// ---- loading ------------------------------------------------------------------------------

void OVRINMessagePagerViewControllerzqv::ovrin_request() {
    // One load runs at a time. A call that comes meanwhile just sets the flag, so three
    // notifications during a load lead to one further load, not three.
    if (m_pendingLoads > 0) {
        m_reloadWanted = true;
        return;
    }
    m_reloadWanted = false;
    ovrin_displayLoadingView(view());
    m_pendingLoads = 1;
    // Read once and used for both requests, so the two answers belong to the same identity. It is
    // also kept in m_loadImUserId, which finishLoad compares with the identity then in use.
    const QString imUserId = currentImUserId();
    if (imUserId != m_loadImUserId) {
        // Another IM identity: nothing of the one before stays, even when a request fails.
        m_groups.clear();
        m_allChatUnreadCount = 0;
        m_loadImUserId = imUserId;
    }
    // A request that failed leaves its field unset, and the value held before stays. One failure
    // therefore does not throw away the other answer.
    requestCounts(imUserId, [this](const FreshCounts& fresh) {
        if (fresh.groups)
            m_groups = *fresh.groups;
        if (fresh.allChats)
            m_allChatUnreadCount = *fresh.allChats;
        finishLoad();
    });
}

// Sends both requests at once and calls back once, after the second answer, whichever comes first.
// The callback also runs when requests fail; the caller sees that from the unset fields.
void OVRINMessagePagerViewControllerzqv::requestCounts(const QString& imUserId,
                                                        std::function<void(const FreshCounts&)> done) {
    // The four answers of one load, told together once the last of them has come.
    struct Answers {
        FreshCounts fresh;
        // Matches the two requests sent below: the first answer takes it to 1, the second to 0,
        // and then the callback runs. Another request would need a higher start value, or the
        // callback would run before the last answer is in.
        int pending = 2;
        std::function<void(const FreshCounts&)> done;
    };
    // Shared by both callbacks, because this method has returned long before the answers come.
    auto answers = std::make_shared<Answers>();
    answers->done = std::move(done);
    auto answered = [answers] {
        if (--answers->pending == 0)
            answers->done(answers->fresh);
    };
    OVRINChatNetServicezqv::ovrin_getChatCategoryListWithModelClass(
        OVRINModelClass::of<OVRINChatCategoryInfoModelzqv>(), imUserId,
        platform::guarded(this, [answers, answered](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINChatCategoryInfoModelzqv>>();
                // A success without a readable list gives an empty list, which means no
                // categories. A failure leaves the field unset, which means the categories are
                // unknown and the old ones stay.
                answers->fresh.groups = list ? *list : QList<OVRINChatCategoryInfoModelzqv>{};
            }
            // Counted on failure as well. Otherwise the number pending would never reach 0 and the
            // loading view would stay up.
            answered();
        }));
    OVRINChatNetServicezqv::ovrin_getAllChatsUnreadCountWithImUserId(
        imUserId, platform::guarded(this, [answers, answered](const OVRINResponseResultzqv& result) {
            // The whole answer is read as one number; a value that cannot be converted counts as
            // 0.
            if (result.isSuccess())
                answers->fresh.allChats = result.responseJson().toVariant().toLongLong();
            answered();
        }));
}

void OVRINMessagePagerViewControllerzqv::finishLoad() {
    // Must be reset before the possible call to ovrin_request below, which would otherwise take
    // the finished load for a running one, set the flag and send nothing.
    m_pendingLoads = 0;
    ovrin_dismissLoadingView(view());
    // Asked again meanwhile, or made for an identity no longer the user's: load again
    // rather than show what may be stale.
    if (m_reloadWanted || m_loadImUserId != currentImUserId()) {
        ovrin_request();
        return;
    }
    // The titles and pages come first because the tab bar copies the titles, and the pager reads
    // its pages again when the bar is set up.
    handlePagerDatas();
    ovrin_setupCategoryView();
    ovrin_handleHeader();
}

void OVRINMessagePagerViewControllerzqv::ovrin_refreshUnreadCounts() {
    // A load on the way brings the counts with it; one starting after it brings newer ones.
    if (m_pendingLoads > 0) {
        // The counts on the way may be older than the change just announced, so finishLoad is told
        // to load once more.
        m_reloadWanted = true;
        return;
    }
    // Refreshes are merged like loads: the calls made while one is running become a single repeat
    // when it ends.
    if (m_pendingCounts > 0) {
        m_countsAgain = true;
        return;
    }
    m_countsAgain = false;
    m_pendingCounts = 1;
    // Handed on to finishCounts, which can then tell whether the user has changed identity while
    // the requests were out.
    const QString imUserId = currentImUserId();
    requestCounts(imUserId, [this, imUserId](const FreshCounts& fresh) { finishCounts(fresh, imUserId); });
}

void OVRINMessagePagerViewControllerzqv::finishCounts(const FreshCounts& fresh, const QString& imUserId) {
    // Reset first, for the same reason as in finishLoad: the repeat below would otherwise see a
    // refresh still running and just set its flag again.
    m_pendingCounts = 0;
    // Another identity's counts, or a load that started meanwhile: that load shows its own.
    if (imUserId != currentImUserId() || m_pendingLoads > 0)
        return;
    // The counts that have just arrived are dropped, since something changed after they were asked
    // for. The repeat brings newer ones.
    if (m_countsAgain) {
        ovrin_refreshUnreadCounts();
        return;
    }
    // Categories added or removed meanwhile: the tabs themselves change.
    if (fresh.groups && categoryIdsOf(*fresh.groups) != categoryIdsOf(m_groups)) {
        ovrin_request();
        return;
    }
    // The total is kept in two places, the member used to build the all-chats entry and the entry
    // itself, and both are updated so that a later rebuild shows the same number.
    if (fresh.allChats) {
        m_allChatUnreadCount = *fresh.allChats;
        if (!m_groups.isEmpty() && m_groups.first().u_isAll)
            m_groups.first().unReadChatCount = m_allChatUnreadCount;
    }
    // Matched by category id and not by position, because the all-chats entry moves the local list
    // one place on: the answer's entry 0 belongs to local entry 1.
    if (fresh.groups)
        for (OVRINChatCategoryInfoModelzqv& group : m_groups)
            for (const OVRINChatCategoryInfoModelzqv& answered : std::as_const(*fresh.groups))
                if (!group.u_isAll && answered.chatCategoryId == group.chatCategoryId)
                    group.unReadChatCount = answered.unReadChatCount;
    // Just the bar is drawn again here. The chat pages stay as they are, unlike after a full load.
    ovrin_updateCategoryView();
}

// Runs after each completed load and again after a rename, and makes new page objects each time.
void OVRINMessagePagerViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
    // The entry is added when the list came fresh from the server or is empty. After a rename it
    // is already there, and without this check a second all-chats tab would appear.
    if (m_groups.isEmpty() || !m_groups.first().u_isAll) {
        OVRINChatCategoryInfoModelzqv all;
        all.u_isAll = true;
        all.name = NSLocalizedString(QStringLiteral("Messages_All_Chats"));
        all.unReadChatCount = m_allChatUnreadCount;
        m_groups.prepend(all);
    }
    // Titles and pages follow the order of the groups, which lets a tab index be used directly in
    // m_groups.
    for (const OVRINChatCategoryInfoModelzqv& group : std::as_const(m_groups)) {
        titleArray.append(group.name);
        auto page = std::make_shared<OVRINMessageChildViewControllerzqv>();
        page->groupModel = group;
        childArray.append(page);
    }
}

// ---- tab bar ------------------------------------------------------------------------------

void OVRINMessagePagerViewControllerzqv::ovrin_setupCategoryView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Each set-up makes a new bar. The old one is deleted from the event loop, so it can still
    // finish handling an event.
    if (m_categoryBar)
        m_categoryBar->deleteLater();
    auto* bar = new OVRINMessageCategoryTitleViewzqv;
    bar->setObjectName(QStringLiteral("messageCategoryView"));
    bar->setFrame(QRect(0, 0, view()->width() > 0 ? view()->width() : int(qj_shorterSide()), mm::tabs::kHeight));
    bar->setTitles(titleArray);
    bar->setAverageCellSpacingEnabled(false);
    bar->setTitleColor(QColor(mm::tabs::kTitleColor));
    bar->setTitleSelectedColor(theme.themeAuxiliaryColor);
    bar->setTitleFont(platform::Fonts::system(mm::tabs::kTitleFont, platform::FontWeight::Medium));
    bar->setTitleSelectedFont(platform::Fonts::system(mm::tabs::kTitleFont, platform::FontWeight::Medium));
    auto* indicator = new CategoryIndicatorLineView;
    indicator->setIndicatorColor(theme.themeAuxiliaryColor);
    indicator->setIndicatorWidth(mm::tabs::kIndicatorWidth);
    indicator->setIndicatorHeight(mm::tabs::kIndicatorHeight);
    bar->setIndicators({indicator});
    setOvrin_background(bar, theme.lightBackgroundColor);
    setOvrin_background(bar->collectionView(), theme.backgroundColor);
    bar->collectionView()->setCornerRadius(mm::tabs::kCornerRadius);
    bar->collectionView()->setRoundedCorners(platform::Corner::Top);
    // The tab's index is looked up when the callback runs, not stored with the cell. A cell the
    // bar does not know gives a negative index, and no menu opens.
    bar->block = platform::guarded(this, [this](OVRINMessageCategoryTitleCellzqv& cell) {
        if (m_categoryBar)
            if (const int index = m_categoryBar->indexOfCell(cell); index >= 0)
                showTabMenu(index);
    });
    // Stored before the calls below: ovrin_updateCategoryView works on this pointer, and the pager
    // asks for it as the pinned header when it reloads.
    m_categoryBar = bar;
    ovrin_updateCategoryView();
    bar->setListContainer(pager());
    if (pager())
        pager()->reloadData();
}

// Hands the bar one count per group, in the order of its tabs. Callers change m_groups first and
// then call this, as nothing else here carries new counts to the bar.
void OVRINMessagePagerViewControllerzqv::ovrin_updateCategoryView() {
    if (!m_categoryBar)
        return;
    QList<qint64> counts;
    for (const OVRINChatCategoryInfoModelzqv& group : std::as_const(m_groups))
        counts.append(group.unReadChatCount);
    m_categoryBar->setupChatCategoryTabs(counts);
    m_categoryBar->reloadData();
}

QWidget* OVRINMessagePagerViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) { return m_categoryBar; }

double OVRINMessagePagerViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) {
    return m_categoryBar ? mm::tabs::kHeight : 0;
}

// ---- the card of type rows ----------------------------------------------------------------

void OVRINMessagePagerViewControllerzqv::ovrin_handleHeader() {
    // Remembered so that drawTypes can tell whether rows were added or removed, which changes the
    // height, or just redrawn.
    m_typeRowsDrawn = types().size();
    // Has to agree with numberOfRows and heightForFooter. Open with 4 rows, the card is four row
    // heights plus the footer; folded, it has no rows and is as tall as the folded footer alone. A
    // mismatch would cut rows off or leave a gap.
    const int height = m_foldSystemMessages ? mm::footer::kFoldedHeight
                                            : int(mm::type_row::kRowHeight * m_typeRowsDrawn) + mm::footer::kHeight;
    // The pager measures a plain header by its frame; the table goes inside one.
    if (!m_headerView) {
        // Made once and used again on later calls, so the table is added to it a single time and
        // just the frames change.
        m_headerView = new platform::View;
        m_headerView->setObjectName(QStringLiteral("typeHeader"));
        ovrin_add(m_headerView, m_tableView);
    }
    m_headerView->setFrame(QRect(0, 0, int(qj_shorterSide()), height));
    m_tableView->setFrame(QRect(0, 0, int(qj_shorterSide()), height));
    // Handed over after its frame is set, because that frame tells the pager how tall the header
    // is.
    setHeader(m_headerView);
    m_tableView->reloadData();
    if (pager())
        pager()->reloadData();
}

// The flag changes the row count, the footer and the height together, so the header is rebuilt
// instead of the table alone.
void OVRINMessagePagerViewControllerzqv::toggleFold() {
    m_foldSystemMessages = !m_foldSystemMessages;
    ovrin_handleHeader();
}

// Folded, the section has no rows but still has its footer, and that footer is the bar the user
// taps to unfold the card.
int OVRINMessagePagerViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return m_foldSystemMessages ? 0 : int(types().size());
}

platform::TableViewCell* OVRINMessagePagerViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    // Taken with value, so a row beyond the end gives an empty model instead of failing. That can
    // matter as the list is shared state and may shrink between two reloads.
    const OVRINMessageTypeModelzqv row = types().value(path.row);
    // A type without a latest message gets the other cell class.
    OVRINMessageTableViewCellzqv* cell = row.latestMessageContent.isEmpty()
                                             ? message_cells::dequeue<OVRINMessageCenterTableViewCellzqv>(table, path)
                                             : message_cells::dequeue<OVRINMessageTableViewCellzqv>(table, path);
    cell->setTypeModel(row);
    // Set for every row, not just the first: cells are reused, and one that was row 0 would carry
    // its rounded top into the middle of the card.
    cell->container()->setCornerRadius(path.row == 0 ? mm::type_row::kFirstCornerRadius : 0);
    cell->container()->setRoundedCorners(path.row == 0 ? platform::Corner::Top : platform::Corner::None);
    return cell;
}

double OVRINMessagePagerViewControllerzqv::heightForFooter(platform::TableView&, int) {
    return m_foldSystemMessages ? mm::footer::kFoldedHeight : mm::footer::kHeight;
}

QWidget* OVRINMessagePagerViewControllerzqv::viewForFooter(platform::TableView&, int) {
    OVRINMessageFooterViewzqv* footer = nullptr;
    if (m_foldSystemMessages) {
        auto* folded = new OVRINMessageFoldFooterViewzqv;
        // The dot depends on the sum over the type rows: 0, 2 and 1 make 3 and show it, while
        // zeros throughout hide it. The footer is made anew when the table asks for it, so the dot
        // is as current as the last reload.
        qint64 unread = 0;
        for (const OVRINMessageTypeModelzqv& type : types())
            unread += type.unreadCount;
        folded->badgeView()->setHidden(unread == 0);
        footer = folded;
    } else {
        footer = new OVRINMessageFooterViewzqv;
    }
    // One handler serves both looks, since toggleFold just turns the state around.
    footer->block = platform::guarded(this, [this] { toggleFold(); });
    return footer;
}

void OVRINMessagePagerViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    openType(path.row);
}

// Opens the screen that belongs to the row's type code. A row outside the list, or a code not
// named here, opens nothing.
void OVRINMessagePagerViewControllerzqv::openType(int row) {
    if (row < 0 || row >= types().size())
        return;
    const OVRINMessageTypeModelzqv type = types().at(row);
    if (type.typeCode == OVRINMessageTypeModelzqv::kCodeNotice)
        pushScreen(kNoticeListScreen);
    else if (type.typeCode == OVRINMessageTypeModelzqv::kCodeSystem)
        pushController(std::make_shared<OVRINMessageListViewControllerzqv>(type.typeCode, type.typeDesc));
    else if (type.typeCode == OVRINMessageTypeModelzqv::kCodeQuotation)
        pushScreen(kQuotationScreen);
    else if (type.typeCode == OVRINMessageTypeModelzqv::kCodeBonus)
        openBonusMessages();
}

void OVRINMessagePagerViewControllerzqv::openBonusMessages() {
    // Made by name like the other registered screens, but the result is also tested for the bonus
    // page's type, because its starting tab must be set before it is pushed. A screen of another
    // type is still pushed, without that setting.
    std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(kBonusScreen);
    // The bonus row holds bonus messages: the page opens on the tab that lists them.
    if (auto* pager = dynamic_cast<OVRINMessageBonusPagerViewControllerzqv*>(made.get()))
        pager->setOpensOnCashBonus(true);
    if (made)
        pushController(platform::ViewController::Ptr(made.release()));
}

void OVRINMessagePagerViewControllerzqv::pushScreen(const QString& name) {
    std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(name);
    // Ownership passes from the unique pointer to the controller's own pointer type, which the
    // push then takes.
    if (made)
        pushController(platform::ViewController::Ptr(made.release()));
}

// Every push from this page goes through here. Without a navigation controller the screen is
// dropped.
void OVRINMessagePagerViewControllerzqv::pushController(const platform::ViewController::Ptr& screen) {
    if (!navigationController())
        return;
    // Set before the push, because the bar's visibility is decided when the screen is pushed.
    screen->setHidesBottomBarWhenPushed(true);
    navigationController()->pushViewController(screen, true);
}

// ---- menus --------------------------------------------------------------------------------

OVRINCommonMenuViewzqv* OVRINMessagePagerViewControllerzqv::menuView() {
    // Built anew at each opening, unlike the tab menus, so the permissions and the avatar are
    // those of the current session. The menu before it is discarded.
    if (m_menuView)
        m_menuView->deleteLater();
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    const auto& registry = platform::TypeRegistry::shared();
    QList<OVRINCommonMenuDataModelzqv::Ptr> items;
    // Without this permission the entry is left out, not shown disabled.
    if (session.support(kSwitchAccountPermission)) {
        auto item = OVRINCommonMenuDataModelzqv::modelWithTitle(
            NSLocalizedString(QStringLiteral("Message_Manage_Account")), platform::Images::named(QStringLiteral("ovrin_image_message_switch")),
            platform::guarded(this, [this] { pushScreen(kSwitchAccountScreenName); }));
        // The account's photo is set just when the session has a user with IM details; otherwise
        // the entry has no avatar address from here.
        if (const auto user = session.user(); user && user->imUserInfo)
            item->avatarUrl = user->imUserInfo->profilePhoto;
        items.append(item);
    }
    // Group creation and group management are offered once their pages are part of the app.
    if (session.support(kCreateGroupPermission) && registry.contains(kStartGroupScreen))
        items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
            NSLocalizedString(QStringLiteral("Message_Start_Group")), platform::Images::named(QStringLiteral("ovrin_image_message_add")),
            platform::guarded(this, [this] { pushScreen(kStartGroupScreen); })));
    items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
        NSLocalizedString(QStringLiteral("Message_Manage_Group")), platform::Images::named(QStringLiteral("ovrin_image_message_group")),
        platform::guarded(this, [this] { openManageGroups(); })));
    items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
        NSLocalizedString(QStringLiteral("Message_Setting")), platform::Images::named(QStringLiteral("ovrin_image_message_setting")),
        platform::guarded(this, [this] { pushScreen(kMessageSettingScreenName); })));
    auto* menu = new OVRINCommonMenuViewzqv(items);
    menu->setObjectName(QStringLiteral("messageMoreMenu"));
    platform::TableView* table = menu->table();
    // The menu is aligned by its right edge. On a screen 390 wide, with an inset of 10 and a table
    // 150 wide, the right edge is at 380 and the table starts at 230.
    const int right = int(qj_shorterSide()) - mm::menu::kRightInset;
    table->setFrame(QRect(right - table->width(), int(ZQHDeviceInfo::safeAreaTopAdapter(mm::menu::kTop)), table->width(),
                          table->height()));
    m_menuView = menu;
    return menu;
}

void OVRINMessagePagerViewControllerzqv::ovrin_moreAction() { menuView()->showMenu(); }

OVRINCommonMenuViewzqv* OVRINMessagePagerViewControllerzqv::tabMenu(bool allChats) {
    // A reference to one of the two stored menus, so the assignment at the end fills the right
    // one. The menus are kept and used for any tab, so their actions read m_longtapIndex when
    // tapped and do not capture an index.
    QPointer<OVRINCommonMenuViewzqv>& kept = allChats ? m_allChatGroupMenuView : m_groupMenuView;
    if (kept)
        return kept;
    QList<OVRINCommonMenuDataModelzqv::Ptr> items;
    items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
        NSLocalizedString(QStringLiteral("Message_Group_Send")), platform::Images::named(QStringLiteral("ovrin_image_chat_group_send")),
        platform::guarded(this, [this] { ovrin_groupSendAction(); })));
    items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
        NSLocalizedString(QStringLiteral("Message_Mark_Read")), platform::Images::named(QStringLiteral("ovrin_image_chat_allread")),
        platform::guarded(this, [this] {
            // Index 0 is the all-chats tab, which has a request of its own. The others are cleared
            // by category id, and an index past the end of the list does nothing.
            if (m_longtapIndex == 0)
                ovrin_clearAllChats();
            else if (m_longtapIndex < m_groups.size())
                ovrin_clearCategoryWith(m_groups.at(m_longtapIndex).chatCategoryId);
        })));
    if (!allChats)
        items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
            NSLocalizedString(QStringLiteral("Message_Rename")), platform::Images::named(QStringLiteral("ovrin_image_chat_edit_white")),
            platform::guarded(this, [this] {
                // Checked again at the tap, as the groups may have been reloaded since the menu
                // opened. Index 0 is refused because the all-chats entry is no category on the
                // server.
                if (m_longtapIndex <= 0 || m_longtapIndex >= m_groups.size())
                    return;
                auto* alert = OVRINTextFieldAlertViewzqv::viewWithTitle(
                    NSLocalizedString(QStringLiteral("Message_Edit_Group")), m_groups.at(m_longtapIndex).name,
                    NSLocalizedString(QStringLiteral("Message_Input_Group_Name")),
                    platform::guarded(this, [this](const QString& text) {
                        if (!text.isEmpty())
                            ovrin_updateChatCategory(text);
                    }));
                alert->showAlertViewStyleOnParentController(this);
            })));
    auto* menu = new OVRINCommonMenuViewzqv(items);
    menu->setObjectName(allChats ? QStringLiteral("allChatsMenu") : QStringLiteral("categoryMenu"));
    menu->setBlackStyle(true);
    kept = menu;
    return menu;
}

void OVRINMessagePagerViewControllerzqv::showTabMenu(int index) {
    if (!m_categoryBar || index < 0 || index >= m_groups.size())
        return;
    // Stored before the menu is shown, since the menu's actions find their tab through it.
    m_longtapIndex = index;
    OVRINCommonMenuViewzqv* menu = tabMenu(index == 0);
    platform::NavigationController* navigation = navigationController();
    CategoryTitleCell* cell = m_categoryBar->cellAtIndex(index);
    // The menu is placed from the tab's cell, in the coordinates of the navigation controller's
    // view, so without either of them it is not shown.
    if (!navigation || !cell)
        return;
    const QRect frame(cell->mapTo(navigation->view(), QPoint(0, 0)), cell->size());
    const int cx = frame.x() + frame.width() / 2;
    platform::TableView* table = menu->table();
    // QRect's bottom is the last row inside the frame, hence the 1: a cell at y 100 and 40 high
    // has its bottom at 139, and the gap is counted from 140.
    const int top = frame.bottom() + 1 + mm::menu::kGap;
    // The menu opens to the right of the tab's centre and turns to the left where it would run off
    // the screen. With a width of 375 and a table of 150, a centre at 100 gives left 100; a centre
    // at 300 would reach 450, so left becomes 150.
    const int left = table->width() + cx > int(qj_shorterSide()) ? cx - table->width() : cx;
    table->setFrame(QRect(left, top, table->width(), table->height()));
    menu->showMenu();
}

void OVRINMessagePagerViewControllerzqv::ovrin_updateChatCategory(const QString& name) {
    if (m_longtapIndex <= 0 || m_longtapIndex >= m_groups.size())
        return;
    const OVRINChatCategoryInfoModelzqv group = m_groups.at(m_longtapIndex);
    // An unchanged name is not sent.
    if (name.isEmpty() || name == group.name)
        return;
    showHUDLoading(view());
    // The id is captured for the answer, because by then another tab may have been pressed or the
    // groups reloaded, and the index could point to another category.
    const qint64 id = group.chatCategoryId;
    OVRINChatNetServicezqv::ovrin_updateChatCategoryWithChatCategoryId(
        QString::number(id), name, platform::guarded(this, [this, id, name](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            // The name is changed here after the server has accepted it, in the group found by id.
            // If a reload has removed that category meanwhile, nothing is renamed.
            for (OVRINChatCategoryInfoModelzqv& group : m_groups)
                if (!group.u_isAll && group.chatCategoryId == id)
                    group.name = name;
            // The bar takes its titles from titleArray, which this call fills from the groups, so
            // it must run before the bar is set up.
            handlePagerDatas();
            ovrin_setupCategoryView();
        }));
}

// ---- mark read ----------------------------------------------------------------------------

void OVRINMessagePagerViewControllerzqv::clearEverything() {
    // Unread counts live in three places, the rows of the chat pages, the groups behind the tabs
    // and the all-chats total. All are set to 0 before the bar is drawn from the groups.
    for (OVRINMessageChildViewControllerzqv* page : chatPages())
        page->clearUnreadCounts();
    for (OVRINChatCategoryInfoModelzqv& group : m_groups)
        group.unReadChatCount = 0;
    m_allChatUnreadCount = 0;
    ovrin_updateCategoryView();
}

void OVRINMessagePagerViewControllerzqv::ovrin_clearAll() {
    showHUDLoading(view());
    // Called without a category id, this covers more than one category; ovrin_clearCategoryWith
    // uses the form that takes an id.
    OVRINChatNetServicezqv::ovrin_clearAllUnreadCountWithImUserId(
        currentImUserId(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (result.isSuccess()) {
                // Nothing is cleared before the server agrees, so after a failure the counts on
                // screen stay as they were.
                clearEverything();
                // The server read the message centre's messages with the chats.
                MessageCentreState::shared().readHere();
            } else {
                showHUDMessage(view(), messageOf(result));
            }
        }));
}

void OVRINMessagePagerViewControllerzqv::ovrin_clearAllChats() {
    showHUDLoading(view());
    // Differs from ovrin_clearAll in the request sent. What happens on this page afterwards is the
    // same.
    OVRINChatNetServicezqv::ovrin_clearDefaultUnreadCountWithImUserId(
        currentImUserId(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (result.isSuccess()) {
                clearEverything();
                // The server read the message centre's messages with the chats.
                MessageCentreState::shared().readHere();
            } else {
                showHUDMessage(view(), messageOf(result));
            }
        }));
}

void OVRINMessagePagerViewControllerzqv::ovrin_clearCategoryWith(qint64 chatCategoryId) {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_clearAllUnreadCountWithImUserId(
        currentImUserId(), QString::number(chatCategoryId),
        platform::guarded(this, [this, chatCategoryId](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            // A failed clear keeps the server's counts on screen.
            if (!result.isSuccess()) {
                showHUDMessage(view(), messageOf(result));
                return;
            }
            // Found by id, so the right pages are cleared even if the tabs were rebuilt while the
            // request was out. The all-chats page and its count are left alone, as just some of
            // the chats they cover were read.
            for (OVRINMessageChildViewControllerzqv* page : chatPages())
                if (!page->groupModel.u_isAll && page->groupModel.chatCategoryId == chatCategoryId)
                    page->clearUnreadCounts();
            for (OVRINChatCategoryInfoModelzqv& group : m_groups)
                if (!group.u_isAll && group.chatCategoryId == chatCategoryId)
                    group.unReadChatCount = 0;
            ovrin_updateCategoryView();
            // Told last, when the local counts of the category are already 0.
            message_unread::tellRead();
        }));
}

// The menu built earlier may show the photo of the account before, so it is discarded. The load
// that follows sees the changed identity and empties the old groups before asking for new ones.
void OVRINMessagePagerViewControllerzqv::ovrin_switchAccountAction() {
    if (m_menuView) {
        m_menuView->deleteLater();
        // Deletion comes later from the event loop, and until then the pointer would still lead to
        // the discarded menu.
        m_menuView = nullptr;
    }
    ovrin_request();
}

// ---- message groups -----------------------------------------------------------------------

void OVRINMessagePagerViewControllerzqv::openManageGroups() {
    auto page = std::make_shared<OVRINMessageManageGroupViewControllerzqv>();
    // The all-chats entry is handed over separately and the rest of the list as the groups to
    // manage. With no groups loaded, mid(1) of the empty list is empty too.
    if (!m_groups.isEmpty())
        page->allModel = m_groups.first();
    page->groups = m_groups.mid(1);
    pushController(page);
}

void OVRINMessagePagerViewControllerzqv::ovrin_groupSendAction() {
    if (m_longtapIndex < 0 || m_longtapIndex >= m_groups.size())
        return;
    // The all-chats tab has no category id of its own and is sent as 0, which the screens opened
    // below also receive.
    const qint64 categoryId = m_groups.at(m_longtapIndex).u_isAll ? 0 : m_groups.at(m_longtapIndex).chatCategoryId;
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_getBatchMsgRecordWithModelClass(
        OVRINModelClass::of<OVRINChatMulitiSendModelzqv>(), QString::number(categoryId), currentImUserId(), 1, 20,
        platform::guarded(this, [this, categoryId](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            const auto* records = result.responseDataAs<QList<OVRINChatMulitiSendModelzqv>>();
            // With earlier records the list of them opens, already filled from this answer. With
            // none, or an answer that cannot be read as a list, the user goes straight to the
            // picker.
            if (records && !records->isEmpty()) {
                auto history = std::make_shared<OVRINMessageGroupSendListViewControllerzqv>();
                history->setChatCategoryId(categoryId);
                history->setRecords(*records);
                pushController(history);
                return;
            }
            auto picker = std::make_shared<OVRINMessageGroupSendViewControllerzqv>();
            // The captured id is used here and not the stored tab index, so the screen belongs to
            // the tab that was asked about even if another was pressed meanwhile.
            picker->setChatCategoryId(categoryId);
            pushController(picker);
        }));
}
