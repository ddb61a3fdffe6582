/*
 * Stacks three blocks of fixed height from top to bottom in one view and passes each bundle on to
 * all of them. The view's own grey background shows through the gaps as the strips between them.
 */
#include "market/screens/symbol/OVRINQuotationDetailEmotionPriceViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"

namespace {

constexpr int kBlockGap = 8;

} // namespace

OVRINQuotationDetailEmotionPriceViewzqv::OVRINQuotationDetailEmotionPriceViewzqv() {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    // Summed from the static heights before the blocks exist, while the loop below stacks by their
    // actual heights. The two must agree, or the last block is cut off or leaves a grey rest.
    const int height = OVRINQuotationDetailEmotionViewzqv::viewHeight() + kBlockGap +
                       OVRINQuotationDetailPriceChgViewzqv::viewHeight() + kBlockGap +
                       OVRINQuotationDetailPriceRangeViewzqv::viewHeight();
    setFrame(QRect(0, 0, int(qj_shorterSide()), height));
    m_emotionView = new OVRINQuotationDetailEmotionViewzqv;
    m_chgView = new OVRINQuotationDetailPriceChgViewzqv;
    m_rangeView = new OVRINQuotationDetailPriceRangeViewzqv;
    int top = 0;
    for (platform::View* block : {static_cast<platform::View*>(m_emotionView), static_cast<platform::View*>(m_chgView),
                                  static_cast<platform::View*>(m_rangeView)}) {
        block->setParent(this);
        block->move(0, top);
        top += block->height() + kBlockGap;
    }
}

void OVRINQuotationDetailEmotionPriceViewzqv::setModel(const std::shared_ptr<OVRINSymbolDetailNewModelzqv>& model) {
    if (!model)
        return;
    // All three blocks are handed the same shared object.
    m_model = model;
    m_emotionView->setModel(model);
    m_chgView->setModel(model);
    m_rangeView->setModel(model);
}
