#pragma once

// What the detail pages build alike: the two-line navigation title with the symbol page's
// button, the grey foot buttons, the compact chart container wired to the page's bar
// loading with the price header above it, and the rounded ends of the facts card.

#include "charts/bases/container/OVRINChartContentViewzqv.h"

#include <QString>
#include <functional>

class OVRINBaseQuotationDetailViewControllerzqv;
class OVRINTTitleValueViewzqv;
class QWidget;
namespace platform {
class Button;
class View;
class ViewController;
} // namespace platform

namespace detail_parts {

// "<side> <symbol>" over the symbol's description, and "Tab_Markets" at the right opening
// the symbol's page.
void configTitleView(platform::ViewController* page, const QString& direction, const QString& symbol,
                     const QString& symbolDesc);
// A foot button: medium 16, the title colour on light grey, rounded.
platform::Button* footButton(const QString& title);
// Lays the foot buttons along the view's foot: both halves of it, or the whole foot for
// the right one alone (no left one).
void layoutFootButtons(platform::View* root, platform::Button* left, platform::Button* right);
// The compact chart with the default periods: a chosen period (not the time line) loads
// its newest bars, dragging past the oldest bar loads earlier ones; `onEvent` hears the
// container's events (may be empty).
OVRINChartContentViewzqv* makeChart(OVRINBaseQuotationDetailViewControllerzqv* page, int width,
                                    std::function<void(ChartEvent event)> onEvent);

// The table header of the detail pages: the price header (70 points) over the compact
// chart, with a faint line at the chart's foot; it scrolls with the rows.
platform::View* chartHeader(platform::View* priceView, OVRINChartContentViewzqv* chart);
// A price block of the detail headers: the caption over the value, both centred.
OVRINTTitleValueViewzqv* priceBlock(const QString& captionKey);
// The header (top) or footer (bottom) of the rows' section: a grey strip with its
// two top or bottom corners rounded, which closes the rows' grey band into a card.
QWidget* cardEdge(bool top);

} // namespace detail_parts
