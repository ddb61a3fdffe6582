#pragma once

#include "funding/core/offlineorders/OVRINBaseRemitModelzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <memory>

namespace platform {
class Button;
class ViewController;
} // namespace platform

namespace offline_orders {
// The link of the remittance (type 2) or USDT (type 3) order list.
QString orderListLink(qint64 channelType);
} // namespace offline_orders

// What the remittance and the USDT order pages share: the page bound to the order's live
// state in the funding orders' store (FundingOrders::order), read as the page appears (a
// failure shows the message and leaves the page empty), again whenever the server tells a
// change of it and each time the page appears; a later failure keeps what is shown. Its
// bottom area is made anew when the status moved, the list (no sections
// before the order is read; then the summary row with its pay countdown, and a section of
// where the money goes and the tip), the bottom area the order's status allows (Cancel
// and Confirm with the record link for a new order, the proof button for one under review
// or later, nothing for an expired or cancelled one), the cancel and payment
// confirmations, the proof form pushed with the tab bar hidden, and the end of the pay
// countdown. A page names its kind of order and its cancel, its receiving row, its proof
// form and its tip's type size.
class OfflineOrderPage : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

    qint64 remitId() const { return m_remitId; }
    bool isFromRecord() const { return m_fromRecord; }
    std::shared_ptr<OVRINBaseRemitModelzqv> order() const { return m_order; }

    // Has the order read again (the user's own action on it); the page shows what comes.
    void getDataInfo();
    void followOrder() { getDataInfo(); }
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

    // Which kind of order the id names (remittance, USDT); its cancelling request; the order
    // of a successful read.
    virtual FundingOrderKind orderKind() const = 0;
    virtual void cancelOrder(OVRINBaseNetServicezqv::Completion done) = 0;
    virtual std::shared_ptr<OVRINBaseRemitModelzqv> orderOf(const OVRINResponseResultzqv& result) = 0;
    // The order of a successful read, as the page's own model.
    template <class Model>
    static std::shared_ptr<Model> orderFrom(const OVRINResponseResultzqv& result) {
        const auto* order = result.responseDataAs<Model>();
        return order ? std::make_shared<Model>(*order) : nullptr;
    }
    // The proof form of the order read.
    virtual std::shared_ptr<platform::ViewController> makeProofForm() = 0;
    // 2 remittance, 3 USDT.
    virtual qint64 recordType() const = 0;
    // Registers the receiving row and answers it for the order read.
    virtual void registerReceiverRow(platform::TableView& table) = 0;
    virtual platform::TableViewCell* receiverRow(platform::TableView& table, const platform::IndexPath& path) = 0;
    // The tip's type size under the receiving row.
    virtual int tipFontSize() const = 0;

private:
    void buildBottomArea();
    // Takes the bottom area away, the list down to the page's bottom.
    void clearBottomArea();
    void openProofForm();
    // The order's state as the store holds it.
    void drawOrder();
    LiveValue<OVRINResponseResultzqv>& orderState();

    qint64 m_remitId = 0;
    bool m_fromRecord = false;
    std::shared_ptr<OVRINBaseRemitModelzqv> m_order;
    platform::Button* m_cancel = nullptr;
    platform::Button* m_confirm = nullptr;
    platform::Button* m_record = nullptr;
    platform::Button* m_proof = nullptr;
};
