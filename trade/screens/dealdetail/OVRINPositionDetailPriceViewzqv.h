#pragma once

// The price header of the position detail page: the open price beside the live current
// price with the change rate and the change, in the rise colour when the price is above
// the open price and in the fall colour otherwise.

#include "platform/ui/view/View.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

class OVRINTTitleValueViewzqv;
namespace platform {
class Label;
}

class OVRINPositionDetailPriceViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINPositionDetailPriceViewzqv(QWidget* parent = nullptr);

    OVRINTradePositionModelPtr positionModel() const { return m_positionModel; }
    void setPositionModel(const OVRINTradePositionModelPtr& position);

    OVRINTTitleValueViewzqv* openPriceView() const { return m_openPriceView; }
    OVRINTTitleValueViewzqv* currentPriceView() const { return m_currentPriceView; }
    // The current price (named after the design's label).
    platform::Label* openLabel() const { return m_openLabel; }
    platform::Label* riseLabel() const { return m_riseLabel; }

private:
    void setupView();

    OVRINTradePositionModelPtr m_positionModel;
    OVRINTTitleValueViewzqv* m_openPriceView = nullptr;
    OVRINTTitleValueViewzqv* m_currentPriceView = nullptr;
    platform::Label* m_openLabel = nullptr;
    platform::Label* m_riseLabel = nullptr;
};
