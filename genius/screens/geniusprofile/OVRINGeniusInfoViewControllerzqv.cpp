/*
 * Runs the profile page: it joins the bar, the header and the tab pages, and feeds them from one
 * profile request. Loads go through requestProfile, which drops outdated answers, stores the
 * profile with setModel and, on a full load, rebuilds the tabs. The period in masterType is shared
 * by these loads; the performance tab changes it and asks again. Watching switches the buttons
 * first and then tells the server, while sharing makes its own requests and leaves the page's
 * model alone. geniusId must be set before the view loads, as the first request and the tab pages
 * read it.
 */
#include "genius/screens/geniusprofile/OVRINGeniusInfoViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"
#include "genius/screens/performance/OVRINGeniusTradingPerformanceController.h"
#include "genius/screens/geniusprofile/OVRINGeniusHistoryViewControllerzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoHeaderViewzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoNavigationView.h"
#include "genius/screens/geniusprofile/OVRINGeniusShareView.h"
#include "genius/screens/geniusprofile/OVRINGeniusTranscationViewControllerzqv.h"
#include "genius/screens/geniusprofile/ProfileStyle.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {
namespace style = profile_style;
}

OVRINGeniusInfoViewControllerzqv::OVRINGeniusInfoViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

OVRINGeniusInfoViewControllerzqv::~OVRINGeniusInfoViewControllerzqv() {
    // The observers capture a bare this, so they must be gone before the object is.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// The order matters: the base class runs first, the bar must exist before ovrin_request raises it
// above the loading overlay, and the first request goes out before the observers can trigger
// further ones.
void OVRINGeniusInfoViewControllerzqv::viewDidLoad() {
    OVRINNestPagerListRefreshViewControllerzqv::viewDidLoad();
    setPrefersNavigationBarHidden(true);
    ovrin_setupViews();
    ovrin_request();
    platform::NotificationCenter::defaultCenter().addObserver(this, kUserLoginStateChangeNotification,
                                                              [this](const platform::Notification&) { ovrin_request(); });
    // A copy adds a copier the back end counts at once: the header shows the new count.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINGeniusFollowViewzqv::kCopiedNotification, [this](const platform::Notification&) {
            // Before a first profile has arrived there is no count to refresh. The reload is
            // quiet, so a failure does not replace a readable page with the error overlay.
            if (m_model && !geniusId.isEmpty())
                requestProfile(false, true);
        });
}

void OVRINGeniusInfoViewControllerzqv::setupHeader() { setHeader(headerView()); }

// Created on first use, because both setupHeader and setModel may ask for it; later calls return
// the same view with its watchBlock in place.
OVRINGeniusInfoHeaderViewzqv* OVRINGeniusInfoViewControllerzqv::headerView() {
    if (!m_headerView) {
        m_headerView = new OVRINGeniusInfoHeaderViewzqv;
        m_headerView->weakSuperVC = this;
        QPointer<OVRINGeniusInfoViewControllerzqv> self(this);
        m_headerView->watchBlock = [self] {
            if (self)
                self->watchTapped(false);
        };
    }
    return m_headerView;
}

// Also called by setModel, so the controller exists and holds the profile even for a genius whose
// trading data gets no tab.
OVRINGeniusTradingPerformanceController* OVRINGeniusInfoViewControllerzqv::performance() {
    if (!m_performance) {
        m_performance = std::make_shared<OVRINGeniusTradingPerformanceController>();
        QPointer<OVRINGeniusInfoViewControllerzqv> self(this);
        m_performance->switchBlock = [self] {
            if (!self)
                return;
            // The period is copied first, because requestProfile reads masterType when it builds
            // the request.
            self->masterType = self->m_performance->masterType();
            self->switchRequest();
        };
    }
    return m_performance.get();
}

