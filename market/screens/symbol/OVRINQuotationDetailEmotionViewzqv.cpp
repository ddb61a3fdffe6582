/*
 * Builds the block once at a fixed size, with the title placed from the top and the split bar
 * aligned to the bottom edge.
 */
#include "market/screens/symbol/OVRINQuotationDetailEmotionViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/ui/view/Font.h"

OVRINQuotationDetailEmotionViewzqv::OVRINQuotationDetailEmotionViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setFrame(QRect(0, 0, width, viewHeight()));
    setBackgroundColor(theme.backgroundColor);
    auto* title = new platform::Label(NSLocalizedString(QStringLiteral("Market_Detail_Emotion")), this);
    title->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailEmotionViewTitleFont, platform::FontWeight::Semibold));
    title->setTextColor(theme.titleColor);
    title->setFrame(QRect(15, 10, width - 30, 18));
    m_progressView = new OVRINBidAskChooseProgressViewzqv;
    m_progressView->setParent(this);
    // The bar brings its own height, so its position is worked out after it is made; a taller bar
    // grows upwards, towards the title that ends at y 28.
    m_progressView->move(0, viewHeight() - m_progressView->height());
}
