#pragma once

// The price change block under the symbol page's chart: the change in percent over the
// last 5 and 60 minutes and today, refreshed from the back end at once and every minute
// while the block lives; today's figure also follows every tick of the symbol.

#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <memory>

class OVRINQuotationDetailPriceChgViewzqv : public platform::View, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 60000;

    OVRINQuotationDetailPriceChgViewzqv();
    ~OVRINQuotationDetailPriceChgViewzqv() override;
    static int viewHeight() { return 118; }

    // Shows the bundle's figures and restarts the refresh with a request at once.
    void setModel(const std::shared_ptr<OVRINSymbolDetailNewModelzqv>& model);
    // Stores the list; only a list of three entries is shown.
    void setRiseFallList(const QList<OVRINSymbolPriceRiseFallModelzqv>& list);
    void ovrin_requestRiseFallList();
    QTimer* timer() const { return m_timer; }

    // The figure labels: 5 minutes, 60 minutes, today.
    platform::Label* figureLabel(int index) const { return m_figures[index]; }

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

private:
    void ovrin_setupViews();
    static void showFigure(platform::Label* label, const QString& percent);

    std::shared_ptr<OVRINSymbolDetailNewModelzqv> m_model;
    QList<OVRINSymbolPriceRiseFallModelzqv> m_riseFallList;
    QPointer<QTimer> m_timer;
    platform::Label* m_figures[3] = {};
};
