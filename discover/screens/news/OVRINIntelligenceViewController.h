#pragma once

#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"
#include "market/bases/categorypager/OVRINMarketCategoryPagerzqv.h"

// One market category's hot-traded symbols in pages of 20, the three hottest with a rank
// badge, prices kept live by the market socket and fetched again when the trading account
// changes or the app returns to the front. Cached rows show at once. A tap opens the
// symbol's page.
class OVRINIntelligenceListViewController : public OVRINCommonPagerChildViewControllerzqv,
                                            public OVRINAccountManagerProtocol,
                                            public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    explicit OVRINIntelligenceListViewController(const QString& categoryCode);
    ~OVRINIntelligenceListViewController() override;

    QString categoryCode() const { return m_categoryCode; }
    const QList<OVRINHotTradeSymbolModelPtr>& rows() const { return m_rows; }
    // Page 1 of the category again.
    void getListData();
    void syncLatestPrice();

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;
    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void setRows(const QList<OVRINHotTradeSymbolModelPtr>& rows);
    void applyList(const OVRINResponseResultzqv& result, unsigned requestedPage);

    QString m_categoryCode;
    QList<OVRINHotTradeSymbolModelPtr> m_rows;
    QList<OVRINSymbolModelPtr> m_symbols;   // the same rows, as the tick helpers take them
    // Only the answer to the newest request fills the list.
    kit::PagedList m_paging;
};

// The trade intelligence page of the Markets tab: one tab per market category, each the
// hot symbols of its category. Hosted as a page of the tab's pager, it scrolls with that
// pager and never while the pager's pages swipe sideways.
class OVRINIntelligenceViewController : public OVRINMarketCategoryPagerzqv {
    Q_OBJECT
public:
    OVRINIntelligenceViewController();
    ~OVRINIntelligenceViewController() override;

    std::shared_ptr<OVRINIntelligenceListViewController> listPage(int index) const;

    void listDidAppear() override;
    // The page container of the pager hosting this page; none while it is not hosted.
    platform::ScrollView* ovrin_nestContentScrollView() override;

protected:
    void viewWillAppear(bool animated) override;
    platform::ViewController::Ptr makeCategoryPage(const QString& categoryCode) override;
};
