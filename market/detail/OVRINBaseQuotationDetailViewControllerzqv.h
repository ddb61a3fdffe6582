#pragma once

// The base of the pages that show one symbol with its chart: it owns the page's symbol,
// fetches its latest price, loads K-line pages into the page's chart container (the
// newest bars of a period, or the bars before the oldest one shown), hands every tick of
// the symbol to the symbol and the chart, reloads the chart when the app becomes active
// or the network changes, and switches the page to another symbol in place.
//
// Subclasses build their page in setupView (the chart container included) and hear the
// ticks of their symbol through ovrin_onReceivedLatestQuotation.

#include "charts/container/OVRINChartContentViewzqv.h"
#include "foundation/network/ZQHNetWorkManager.h"
#include "market/core/OVRINSymbolModelzqv.h"
#include "market/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>

class OVRINBaseQuotationDetailViewControllerzqv : public OVRINBaseTableViewControllerzqv,
                                                  public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    OVRINBaseQuotationDetailViewControllerzqv(const QString& symbolCode, const QString& desc);
    ~OVRINBaseQuotationDetailViewControllerzqv() override;

    OVRINSymbolModelPtr symbolModel() const { return m_symbolModel; }
    OVRINChartContentViewzqv* chartContentView() const { return m_chartContentView; }
    void setChartContentView(OVRINChartContentViewzqv* chart) { m_chartContentView = chart; }
    // Spins while bars load; hides itself when stopped.
    platform::ActivityIndicator* indicatorView();

    // Loads the period's newest bars (cursor 0) into the chart, or the bars before the
    // cursor (ms), put in front of those shown. A request still running is dropped. The
    // time line is not loaded here.
    void updateKline(const QString& periodCode, double timeCursor);
    // The bars before the oldest one shown, of the selected period.
    void ovrin_refreshMoreKlineData();
    // Moves the page to another symbol: a new symbol model and latest price, the period
    // with the code selected (the first one without a code) and its newest bars. The
    // page's own symbol changes nothing.
    void resetSymbolCode(const QString& symbolCode, const QString& desc, const QString& lineTypeCode = QString());

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

protected:
    void viewDidLoad() override;
    // The page's own views; the base builds none.
    virtual void setupView() {}
    // A tick of the page's symbol, after the symbol and the chart took it.
    virtual void ovrin_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) { Q_UNUSED(quotation); }

private:
    void requestLatestPrice();
    void reloadSelectedPeriod();

    OVRINSymbolModelPtr m_symbolModel;
    QPointer<OVRINChartContentViewzqv> m_chartContentView;
    QPointer<platform::ActivityIndicator> m_indicatorView;
    ZQHTask m_klineTask;
    quint64 m_klineSerial = 0;
};
