#pragma once

#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/core/WeakDelegate.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QList>
#include <QObject>
#include <concepts>
#include <memory>

class OVRINDemoQuotationSocket;

// The one listener of a demo-account shadow.
class OVRINTradeDemoAccountManagerProtocol {
public:
    virtual ~OVRINTradeDemoAccountManagerProtocol() = default;
    // The demo account's capital after each recalculation; none without a demo account
    // or before its capital has come.
    virtual void ovrin_onMTDemoAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) {
        Q_UNUSED(capital);
    }
};

// Keeps the demo account's capital live whichever account is current, for the account
// switcher: it fetches the demo account's capital and positions, follows a quote stream
// of its own for the demo account's quote group, recalculates the totals exactly as the
// trading-account manager does and tells its one delegate, directly. It fetches again on
// every current-account change and on position-list changes while the demo account is
// current (once more after a fetch under way, when one is), and when a tick carries one
// of its positions past a stop level (not while a fetch is under way).
// Nothing is cached. Main thread only.
class OVRINTradeDemoAccountManager : public QObject,
                                     public OVRINQuotationWebSocketDelegate,
                                     public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Joins the trading-account manager's listeners, opens the quote stream and fetches.
    OVRINTradeDemoAccountManager();
    ~OVRINTradeDemoAccountManager() override;

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, OVRINTradeDemoAccountManagerProtocol>
    void setDelegate(D* delegate) {
        m_delegate.set(delegate);
    }
    OVRINTradeDemoAccountManagerProtocol* delegate() const { return m_delegate.get(); }

    OVRINTradeCapitalModelPtr capitalModel() const { return m_capitalModel; }
    QList<OVRINTradePositionModelPtr> positionArray() const { return m_positionArray; }
    // The demo account's quote stream, made on first use with the demo account's group.
    OVRINDemoQuotationSocket& socket();
    // A fetch of capital and positions is under way.
    bool isRequesting() const { return m_requesting; }

    // Capital and positions of the demo account, then calculateProfit. While a fetch is
    // under way, one more follows it.
    void request();
    void calculateProfit();

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;
    void ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) override;
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;
    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;

private:
    platform::WeakDelegate<OVRINTradeDemoAccountManagerProtocol> m_delegate;
    OVRINTradeCapitalModelPtr m_capitalModel;
    QList<OVRINTradePositionModelPtr> m_positionArray;
    std::unique_ptr<OVRINDemoQuotationSocket> m_socket;
    bool m_requesting = false;
    bool m_requestAgain = false;
};
