#pragma once

// One pending order: the symbol's live price beside the order's pending price, the
// symbol's K-line chart, the order's facts, and the Update and Cancel buttons. The page
// is bound to the book's pending orders (TradeBook::pending()) and shows the book's record
// of the order: a change made elsewhere shows, and once the order has ended on the server
// (filled, cancelled) its buttons are disabled and an edit or cancel sheet open on it
// closes.

#include "market/bases/detail/OVRINBaseQuotationDetailViewControllerzqv.h"
#include "platform/ui/view/Button.h"
#include "trade/screens/dealdetail/OVRINPendingDetailPriceViewzqv.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"

#include <QPointer>
#include <functional>

class LiveBinding;

class OVRINPendingDetailViewControllerzqv : public OVRINBaseQuotationDetailViewControllerzqv {
    Q_OBJECT
public:
    explicit OVRINPendingDetailViewControllerzqv(const OVRINTradePendingModelPtr& order);

    // After a cancel from this page (the page then leaves) and after an edit.
    std::function<void()> onClosePendingBlock;
    std::function<void()> onEditPendingBlock;

    OVRINTradePendingModelPtr positionModel() const { return m_positionModel; }
    OVRINPendingDetailPriceViewzqv* detailPriceView() const { return m_detailPriceView; }
    platform::Button* settingButton() const { return m_settingButton; }
    platform::Button* closeButton() const { return m_closeButton; }

    void ovrin_updatePending(const OVRINTradePendingModelPtr& order);
    void ovrin_cancelPendingModel(const OVRINTradePendingModelPtr& order);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

    // Whether the server no longer holds the order as pending.
    bool orderEnded() const;

protected:
    void setupView() override;
    void ovrin_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

private:
    // Shows the book's record of the order.
    void showServerOrder();

    OVRINTradePendingModelPtr m_positionModel;
    QPointer<OVRINPendingDetailPriceViewzqv> m_detailPriceView;
    QPointer<platform::Button> m_settingButton;
    QPointer<platform::Button> m_closeButton;
    QPointer<LiveBinding> m_live;
};