// geniusId is copied when the page is created, not on later calls, so it has to be set before the
// first call. The same holds for history().
OVRINGeniusTranscationViewControllerzqv* OVRINGeniusInfoViewControllerzqv::latest() {
    if (!m_latest) {
        m_latest = std::make_shared<OVRINGeniusTranscationViewControllerzqv>();
        m_latest->weakSuperVC = this;
        m_latest->geniusId = geniusId;
    }
    return m_latest.get();
}

OVRINGeniusHistoryViewControllerzqv* OVRINGeniusInfoViewControllerzqv::history() {
    if (!m_history) {
        m_history = std::make_shared<OVRINGeniusHistoryViewControllerzqv>();
        m_history->weakSuperVC = this;
        m_history->geniusId = geniusId;
    }
    return m_history.get();
}

// Titles and children are matched by position, so each pair is appended together. With
// tradeDataFlag set there are three tabs, performance first; without it there are two, starting
// with the latest orders. The getters are called before each append so that the shared pointers
// are filled, and a further full load reuses the same controllers.
void OVRINGeniusInfoViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerListRefreshViewControllerzqv::handlePagerDatas();
    if (m_model && m_model->tradeDataFlag) {
        performance();
        titleArray.append(NSLocalizedString(QStringLiteral("Genius_Trading_Performance")));
        childArray.append(m_performance);
    }
    latest();
    titleArray.append(NSLocalizedString(QStringLiteral("Home_Latest_Transactions")));
    childArray.append(m_latest);
    history();
    titleArray.append(NSLocalizedString(QStringLiteral("Genius_Transcation_History")));
    childArray.append(m_history);
}

void OVRINGeniusInfoViewControllerzqv::ovrin_setupViews() {
    // Comes first because the pager's top offset below is read from the bar's height.
    ovrin_setupNavigationView();
    if (CategoryTitleView* bar = categoryView())
        bar->setIndicators({});
    if (line())
        line()->setHidden(true);
    // The tabs pin under the page's own bar: the pager starts below it.
    if (pager()) {
        const int top = m_navigationView->height();
        ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
            make.left().right().bottom().equalTo(view());
            make.top().equalTo(view()).offset(top);
        });
        QPointer<OVRINGeniusInfoViewControllerzqv> self(this);
        // The bar follows the outer table's scrolling, not that of the list inside a tab.
        connect(pager()->mainTableView(), &platform::ScrollView::contentOffsetChanged, this, [self](const QPointF& offset) {
            if (self && self->m_navigationView)
                self->m_navigationView->handle(offset.y());
        });
    }
}

void OVRINGeniusInfoViewControllerzqv::ovrin_setupNavigationView() {
    m_navigationView = new OVRINGeniusInfoNavigationView;
    m_navigationView->weakVC = this;
    QPointer<OVRINGeniusInfoViewControllerzqv> self(this);
    m_navigationView->shareBlock = [self] {
        if (self)
            self->shareAction();
    };
    m_navigationView->watchBlock = [self] {
        if (self)
            self->watchTapped(true);
    };
    ovrin_add(view(), m_navigationView);
    const int height = m_navigationView->height();
    ovrin_makeLayouts(m_navigationView, [this, height](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.height().equalTo(height);
    });
}

QWidget* OVRINGeniusInfoViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) {
    // One pinned view holds the tab bar for the page's life.
    if (m_pinned)
        return m_pinned;
    // The outer view carries the dark main colour and the inner one the light background with
    // rounded top corners, so the dark colour shows in the cut corners and the header seems to run
    // on behind the tabs.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    auto* outer = new platform::View;
    outer->setObjectName(QStringLiteral("pinnedTabs"));
    outer->setFrame(QRect(0, 0, width, int(style::kPinnedHeight)));
    outer->setBackgroundColor(theme.themeMainColor);
    auto* inner = new platform::View;
    inner->setBackgroundColor(theme.backgroundColor);
    inner->setCornerRadius(style::kPinnedCorner);
    inner->setRoundedCorners(platform::Corner::TopLeft | platform::Corner::TopRight);
    inner->setGeometry(outer->rect());
    outer->addSubview(inner);
    if (CategoryTitleView* bar = categoryView()) {
        inner->addSubview(bar);
        bar->setGeometry(0, int(style::kPinnedBarTop), width, int(style::kPinnedBarHeight));
    }
    auto* separator = new platform::View;
    separator->setBackgroundColor(theme.separatorColor);
    // A line one point high on the bottom edge, inset by 15 on both sides: at a width of 375 it
    // runs from 15 to 360.
    separator->setGeometry(15, int(style::kPinnedHeight) - 1, width - 30, 1);
    inner->addSubview(separator);
    m_pinned = outer;
    return outer;
}

