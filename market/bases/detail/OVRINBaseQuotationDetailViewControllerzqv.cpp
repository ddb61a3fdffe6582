#include "market/bases/detail/OVRINBaseQuotationDetailViewControllerzqv.h"

#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "charts/bases/container/IndicatorSettingsPage.h"
#include "charts/core/model/OVRINTimeModel.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "trade/core/book/TradeBook.h"
#include "ui/base/LiveBinding.h"
#include "platform/core/AppState.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Reachability.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

KLineBars detailPageBars(const OVRINResponseResultzqv& result) {
    KLineBars bars;
    if (const auto* list = result.responseDataAs<QList<OVRINKLineDatazqv>>())
        for (const OVRINKLineDatazqv& bar : *list)
            bars.append(std::make_shared<OVRINKLineDatazqv>(bar));
    return bars;
}

OVRINSymbolModelPtr detailPageSymbol(const QString& symbolCode, const QString& desc) {
    auto symbol = std::make_shared<OVRINSymbolModelzqv>();
    symbol->symbolCode = symbolCode;
    symbol->desc = desc;
    return symbol;
}

} // namespace

OVRINBaseQuotationDetailViewControllerzqv::OVRINBaseQuotationDetailViewControllerzqv(const QString& symbolCode,
                                                                                   const QString& desc)
    : m_symbolModel(detailPageSymbol(symbolCode, desc)) {}

OVRINBaseQuotationDetailViewControllerzqv::OVRINBaseQuotationDetailViewControllerzqv(const OVRINSymbolModelzqv& symbol)
    : m_symbolModel(detailPageSymbol(symbol.symbolCode, symbol.desc)) {
    m_symbolModel->syncSymbol(symbol);
}

OVRINBaseQuotationDetailViewControllerzqv::~OVRINBaseQuotationDetailViewControllerzqv() {
    if (m_kLineTask)
        m_kLineTask->cancel();
    if (m_todaykLineTask)
        m_todaykLineTask->cancel();
    if (m_chartContentView)
        m_chartContentView->clear();
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

QString OVRINBaseQuotationDetailViewControllerzqv::symbolCodeParameter(const QVariantMap& parms) {
    const QString code = parms.value(QStringLiteral("symbolCode")).toString();
    if (code.isEmpty())
        platform::Log::warn(QStringLiteral("market"), QStringLiteral("symbolCode为空"));
    return code;
}

OVRINSymbolDetailModelzqv* OVRINBaseQuotationDetailViewControllerzqv::symbolDetailModel() const {
    if (!m_symbolDetailNewModel || !m_symbolDetailNewModel->symbolTradeDetailsDTO)
        return nullptr;
    return &*m_symbolDetailNewModel->symbolTradeDetailsDTO;
}

const OVRINTradeSymbolInfoModelzqv* OVRINBaseQuotationDetailViewControllerzqv::symbolInfo() const {
    return m_symbolDetailNewModel ? &m_symbolDetailNewModel->symbolTradeInfoDTO : nullptr;
}

platform::ActivityIndicator* OVRINBaseQuotationDetailViewControllerzqv::indicatorView() {
    if (!m_indicatorView) {
        m_indicatorView = new platform::ActivityIndicator;
        m_indicatorView->setColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
        m_indicatorView->setHidesWhenStopped(true);
    }
    return m_indicatorView;
}

void OVRINBaseQuotationDetailViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    setupView();
    // The user's positions and pending orders in the symbol, as the book holds them.
    auto* live = new LiveBinding(*this);
    const auto follow = [this] {
        // Before the first bundle is shown the lists come with it.
        if (!m_symbolDetailNewModel || !m_bundleShown)
            return;
        fillTradingLists();
        ovrin_onTradingListsChanged();
    };
    live->show(TradeBook::shared().positions(), follow);
    live->show(TradeBook::shared().pending(), follow);
    ovrin_getMTLatestPriceOnCompletionBlock();
    auto& center = platform::NotificationCenter::defaultCenter();
    // Back in front or on the network: the chart, and a detail that never came, are read again.
    const auto again = [this](const platform::Notification&) {
        reloadSelectedPeriod();
        if (!m_symbolDetailNewModel)
            ovrin_getMTSymbolInfoWithLoading(false);
    };
    center.addObserver(this, platform::kAppDidBecomeActiveNotification, again);
    center.addObserver(this, platform::kReachabilityChangedNotification, again);
    // The back end answers again (its prices are live again): a detail that never came.
    center.addObserver(this, OVRINQuotationSocketzqv::kPricesLiveChangedNotification, [this](const platform::Notification&) {
        if (!m_symbolDetailNewModel && OVRINQuotationSocketzqv::sharedInstance().pricesLive())
            ovrin_getMTSymbolInfoWithLoading(false);
    });
}

void OVRINBaseQuotationDetailViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewDidAppear(animated);
    if (m_reAppearBlock) {
        const Completion block = std::move(m_reAppearBlock);
        m_reAppearBlock = nullptr;
        block();
    }
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_getMTLatestPriceOnCompletionBlock(Completion completion) {
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    const OVRINSymbolModelPtr symbol = m_symbolModel;
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>(
        symbol->symbolCode.isNull() ? QStringLiteral("") : symbol->symbolCode,
        [self, symbol, completion](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess()) {
                if (!result.responseMessage.isEmpty())
                    UIViewHud::showHUDMessage(result.responseMessage);
            } else {
                if (const auto* list = result.responseDataAs<QList<OVRINSymbolModelzqv>>()) {
                    for (const OVRINSymbolModelzqv& price : *list) {
                        if (price.symbolCode != symbol->symbolCode)
                            continue;
                        symbol->syncAsk(price.ask, price.bid, price.tradeOpen);
                        symbol->desc = price.desc;
                        break;
                    }
                }
                // A switch may have replaced the symbol meanwhile: only the current one counts.
                if (self && self->m_symbolModel == symbol)
                    self->ovrin_onSymbolAskBidDidChanged();
            }
            if (completion)
                completion();
        });
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_getMTSymbolInfoWithLoading(bool loading, Completion completion) {
    const QString code = m_symbolModel->symbolCode;
    if (code.isEmpty()) {
        if (completion)
            completion();
        if (loading)
            stopPageLoading();
        return;
    }
    if (loading)
        ovrin_startPageLoading();
    const platform::LatestRequest::Ticket ticket = m_latestDetail.next();
    // The user's positions and pending orders in the symbol: the book's, read again with the page.
    if (OVRINUserManagerzqv::sharedManager().isLogin()) {
        TradeBook::shared().positions().refresh(RefreshCause::Shown);
        TradeBook::shared().pending().refresh(RefreshCause::Shown);
    }
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    OVRINDispatchGroupzqv group;
    auto detailAnswered = std::make_shared<bool>(false);

    group.enter();
    OVRINQuotationNetService::getMarketSymbolNewDetailWithModelClass<OVRINSymbolDetailNewModelzqv>(
        code, [self, group, code, ticket, detailAnswered](const OVRINResponseResultzqv& result) mutable {
            if (self && ticket.isCurrent() && result.isSuccess()) {
                if (const auto* detail = result.responseDataAs<OVRINSymbolDetailNewModelzqv>()) {
                    auto bundle = std::make_shared<SymbolDetailBundle>(*detail);
                    bundle->symbolCode = code;
                    self->m_symbolDetailNewModel = bundle;
                    *detailAnswered = true;
                }
            }
            group.leave();
        });
    group.notify([self, ticket, detailAnswered, completion] {
        // A newer load has taken over: its own hooks will redraw; the caller still hears back.
        if (!self || !ticket.isCurrent()) {
            if (completion)
                completion();
            return;
        }
        // The user's positions and pending orders in the symbol are the book's.
        self->fillTradingLists();
        Q_UNUSED(detailAnswered);
        self->stopPageLoading();
        self->ovrin_onSymbolInfoChanged();
        self->ovrin_onSymbolDetailChanged();
        self->m_bundleShown = true;
        if (completion)
            completion();
    });
}

