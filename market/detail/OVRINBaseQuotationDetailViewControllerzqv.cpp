#include "market/detail/OVRINBaseQuotationDetailViewControllerzqv.h"

#include "charts/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/manager/OVRINQuotationNetService.h"
#include "market/socket/OVRINQuotationSocketzqv.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Reachability.h"
#include "ui/state/UIView+Hud.h"

namespace {

KLineBars quotationDetailBars(const OVRINResponseResultzqv& result) {
    KLineBars bars;
    if (const auto* list = result.responseDataAs<QList<OVRINKLineDatazqv>>())
        for (const OVRINKLineDatazqv& bar : *list)
            bars.append(std::make_shared<OVRINKLineDatazqv>(bar));
    return bars;
}

} // namespace

OVRINBaseQuotationDetailViewControllerzqv::OVRINBaseQuotationDetailViewControllerzqv(const QString& symbolCode,
                                                                                   const QString& desc)
    : m_symbolModel(std::make_shared<OVRINSymbolModelzqv>()) {
    m_symbolModel->symbolCode = symbolCode;
    m_symbolModel->desc = desc;
}

OVRINBaseQuotationDetailViewControllerzqv::~OVRINBaseQuotationDetailViewControllerzqv() {
    if (m_chartContentView)
        m_chartContentView->clear();
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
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
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    setupView();
    requestLatestPrice();
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, platform::kAppDidBecomeActiveNotification,
                       [this](const platform::Notification&) { reloadSelectedPeriod(); });
    center.addObserver(this, platform::kReachabilityChangedNotification,
                       [this](const platform::Notification&) { reloadSelectedPeriod(); });
}

void OVRINBaseQuotationDetailViewControllerzqv::requestLatestPrice() {
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    const OVRINSymbolModelPtr symbol = m_symbolModel;
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>(
        symbol->symbolCode, [self, symbol](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            if (!result.isSuccess()) {
                if (!result.responseMessage.isEmpty())
                    showHUDMessage(self->view(), result.responseMessage);
                return;
            }
            if (const auto* list = result.responseDataAs<QList<OVRINSymbolModelzqv>>()) {
                for (const OVRINSymbolModelzqv& price : *list) {
                    if (price.symbolCode != symbol->symbolCode)
                        continue;
                    symbol->ask = price.ask;
                    symbol->bid = price.bid;
                    symbol->tradeOpen = price.tradeOpen;
                    if (!price.desc.isEmpty())
                        symbol->desc = price.desc;
                    break;
                }
            }
        });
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
    if (m_klineTask)
        m_klineTask->cancel();
    const quint64 serial = ++m_klineSerial;
    indicatorView()->startAnimating();
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    m_klineTask = OVRINQuotationNetService::getKLineWithSymbolCode<OVRINKLineDatazqv>(
        m_symbolModel->symbolCode, periodCode, timeCursor,
        [self, serial, timeCursor](const OVRINResponseResultzqv& result) {
            if (!self || serial != self->m_klineSerial)
                return;
            self->m_klineTask.reset();
            self->indicatorView()->stopAnimating();
            OVRINChartContentViewzqv* chart = self->m_chartContentView;
            if (!chart || !result.isSuccess())
                return;
            OVRINKLineChartzqv* line = chart->lineChart();
            const KLineBars bars = quotationDetailBars(result);
            if (timeCursor == 0) {
                chart->ovrin_updatePqdKLineInChartViewUsingData(bars, true);
                if (bars.size() <= line->kLineCountVisibale())
                    line->scrollChartToPrecentPosition(0, false);
                else
                    line->scrollChartToRightAnimated(false);
                return;
            }
            const KLineBars shown = line->kLineArray();
            const KLineBars joined = bars + shown;
            chart->ovrin_updatePqdKLineInChartViewUsingData(joined, true);
            line->endLoadingState();
            if (!joined.isEmpty())
                line->scrollChartToPrecentPosition(double(bars.size()) / double(joined.size()), false);
        });
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_refreshMoreKlineData() {
    if (!m_chartContentView)
        return;
    OVRINKLineChartzqv* line = m_chartContentView->lineChart();
    const KLineBars shown = line->kLineArray();
    const OVRINKLineTypeModelzqv::Ptr period = m_chartContentView->timeView()->selectedTimeViewModel();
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
    m_symbolModel = std::make_shared<OVRINSymbolModelzqv>();
    m_symbolModel->symbolCode = symbolCode;
    m_symbolModel->desc = desc;
    requestLatestPrice();
    if (!m_chartContentView || !m_chartContentView->timeView())
        return;
    OVRINKlineTypeViewzqv* bar = m_chartContentView->timeView();
    QString code = lineTypeCode;
    if (code.isEmpty() && !m_chartContentView->timeViewModels().isEmpty())
        code = m_chartContentView->timeViewModels().first()->code;
    bar->ovrin_changePqdKLineViewsTimeModeOfTheCode(code);
    updateKline(code, 0);
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_socket_onReceivedLatestQuotation(
    const OVRINLatestQuotationModelzqv& quotation) {
    if (quotation.s != m_symbolModel->symbolCode)
        return;
    const QString previousBid = m_symbolModel->bid;
    m_symbolModel->ask = quotation.a;
    m_symbolModel->bid = quotation.b;
    if (m_chartContentView) {
        const qint64 rose = OVRINQuotationUtilzqv::compare(quotation.b, previousBid) >= 0 ? 1 : 0;
        m_chartContentView->ovrin_onReceivedLatestQuotation(quotation.b, quotation.t, rose);
    }
    ovrin_onReceivedLatestQuotation(quotation);
    if (OVRINQuotationUtilzqv::compare(quotation.b, m_symbolModel->u_max) > 0 || m_symbolModel->u_max.isEmpty())
        m_symbolModel->u_max = quotation.b;
    if (OVRINQuotationUtilzqv::compare(quotation.b, m_symbolModel->u_min) < 0 || m_symbolModel->u_min.isEmpty())
        m_symbolModel->u_min = quotation.b;
}
