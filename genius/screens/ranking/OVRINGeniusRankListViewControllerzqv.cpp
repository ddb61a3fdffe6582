/*
 * Runs the ranking list: it asks the service for the chosen period, keeps the last good answer and
 * splits it between the header's podium and the table's rows. Loading, pull-down, the period
 * switch, coming back into sight and the app becoming active all go through ovrin_request, and a
 * ticket lets just the newest request reach take. There the stored ranking is replaced first, then
 * the header and table are refreshed from it. The bar at the bottom is separate from this flow and
 * depends on the sign-in state when tapped.
 */
#include "genius/screens/ranking/OVRINGeniusRankListViewControllerzqv.h"

#include "ui/helpers/SkeletonPlaceholder.h"

#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/cells/GeniusNavigation.h"
#include "genius/screens/ranking/OVRINGeniusRankHeaderDateViewzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankHeaderViewzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankTableViewCellzqv.h"
#include "genius/screens/ranking/RankingParts.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataViewControllerzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

namespace {
constexpr int kRankSkeletonRows = 8;
// The entries shown by the header's podium, which the rows skip. It must match the number of
// places there, and each conversion between row and entry uses it.
constexpr int kRankPodiumPlaces = 3;
// The bottom bar: its height, how far its rounded lower corners reach below the page, and
// the table's gap above the page's bottom.
constexpr int kRankBarHeight = 90;
// Equal to the corner radius, so the curved part of the lower corners lies wholly below the page's
// edge.
constexpr int kRankBarBelow = 13;
constexpr int kRankBarRadius = 13;
constexpr double kRankTableBottom = 55;
constexpr int kRankBarAvatar = 34;
constexpr int kRankBarAvatarLeft = 27;
constexpr int kRankBarAvatarTop = 8;
constexpr int kRankBarLabelGap = 8;
constexpr int kRankBarButtonRight = 15;
constexpr int kRankBarButtonExtra = 44;
constexpr int kRankBarButtonHeight = 32;
constexpr int kRankBarButtonRadius = 16;
constexpr double kRankBarLabelFont = 15;
const QColor kRankBarBorder = GeniusColours().cardBorder;
} // namespace

OVRINGeniusRankListViewControllerzqv::OVRINGeniusRankListViewControllerzqv() = default;

// The header and the bottom bar are built before the first request, because take uses the header
// without checking it.
void OVRINGeniusRankListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("geniusRankList"));
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // Registered under the same identifier that cellForRow asks for.
    table->registerCell<OVRINGeniusRankTableViewCellzqv>(cellID<OVRINGeniusRankTableViewCellzqv>());
    table->setTableFooterView(new platform::View);
    // Placeholder rows of the ranking's own row height while the first answer is on its way.
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = kRankSkeletonRows,
                                                                .rowHeights = {OVRINGeniusRankTableViewCellzqv::rowHeight()}});

    QPointer<OVRINGeniusRankListViewControllerzqv> self(this);
    // Created here but handed to the table in take, so until the first good answer the page has no
    // header in its table.
    m_header = new OVRINGeniusRankHeaderViewzqv;
    // Copied once, at load: the owner has to set weakSuperVC before the view loads for the header
    // to receive it.
    m_header->weakSuperVC = weakSuperVC;
    // The period is changed before the request, which reads isMonth to choose what it asks for.
    m_header->selectBlock = [self](bool week) {
        if (!self)
            return;
        self->isMonth = !week;
        self->ovrin_request();
    };
    // Kept for a compact period line; not shown on this page.
    m_dateHeader = new OVRINGeniusRankHeaderDateViewzqv;
    m_dateHeader->setParent(view());
    m_dateHeader->setHidden(true);
    ovrin_addPullDownResreshHandler(table, [self] {
        if (self)
            self->ovrin_request();
    });
    ovrin_setupBottom();
    ovrin_request();
    // Back at the front, the ranking in sight asks again what it is now.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kAppDidBecomeActiveNotification, [this](const platform::Notification&) {
            // A page out of sight skips this request, since coming back into sight makes one of
            // its own.
            if (isVisible())
                ovrin_request();
        });
}

