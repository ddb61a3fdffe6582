#pragma once

// The price block at the top of the symbol page: the bid over its change and percent
// against the previous close (coloured by rise or fall), beside a thin line the day's open,
// high, previous close and low (and for shares amount and volume), an 8-point grey band at
// the bottom, and a one-line hover strip that covers the block when the page has scrolled
// it nearly out of sight.

#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <optional>

namespace detail_header_metrics {
constexpr int kShareHeight = 94;
constexpr int kPlainHeight = 80;
constexpr int kBand = 8;
constexpr int kHover = 50;
constexpr int kHoverLabel = 44;
constexpr int kSide = 15;
constexpr int kRow = 16;
constexpr int kRowGap = 4;
constexpr int kLine = 44;
constexpr double kPriceFont = 24;
constexpr double kChangeFont = 12;
constexpr double kFigureFont = 12;
// The hover strip shows from this many points before the block has scrolled away.
constexpr double kHoverReach = 60;
} // namespace detail_header_metrics

class OVRINQuotationDetailDataViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINQuotationDetailDataViewzqv(const OVRINSymbolDetailNewModelzqv& model);
    static OVRINQuotationDetailDataViewzqv* viewWithModel(const OVRINSymbolDetailNewModelzqv& model) {
        return new OVRINQuotationDetailDataViewzqv(model);
    }

    // Whether the block was built with the amount and volume row.
    bool isShare() const { return m_share; }
    // The symbol to show (none keeps the texts as they are).
    void updateSymbol(const OVRINSymbolModelPtr& symbol);
    // The day's figures (none keeps the texts, and the next day data counts as the first).
    void updateDetail(const OVRINSymbolDetailModelzqv* detail);
    void handleHover(bool hover);

    platform::Label* priceL() const { return m_priceL; }
    platform::Label* hoverLabel() const { return m_hoverLabel; }
    platform::View* hoverView() const { return m_hoverView; }

private:
    void ovrin_setupViews();
    void redrawPrice();
    // Places the price column at its text's width and the figures in the room beside it.
    void layoutColumns();

    bool m_share = false;
    OVRINSymbolModelPtr m_symbolModel;
    std::optional<OVRINSymbolDetailModelzqv> m_symbolDetail;
    platform::Label* m_priceL = nullptr;
    platform::Label* m_open = nullptr;
    platform::Label* m_close = nullptr;
    platform::Label* m_high = nullptr;
    platform::Label* m_low = nullptr;
    platform::Label* m_amout = nullptr;
    platform::Label* m_volume = nullptr;
    platform::View* m_line = nullptr;
    platform::Label* m_figureTitles[6] = {};
    platform::View* m_hoverView = nullptr;
    platform::Label* m_hoverLabel = nullptr;
};
