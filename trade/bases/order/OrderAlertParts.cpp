/*
 * Builds the close button and the title-and-value rows of the order alerts, with fonts and colours
 * set when a row is first made and kept on its reuse.
 */
#include "trade/bases/order/OrderAlertParts.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "trade/bases/order/OrderStyle.h"

#include <QLabel>

namespace order_alert_parts {

platform::Button* makeCloseButton(const QString& name, std::function<void()> action) {
    auto* button = new platform::Button;
    button->setObjectName(name);
    const QImage close = platform::Images::named(order_style::kCloseImage);
    button->setImage(close, platform::ControlState::Normal);
    button->setImage(close, platform::ControlState::Selected);
    button->addAction(platform::ControlEvent::TouchUpInside, std::move(action));
    return button;
}

platform::TableViewCell* valueRow(platform::TableView& table, const QString& identifier, double fontSize,
                                  const QColor& titleColor, const QColor& valueColor, bool* made) {
    platform::TableViewCell* waiting = table.dequeueReusableCell(identifier);
    // Answered before either return, so a caller can do its own one-time set-up on a new row only;
    // null when the caller does not need to know.
    if (made)
        *made = !waiting;
    // A reused row keeps the font and colours of its first making and ignores the ones passed now,
    // so an identifier must stand for one look.
    if (waiting)
        return waiting;
    auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    const QFont font = platform::Fonts::system(fontSize);
    const struct {
        QLabel* label;
        QColor colour;
    } labels[] = {{cell->textLabel(), titleColor}, {cell->detailTextLabel(), valueColor}};
    for (const auto& entry : labels) {
        entry.label->setFont(font);
        QPalette palette = entry.label->palette();
        palette.setColor(QPalette::WindowText, entry.colour);
        entry.label->setPalette(palette);
    }
    return cell;
}

} // namespace order_alert_parts
