#pragma once

#include "funding/core/offlineorders/OVRINUSDTRemitModelzqv.h"
#include "funding/bases/offlineorder/OfflineOrderPage.h"

// The page of one USDT order: what to pay and how long is left, the network and the
// wallet address (text and QR code), and the actions its status allows; the proof form
// opens from it.
class OVRINUSDTRechargeInfoViewControllerzqv : public OfflineOrderPage {
    Q_OBJECT
public:
    OVRINUSDTRechargeInfoViewControllerzqv(qint64 remitId, bool isFromRecord);
    static std::shared_ptr<OVRINUSDTRechargeInfoViewControllerzqv> initWithRemitId(qint64 remitId, bool isFromRecord);

    std::shared_ptr<OVRINUSDTRemitModelzqv> infoModel() const { return m_info; }

    double heightForHeader(platform::TableView& table, int section) override;

protected:
    FundingOrderKind orderKind() const override { return FundingOrderKind::Usdt; }
    void cancelOrder(OVRINBaseNetServicezqv::Completion done) override;
    std::shared_ptr<OVRINBaseRemitModelzqv> orderOf(const OVRINResponseResultzqv& result) override;
    std::shared_ptr<platform::ViewController> makeProofForm() override;
    qint64 recordType() const override { return 3; }
    void registerReceiverRow(platform::TableView& table) override;
    platform::TableViewCell* receiverRow(platform::TableView& table, const platform::IndexPath& path) override;
    int tipFontSize() const override;

private:
    std::shared_ptr<OVRINUSDTRemitModelzqv> m_info;
};
