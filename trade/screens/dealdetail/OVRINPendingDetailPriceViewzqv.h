#pragma once

// The price header of the pending-order detail page: the symbol's live current price,
// coloured by its last move, beside the order's pending (opening) price.

#include "platform/ui/view/View.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"

class OVRINTTitleValueViewzqv;

class OVRINPendingDetailPriceViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINPendingDetailPriceViewzqv(QWidget* parent = nullptr);

    OVRINTradePendingModelPtr positionModel() const { return m_positionModel; }
    void setPositionModel(const OVRINTradePendingModelPtr& order);

    OVRINTTitleValueViewzqv* openPriceView() const { return m_openPriceView; }
    OVRINTTitleValueViewzqv* currentPriceView() const { return m_currentPriceView; }

private:
    void setupView();

    OVRINTradePendingModelPtr m_positionModel;
    OVRINTTitleValueViewzqv* m_openPriceView = nullptr;
    OVRINTTitleValueViewzqv* m_currentPriceView = nullptr;
};
