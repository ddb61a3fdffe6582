#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "funding/core/offlineorders/OVRINRemitListModelzqv.h"
#include "funding/bases/offlineorder/OfflineOrderPage.h"

// The page of one bank-remittance order ("ovrin://qvx/account/remit/info?remitId=&isFromRecord="):
// what to pay and how long is left, the receiving bank account, and the actions its status
// allows; the proof form opens from it.
class OVRINRemitInfoViewControllerzqv : public OfflineOrderPage {
    Q_OBJECT
public:
    QString remitIdText;
    QString isFromRecordText;
    OVRIN_ROUTE_PARAMETERS(OVRINRemitInfoViewControllerzqv, OVRIN_FIELD_KEY(remitIdText, "remitId"),
                           OVRIN_FIELD_KEY(isFromRecordText, "isFromRecord"))

    OVRINRemitInfoViewControllerzqv();
    static std::shared_ptr<OVRINRemitInfoViewControllerzqv> initWithRemitId(qint64 remitId, bool isFromRecord);

    std::shared_ptr<OVRINRemitListModelzqv> infoModel() const { return m_info; }

    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;
    FundingOrderKind orderKind() const override { return FundingOrderKind::Remittance; }
    void cancelOrder(OVRINBaseNetServicezqv::Completion done) override;
    std::shared_ptr<OVRINBaseRemitModelzqv> orderOf(const OVRINResponseResultzqv& result) override;
    std::shared_ptr<platform::ViewController> makeProofForm() override;
    qint64 recordType() const override { return 2; }
    void registerReceiverRow(platform::TableView& table) override;
    platform::TableViewCell* receiverRow(platform::TableView& table, const platform::IndexPath& path) override;
    int tipFontSize() const override;

private:
    std::shared_ptr<OVRINRemitListModelzqv> m_info;
};