void OVRINBaseQuotationDetailViewControllerzqv::fillTradingLists() {
    if (!m_symbolDetailNewModel)
        return;
    // A new bundle each time: the panels tell a change by the bundle they were given.
    auto bundle = std::make_shared<SymbolDetailBundle>(*m_symbolDetailNewModel);
    m_symbolDetailNewModel = bundle;
    bundle->u_tradingHoldPositionList.clear();
    bundle->u_tradingPendingList.clear();
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        return;
    const QString code = m_symbolModel ? m_symbolModel->symbolCode : QString();
    // The panel reprices its rows with the page's ticks: rows of the book's objects, made
    // again on each change of the book.
    for (const OVRINTradePositionModelPtr& position : TradeBook::shared().positions().items())
        if (position && position->symbol == code)
            bundle->u_tradingHoldPositionList.append(std::make_shared<OVRINTradePositionModelzqv>(*position));
    for (const OVRINTradePendingModelPtr& held : TradeBook::shared().pending().items()) {
        if (!held || held->symbol != code)
            continue;
        auto order = std::make_shared<OVRINSymbolPendingOrderzqv>();
        order->orderId = held->orderId;
        order->symbol = held->symbol;
        order->direction = held->direction;
        order->volume = held->volume;
        order->pendingPrice = held->pendingPrice;
        order->currentPrice = held->currentPrice;
        order->profitCurrency = held->profitCurrency;
        order->profitAskExchangeRate = held->profitAskExchangeRate;
        order->profitBidExchangeRate = held->profitBidExchangeRate;
        bundle->u_tradingPendingList.append(order);
    }
}

void OVRINBaseQuotationDetailViewControllerzqv::reloadSelectedPeriod() {
    if (!m_chartContentView || !m_chartContentView->timeView())
        return;
    if (const OVRINKLineTypeModelzqv::Ptr period = m_chartContentView->timeView()->selectedTimeViewModel())
        updateKline(period->code, 0);
}

void OVRINBaseQuotationDetailViewControllerzqv::updateKline(const QString& periodCode, double timeCursor) {
    if (!m_chartContentView)
        return;
    if (m_kLineTask) {
        m_kLineTask->cancel();
        m_kLineTask.reset();
    }
    m_latestKLine.drop();
    indicatorView()->startAnimating();
    const OVRINKLineTypeModelzqv::Ptr period =
        m_chartContentView->timeView() ? m_chartContentView->timeView()->selectedTimeViewModel() : nullptr;
    if (period && period->isTLine) {
        loadTimeSharing();
        return;
    }
    const platform::LatestRequest::Ticket ticket = m_latestKLine.next();
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    m_kLineTask = OVRINQuotationNetService::getKLineWithSymbolCode<OVRINKLineDatazqv>(
        m_symbolModel->symbolCode, periodCode, timeCursor,
        [self, ticket, timeCursor](const OVRINResponseResultzqv& result) {
            if (!self || !ticket.isCurrent())
                return;
            self->m_kLineTask.reset();
            self->applyBars(result, timeCursor);
        });
}

void OVRINBaseQuotationDetailViewControllerzqv::loadTimeSharing() {
    if (m_todaykLineTask) {
        m_todaykLineTask->cancel();
        m_todaykLineTask.reset();
    }
    const platform::LatestRequest::Ticket ticket = m_latestToday.next();
    const ChartLayoutStyle style = m_chartContentView->style();
    if (style != ChartLayoutStyle::Portrait && style != ChartLayoutStyle::Landscape) {
        indicatorView()->stopAnimating();
        return;
    }
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    m_todaykLineTask = OVRINQuotationNetService::getTimeSharingDiagramWithSymbolCode<OVRINTimeModel>(
        m_symbolModel->symbolCode, [self, ticket](const OVRINResponseResultzqv& result) {
            if (!self || !ticket.isCurrent())
                return;
            self->m_todaykLineTask.reset();
            self->indicatorView()->stopAnimating();
            if (!result.isSuccess() || !self->m_chartContentView)
                return; // the chart keeps what it shows
            if (const auto* day = result.responseDataAs<OVRINTimeModel>())
                self->m_chartContentView->ovrin_updatePqdMinuteLineInChartViewUsingData(day->selectKlineCacheSubList,
                                                                                       day->minute1Count);
        });
}

