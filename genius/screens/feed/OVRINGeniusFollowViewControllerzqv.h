#pragma once

// The feed of published orders, a page that other pages embed in their pagers: the home
// page and the community copy-trading page (with the filter bar and the category pop-up),
// and the symbol page (the orders of its one symbol, no filters). A row opens the order's
// detail page, its avatar the genius's profile, its Copy button the copy flow. Each row
// keeps its own order's profit live; the feed follows no ticks itself. The list is read
// again when it appears again, when the app returns to the front and when the server
// refused a copy (the order may have ended), so an order the genius closed is not offered.

#include "market/bases/floating/OVRINFloatingWindowTargetPage.h"
#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "genius/core/model/OVRINGeniusFilterModelzqv.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "ui/list/FirstPageReceiver.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"
#include "ui/pager/PagerViewListViewDelegate.h"

#include <QPointer>
#include <optional>

class OVRINGeniusFollowTableViewHeaderzqv;
class OVRINGeniusFollowFilterViewzqv;

class OVRINGeniusFollowViewControllerzqv : public OVRINBaseTableViewControllerzqv,
                                           public PagerViewListViewDelegate,
                                           public QZRRouterInstanceCreateProtocol,
                                           public OVRINSymbolCodeResettable,
                                           public FirstPageReceiver {
    Q_OBJECT
public:
    OVRINGeniusFollowViewControllerzqv();
    ~OVRINGeniusFollowViewControllerzqv() override;

    // Set by the host before the view loads.
    platform::ViewController* weakSuperVC() const { return m_weakSuperVC; }
    void setWeakSuperVC(platform::ViewController* host) { m_weakSuperVC = host; }
    bool quotationFlag() const { return m_quotationFlag; }
    void setQuotationFlag(bool on) { m_quotationFlag = on; }
    bool communityFlag() const { return m_communityFlag; }
    void setCommunityFlag(bool on) { m_communityFlag = on; }

    // The symbol page's symbol: a new one asks for its first page (at once when the view
    // is loaded, else when it loads); the same one asks nothing.
    const QString& symbolCode() const { return m_symbolCode; }
    void setSymbolCode(const QString& symbolCode);
    void resetSymbolCode(const QString& symbolCode) override { setSymbolCode(symbolCode); }

    // "quotationFlag" with "symbolCode" (the symbol page), or "communityFlag": the host of a
    // page made by name.
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;

    // What the next request sends: the category code (none once "all" was picked) and the
    // sort condition ("SCORE" at first).
    const std::optional<QString>& category() const { return m_category; }
    const QString& orderCondition() const { return m_orderCondition; }

    OVRINGeniusFollowTableViewHeaderzqv* header() const { return m_header; }
    OVRINGeniusFollowFilterViewzqv* filterPopView() const { return m_filterPopView; }
    platform::View* cover() const { return m_cover; }
    const OVRINGeniusFilterModelzqv& allFilterModel();

    void reloadData();
    void showSkeleton() override;
    void hiddenSkeleton() override;
    void ovrin_requestFirstPage();
    // Asks for the page last asked for again (page 1 at first).
    void ovrin_requestList();
    // The home page's first page of the feed.
    void takeFirstPage(const QList<std::any>& rows) override;
    // The category ("category", left out for all) and the sort ("orderCondition") picked,
    // once either differs from all categories by score.
    QVariantMap firstPageFilter() const override;
    void ovrin_requestCateries();
    void ovrin_recountCopiers(const QString& followOrderId);

    // The order of the row.
    OVRINGeniusFollowListModelPtr orderAt(int row) const;

    // Pager page.
    QWidget* listView() override;
    // The table, so that the host pager scrolls it together with its own.
    platform::ScrollView* listScrollView() override { return tableView(); }
    void listViewDidScrollCallback(ScrollCallback callback) override { m_scrollCallback = std::move(callback); }
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    unsigned ovrin_qzr_navigationBarStyle() const override { return 0; }

    // Table.
    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

    // The filter bar's callbacks.
    void ovrin_openCategories();
    void ovrin_pickCategory(const OVRINGeniusCategoryFilterModelzqv& item);
    void ovrin_sortBy(const QString& condition);

protected:
    void viewDidLoad() override;
    // Shown again: the orders are asked for again, so one the genius closed meanwhile no
    // longer shows as open.
    void viewDidAppear(bool animated) override;

private:
    void askAgain();
    void ovrin_setupViews();
    void setFiltersShown(bool shown);
    platform::NavigationController* pushingNavigation();
    // The page the copy flow shows over: the host, else the pager holding the feed.
    platform::ViewController* hostController();

    QPointer<platform::ViewController> m_weakSuperVC;
    bool m_quotationFlag = false;
    bool m_appeared = false;
    bool m_communityFlag = false;
    QString m_symbolCode;
    std::optional<QString> m_category;
    QString m_orderCondition;
    std::optional<OVRINGeniusFilterModelzqv> m_allFilterModel;
    OVRINGeniusFollowTableViewHeaderzqv* m_header = nullptr;
    OVRINGeniusFollowFilterViewzqv* m_filterPopView = nullptr;
    platform::View* m_cover = nullptr;
    ScrollCallback m_scrollCallback;
    kit::PagedList m_paging;
};