// The exchange returns the old flag and sets it in one step: false at the first appearance, so no
// request is made, and true from the second on.
void OVRINGeniusRankListViewControllerzqv::viewWillAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewWillAppear(animated);
    // The first sight comes with the load of viewDidLoad; every later one asks again.
    if (std::exchange(m_appeared, true))
        ovrin_request();
}

// Creates the bar's views without placing the label and button, whose positions depend on the
// page's width and are set in viewDidLayoutSubviews.
void OVRINGeniusRankListViewControllerzqv::ovrin_setupBottom() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_bottomBar = new platform::View;
    m_bottomBar->setObjectName(QStringLiteral("geniusRankBottomBar"));
    m_bottomBar->setBackgroundColor(theme.lightBackgroundColor);
    m_bottomBar->setCornerRadius(kRankBarRadius);
    m_bottomBar->setBorder(1, kRankBarBorder);
    view()->addSubview(m_bottomBar);

    m_bottomAvatar = new platform::ImageView;
    m_bottomAvatar->setCornerRadius(kRankBarAvatar / 2);
    // Without a user the photo is an empty string. The avatar is read once, here, and is not
    // refreshed by later requests.
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    genius_texts::loadAvatar(m_bottomAvatar, user ? user->profilePhoto : QString());
    m_bottomAvatar->setGeometry(kRankBarAvatarLeft, kRankBarAvatarTop, kRankBarAvatar, kRankBarAvatar);
    m_bottomBar->addSubview(m_bottomAvatar);

    m_bottomLabel = new platform::Label(NSLocalizedString(QStringLiteral("Genius_Transcation_Data_Week")));
    m_bottomLabel->setFont(platform::Fonts::system(kRankBarLabelFont, platform::FontWeight::Medium));
    m_bottomLabel->setTextColor(theme.titleColor);
    m_bottomLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_bottomBar->addSubview(m_bottomLabel);

    m_bottomButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Bonus_Btn_Examine")));
    m_bottomButton->setCornerRadius(kRankBarButtonRadius);
    m_bottomButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { bottomTapped(); });
    m_bottomBar->addSubview(m_bottomButton);
}

// Runs again on every layout pass, so it computes each position from the current size and keeps no
// state.
void OVRINGeniusRankListViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLayoutSubviews();
    const int width = view()->width();
    const int height = view()->height();
    // The lower limit of 0 keeps the table's height from going negative while the page is still
    // very small.
    tableView()->setGeometry(0, 0, width, std::max(0, height - int(ZQHDeviceInfo::safeAreaBottomAdapter(kRankTableBottom))));
    if (!m_bottomBar)
        return;
    // On a page 800 points high the bar starts at 800 + 13 - 90 = 723 and ends at 813, so 77
    // points of it lie on the page.
    m_bottomBar->setGeometry(0, height + kRankBarBelow - kRankBarHeight, width, kRankBarHeight);
    // Keeps the bar in front of the table wherever the two overlap.
    m_bottomBar->raise();
    // The avatar's centre line, 8 + 34 / 2 = 25, on which button and label are centred too. The
    // middle of the bar would be too low, since part of it is out of sight.
    const int middle = kRankBarAvatarTop + kRankBarAvatar / 2;
    const QSize button = m_bottomButton->sizeThatFits(QSize(width, kRankBarButtonHeight));
    const int buttonWidth = button.width() + kRankBarButtonExtra;
    // The button is placed from the right. On a page 375 wide, a fitting width of 60 becomes 104
    // and the left edge falls at 375 - 15 - 104 = 256.
    m_bottomButton->setGeometry(width - kRankBarButtonRight - buttonWidth, middle - kRankBarButtonHeight / 2, buttonWidth,
                                kRankBarButtonHeight);
    const int labelLeft = kRankBarAvatarLeft + kRankBarAvatar + kRankBarLabelGap;
    const int labelHeight = m_bottomLabel->sizeThatFits(QSize(width, kRankBarHeight)).height();
    // The label takes what is left between avatar and button, so the button must be placed first.
    // With the button at 256 that is 256 - 69 - 8 = 179 points, and never less than 0.
    m_bottomLabel->setGeometry(labelLeft, middle - labelHeight / 2, std::max(0, m_bottomButton->x() - labelLeft - kRankBarLabelGap),
                               labelHeight);
}

