/*
 * Builds the chart tab and passes the base's data on to the chart, the footer and the surrounding
 * pager. viewDidLoad() creates the views and then asks for the symbol's details; the overridden
 * handlers react to prices, details and trading lists as they change. The pager is reached through
 * a guarded pointer that turns null when it is destroyed, so its uses are preceded by a check.
 * Blocks that may run later hold this page in the same way.
 */
#include "market/screens/symbol/OVRINQuotationDetailViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+Snapshot.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationHorizonDetailViewControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationShareViewzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

OVRINQuotationDetailViewControllerzqv::~OVRINQuotationDetailViewControllerzqv() = default;

void OVRINQuotationDetailViewControllerzqv::viewDidLoad() {
    OVRINBaseQuotationDetailViewControllerzqv::viewDidLoad();
    // The views come before the request because the handlers below skip a chart or footer that
    // does not exist yet, and its figures would then not be shown.
    ovrin_setupChartContentView();
    ovrin_getMTSymbolInfoOnCompletionBlock();
}

void OVRINQuotationDetailViewControllerzqv::ovrin_setupChartContentView() {
    using namespace detail_chart_tab_metrics;
    QList<OVRINKLineTypeModelzqv::Ptr> periods{OVRINKLineTypeModelzqv::timeTypeModel()};
    periods += OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray();
    // The page has not been laid out yet: the chart starts as wide as the portrait screen
    // and then follows the table's width (below), so that its period bar, price axis and
    // newest bar lie inside the window.
    auto* chart = new OVRINChartContentViewzqv(QRect(0, 0, int(qj_shorterSide()), kChartHeight), periods,
                                               ChartLayoutStyle::Portrait);
    chart->setObjectName(QStringLiteral("chartContentView"));
    // Hands the chart to the base; the other methods here reach it through chartContentView().
    installChartContentView(chart);
    // The chart and the table keep the blocks below and may call them late. The guarded pointer
    // makes such a call do nothing once the page is gone.
    QPointer<OVRINQuotationDetailViewControllerzqv> self(this);
    chart->setEventBlock([self](OVRINChartContentViewzqv&, ChartEvent event) {
        if (!self)
            return;
        if (event == ChartEvent::FullScreen)
            self->ovrin_onHorizonAction();
        else if (event == ChartEvent::IndicatorSettings)
            self->ovrin_onSettingAction();
    });
    // Asks for the data of the period the chart itself has selected, so that the first load agrees
    // with its period bar. With no selection nothing is asked for.
    if (const OVRINKLineTypeModelzqv::Ptr period = chart->timeView()->selectedTimeViewModel())
        updateKline(period->code, 0);

    // The table works with the plain header view, and the chart is pinned to its four edges. The
    // chart thereby follows the header's width while its height stays at 478.
    auto* header = new platform::View;
    header->setFrame(chart->geometry());
    ovrin_add(header, chart);
    ovrin_makeLayouts(chart, [header](platform::ConstraintMaker& make) {
        make.top().left().right().bottom().equalTo(header);
        make.height().equalTo(kChartHeight);
    });
    platform::TableView* table = tableView();
    table->setTableHeaderView(header);
    m_emotionPriceView = new OVRINQuotationDetailEmotionPriceViewzqv;
    table->setTableFooterView(m_emotionPriceView);
    table->setShowsVerticalScrollIndicator(false);
    // The added room lets the end of the footer scroll clear of the trade bar.
    table->setContentInset(QMarginsF(0, 0, 0, ZQHDeviceInfo::safeAreaBottomAdapter(kBottomRoom)));
    ovrin_addPullDownResreshHandler(table, [self] {
        if (!self)
            return;
        // The pull already shows progress, so the request is made without the loading view. The
        // page may close before the answer comes, hence the second check inside the completion.
        self->ovrin_getMTSymbolInfoWithLoading(false, [self] {
            if (self)
                ovrin_stopPullDownRefresh(self->tableView());
        });
    });
}

// Returns null when the pager is gone or has no navigation itself, so callers have to check the
// result.
platform::NavigationController* OVRINQuotationDetailViewControllerzqv::pagerNavigation() const {
    return m_weakSuperVC ? m_weakSuperVC->navigationController() : nullptr;
}

// The loading view covers the whole pager, not just this tab. stopPageLoading() has to dismiss it
// from the same view.
void OVRINQuotationDetailViewControllerzqv::ovrin_startPageLoading() {
    if (m_weakSuperVC)
        ovrin_displayLoadingView(m_weakSuperVC->view());
}