// Must stay the height that the pinned view's frame was built with.
double OVRINGeniusInfoViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return style::kPinnedHeight; }

// Needs titleArray and childArray already filled by handlePagerDatas, so that tab bar and pager
// reload from the same set of tabs.
void OVRINGeniusInfoViewControllerzqv::ovrin_reload() {
    if (CategoryTitleView* bar = categoryView()) {
        bar->setTitles(titleArray);
        bar->reloadData();
    }
    if (pager())
        pager()->reloadData();
}

void OVRINGeniusInfoViewControllerzqv::showNetError() {
    ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig());
    // The way back stays in reach above the overlay.
    if (m_navigationView)
        m_navigationView->raise();
}

// Without a genius id nothing is sent and no overlay is put up, since no answer would come to take
// it down. Also the handler for a login change, so the tabs are rebuilt then too.
void OVRINGeniusInfoViewControllerzqv::ovrin_request() {
    if (geniusId.isEmpty())
        return;
    ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::loadingConfig());
    if (m_navigationView)
        m_navigationView->raise();
    requestProfile(true);
}

// Skips the overlay and keeps the tabs, but it is not quiet: a failed load for the new period
// still shows the error overlay and emits profileAnswered(false).
void OVRINGeniusInfoViewControllerzqv::switchRequest() {
    if (geniusId.isEmpty())
        return;
    requestProfile(false);
}

void OVRINGeniusInfoViewControllerzqv::requestProfile(bool full, bool quiet) {
    QPointer<OVRINGeniusInfoViewControllerzqv> self(this);
    // Taken before the request is sent, so every later call outdates it. If one period is asked
    // for and then a second, and the first answer comes last, its ticket is no longer current and
    // it is dropped.
    const platform::LatestRequest::Ticket ticket = m_profileRequest.next();
    OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(
        OVRINModelClass::of<OVRINGeniusInfoModelzqv>(), geniusId, masterType,
        [self, ticket, full, quiet](const OVRINResponseResultzqv& result) {
            // An older request answering late would show an outdated profile.
            if (!self || !ticket.isCurrent())
                return;
            // A successful answer that carries no profile object counts as a failure as well.
            const auto* model = result.isSuccess() ? result.responseDataAs<OVRINGeniusInfoModelzqv>() : nullptr;
            // A quiet failure ends here without even the signal, so listeners of profileAnswered
            // hear only of quiet loads that succeed.
            if (!model && quiet)
                return;
            if (!model) {
                self->showNetError();
                emit self->profileAnswered(false);
                return;
            }
            // The profile is copied into an object of the page's own, since the pointer leads into
            // the result. The copy gets the id the page was opened with, and watchTapped later
            // sends that id.
            auto profile = std::make_shared<OVRINGeniusInfoModelzqv>(*model);
            profile->userId = self->geniusId;
            if (full)
                ovrin_dismissLoadingView(self->view());
            // Must come before handlePagerDatas, which reads tradeDataFlag from the stored model
            // to decide on the performance tab.
            self->setModel(profile);
            if (full) {
                self->handlePagerDatas();
                self->ovrin_reload();
            }
            emit self->profileAnswered(true);
        });
}

// Hands one shared profile to the header, the bar and the performance page. A null model is
// stored, but the views keep what they show.
void OVRINGeniusInfoViewControllerzqv::setModel(const OVRINGeniusInfoModelPtr& model) {
    m_model = model;
    if (!model)
        return;
    headerView()->setModel(model);
    if (m_navigationView)
        m_navigationView->setModel(model);
    performance()->setInfoModel(model);
}

