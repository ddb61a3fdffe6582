#pragma once

// The Home tab's root page: the logo and the red-package and message buttons with their
// dots in the bar; a block of rows (notices, the function grid, popular activities, the
// profit-post ticker, hot trades) above the copy-trading feed, whose title stays pinned
// while the feed scrolls under it. It shows the first-screen caches at once and refreshes
// its six sources together: at the first reachable network, on a pull-down, and whenever
// the trading-account manager reports a current account (which every appearance asks for).

#include "services/menu/OVRINBannerModelzqv.h"
#include "services/menu/OVRINCommonMenuModelzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "home/core/service/OVRINHomeNoticeModelzqv.h"
#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "home/core/service/OVRINProfitPostModelzqv.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/list/OVRINRowItemzqv.h"
#include "platform/ui/view/Button.h"
#include "ui/pager/PagerView.h"
#include "ui/pager/PagerViewDelegate.h"
#include "user/core/session/QZRUserManagerDelegate.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QStringList>

class OVRINHomeNoticeTableViewCellzqv;
class OVRINHomeTranscationTableViewCellzqv;
namespace platform {
class TableView;
}

class OVRINHomeViewControllerzqv : public OVRINBaseViewControllerzqv,
                                   public PagerViewDelegate,
                                   public platform::GestureRecognizerDelegate,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate,
                                   public OVRINAccountManagerProtocol,
                                   public QZRUserManagerDelegate {
    Q_OBJECT
public:
    // The header rows by type, in display order.
    enum class RowType { Activity = 0, Notice = 1, Function = 2, Transcation = 5, HotTrades = 8 };

    OVRINHomeViewControllerzqv();
    ~OVRINHomeViewControllerzqv() override;

    void config();
    // The page from its caches: built when they hold its first screen, else at the first
    // reachable network with placeholders.
    void ovrin_loadFromCaches();
    void ovrin_request();
    void ovrin_handleDataSource();
    void ovrin_scrollToCopyMasterTop();
    void ovrin_checkAlert();
    void showSkeleton() override;
    void hiddenSkeleton() override;
    void ovrin_redpackageAction();
    void ovrin_messageAction();

    void ovrin_onMTAccountManagerCurrentAccountChanged() override;
    void ovrin_userManagerOnUnReadMessageCountChanged() override;
    void ovrin_loginout();

    // What the page shows.
    const QList<OVRINCommonMenuModelzqv>& menus() const { return m_menus; }
    const QList<OVRINHomeNoticeModelzqv>& notices() const { return m_notices; }
    const QList<OVRINBannerModelzqv>& banners() const { return m_banners; }
    const QList<OVRINProfitPostModelzqv>& profits() const { return m_profits; }
    const QList<OVRINHotTradeSymbolModelPtr>& hotTrades() const { return m_hotTrades; }
    const QList<OVRINGeniusFollowListModelPtr>& follows() const { return m_follows; }
    QList<RowType> rowTypes() const;
    bool firstFlag() const { return m_firstFlag; }
    // The next-step introducer strip; null until the page is built.
    platform::View* introducerStrip() const { return m_introducer; }
    bool showRedpacketOrGeniusAlert() const { return m_showRedpacketOrGeniusAlert; }
    // Built once the page has been set up (at once with complete caches, else at the
    // first reachable network).
    bool isBuilt() const { return m_built; }
    platform::TableView* topTableView() const { return m_topTableView; }
    PagerView* pagerView() const { return m_pagerView; }
    platform::ViewController* follow() const { return m_follow.get(); }
    platform::Button* redpackageB() const { return m_redpackageB; }
    platform::Button* messageB() const { return m_messageB; }
    platform::View* redpackageDot() const { return m_redpackageDot; }
    platform::View* messageDot() const { return m_messageDot; }
    // The height the header rows add up to.
    static int headerHeight(const QList<RowType>& rows, qsizetype menuCount);

    // Pager questions.
    QWidget* tableHeaderViewInPagerView(PagerView& pager) override;
    double tableHeaderViewHeightInPagerView(PagerView& pager) override;
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;
    int numberOfListsInPagerView(PagerView& pager) override;
    PagerViewListViewDelegate* initListAtIndex(PagerView& pager, int index) override;
    void pagerDidScrollToIndex(PagerView& pager, int index) override;
    bool gestureShouldRecognizeSimultaneously(platform::GestureRecognizer& gesture,
                                              platform::GestureRecognizer& other) override;

    // Header block.
    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void ovrin_setupViews();
    void ovrin_setupNavigation();
    void ovrin_setupTopTableView();
    void ovrin_setupPagerView();
    void armReachability(bool buildFirst);
    void reachable();
    platform::ViewController::Ptr makeFollow();
    // Hands the feed page the first page kept here, once its list exists.
    void showFollowsInFeed();
    RowType rowTypeAt(int section) const;

    void ovrin_getMenus(OVRINDispatchGroupzqv group);
    void ovrin_requestNotice(OVRINDispatchGroupzqv group);
    void ovrin_requestBanner(OVRINDispatchGroupzqv group);
    void ovrin_requestTransactionMessages(OVRINDispatchGroupzqv group);
    void ovrin_requestFollowList(OVRINDispatchGroupzqv group);
    void ovrin_requestHotTrades(OVRINDispatchGroupzqv group);

    QList<OVRINCommonMenuModelzqv> m_menus;
    QList<OVRINHomeNoticeModelzqv> m_notices;
    QList<OVRINBannerModelzqv> m_banners;
    QList<OVRINProfitPostModelzqv> m_profits;
    QList<OVRINHotTradeSymbolModelPtr> m_hotTrades;
    QList<OVRINGeniusFollowListModelPtr> m_follows;
    // The feed's filter m_follows was asked with (empty: every category by score).
    QVariantMap m_followsFilter;
    QList<OVRINRowItemzqv> m_dataSourceArray;
    bool m_firstFlag = false;
    bool m_showRedpacketOrGeniusAlert = false;
    bool m_built = false;
    bool m_reachabilityArmed = false;
    bool m_buildAtReachable = false;
    bool m_feedShown = false;
    platform::TableView* m_topTableView = nullptr;
    QPointer<PagerView> m_pagerView;
    QStringList m_titleArray;
    QList<platform::ViewController::Ptr> m_childArray;
    platform::ViewController::Ptr m_follow;
    QPointer<platform::Button> m_redpackageB;
    QPointer<platform::Button> m_messageB;
    QPointer<platform::View> m_redpackageDot;
    QPointer<platform::View> m_messageDot;
    QPointer<platform::View> m_introducer;
    QPointer<OVRINHomeNoticeTableViewCellzqv> m_noticeCell;
    QPointer<OVRINHomeTranscationTableViewCellzqv> m_transcationCell;
};
