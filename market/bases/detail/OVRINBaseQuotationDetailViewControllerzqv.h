#pragma once

// The base of the pages that show one symbol with its chart (the symbol page's chart tab,
// the landscape chart, the position and pending-order pages): it owns the page's symbol,
// fetches its latest price and its detail bundle (day data, trading terms), holds in it the
// user's positions and pending orders in the symbol as the book has them (TradeBook, bound:
// they follow the server's every change), loads K-line pages and the
// day's minute points into the page's chart container, hands every tick of the symbol to
// the symbol, the chart and the day's high and low, reloads the chart when the app
// becomes active or the network changes, and switches the page to another symbol in place.
//
// Subclasses build their page in setupView (or after the base's viewDidLoad), hand their
// chart container over with setChartContentView and answer the hooks below.

#include "charts/bases/container/OVRINChartContentViewzqv.h"
#include "foundation/network/ZQHNetWorkManager.h"
#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/bases/detail/SymbolDetailBundle.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/core/LatestRequest.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QJsonArray>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class OVRINBaseQuotationDetailViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                                  public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    using Completion = std::function<void()>;

    OVRINBaseQuotationDetailViewControllerzqv(const QString& symbolCode, const QString& desc);
    // The page of the model's symbol, taking over its description, prices and rise types.
    explicit OVRINBaseQuotationDetailViewControllerzqv(const OVRINSymbolModelzqv& symbol);
    ~OVRINBaseQuotationDetailViewControllerzqv() override;

    // A page of the class from route or pager parameters: "symbolCode" (required; its
    // absence is logged and the page has no symbol) and "desc" (optional).
    template <class Page>
    static std::shared_ptr<Page> instanceWithParms(const QVariantMap& parms) {
        return std::make_shared<Page>(symbolCodeParameter(parms), parms.value(QStringLiteral("desc")).toString());
    }
    static QString symbolCodeParameter(const QVariantMap& parms);

    OVRINSymbolModelPtr symbolModel() const { return m_symbolModel; }
    OVRINChartContentViewzqv* chartContentView() const { return m_chartContentView; }
    void setChartContentView(OVRINChartContentViewzqv* chart) { m_chartContentView = chart; }
    // Hands the chart to the page and wires it as every page with a chart does: a tapped
    // period loads, pulling past the oldest bar loads older ones, the load indicator sits
    // in its middle; then the selected period loads.
    void installChartContentView(OVRINChartContentViewzqv* chart);
    // Selects the period with the code in the chart's bar (without a tap's reporting) and
    // shows the chart that fits it; an empty code selects the first period.
    void selectChartPeriod(const QString& code);
    // The indicator settings page, whose saving is logged with this page's symbol.
    platform::ViewController::Ptr makeIndicatorSettings();

    // Makes the landscape chart page over a portrait page (its symbol and its chart's
    // period), running onClose as it closes; the market screens set it at start-up.
    using LandscapeChartMaker = std::function<std::shared_ptr<OVRINBaseQuotationDetailViewControllerzqv>(
        OVRINBaseQuotationDetailViewControllerzqv& portrait, std::function<void()> onClose)>;
    static void setLandscapeChartMaker(LandscapeChartMaker maker);
    // Presents the landscape chart from the presenter (this page when none); once it
    // closes, this page shows the symbol and the period chosen there.
    void presentLandscapeChart(platform::ViewController* presenter = nullptr);
    // Spins while bars load; hides itself when stopped.
    platform::ActivityIndicator* indicatorView();

    // The last detail bundle; its day data and trading terms (none before the first).
    std::shared_ptr<SymbolDetailBundle> symbolDetailNewModel() const { return m_symbolDetailNewModel; }
    OVRINSymbolDetailModelzqv* symbolDetailModel() const;
    const OVRINTradeSymbolInfoModelzqv* symbolInfo() const;
    // Symbols carrying trading coupons, handed to the trade bar; nothing fills it here.
    QStringList voucherSymbols() const { return m_voucherSymbols; }
    // Runs once at the page's next appearance.
    void setReAppearBlock(Completion block) { m_reAppearBlock = std::move(block); }

    // Loads the period's newest bars (cursor 0), or the bars before the cursor (ms) put in
    // front of those shown; the time-sharing period loads the day's minute points. A load
    // drops the K-line request still running; a cancelled answer is discarded.
    void updateKline(const QString& periodCode, double timeCursor);
    // The bars before the oldest one shown, of the selected period.
    void ovrin_refreshMoreKlineData();
    // Moves the page to another symbol: a new symbol model and latest price, the period
    // with the code selected (the first one without a code) and its newest bars. The
    // page's own symbol changes nothing.
    virtual void resetSymbolCode(const QString& symbolCode, const QString& desc, const QString& lineTypeCode = QString());

    void ovrin_getMTLatestPriceOnCompletionBlock(Completion completion = {});
    // The detail bundle and, signed in, the user's positions and orders in the symbol,
    // requested side by side; the hooks run once both have answered, also after failures.
    void ovrin_getMTSymbolInfoWithLoading(bool loading, Completion completion = {});
    void ovrin_getMTSymbolInfoOnCompletionBlock(Completion completion = {}) {
        ovrin_getMTSymbolInfoWithLoading(true, std::move(completion));
    }

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    // ---- the more sheet --------------------------------------------------------------------
    // Reads the symbol's subscriptions, then shows the sheet: floating window, market
    // analysis and price-fluctuation switches, summary (and share where the page offers it).
    void onMoreAction();
    void ovrin_getSymbolSubscribeStatus(Completion completion);
    // Changes one subscription ("NEWS_ANALYSIS" or "MARKET_FLUCTUATION"). `refused` runs
    // when the back end does not take the change.
    void ovrin_updateSymbolSubscribeStatus(bool on, const QString& type, Completion completion = {},
                                           Completion refused = {});
    // Turns the user's price-fluctuation pushes on.
    void ovrin_openSystemFulctuation();
    // Parks the page in a floating price window, or closes the symbol's window.
    void toggleFloatingWindow();
    bool analyzeOn() const { return m_analyzeOn; }
    bool fluctuationOn() const { return m_fluctuationOn; }
    // The sheet last shown (none once it closed).
    QWidget* moreSheet() const { return m_moreSheet; }