// The sign-in state is checked at each tap. A signed-out user is sent to the sign-in page and the
// method ends there, so the data page needs another tap afterwards.
void OVRINGeniusRankListViewControllerzqv::bottomTapped() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            nullptr);
        return;
    }
    // Without a navigation controller to push on, the tap does nothing.
    if (platform::NavigationController* nav = genius_navigation::navigationOf(weakSuperVC, this))
        nav->pushViewController(std::make_shared<OVRINGeniusTranscationDataViewControllerzqv>(), true);
}

void OVRINGeniusRankListViewControllerzqv::ovrin_request() {
    // Placeholder rows appear only while there is no ranking yet. Later requests leave the current
    // rows in sight until the answer comes.
    if (!m_ranking)
        SkeletonPlaceholder::show(tableView());
    // Copied because isMonth may change while the request is under way, and the answer must be
    // stored with the period it was asked for.
    const bool month = isMonth;
    // Taking a new ticket outdates the earlier ones. If the user taps month and then week, a late
    // month answer finds its ticket no longer current and is dropped.
    const platform::LatestRequest::Ticket ticket = m_latest.next();
    QPointer<OVRINGeniusRankListViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_geniusRankingList(
        OVRINModelClass::of<OVRINGeniusRankModelzqv>(), month ? QStringLiteral("MONTH") : QStringLiteral("WEEK"),
        [self, ticket, month](const OVRINResponseResultzqv& result) {
            // A newer request (another period, or the same again) answers for the page.
            if (self && ticket.isCurrent())
                self->take(result, month);
        });
}

// Receives just the answer to the newest request, whether it succeeded or not.
void OVRINGeniusRankListViewControllerzqv::take(const OVRINResponseResultzqv& result, bool month) {
    // Both indicators are stopped before the result is checked, otherwise a failed request would
    // leave them running.
    SkeletonPlaceholder::hide(tableView());
    ovrin_stopPullDownRefresh(tableView());
    const auto* ranking = result.responseDataAs<OVRINGeniusRankModelzqv>();
    if (!result.isSuccess() || !ranking)
        return; // the ranking keeps what it shows; asked again on appear
    // Stored as the page's own copy, because header, rows and taps go on reading it after the
    // result is gone.
    m_ranking = *ranking;
    m_rankingIsMonth = month;
    m_header->setModel(m_ranking);
    // The header is filled before the table takes it, and the reload follows last because the row
    // count comes from the ranking just stored.
    tableView()->setTableHeaderView(m_header);
    tableView()->reloadData();
}

int OVRINGeniusRankListViewControllerzqv::numberOfRows(platform::TableView&, int) {
    if (!m_ranking)
        return 0;
    // Ten entries give 7 rows. Two entries would give -1, which the lower limit turns into 0.
    return std::max(0, int(m_ranking->rankingModelList().size()) - kRankPodiumPlaces);
}

double OVRINGeniusRankListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINGeniusRankTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINGeniusRankListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINGeniusRankTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINGeniusRankTableViewCellzqv>(), path));
    // Read without a check: numberOfRows gives 0 while there is no ranking, so no cell is asked
    // for then.
    const QList<OVRINGeniusRankInfoModelzqv>& entries = m_ranking->rankingModelList();
    // Row 0 is entry 3, the genius in fourth place.
    const int index = path.row + kRankPodiumPlaces;
    if (index < entries.size())
        cell->setModel(entries.at(index));
    return cell;
}

void OVRINGeniusRankListViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Deselected first, so the row does not stay highlighted even when nothing is opened.
    table.deselectRow(path, false);
    if (!m_ranking)
        return;
    const QList<OVRINGeniusRankInfoModelzqv>& entries = m_ranking->rankingModelList();
    // The same shift as in cellForRow, so the profile opened belongs to the genius shown in the
    // row.
    const int index = path.row + kRankPodiumPlaces;
    if (index < entries.size())
        ranking_parts::openGeniusProfile(genius_navigation::navigationOf(weakSuperVC, this), entries.at(index).userId);
}
