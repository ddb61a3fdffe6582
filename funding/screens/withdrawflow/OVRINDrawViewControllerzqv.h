#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "funding/core/withdraw/OVRINDrawFeeInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawPageInfoModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <QString>

namespace platform {
class Button;
class Label;
class TextField;
class View;
} // namespace platform
class OVRINDrawAmountTableViewCellzqv;
class OVRINSafeServiceViewzqv;
class OVRINTTitleValueViewzqv;
class OVRINVashelPaxyWayTableViewCellzqv;

// The withdrawal amount page of one channel: a list of the amount card and the channel
// row (tapped, it switches channel when the page was opened from the channel list), the
// safety strip under it, the rules link and Next. On every appearance it loads the
// channel's limits and bonus terms, its fee terms, whether the user has deposited and the
// account's capital, and hands them to the amount card, which judges the amount typed; the
// page computes the fee and the amount paid out of each amount reported. Next warns about
// the cash bonus a withdrawal costs, then asks the server for the channel's beneficiary
// and opens its summary, or the form when there is none or it must be corrected. The
// safety strip says the environment is safe only once the server has answered the page's
// loads; a failed load says so.
class OVRINDrawViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINDrawViewControllerzqv();

    OVRINDrawChannelModelPtr channelModel() const { return m_channelModel; }
    void setChannelModel(const OVRINDrawChannelModelPtr& channel);
    void setChannels(const QList<OVRINDrawChannelModelPtr>& channels) { m_channels = channels; }
    void setCanExchange(bool can) { m_canExchange = can; }
    bool canExchange() const { return m_canExchange; }

    QString amount() const { return m_amount; }
    const std::optional<OVRINDrawPageInfoModelzqv>& pageInfoModel() const { return m_pageInfo; }
    const std::optional<OVRINDrawFeeInfoModelzqv>& feeInfoModel() const { return m_feeInfo; }
    bool depositedFlag() const { return m_deposited; }
    bool isAlerted() const { return m_alerted; }

    OVRINDrawAmountTableViewCellzqv* amoutCell() const;
    OVRINVashelPaxyWayTableViewCellzqv* channelCell() const;
    // The amount card's parts.
    platform::TextField* amountField() const;
    platform::Button* allButton() const;
    platform::Label* tipLabel() const;
    platform::Label* availableLabel() const;
    OVRINTTitleValueViewzqv* feeView() const;
    OVRINTTitleValueViewzqv* realAmountView() const;
    platform::Button* nexButton() const { return m_nexButton; }
    OVRINSafeServiceViewzqv* safeView() const { return m_safeView; }

    void ovrin_request();
    // The fee of an amount as text, "--" without fee terms or a fee.
    QString ovrin_calcuteFeeWithMoney(const QString& money) const;
    bool ovrin_checkEnableStatus();
    void ovrin_cashBonusAlert();
    void ovrin_onNextButtonAction();
    void ovrin_withdrawalAction();
    void ovrin_switchChannel();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

private:
    // The ZOTA road: the account summary when one is on file, else the account form.
    void ovrin_checkZota(const std::function<void(const std::shared_ptr<platform::ViewController>&)>& push);

    void ovrin_setupViews();
    void ovrin_loaded(bool answered);
    // What the page holds, handed to the amount card.
    void ovrin_feedAmountCell();
    void ovrin_amountReported(const OVRINFirstDepositNoviceRechargeModelPtr& amount);

    OVRINDrawChannelModelPtr m_channelModel;
    QList<OVRINDrawChannelModelPtr> m_channels;
    bool m_canExchange = false;
    QString m_amount;
    std::optional<OVRINDrawPageInfoModelzqv> m_pageInfo;
    std::optional<OVRINDrawFeeInfoModelzqv> m_feeInfo;
    bool m_deposited = false;
    bool m_alerted = false;
    platform::LatestRequest m_load;

    QPointer<OVRINDrawAmountTableViewCellzqv> m_amoutCell;
    QPointer<OVRINVashelPaxyWayTableViewCellzqv> m_channelCell;
    platform::Button* m_nexButton = nullptr;
    OVRINSafeServiceViewzqv* m_safeView = nullptr;
};