// Sets the two buttons directly and leaves followFlag in the model untouched. A header not yet
// created is skipped, not built.
void OVRINGeniusInfoViewControllerzqv::setWatchState(bool watching) {
    if (m_headerView)
        m_headerView->watchB()->setSelected(watching);
    if (m_navigationView)
        m_navigationView->watchButton()->setSelected(watching);
}

// A signed-out user is sent to the login page before anything changes, so the buttons keep their
// state.
void OVRINGeniusInfoViewControllerzqv::watchTapped(bool fromBar) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            fromBar ? nullptr : this);
        return;
    }
    // The tapped button, not the model, tells the present state: an unselected button means the
    // request asks to watch, a selected one to stop watching.
    platform::Button* tapped = fromBar ? m_navigationView->watchButton() : headerView()->watchB();
    const bool before = tapped->isSelected();
    const bool watching = !before;
    setWatchState(watching);
    if (!m_model)
        return;
    platform::ViewController* top = fromBar ? CommonKit::currentViewController() : this;
    // Held weakly, because the view showing the spinner may be gone when the server answers.
    QPointer<QWidget> hudView = top ? top->view() : view();
    showHUDLoading(hudView);
    // The buttons keep the state the user gave them whatever the answer; a refusal is told in
    // the server's words. A change the server made is asked for again at once, so the fans
    // count is the server's.
    QPointer<OVRINGeniusInfoViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_focusGeniusWithfollowFlag(
        watching, m_model->userId, [hudView, self](const OVRINResponseResultzqv& result) {
            if (hudView) {
                dismissHUDLoading(hudView);
                if (!result.isSuccess())
                    showHUDMessage(hudView, result.responseMessage);
            }
            // Independent of the spinner's view: the reload happens even if that view has gone, as
            // long as the page exists. It is quiet, so its failure leaves the new button state and
            // the old count on screen.
            if (self && result.isSuccess())
                self->requestProfile(false, true);
        });
}

// Two requests run one after the other under a single spinner: the invitation address, then the
// week's profile. Each way out taken while the page exists has to dismiss that spinner.
void OVRINGeniusInfoViewControllerzqv::shareAction() {
    showHUDLoading(view());
    QPointer<OVRINGeniusInfoViewControllerzqv> self(this);
    OVRINInviteNetServicezqv::ovrin_getInviteAddress([self](const std::optional<QString>& inviteAddress) {
        if (!self)
            return;
        // Without an address there is nothing to put in the code, and without a loaded profile the
        // page has nothing to share yet.
        if (!inviteAddress || !self->m_model) {
            dismissHUDLoading(self->view());
            return;
        }
        // The card states the week's figures: they come from the week's profile, whatever
        // period the page itself shows.
        const QString invite = *inviteAddress;
        // Goes straight to the service with a fixed period, so it takes no ticket from
        // m_profileRequest: sharing neither outdates a running profile load nor is outdated by
        // one, and masterType stays as chosen.
        OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(
            OVRINModelClass::of<OVRINGeniusInfoModelzqv>(), self->geniusId, QStringLiteral("WEEK"),
            [self, invite](const OVRINResponseResultzqv& result) {
                if (!self)
                    return;
                dismissHUDLoading(self->view());
                const auto* week = result.isSuccess() ? result.responseDataAs<OVRINGeniusInfoModelzqv>() : nullptr;
                if (!week)
                    return;
                auto profile = std::make_shared<OVRINGeniusInfoModelzqv>(*week);
                profile->userId = self->geniusId;
                auto* card = new OVRINGeniusShareView(profile, invite);
                // The last argument is the margin that centres the card: a card 315 wide on a
                // screen 375 wide gets (375 - 315) / 2 = 30.
                showShareWithSnapView(self, card, (qj_shorterSide() - card->width()) / 2);
            });
    });
}