void OVRINQuotationDetailViewControllerzqv::stopPageLoading() {
    if (m_weakSuperVC)
        ovrin_dismissLoadingView(m_weakSuperVC->view());
}

void OVRINQuotationDetailViewControllerzqv::ovrin_onSymbolAskBidDidChanged() {
    // Until the detail gives the symbol's scale, the chart's axis takes the prices' own: never
    // a scale of its own making.
    const OVRINSymbolModelPtr symbol = symbolModel();
    // Runs only while the chart has no positive scale. A symbol scale of 3 is used as it is; with
    // 0, a bid of 1.0835 gives 4 digits. ovrin_onSymbolInfoChanged() later puts the detail's scale
    // in its place.
    if (chartContentView() && chartContentView()->quotationDecimalPlaces() <= 0 && !symbol->bid.isEmpty())
        chartContentView()->setQuotationDecimalPlaces(symbol->priceScale > 0 ? symbol->priceScale
                                                                             : qj_fractionDigits(symbol->bid));
    if (!m_weakSuperVC)
        return;
    m_weakSuperVC->handleHeader();
    if (OVRINQuotationDetailOperationViewzqv* bar = m_weakSuperVC->operationView())
        bar->updateSymbol(symbolModel(), voucherSymbols());
    if (OVRINQuotationDetailVipViewzqv* vip = m_weakSuperVC->vipView()) {
        const auto bundle = symbolDetailNewModel();
        // Prices can change before the detail is there; an empty difference is then passed instead
        // of reading through a null bundle.
        vip->updateSpread(symbolModel()->u_spread(), bundle ? bundle->priceDiff : QString());
    }
}

// Handles the outcome of a detail request. Without a detail it shows the retry page and stops, so
// the footer is left alone and no view event is logged.
void OVRINQuotationDetailViewControllerzqv::ovrin_onSymbolInfoChanged() {
    const OVRINSymbolModelPtr symbol = symbolModel();
    // A detail that did not come (no answer, or one cut short) leaves the page without its
    // header, terms and trade bar: the page says so and offers to try again.
    if (!symbolDetailNewModel()) {
        if (m_weakSuperVC) {
            QPointer<OVRINQuotationDetailViewControllerzqv> self(this);
            ovrin_displayPageLoading(m_weakSuperVC->view(), OVRINPageLoadConfigzqv::netErrorConfig([self] {
                                         if (self)
                                             self->ovrin_getMTSymbolInfoOnCompletionBlock();
                                     }));
        }
        return;
    }
    if (const OVRINTradeSymbolInfoModelzqv* info = symbolInfo(); info && symbolDetailNewModel()) {
        if (chartContentView())
            chartContentView()->setQuotationDecimalPlaces(info->priceScale);
        // Copied before the trade bar and the header are updated below, since the bar is given
        // this same symbol object and would otherwise see the old scale, tick size and open state.
        symbol->priceScale = info->priceScale;
        symbol->tickSize = info->tickSize;
        symbol->tradeOpen = info->tradeOpen;
    }
    if (m_weakSuperVC) {
        if (OVRINQuotationDetailOperationViewzqv* bar = m_weakSuperVC->operationView())
            bar->updateSymbol(symbol, voucherSymbols());
        m_weakSuperVC->updateHeader();
    }
    OVRINAnalyticszqv::logEvent(QStringLiteral("view_item"),
                                {{QStringLiteral("symbolId"), symbol->symbolCode.isNull() ? QString("") : symbol->symbolCode},
                                 {QStringLiteral("symbolName"), symbol->desc.isNull() ? QString("") : symbol->desc},
                                 {QStringLiteral("detailVersion"), QStringLiteral("new")}});
    if (m_emotionPriceView)
        m_emotionPriceView->setModel(symbolDetailNewModel());
    if (m_weakSuperVC) {
        m_weakSuperVC->handleHeader();
        m_weakSuperVC->updatePosition();
    }
}

// A change in the trading lists concerns only the pager's position display; the chart and the
// footer are not touched.
void OVRINQuotationDetailViewControllerzqv::ovrin_onTradingListsChanged() {
    if (m_weakSuperVC)
        m_weakSuperVC->updatePosition();
}

void OVRINQuotationDetailViewControllerzqv::ovrin_onSymbolDetailChanged() {
    if (m_weakSuperVC)
        m_weakSuperVC->handleHeader();
    const OVRINSymbolDetailModelzqv* day = symbolDetailModel();
    // The two shares come as percent texts and the view takes fractions: 62 becomes 0.62. A text
    // that is not a number reads as 0.
    if (m_emotionPriceView && day)
        m_emotionPriceView->emotionView()->progressView()->ovrin_updateWithBidRate(float(day->sell.toDouble() / 100),
                                                                                  float(day->buy.toDouble() / 100));
    if (chartContentView() && day) {
        // Set before drawChart(), so that the redraw already uses the new previous close.
        chartContentView()->setPreClosePrice(day->c);
        chartContentView()->minuteChart()->drawChart();
    }
}