void OVRINBaseQuotationDetailViewControllerzqv::applyBars(const OVRINResponseResultzqv& result, double timeCursor) {
    indicatorView()->stopAnimating();
    OVRINChartContentViewzqv* chart = m_chartContentView;
    if (!chart)
        return;
    OVRINKLineChartzqv* line = chart->lineChart();
    line->endLoadingState();
    // A failed page keeps what the chart shows: the newest bars of a period stay until a
    // later load answers, and older ones are simply not added.
    if (!result.isSuccess())
        return; // the chart keeps what it shows
    const KLineBars page = detailPageBars(result);
    KLineBars bars = page;
    if (timeCursor > 0)
        bars += line->kLineArray();
    chart->ovrin_updatePqdKLineInChartViewUsingData(bars, true);
    line->endLoadingState();
    if (timeCursor > 0)
        line->scrollChartToPrecentPosition(bars.isEmpty() ? 0 : double(page.size()) / double(bars.size()), false);
    else if (page.size() <= line->kLineCountVisibale())
        line->scrollChartToPrecentPosition(0, false);
    else
        line->scrollChartToRightAnimated(false);
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_refreshMoreKlineData() {
    if (!m_chartContentView)
        return;
    OVRINKLineChartzqv* line = m_chartContentView->lineChart();
    const KLineBars shown = line->kLineArray();
    const OVRINKLineTypeModelzqv::Ptr period =
        m_chartContentView->timeView() ? m_chartContentView->timeView()->selectedTimeViewModel() : nullptr;
    if (shown.isEmpty() || !period) {
        line->endLoadingState();
        return;
    }
    updateKline(period->code, shown.first()->time());
}

void OVRINBaseQuotationDetailViewControllerzqv::resetSymbolCode(const QString& symbolCode, const QString& desc,
                                                               const QString& lineTypeCode) {
    if (symbolCode == m_symbolModel->symbolCode)
        return;
    m_symbolModel = detailPageSymbol(symbolCode, desc);
    ovrin_getMTLatestPriceOnCompletionBlock();
    if (!m_chartContentView || !m_chartContentView->timeView())
        return;
    selectChartPeriod(lineTypeCode);
    const OVRINKLineTypeModelzqv::Ptr period = m_chartContentView->timeView()->selectedTimeViewModel();
    updateKline(period ? period->code : QString(), 0);
}

namespace {
OVRINBaseQuotationDetailViewControllerzqv::LandscapeChartMaker& landscapeChartMaker() {
    static OVRINBaseQuotationDetailViewControllerzqv::LandscapeChartMaker maker;
    return maker;
}
} // namespace

void OVRINBaseQuotationDetailViewControllerzqv::setLandscapeChartMaker(LandscapeChartMaker maker) {
    landscapeChartMaker() = std::move(maker);
}

void OVRINBaseQuotationDetailViewControllerzqv::presentLandscapeChart(platform::ViewController* presenter) {
    const LandscapeChartMaker& make = landscapeChartMaker();
    if (!make || !symbolModel())
        return;
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    auto landscape = std::make_shared<QPointer<OVRINBaseQuotationDetailViewControllerzqv>>();
    std::shared_ptr<OVRINBaseQuotationDetailViewControllerzqv> page = make(*this, [self, landscape] {
        if (!self || !*landscape)
            return;
        const OVRINSymbolModelPtr shown = (*landscape)->symbolModel();
        OVRINChartContentViewzqv* theirs = (*landscape)->chartContentView();
        const OVRINKLineTypeModelzqv::Ptr theirPeriod =
            theirs && theirs->timeView() ? theirs->timeView()->selectedTimeViewModel() : nullptr;
        if (shown && shown->symbolCode != self->symbolModel()->symbolCode)
            self->resetSymbolCode(shown->symbolCode, shown->desc, QString());
        OVRINChartContentViewzqv* ours = self->chartContentView();
        const OVRINKLineTypeModelzqv::Ptr ourPeriod = ours && ours->timeView() ? ours->timeView()->selectedTimeViewModel() : nullptr;
        if (theirPeriod && ourPeriod && theirPeriod->code != ourPeriod->code) {
            self->selectChartPeriod(theirPeriod->code);
            self->updateKline(theirPeriod->code, 0);
        }
        if (ours && theirs)
            ours->showIndicatorsOf(*theirs);
    });
    if (!page)
        return;
    *landscape = page.get();
    (presenter ? presenter : this)->presentViewController(page, true);
}

void OVRINBaseQuotationDetailViewControllerzqv::selectChartPeriod(const QString& code) {
    if (!m_chartContentView || !m_chartContentView->timeView())
        return;
    OVRINKlineTypeViewzqv* bar = m_chartContentView->timeView();
    if (!code.isEmpty())
        bar->ovrin_changePqdKLineViewsTimeModeOfTheCode(code);
    else
        bar->ovrin_updatePqdKLineViewTimeModeOfLocationIndex(0);
    m_chartContentView->showPeriod(bar->selectedTimeViewModel());
}

void OVRINBaseQuotationDetailViewControllerzqv::installChartContentView(OVRINChartContentViewzqv* chart) {
    setChartContentView(chart);
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    chart->setItemClickedBlock([self](OVRINChartContentViewzqv&, const OVRINKLineTypeModelzqv::Ptr& period) {
        if (self && period)
            self->updateKline(period->code, 0);
    });
    chart->lineChart()->setRefreshBlock([self] {
        if (self)
            self->ovrin_refreshMoreKlineData();
    });
    platform::ActivityIndicator* spinner = indicatorView();
    spinner->setParent(chart);
    spinner->setHidden(true);
    spinner->move((chart->width() - spinner->width()) / 2, (chart->height() - spinner->height()) / 2);
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_socket_onReceivedLatestQuotation(
    const OVRINLatestQuotationModelzqv& quotation) {
    if (!quotation.isFor(m_symbolModel->symbolCode))
        return;
    m_symbolModel->syncAsk(quotation.a, quotation.b);
    ovrin_onSymbolAskBidDidChanged();
    if (m_chartContentView)
        m_chartContentView->ovrin_onReceivedLatestQuotation(quotation.b, quotation.t,
                                                            m_symbolModel->bidRiseType == 1 ? 1 : 0);
    ovrin_onReceivedLatestQuotation(quotation);
    OVRINSymbolDetailModelzqv* day = symbolDetailModel();
    if (!day)
        return;
    if (OVRINQuotationUtilzqv::compare(quotation.b, day->l) < 0) {
        day->l = quotation.b;
        ovrin_onSymbolDetailChanged();
    }
    if (OVRINQuotationUtilzqv::compare(quotation.b, day->h) > 0) {
        day->h = quotation.b;
        ovrin_onSymbolDetailChanged();
    }
}

platform::ViewController::Ptr OVRINBaseQuotationDetailViewControllerzqv::makeIndicatorSettings() {
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    return IndicatorSettingsPage::make([self] {
        if (!self)
            return;
        const OVRINTradeSymbolInfoModelzqv* info = self->symbolInfo();
        const QString desc = self->symbolModel()->desc;
        OVRINAnalyticszqv::logEvent(QStringLiteral("edit_kline_indicate"),
                                    {{QStringLiteral("symbolId"), info ? info->symbolCode : QString("")},
                                     {QStringLiteral("symbolName"), desc.isNull() ? QString("") : desc}});
    });
}
