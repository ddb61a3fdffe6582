#include "foundation/util/UIButton+OCNEdgeInset.h"

#include "foundation/util/NSString+TextSize.h"

using platform::Button;
using platform::ControlState;

namespace {
constexpr double kDefaultSpacing = 6;

// Insets given as (top, left, bottom, right).
QMarginsF insets(double top, double left, double bottom, double right) {
    return QMarginsF(left, top, right, bottom);
}

struct Sizes {
    QSizeF image{0, 0};   // the normal-state image
    QSizeF title{0, 0};   // the normal-state title in the button's font
};

Sizes prepare(Button* button) {
    button->setTitleLineBreakMode(platform::LineBreakMode::Clip);
    Sizes sizes;
    if (const auto image = button->image(ControlState::Normal))
        sizes.image = image->deviceIndependentSize();
    const QString title = button->title(ControlState::Normal).value_or(QString());
    if (!title.isEmpty())
        sizes.title = qj_sizeWithFont(title, button->font());
    return sizes;
}
} // namespace

void qj_verticalCenterTitleAndImage(Button* button, double s) {
    if (!button)
        return;
    const Sizes z = prepare(button);
    button->setTitleEdgeInsets(insets(0, -z.image.width(), z.image.height() + s / 2, 0));
    button->setImageEdgeInsets(insets(z.title.height() + s / 2, 0, 0, -z.title.width()));
}

void qj_verticalCenterImageAndTitle(Button* button, double s) {
    if (!button)
        return;
    const Sizes z = prepare(button);
    button->setTitleEdgeInsets(insets(0, -z.image.width(), -(z.image.height() + s / 2), 0));
    button->setImageEdgeInsets(insets(-(z.title.height() + s / 2), 0, 0, -z.title.width()));
}
void qj_verticalCenterImageAndTitle(Button* button) { qj_verticalCenterImageAndTitle(button, kDefaultSpacing); }

void qj_horizontalCenterTitleAndImage(Button* button, double s) {
    if (!button)
        return;
    prepare(button);
    const double imageWidth = button->imageRect().width(), titleWidth = button->titleRect().width();
    button->setTitleEdgeInsets(insets(0, -(imageWidth + s / 2), 0, imageWidth + s / 2));
    button->setImageEdgeInsets(insets(0, titleWidth + s / 2, 0, -(titleWidth + s / 2)));
}
void qj_horizontalCenterTitleAndImage(Button* button) { qj_horizontalCenterTitleAndImage(button, kDefaultSpacing); }

void qj_horizontalCenterImageAndTitle(Button* button, double s) {
    if (!button)
        return;
    prepare(button);
    button->setTitleEdgeInsets(insets(0, s / 2, 0, -s / 2));
    button->setImageEdgeInsets(insets(0, -s / 2, 0, s / 2));
    button->setContentEdgeInsets(insets(0, s / 2, 0, s / 2));
}
void qj_horizontalCenterImageAndTitle(Button* button) { qj_horizontalCenterImageAndTitle(button, kDefaultSpacing); }

void qj_horizontalCenterTitleAndImageLeft(Button* button, double s) {
    if (!button)
        return;
    prepare(button);
    button->setImageEdgeInsets(insets(0, -s, 0, 0));
}
void qj_horizontalCenterTitleAndImageLeft(Button* button) {
    qj_horizontalCenterTitleAndImageLeft(button, kDefaultSpacing);
}

void qj_horizontalCenterTitleAndImageRight(Button* button, double s) {
    if (!button)
        return;
    prepare(button);
    const double imageWidth = button->imageRect().width(), titleWidth = button->titleRect().width();
    button->setTitleEdgeInsets(insets(0, -imageWidth, 0, 0));
    button->setImageEdgeInsets(insets(0, titleWidth + imageWidth + s, 0, -titleWidth));
}
void qj_horizontalCenterTitleAndImageRight(Button* button) {
    qj_horizontalCenterTitleAndImageRight(button, kDefaultSpacing);
}
