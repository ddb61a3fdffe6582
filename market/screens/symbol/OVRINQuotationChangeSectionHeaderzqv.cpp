/*
 * Builds and places the two captions of the symbol list. ovrin_setupViews makes the labels, and
 * layoutSubviews splits the width between them with the same arithmetic as the price column of
 * OVRINQuotationChangeCellzqv, so the right caption lines up with the prices when both are equally
 * wide.
 */
#include "market/screens/symbol/OVRINQuotationChangeSectionHeaderzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/ui/view/Font.h"

namespace switch_m = switcher_metrics;

int OVRINQuotationChangeSectionHeaderzqv::viewHeight() { return switch_m::kHeaderHeight; }

void OVRINQuotationChangeSectionHeaderzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont font = platform::Fonts::system(switch_m::kHeaderFont);
    m_leftLabel = new platform::Label(NSLocalizedString(QStringLiteral("Market_Product")), this);
    m_leftLabel->setFont(font);
    m_leftLabel->setTextColor(theme.lightTitleColor);
    // The three-argument arg fills all places in one pass, so a percent sign in a translation is
    // not taken for a placeholder.
    m_rightLabel = new platform::Label(QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("Deal_Price")), QStringLiteral("/"),
                                                                    NSLocalizedString(QStringLiteral("Deal_Change"))),
                                       this);
    m_rightLabel->setFont(font);
    m_rightLabel->setTextColor(theme.lightTitleColor);
    m_rightLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void OVRINQuotationChangeSectionHeaderzqv::layoutSubviews() {
    OVRINBaseTableViewHeaderFooterViewzqv::layoutSubviews();
    if (!m_leftLabel)
        return;
    // With a width of 300 the left caption ends at 150 and the right one starts there, for any
    // inset.
    const int half = width() / 2 - switch_m::kInset;
    m_leftLabel->setFrame(QRect(switch_m::kInset, 0, half, height()));
    m_rightLabel->setFrame(QRect(width() - switch_m::kInset - half, 0, half, height()));
}
