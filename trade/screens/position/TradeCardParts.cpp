#include "trade/screens/position/TradeCardParts.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace trade_card {

namespace {

platform::Button* cardButton(const QString& title, const QString& name, const ButtonSizes& sizes,
                             std::function<void()> onTap) {
    auto* button = new platform::Button(title);
    button->setObjectName(name);
    button->setFont(platform::Fonts::system(sizes.font, platform::FontWeight::Medium));
    button->setTitleColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    button->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.cardButton);
    button->setCornerRadius(sizes.corner);
    button->setClipsToBounds(true);
    button->addAction(platform::ControlEvent::TouchUpInside, std::move(onTap));
    return button;
}

// The button's size: the given width, or its title's with the padding when that is wider,
// so that a longer translation ("Close positions") shows whole.
QSize fittedButtonSize(const platform::Button& button, const ButtonSizes& sizes) {
    const double title = QFontMetricsF(button.font()).horizontalAdvance(button.currentTitle());
    return QSize(int(std::ceil(std::max(sizes.width, title + 2 * sizes.padding))), int(sizes.height));
}

} // namespace

Frame addFrame(platform::View& content, double gap, double corner, double bottom) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    Frame frame;
    frame.gap = new platform::View;
    frame.gap->setBackgroundColor(theme.lightBackgroundColor);
    platform::View* parent = &content;
    ovrin_add(parent, frame.gap);
    ovrin_makeLayouts(frame.gap, [parent, gap](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(parent);
        make.height().equalTo(gap);
    });
    frame.container = new platform::View;
    frame.container->setBackgroundColor(theme.backgroundColor);
    frame.container->setCornerRadius(corner);
    ovrin_add(parent, frame.container);
    ovrin_makeLayouts(frame.container, [parent, bottom](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(parent);
        make.bottom().equalTo(parent).offset(-bottom);
    });
    return frame;
}

Title addTitle(platform::View& parent, const TitleSizes& sizes) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    Title parts;
    parts.title = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(sizes.titleFont, platform::FontWeight::Semibold), theme.titleColor, Qt::AlignLeft);
    parts.title->setObjectName(QStringLiteral("titleLabel"));
    ovrin_add(&parent, parts.title);
    parts.side = OVRINLabelzqv::labelWithInset(QMarginsF(6, 0, 6, 0), QString(), theme.titleColor,
                                               platform::Fonts::system(sizes.sideFont, platform::FontWeight::Medium),
                                               Qt::AlignCenter);
    parts.side->setObjectName(QStringLiteral("sideLabel"));
    parts.side->setBorderWidth(theme.separatorHeight);
    parts.side->setCornerRadius(2);
    ovrin_add(&parent, parts.side);
    platform::Label* title = parts.title;
    ovrin_makeLayouts(parts.side, [title, sizes](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(title).right).offset(sizes.sideGap);
        make.centerY().equalTo(title);
        make.height().equalTo(sizes.sideHeight);
    });
    return parts;
}

platform::Label* addNumberLabel(platform::View& parent, const QString& name, const QString& fontName, double size,
                                const QColor& color, Qt::Alignment alignment) {
    platform::Label* label =
        ovrin_createLabelWithText(QString(), CommonKit::ovrin_numberFontWithFontName(fontName, size), color, alignment);
    label->setObjectName(name);
    ovrin_add(&parent, label);
    return label;
}

Stops addStops(platform::View& parent, const QString& fontName, double size) {
    const QColor color = OVRINThemeManagerzqv::sharedManager().lightTitleColor;
    return {addNumberLabel(parent, QStringLiteral("slLabel"), fontName, size, color, Qt::AlignLeft),
            addNumberLabel(parent, QStringLiteral("tpLabel"), fontName, size, color, Qt::AlignLeft)};
}

platform::View* addSeparator(platform::View& container, const QColor& color, double inset, platform::View* above,
                             double top) {
    auto* line = new platform::View;
    line->setBackgroundColor(color);
    platform::View* parent = &container;
    ovrin_add(parent, line);
    const double height = OVRINThemeManagerzqv::sharedManager().separatorHeight;
    ovrin_makeLayouts(line, [parent, inset, above, top, height](platform::ConstraintMaker& make) {
        make.left().equalTo(parent).offset(inset);
        make.right().equalTo(parent).offset(-inset);
        make.top().equalTo(platform::anchors(above).bottom).offset(top);
        make.height().equalTo(height);
    });
    return line;
}

Buttons addButtons(platform::View& container, platform::View* above, const QString& closeTitle,
                   const QString& settingTitle, const ButtonSizes& sizes, std::function<void()> onClose,
                   std::function<void()> onSetting) {
    Buttons buttons;
    platform::View* parent = &container;
    buttons.close = cardButton(closeTitle, QStringLiteral("closeButton"), sizes, std::move(onClose));
    ovrin_add(parent, buttons.close);
    const QSize closeSize = fittedButtonSize(*buttons.close, sizes);
    ovrin_makeLayouts(buttons.close, [parent, above, sizes, closeSize](platform::ConstraintMaker& make) {
        make.right().equalTo(parent).offset(-sizes.right);
        make.top().equalTo(platform::anchors(above).bottom).offset(sizes.top);
        make.size().equalTo(closeSize);
    });
    buttons.setting = cardButton(settingTitle, QStringLiteral("settingButton"), sizes, std::move(onSetting));
    ovrin_add(parent, buttons.setting);
    platform::Button* close = buttons.close;
    const QSize size = fittedButtonSize(*buttons.setting, sizes);
    ovrin_makeLayouts(buttons.setting, [close, sizes, size](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(close).left).offset(-sizes.gap);
        make.centerY().equalTo(close);
        make.size().equalTo(size);
    });
    return buttons;
}

platform::Button* addProtectionBadge(platform::View& parent, const QString& image, double top, double width,
                                     double height, std::function<std::optional<OVRINTradeMarkModel>()> mark) {
    auto* button = new platform::Button;
    button->setObjectName(QStringLiteral("protectionButton"));
    button->setImage(platform::Images::named(image));
    platform::View* area = &parent;
    ovrin_add(area, button);
    ovrin_makeLayouts(button, [area, top, width, height](platform::ConstraintMaker& make) {
        make.left().equalTo(area);
        make.top().equalTo(area).offset(top);
        make.size().equalTo(QSize(int(width), int(height)));
    });
    button->addAction(platform::ControlEvent::TouchUpInside, [mark = std::move(mark)] {
        const std::optional<OVRINTradeMarkModel> shown = mark ? mark() : std::nullopt;
        if (!shown)
            return;
        OVRINCommonTextSheetViewzqv::viewWithTitle(shown->markTitle, shown->markContent)
            ->showSheetViewStyleOnParentController(nullptr);
    });
    return button;
}

QString titleText(const QString& symbol, const QString& lots) {
    return QStringLiteral("%1 %2 %3").arg(symbol, lots, NSLocalizedString(QStringLiteral("Deal_Lot")));
}

} // namespace trade_card
