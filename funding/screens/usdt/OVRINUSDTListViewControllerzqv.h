#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "ui/controls/SendingButtonHold.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <optional>

namespace platform {
class Button;
}

// The networks of a USDT channel for a deposit of the amount ("ovrin://qvx/account/usdt/list",
// the channel's id and the amount; the channel's terms are read from the server, never
// from the link): those whose limits take the amount (compared as exact
// decimals; a maximum that is missing or not above 0 is no maximum) and those that do
// not. A chosen network and Confirm make an order and open its page.
class OVRINUSDTListViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    qint64 channelId = 0;
    QString amount;
    OVRIN_ROUTE_PARAMETERS(OVRINUSDTListViewControllerzqv, OVRIN_FIELD(channelId), OVRIN_FIELD(amount))
    // The channel and its rate as the server gave them (empty until they came).
    OVRINChannelModelzqv channel;
    std::optional<OVRINChannelRateModelzqv> rate;

    OVRINUSDTListViewControllerzqv();
    static std::shared_ptr<OVRINUSDTListViewControllerzqv>
    initWithChannelModel(const OVRINChannelModelzqv& channel, const std::optional<OVRINChannelRateModelzqv>& rate,
                         const QString& amount);

    // Whether the network's limits take the amount.
    static bool admits(const OVRINChannelModelzqv& network, const QString& amount);

    QList<OVRINChannelModelzqv> available() const { return m_available; }
    QList<OVRINChannelModelzqv> unavailable() const { return m_unavailable; }
    std::optional<OVRINChannelModelzqv> selectChannel() const { return m_select; }
    platform::Button* nextButton() const { return m_next; }
    platform::Button* recordButton() const { return m_record; }

    void ovrin_getUSDTChannelList();
    void ovrin_onNextButtonAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool m_loaded = false;
    QList<OVRINChannelModelzqv> m_available;
    QList<OVRINChannelModelzqv> m_unavailable;
    std::optional<OVRINChannelModelzqv> m_select;
    platform::Button* m_next = nullptr;
    // The order Next makes, one per network, and Next held off while one is out and while
    // the page goes to it.
    OVRINIdempotencyKeyzqv m_orderKey;
    SendingButtonHold m_nextHold;
    platform::Button* m_record = nullptr;
};
