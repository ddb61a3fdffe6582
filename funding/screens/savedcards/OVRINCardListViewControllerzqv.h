#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "funding/core/cards/OVRINCardModelzqv.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <functional>
#include <optional>

namespace platform {
class Button;
}
class OVRINCardAddViewControllerzqv;

// The user's saved cards. In select mode (made for a channel and an amount, also by the
// card deposit route, which hands over the channel's id only) the first page of a card
// deposit: the channel's commission, limits and rate are read from the server when the
// page loads (never from the link); then pick a card and confirm, or add a new one; the payment runs
// through the confirmation sheet and ends on the deposit status page, which takes this
// page's place. In management mode a row opens the card to look at or delete it.
class OVRINCardListViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    qint64 channelId = 0;
    QString amount;
    OVRIN_ROUTE_PARAMETERS(OVRINCardListViewControllerzqv, OVRIN_FIELD(channelId), OVRIN_FIELD(amount))
    // The channel and its rate as the server gave them (empty until they came).
    OVRINChannelModelzqv channel;
    std::optional<OVRINChannelRateModelzqv> rate;

    // Management mode (the route without a channel gives it too).
    OVRINCardListViewControllerzqv();
    static std::shared_ptr<OVRINCardListViewControllerzqv>
    initWithChannelModel(const OVRINChannelModelzqv& channelModel, const std::optional<OVRINChannelRateModelzqv>& rateModel,
                         const QString& amount);

    bool isSelect() const { return channelId != 0; }
    // Whether the channel's terms came from the server (Confirm and a new card wait for them).
    bool hasTerms() const { return m_hasTerms; }
    void ovrin_getChannelTerms();
    std::function<void(const OVRINCardModelzqv&)> onCardSelectBlock;

    QList<OVRINCardModelzqv> cards() const;
    platform::Button* addButton() const { return m_addButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }

    void ovrin_getCardList();
    // The card form page for the card, or for a new one; pushed.
    void ovrin_gotoCardAddController(const std::optional<OVRINCardModelzqv>& card, bool animated);
    void ovrin_onAddAction();
    void ovrin_onConfirmAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void setupViews();

    void updateButtons();

    platform::Button* m_addButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
    bool m_hasTerms = false;
    // Only the answer to the newest request is shown.
    platform::LatestRequest m_latest;
};
