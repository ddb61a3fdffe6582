/*
 * Builds a landscape page around a chart of its own, reading the opener's chart only for its
 * period, open price and indicators. Set-up runs header, chart, then switcher: the chart's frame
 * starts below the header, and the switcher is raised over both. After that the change hooks feed
 * the page: a new quote refreshes the header, new trading terms set the chart's decimals and
 * refresh the header, and new day data redraws the minute chart. The views and the opener are held
 * in QPointers, so each hook tests for null first.
 */
#include "market/screens/symbol/OVRINQuotationHorizonDetailViewControllerzqv.h"

#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

OVRINQuotationHorizonDetailViewControllerzqv::OVRINQuotationHorizonDetailViewControllerzqv(
    const OVRINSymbolModelzqv& symbol, OVRINChartContentViewzqv* chartContent)
    : OVRINBaseQuotationDetailViewControllerzqv(symbol), m_originChartContent(chartContent) {
    setModalPresentationStyle(platform::ModalPresentationStyle::FullScreen);
    setHidesBottomBarWhenPushed(true);
}

void OVRINQuotationHorizonDetailViewControllerzqv::setupView() {
    // False only when the opener's chart carries an open price; without an opener, or with an
    // empty price, it is true.
    const bool canChange = !m_originChartContent || m_originChartContent->openPrice().isEmpty();
    m_headerView = new OVRINNewHorizonDetailHeaderViewzqv(canChange);
    m_headerView->setParent(view());
    m_headerView->show();
    // The blocks hold this guarded pointer, not a bare `this`: once the page is deleted it reads
    // null, and a late tap does nothing.
    QPointer<OVRINQuotationHorizonDetailViewControllerzqv> self(this);
    m_headerView->closeBlock = [self] {
        if (self)
            self->ovrin_close();
    };
    ovrin_setupChartContentView();
    // The switcher in its landscape form, over everything; a choice switches here and behind.
    m_changeView = OVRINQuotationChangeViewzqv::viewWithSymbolCode(
        symbolModel()->symbolCode, true, OVRINQuotationChangeViewzqv::Left, [self](const OVRINSymbolModelPtr& chosen) {
            if (self && chosen)
                self->switchToSymbol(*chosen);
        });
    m_changeView->setParent(view());
    // Width is the longer side and height the shorter, so the frame is landscape whichever way the
    // screen is turned when this runs.
    m_changeView->setGeometry(0, 0, int(qj_longerSide()), int(qj_shorterSide()));
    m_changeView->raise();
    m_headerView->changeBlock = [self] {
        // The symbol is read at tap time, so after a switch the panel opens on the new one.
        if (self && self->m_changeView)
            self->m_changeView->showPanel(self->symbolModel()->symbolCode);
    };
}

void OVRINQuotationHorizonDetailViewControllerzqv::ovrin_setupChartContentView() {
    const int left = horizonLeftInset();
    const int top = m_headerView->height();
    // On an 844 by 390 screen with a left inset of 44, a header 50 high and a safe-area value of
    // 21, the chart is 779 wide and 320 high.
    const QRect frame(left, top, int(qj_longerSide()) - left - int(ZQHDeviceInfo::safeAreaBottomAdapter(0)),
                      int(qj_shorterSide()) - top - 20);
    QList<OVRINKLineTypeModelzqv::Ptr> periods{OVRINKLineTypeModelzqv::timeTypeModel()};
    periods += OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray();
    auto* chart = new OVRINChartContentViewzqv(frame, periods, ChartLayoutStyle::Landscape);
    chart->setObjectName(QStringLiteral("horizonChart"));
    installChartContentView(chart);
    chart->setParent(view());
    chart->show();
    // Stays null when the opener, its period bar or a selection is missing; the new chart then
    // keeps its own starting period.
    const OVRINKLineTypeModelzqv::Ptr origin = m_originChartContent && m_originChartContent->timeView()
                                                   ? m_originChartContent->timeView()->selectedTimeViewModel()
                                                   : nullptr;
    if (origin)
        selectChartPeriod(origin->code);
    if (m_originChartContent) {
        chart->setOpenPrice(m_originChartContent->openPrice());
        chart->showIndicatorsOf(*m_originChartContent);
    }
    QPointer<OVRINQuotationHorizonDetailViewControllerzqv> self(this);
    chart->setEventBlock([self](OVRINChartContentViewzqv&, ChartEvent event) {
        if (self && event == ChartEvent::IndicatorSettings)
            self->ovrin_onSettingAction();
    });
    // The period is read back from the new chart, not from `origin`, so candles also load when
    // there was nothing to copy.
    if (const OVRINKLineTypeModelzqv::Ptr period = chart->timeView()->selectedTimeViewModel())
        updateKline(period->code, 0);
    ovrin_getMTSymbolInfoOnCompletionBlock([] {});
}

