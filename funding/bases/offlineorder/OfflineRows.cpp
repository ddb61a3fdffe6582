/*
 * Builds small table pieces from the theme's colours and padding and the shared offline sizes. The
 * functions keep no state and do not depend on each other, so they may be called in any order.
 * Both view builders create a new view on each call.
 */
#include "funding/bases/offlineorder/OfflineRows.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/offlineorder/OfflineOrderMetrics.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace offline_sizes = offline_order_metrics;

namespace offline_rows {

// The table is not asked for a cell to reuse. The label may run over any number of lines and is
// pinned to the content view at top and bottom, so the wrapped text decides the row's height.
platform::TableViewCell* tipRow(platform::TableView&, const QString& text, int fontSize) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("UITableViewCell"));
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->contentView()->setBackgroundColor(theme.lightBackgroundColor);
    auto* label = ovrin_createLabelWithText(text, platform::Fonts::system(fontSize), theme.lightTitleColor, Qt::AlignLeft);
    label->setObjectName(QStringLiteral("tipLabel"));
    label->setNumberOfLines(0);
    ovrin_add(cell->contentView(), label);
    const double padding = theme.xPadding;
    // The padding is captured as a plain number, so the closure needs no reference to the theme.
    ovrin_makeLayouts(label, [cell, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(cell->contentView()).offset(padding);
        make.right().equalTo(cell->contentView()).offset(-padding);
        make.top().equalTo(cell->contentView()).offset(offline_sizes::kRowBottom);
        make.bottom().equalTo(cell->contentView()).offset(-offline_sizes::kRowBottom);
    });
    return cell;
}

// The underline is touched only when asked for; otherwise the attribute keeps whatever default
// TextAttributes gives it.
platform::TextAttributes attributes(const QFont& font, const QColor& color, bool underline) {
    platform::TextAttributes attrs;
    attrs.font = font;
    attrs.foregroundColor = color;
    if (underline)
        attrs.underline = true;
    return attrs;
}

// The title sits on the header's bottom edge, close to the rows below it, instead of being
// centred. No height is set here, so whoever places the header must supply it.
platform::View* sectionHeader(const QString& title) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.lightBackgroundColor);
    auto* label = ovrin_createLabelWithText(title, platform::Fonts::system(offline_sizes::kHeaderFont, platform::FontWeight::Bold),
                                            theme.titleColor, Qt::AlignLeft);
    ovrin_add(header, label);
    const double padding = theme.xPadding;
    ovrin_makeLayouts(label, [header, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(padding);
        make.bottom().equalTo(header);
    });
    return header;
}

} // namespace offline_rows
