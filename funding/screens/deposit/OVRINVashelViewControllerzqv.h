#pragma once

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "ui/controls/SendingButtonHold.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "platform/web/WebUserContentController.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <QPointer>

namespace platform {
class Button;
}
class OVRINVashelAmountTableViewCellzqv;
class OVRINVashelFirstDepositAmountTableViewCellzqv;
class OVRINVashelPaxyWayTableViewCellzqv;
class OVRINSafeServiceViewzqv;

// The deposit page for one channel: the amount (typed or a preset, or in activity mode the
// chosen tier's), the payment way with its switch, for a USDT channel the coin card, the
// preview of rate, fee and amount paid, and Next, which hands the payment off by the
// channel's open type: the saved-card page, a new remittance order and its page, the USDT
// networks, a payment web page in the app, or the system browser. The card, remittance,
// USDT and status pages open through their routes.
//
// Opened from the channel list (normal mode: `channels` and `channelModel`), which keeps
// one page object for its Next taps, or from the activity page (activity mode: the tier
// with its computed bonus, the activity's tag; back then asks the leave-activity alert).
//
// A rate that arrives for a channel no longer shown is dropped. Only a page of the app's
// web domain may name the web payment's order ("rechargeEvent"); the order number is
// forgotten once its question has been asked, and a new web payment starts without one.
class OVRINVashelViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Row { PaymentWay = 0, Amount = 1, ActivityAmount = 2, Coin = 3 };

    OVRINVashelViewControllerzqv();

    QList<OVRINChannelModelPtr> channels() const { return m_channels; }
    void setChannels(const QList<OVRINChannelModelPtr>& channels) { m_channels = channels; }
    OVRINChannelModelPtr channelModel() const { return m_channelModel; }
    // Runs the channel update once the view has loaded (at once when it has).
    void setChannelModel(const OVRINChannelModelPtr& channel);
    bool isActivityDeposit() const { return m_isActivityDeposit; }
    void setIsActivityDeposit(bool activity) { m_isActivityDeposit = activity; }
    OVRINFirstDepositNoviceRechargeModelPtr model() const { return m_model; }
    // The tier, whose money becomes the amount.
    void setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model);
    QString bonusTag() const { return m_bonusTag; }
    void setBonusTag(const QString& tag) { m_bonusTag = tag; }
    QString amount() const { return m_amount; }
    OVRINChannelRateModelPtr rateChannelModel() const { return m_rateChannelModel; }
    QString h5OrderNo() const { return m_h5OrderNo; }
    QString coinBuyUrl() const { return m_coinBuyUrl; }
    QString coinVideoUrl() const { return m_coinVideoUrl; }
    QList<Row> rows() const { return m_rows; }

    OVRINVashelAmountTableViewCellzqv* amountCell() const;
    OVRINVashelFirstDepositAmountTableViewCellzqv* firstDepositAmountCell() const;
    OVRINVashelPaxyWayTableViewCellzqv* paxyWayCell() const;
    platform::Button* nexButton() const { return m_nexButton; }
    platform::Button* recordButton() const { return m_recordButton; }
    OVRINSafeServiceViewzqv* safeView() const { return m_safeView; }

    void ovrin_updateChannelModel(const OVRINChannelModelPtr& channel);
    void ovrin_onNextButtonAction();
    void ovrin_onRecordListAction();
    // Opens the channel switch sheet (normal mode, with a channel list).
    void ovrin_showChannelSheet();
    // The payment web page's script message, as the page hands it on.
    void ovrin_handleScriptMessage(const platform::ScriptMessage& message);
    // The payment web page closed.
    void ovrin_handleWebPageClosed();

    bool navigationShouldPopOnBackButton() override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void ovrin_setupViews();
    void ovrin_onInitDataSource();
    void ovrin_getChannelRate();
    void ovrin_getUSDTTutorial();
    void layoutList();
    void doH5Recharge(bool external);
    void addRemittance();
    void setAmountCell(OVRINVashelAmountTableViewCellzqv* cell);

    QList<OVRINChannelModelPtr> m_channels;
    OVRINChannelModelPtr m_channelModel;
    bool m_isActivityDeposit = false;
    OVRINFirstDepositNoviceRechargeModelPtr m_model;
    QString m_bonusTag;
    QString m_amount;
    OVRINChannelRateModelPtr m_rateChannelModel;
    QString m_h5OrderNo;
    QString m_coinVideoUrl;
    QString m_coinBuyUrl;
    QList<Row> m_rows;
    bool m_isLoaded = false;
    // Each channel update asks for a rate anew; only the answer to the last ask counts.
    platform::LatestRequest m_rateRequest;
    QPointer<OVRINVashelAmountTableViewCellzqv> m_amountCell;
    QPointer<OVRINVashelFirstDepositAmountTableViewCellzqv> m_firstDepositAmountCell;
    QPointer<OVRINVashelPaxyWayTableViewCellzqv> m_paxyWayCell;
    platform::Button* m_nexButton = nullptr;
    // The order Next makes (a remittance order, a web payment's order), one per channel,
    // and Next held off while one is out and while the page goes to it.
    OVRINIdempotencyKeyzqv m_orderKey;
    SendingButtonHold m_nextHold;
    platform::Button* m_recordButton = nullptr;
    OVRINSafeServiceViewzqv* m_safeView = nullptr;
    platform::View* m_hairline = nullptr;
};
