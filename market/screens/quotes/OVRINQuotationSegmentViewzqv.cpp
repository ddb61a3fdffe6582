/*
 * Stacks a segment control and a text label of the same size in one view. The label lies on top
 * and is shown or hidden as a whole, so the control beneath keeps its selection. Changes of the
 * control go through ovrin_onSegmentChanged, which turns the index into a title for block.
 */
#include "market/screens/quotes/OVRINQuotationSegmentViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/screens/quotes/QuotesMetrics.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace segment_metrics = quotes_metrics::segment;
} // namespace

OVRINQuotationSegmentViewzqv::OVRINQuotationSegmentViewzqv(const QRect& frame, const QStringList& titles)
    : m_titles(titles) {
    setFrame(frame);
    ovrin_setupViews();
}

void OVRINQuotationSegmentViewzqv::ovrin_setupViews() {
    // Without titles both child pointers stay null, which is why the setters below check the label
    // first.
    if (m_titles.isEmpty())
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, theme.lightBackgroundColor);
    setCorner(this, segment_metrics::kCorner);

    m_segment = new platform::SegmentedControl(m_titles);
    setOvrin_background(m_segment, theme.lightBackgroundColor);
    // Selected before the action is attached, so the initial selection is not reported to block.
    m_segment->setSelectedSegmentIndex(0);
    m_segment->setTitleColor(theme.subTitleColor, platform::ControlState::Normal);
    m_segment->setTitleFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), segment_metrics::kFont),
                            platform::ControlState::Normal);
    m_segment->setTitleColor(theme.titleColor, platform::ControlState::Selected);
    m_segment->setTitleFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), segment_metrics::kFont),
                            platform::ControlState::Selected);
    m_segment->addAction(platform::ControlEvent::ValueChanged, [this] { ovrin_onSegmentChanged(); });
    ovrin_add(this, m_segment);
    ovrin_makeLayouts(m_segment, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });

    // Added after the control and therefore above it. It takes this view's own background, as the
    // segments would show through a transparent label.
    m_textLabel = OVRINLabelzqv::labelWithInset(
        QMarginsF(segment_metrics::kTextInset, 0, segment_metrics::kTextInset, 0), QString(),
        OVRINThemeManagerzqv::sharedManager().market.segmentText,
        platform::Fonts::system(segment_metrics::kTextFont, platform::FontWeight::Medium), Qt::AlignLeft);
    setOvrin_background(m_textLabel, ovrin_background(this));
    m_textLabel->setAdjustsFontSizeToFitWidth(true);
    // Long text shrinks to half its font size at most, for example from 16 to 8 points.
    m_textLabel->setMinimumScaleFactor(0.5);
    m_textLabel->setHidden(true);
    ovrin_add(this, m_textLabel);
    ovrin_makeLayouts(m_textLabel, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });
}

void OVRINQuotationSegmentViewzqv::ovrin_onSegmentChanged() {
    const int index = m_segment->selectedSegmentIndex();
    // The range check covers a control with nothing selected. With the titles A and B, index 1
    // reports B.
    if (block && index >= 0 && index < m_titles.size())
        block(m_titles.at(index));
}

void OVRINQuotationSegmentViewzqv::setShowText(bool showText) {
    // Remembered even when there is no label, so showText() returns what was last set.
    m_showText = showText;
    if (m_textLabel)
        m_textLabel->setHidden(!showText);
}

void OVRINQuotationSegmentViewzqv::ovrin_updateAttributeText(const platform::AttributedString& text) {
    // The text can be set while the label is hidden; it appears with the next setShowText(true).
    if (m_textLabel)
        m_textLabel->setAttributedText(text);
}
