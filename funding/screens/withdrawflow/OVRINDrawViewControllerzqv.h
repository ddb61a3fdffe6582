#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawFeeInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawPageInfoModelzqv.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QList>
#include <functional>
#include <memory>
#include <QString>

namespace platform {
class Button;
class Label;
class TextField;
class View;
} // namespace platform
class OVRINSafeServiceViewzqv;

// The withdrawal amount page of one channel. On every appearance it loads the channel's
// limits and bonus terms, its fee terms, whether the user has deposited and the account's
// capital; the amount typed is judged against the limits and the available amount (free
// margin less the cash bonus that cannot be withdrawn) in exact decimals, and shows its
// fee and the amount paid out. "All" fills in at most what is available. Next warns about
// the cash bonus a withdrawal costs, then asks the server for the channel's beneficiary
// and opens its summary, or the form when there is none or it must be corrected. The
// safety strip says the environment is safe only once the server has answered the page's
// loads; a failed load says so.
class OVRINDrawViewControllerzqv : public OVRINBaseViewControllerzqv {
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
    QString availableAmount() const;

    platform::TextField* amountField() const { return m_amountField; }
    platform::Button* allButton() const { return m_allButton; }
    platform::Button* nexButton() const { return m_nexButton; }
    platform::Button* channelButton() const { return m_channelButton; }
    platform::Label* tipLabel() const { return m_tipLabel; }
    platform::Label* feeLabel() const { return m_feeLabel; }
    platform::Label* availableLabel() const { return m_availableLabel; }
    OVRINSafeServiceViewzqv* safeView() const { return m_safeView; }

    void ovrin_request();
    // Sets the typed amount as the field reports it.
    void ovrin_amountChanged(const QString& text);
    void ovrin_fillAll();
    bool ovrin_checkEnableStatus();
    void ovrin_cashBonusAlert();
    void ovrin_onNextButtonAction();
    void ovrin_withdrawalAction();
    void ovrin_switchChannel();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

private:
    // The ZOTA road: the account summary when one is on file, else the account form.
    void ovrin_checkZota(const std::function<void(const std::shared_ptr<platform::ViewController>&)>& push);

    void ovrin_setupViews();
    void ovrin_loaded(bool answered);
    void ovrin_refreshTexts();

    OVRINDrawChannelModelPtr m_channelModel;
    QList<OVRINDrawChannelModelPtr> m_channels;
    bool m_canExchange = false;
    QString m_amount;
    std::optional<OVRINDrawPageInfoModelzqv> m_pageInfo;
    std::optional<OVRINDrawFeeInfoModelzqv> m_feeInfo;
    bool m_deposited = false;
    bool m_alerted = false;
    int m_loadGeneration = 0;

    platform::TextField* m_amountField = nullptr;
    platform::Button* m_allButton = nullptr;
    platform::Button* m_nexButton = nullptr;
    platform::Button* m_channelButton = nullptr;
    platform::Button* m_bonusButton = nullptr;
    platform::Label* m_availableLabel = nullptr;
    platform::Label* m_tipLabel = nullptr;
    platform::Label* m_feeLabel = nullptr;
    OVRINSafeServiceViewzqv* m_safeView = nullptr;
};
