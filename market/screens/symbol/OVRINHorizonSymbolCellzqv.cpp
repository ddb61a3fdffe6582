/*
 * Sets the fonts and resting colours of a subtitle-style cell once, then recolours the cell when
 * it is selected. Both steps paint the two labels through the same palette helper; the texts are
 * filled in by the table's data source.
 */
#include "market/screens/symbol/OVRINHorizonSymbolCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/ui/view/Font.h"

#include <QLabel>

namespace picker_m = landscape_picker_metrics;

namespace {

// A QLabel takes its text colour from the palette's WindowText role. Changing a copy of the
// label's palette keeps its other roles as they were.
void paintHorizonLabel(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

OVRINHorizonSymbolCellzqv::OVRINHorizonSymbolCellzqv(const QString& reuseIdentifier)
    : platform::TableViewCell(Style::Subtitle, reuseIdentifier) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    textLabel()->setFont(platform::Fonts::system(picker_m::kCodeFont, platform::FontWeight::Medium));
    paintHorizonLabel(textLabel(), theme.titleColor);
    detailTextLabel()->setFont(platform::Fonts::system(picker_m::kDescFont));
    paintHorizonLabel(detailTextLabel(), theme.subTitleColor);
}

void OVRINHorizonSymbolCellzqv::setSelected(bool selected, bool animated) {
    // The base class goes first and runs for both values, so its selection state is updated even
    // when the early return below skips the recolouring.
    platform::TableViewCell::setSelected(selected, animated);
    if (!selected)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    contentView()->setBackgroundColor(theme.backgroundColor);
    paintHorizonLabel(textLabel(), theme.themeAuxiliaryColor);
    paintHorizonLabel(detailTextLabel(), theme.themeAuxiliaryColor);
}