void OVRINQuotationHorizonDetailViewControllerzqv::ovrin_onSettingAction() {
    auto settings = makeIndicatorSettings();
    if (!settings)
        return;
    settings->setHidesBottomBarWhenPushed(true);
    auto navigation = std::make_shared<OVRINNavigationControllerzqv>(settings);
    navigation->setModalPresentationStyle(platform::ModalPresentationStyle::FullScreen);
    presentViewController(navigation, true);
}

void OVRINQuotationHorizonDetailViewControllerzqv::switchToSymbol(const OVRINSymbolModelzqv& symbol) {
    // The reset comes first because the request below names no symbol and relies on the page's
    // current one.
    resetSymbolCode(symbol.symbolCode, symbol.desc, QString());
    // The day data and trading terms follow the new symbol too.
    ovrin_getMTSymbolInfoWithLoading(false);
    // Null when the opener is not a symbol page, for example the position page; then only this
    // page switches.
    if (m_weakPager)
        m_weakPager->reset(symbol);
}

void OVRINQuotationHorizonDetailViewControllerzqv::ovrin_close() {
    // Runs before the dismissal, while this page still holds the symbol and period the opener
    // wants back.
    if (m_onCloseBlock)
        m_onCloseBlock();
    dismissViewController(false);
}

void OVRINQuotationHorizonDetailViewControllerzqv::updateHeaderSymbol() {
    if (!m_headerView)
        return;
    const OVRINTradeSymbolInfoModelzqv* info = symbolInfo();
    // Until the trading terms arrive the price scale is passed as 0.
    m_headerView->ovrin_updateSymbolModel(symbolModel(), info ? info->priceScale : 0);
}

void OVRINQuotationHorizonDetailViewControllerzqv::ovrin_onSymbolAskBidDidChanged() { updateHeaderSymbol(); }

void OVRINQuotationHorizonDetailViewControllerzqv::ovrin_onSymbolInfoChanged() {
    if (const OVRINTradeSymbolInfoModelzqv* info = symbolInfo(); info && chartContentView())
        chartContentView()->setQuotationDecimalPlaces(info->priceScale);
    updateHeaderSymbol();
}

void OVRINQuotationHorizonDetailViewControllerzqv::ovrin_onSymbolDetailChanged() {
    const OVRINSymbolDetailModelzqv* day = symbolDetailModel();
    if (chartContentView() && day) {
        // Set before drawChart so that the redraw already uses the new close. Without day data the
        // chart is left alone, while the header below is still told, with null.
        chartContentView()->minuteChart()->setPreClosePrice(day->c);
        chartContentView()->minuteChart()->drawChart();
    }
    if (m_headerView)
        m_headerView->ovrin_updateSymbolDetail(day);
}

void OVRINQuotationHorizonDetailViewControllerzqv::ovrin_startPageLoading() {
    ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::loadingConfig());
}

void OVRINQuotationHorizonDetailViewControllerzqv::stopPageLoading() { ovrin_dismissLoadingView(view()); }
