#pragma once

// The three blocks under the symbol page's chart, stacked on light grey strips: sentiment,
// price change and price range. Every bundle goes to all three.

#include "market/screens/symbol/OVRINQuotationDetailEmotionViewzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPriceChgViewzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPriceRangeViewzqv.h"

class OVRINQuotationDetailEmotionPriceViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationDetailEmotionPriceViewzqv();

    // A missing bundle changes nothing.
    void setModel(const std::shared_ptr<OVRINSymbolDetailNewModelzqv>& model);
    std::shared_ptr<OVRINSymbolDetailNewModelzqv> model() const { return m_model; }
    OVRINQuotationDetailEmotionViewzqv* emotionView() const { return m_emotionView; }
    OVRINQuotationDetailPriceChgViewzqv* chgView() const { return m_chgView; }
    OVRINQuotationDetailPriceRangeViewzqv* rangeView() const { return m_rangeView; }

private:
    std::shared_ptr<OVRINSymbolDetailNewModelzqv> m_model;
    OVRINQuotationDetailEmotionViewzqv* m_emotionView = nullptr;
    OVRINQuotationDetailPriceChgViewzqv* m_chgView = nullptr;
    OVRINQuotationDetailPriceRangeViewzqv* m_rangeView = nullptr;
};
