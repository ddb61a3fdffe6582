#pragma once

#include "funding/core/offlineorders/OVRINBaseRemitModelzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <memory>

namespace platform {
class Button;
}

// What the remittance and the USDT order pages share: the order read once when the view
// loads (a failure shows the message and leaves the page empty), the bottom area the
// order's status allows (Cancel and Confirm with the record link for a new order, the
// proof button for one under review or later, nothing for an expired or cancelled one),
// the cancel and payment confirmations, and the end of the pay countdown.
class OfflineOrderPage : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    qint64 remitId() const { return m_remitId; }
    bool isFromRecord() const { return m_fromRecord; }
    std::shared_ptr<OVRINBaseRemitModelzqv> order() const { return m_order; }

    void getDataInfo();
    void cancelRemit();
    // The confirmations of the bottom buttons.
    void showCancelConfirmation();
    void showPayConfirmation();
    // Cancel, Confirm, the record link and the single proof button, when shown.
    platform::Button* cancelButton() const { return m_cancel; }
    platform::Button* confirmButton() const { return m_confirm; }
    platform::Button* recordButton() const { return m_record; }
    platform::Button* proofButton() const { return m_proof; }
    // The summary row's countdown ran out.
    void countdownEnded();

protected:
    OfflineOrderPage(qint64 remitId, bool fromRecord);
    void setOrderId(qint64 remitId, bool fromRecord);
    void viewDidLoad() override;

    // The order's reading and cancelling requests; the order read from a success.
    virtual ZQHTask readOrder(OVRINBaseNetServicezqv::Completion done) = 0;
    virtual ZQHTask cancelOrder(OVRINBaseNetServicezqv::Completion done) = 0;
    virtual std::shared_ptr<OVRINBaseRemitModelzqv> orderOf(const OVRINResponseResultzqv& result) = 0;
    virtual void openProofForm() = 0;
    // 2 remittance, 3 USDT.
    virtual qint64 recordType() const = 0;
    virtual void registerRows(platform::TableView& table) = 0;

private:
    void buildBottomArea();

    qint64 m_remitId = 0;
    bool m_fromRecord = false;
    std::shared_ptr<OVRINBaseRemitModelzqv> m_order;
    platform::Button* m_cancel = nullptr;
    platform::Button* m_confirm = nullptr;
    platform::Button* m_record = nullptr;
    platform::Button* m_proof = nullptr;
};