void OVRINQuotationDetailViewControllerzqv::resetSymbolCode(const QString& symbolCode, const QString& desc,
                                                            const QString& lineTypeCode) {
    // The base goes first: the watch lookup and the new request below both depend on the symbol it
    // has just switched to.
    OVRINBaseQuotationDetailViewControllerzqv::resetSymbolCode(symbolCode, desc, lineTypeCode);
    if (m_weakSuperVC && m_weakSuperVC->watchButton())
        m_weakSuperVC->watchButton()->setSelected(
            OVRINQuotationManagerzqv::sharedInstance().isWatchedWithSymbolCode(symbolModel()->symbolCode));
    ovrin_getMTSymbolInfoOnCompletionBlock();
}

void OVRINQuotationDetailViewControllerzqv::shareAction() {
    showHUDLoading(view());
    QPointer<OVRINQuotationDetailViewControllerzqv> self(this);
    OVRINInviteNetServicezqv::ovrin_getInviteAddress([self](const std::optional<QString>& inviteAddress) {
        if (!self)
            return;
        // Dismissed before the address is looked at, so the loading sign also goes away when no
        // address came; the share then simply ends.
        dismissHUDLoading(self->view());
        if (inviteAddress)
            self->ovrin_shareWithInviteUrl(*inviteAddress);
    });
}

// Brings the page into a known state, waits for it to settle, then cuts the shared part out of a
// snapshot of the whole pager.
void OVRINQuotationDetailViewControllerzqv::ovrin_shareWithInviteUrl(const QString& inviteUrl) {
    OVRINQuotationDetailPagerControllerzqv* pager = m_weakSuperVC;
    if (!pager || !pager->pager())
        return;
    // The picture shows the page from its top, on the chart tab.
    if (platform::ScrollView* list = listScrollView())
        list->setContentOffset(QPointF(0, 0));
    // The list and the pager's main table scroll separately, so both have to be put back to the
    // top.
    pager->pager()->mainTableView()->setContentOffset(QPointF(0, 0));
    pager->selectTab(0);
    QPointer<OVRINQuotationDetailPagerControllerzqv> page(pager);
    QPointer<OVRINQuotationDetailViewControllerzqv> self(this);
    platform::MainQueue::after(kShareSettle, [page, self, inviteUrl] {
        // All three are checked again after the wait: either controller may have been closed, and
        // the symbol info is dereferenced for the card below.
        if (!page || !self || !self->symbolInfo())
            return;
        double height = 0;
        // Adds up the stacked parts to find where the picture ends; a part that does not exist
        // adds nothing.
        for (const QWidget* part : std::initializer_list<const QWidget*>{
                 page->header(), page->categoryView(), self->chartContentView(),
                 self->m_emotionPriceView ? self->m_emotionPriceView->emotionView() : nullptr})
            height += part ? part->height() : 0;
        // From the top of the page's content, below the bars.
        const QImage whole = qj_snapshot(page->view());
        // Layout sizes are logical while the image is cut in device pixels. At a ratio of 2, a top
        // inset of 47 and a height of 800 give a cut from pixel row 94, 1600 rows high.
        const double scale = whole.devicePixelRatio();
        QImage top = whole.copy(QRectF(0, page->safeAreaInsets().top() * scale, qj_shorterSide() * scale, height * scale).toRect());
        // With the ratio set, those 1600 rows count as 800 logical units when the card lays the
        // picture out.
        top.setDevicePixelRatio(scale);
        showShareWithSnapView(page.data(), OVRINQuotationShareViewzqv::viewWithImage(top, *self->symbolInfo(), inviteUrl));
    }, this);
}

void OVRINQuotationDetailViewControllerzqv::ovrin_onSettingAction() {
    auto settings = makeIndicatorSettings();
    if (!settings)
        return;
    // The navigation currently in front is preferred and the pager's is the fallback; with
    // neither, the settings are not opened.
    platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
    if (!navigation)
        navigation = pagerNavigation();
    if (navigation)
        navigation->pushViewController(settings, true);
}

void OVRINQuotationDetailViewControllerzqv::ovrin_onHorizonAction() {
    presentLandscapeChart(m_weakSuperVC ? static_cast<platform::ViewController*>(m_weakSuperVC.data()) : nullptr);
}
