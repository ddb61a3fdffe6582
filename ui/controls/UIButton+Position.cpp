#include "ui/controls/UIButton+Position.h"

#include "platform/ui/view/ActivityIndicator.h"
#include "platform/ui/view/TextLayout.h"


namespace {

const char* const kActivityIndicatorKey = "activityIndicatorKey";

QRectF imageRectOf(const platform::Button* button) {
    return button->imageRectForContentRect(QRectF(button->frame()));
}

} // namespace

std::optional<Position> positionFromRawValue(int rawValue) {
    if (rawValue < 0 || rawValue > 3)
        return std::nullopt;
    return Position(rawValue);
}

void setWithImage(platform::Button* button, const QImage& image, const QString& title, Position titlePosition,
                  double additionalSpacing, platform::ControlStates state) {
    button->setImage(image, state);
    button->setTitle(title, state);
    adjustWithTitle(button, title, titlePosition, additionalSpacing);
}

void setWithImage(platform::Button* button, const QImage& image, const platform::AttributedString& attributedTitle,
                  Position at, double width, platform::ControlStates state) {
    button->setImage(image, state);
    adjustWithAttributedTitle(button, attributedTitle, at, width);
    button->setAttributedTitle(attributedTitle, state);
}

void adjustAt(platform::Button* button, Position at, double spacing) {
    adjustWithTitle(button, button->title(platform::ControlState::Normal).value_or(QString()), at, spacing);
}

void adjustWithTitle(platform::Button* button, const QString& title, Position at, double spacing) {
    platform::TextStyle style;
    style.font = button->font();
    const QSizeF titleSize =
        title.isEmpty() ? QSizeF(0, 0) : platform::TextLayout::measure(platform::AttributedString(title), style, 0);
    arrangeWithTitleSize(button, titleSize, imageRectOf(button), at, spacing);
}

void adjustWithAttributedTitle(platform::Button* button, const platform::AttributedString& title, Position at,
                               double spacing) {
    platform::TextStyle style;
    style.font = button->font();
    const QSizeF titleSize = title.length() == 0 ? QSizeF(0, 0) : platform::TextLayout::measure(title, style, 0);
    arrangeWithTitleSize(button, titleSize, imageRectOf(button), at, spacing);
}

void arrangeWithTitleSize(platform::Button* button, const QSizeF& titleSize, const QRectF& imageRect,
                          Position atPosition, double s) {
    const double tw = titleSize.width(), th = titleSize.height();
    const double iw = imageRect.width(), ih = imageRect.height();
    // Insets are given as (top, left, bottom, right); QMarginsF takes (left, top, right, bottom).
    auto insets = [](double top, double left, double bottom, double right) {
        return QMarginsF(left, top, right, bottom);
    };
    switch (atPosition) {
    case Position::top:
        button->setTitleEdgeInsets(insets(-(ih + th + s), -iw, 0, 0));
        button->setImageEdgeInsets(insets(0, 0, 0, -tw));
        button->setContentEdgeInsets(insets(s / 2 + th, -iw / 2, 0, -iw / 2));
        break;
    case Position::bottom:
        button->setTitleEdgeInsets(insets(ih + th + s, -iw, 0, 0));
        button->setImageEdgeInsets(insets(0, 0, 0, -tw));
        button->setContentEdgeInsets(insets(0, -iw / 2, s / 2 + th, -iw / 2));
        break;
    case Position::left:
        button->setTitleEdgeInsets(insets(0, -2 * iw, 0, 0));
        button->setImageEdgeInsets(insets(0, 0, 0, -(2 * tw + s)));
        button->setContentEdgeInsets(insets(0, 0, 0, s / 2));
        break;
    case Position::right:
        button->setTitleEdgeInsets(insets(0, 0, 0, -s));
        button->setImageEdgeInsets(insets(0, 0, 0, 0));
        button->setContentEdgeInsets(insets(0, 0, 0, s / 2));
        break;
    }
}

platform::ActivityIndicator* loadingSpinnerOf(const platform::Button* button) {
    return button->findChild<platform::ActivityIndicator*>(QLatin1String(kActivityIndicatorKey),
                                                           Qt::FindDirectChildrenOnly);
}

void startLoading(platform::Button* button) {
    button->setEnabled(false);
    // One spinner per button: an earlier one goes with its replacement.
    if (platform::ActivityIndicator* earlier = loadingSpinnerOf(button)) {
        earlier->stopAnimating();
        delete earlier;
    }
    auto* spinner = new platform::ActivityIndicator(platform::ActivityIndicator::Style::Medium, button);
    spinner->setObjectName(QLatin1String(kActivityIndicatorKey));
    spinner->setColor(button->titleColor(platform::ControlState::Normal).value_or(QColor(Qt::white)));
    button->addSubview(spinner);
    spinner->startAnimating();
    const QSizeF size = spinner->intrinsicContentSize();
    const double titleWidth = button->titleSize().width();
    const QPointF centre((button->bounds().width() + titleWidth) / 2 + size.width() / 2 + 8,
                         button->bounds().height() / 2.0);
    spinner->setGeometry(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size).toRect());
}

void endLoading(platform::Button* button) {
    if (platform::ActivityIndicator* spinner = loadingSpinnerOf(button)) {
        spinner->stopAnimating();
        delete spinner;
    }
    button->setEnabled(true);
}
