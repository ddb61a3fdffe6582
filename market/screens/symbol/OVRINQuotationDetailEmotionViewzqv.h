/*
 * Declares a view of fixed height that holds its split bar as a child and keeps the last bundle it
 * was given.
 */
#pragma once

// The sentiment block under the symbol page's chart: its title over one split bar.

#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/bases/widgets/OVRINBidAskChooseProgressViewzqv.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <memory>

class OVRINQuotationDetailEmotionViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationDetailEmotionViewzqv();
    // Static, so a container can add up its height before making the block.
    static int viewHeight() { return 77; }

    // Null is accepted and replaces the earlier bundle.
    void setModel(const std::shared_ptr<OVRINSymbolDetailNewModelzqv>& model) { m_model = model; }
    OVRINBidAskChooseProgressViewzqv* progressView() const { return m_progressView; }

private:
    std::shared_ptr<OVRINSymbolDetailNewModelzqv> m_model;
    OVRINBidAskChooseProgressViewzqv* m_progressView = nullptr;
};