protected:
    // Whether the more sheet offers sharing the page, and the share itself.
    virtual bool offersShare() const { return false; }
    virtual void shareAction() {}
    // The navigation stack the page's pushes go to.
    virtual platform::NavigationController* detailNavigation() const { return navigationController(); }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // The page's own views; the base builds none.
    virtual void setupView() {}
    // The symbol's ask or bid changed (a tick or a price answer).
    virtual void ovrin_onSymbolAskBidDidChanged() {}
    // A detail-bundle load ended (then ovrin_onSymbolDetailChanged).
    virtual void ovrin_onSymbolInfoChanged() {}
    // The day data changed: a bundle load ended or a tick moved the day's low or high.
    virtual void ovrin_onSymbolDetailChanged() {}
    // The user's positions or pending orders in the symbol changed on the server (the book).
    virtual void ovrin_onTradingListsChanged() {}
    // A tick of the page's symbol, after the symbol and the chart took it.
    virtual void ovrin_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) { Q_UNUSED(quotation); }
    virtual void ovrin_startPageLoading() {}
    virtual void stopPageLoading() {}

private:
    void reloadSelectedPeriod();
    // The bundle's positions and pending orders of the symbol, from the book (TradeBook).
    void fillTradingLists();
    // A bundle was shown: the lists follow the book from then on.
    bool m_bundleShown = false;
    void loadTimeSharing();
    void applyBars(const OVRINResponseResultzqv& result, double timeCursor);

    OVRINSymbolModelPtr m_symbolModel;
    QPointer<OVRINChartContentViewzqv> m_chartContentView;
    QPointer<platform::ActivityIndicator> m_indicatorView;
    std::shared_ptr<SymbolDetailBundle> m_symbolDetailNewModel;
    QStringList m_voucherSymbols;
    Completion m_reAppearBlock;
    bool m_analyzeOn = false;
    bool m_fluctuationOn = false;
    QPointer<QWidget> m_moreSheet;
    ZQHTask m_kLineTask;
    ZQHTask m_todaykLineTask;
    // Answers of older requests than these are dropped.
    platform::LatestRequest m_latestKLine;
    platform::LatestRequest m_latestToday;
    platform::LatestRequest m_latestDetail;
};
