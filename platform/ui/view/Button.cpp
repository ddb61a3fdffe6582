/*
 * Draws a push button from values stored per control state, and works out the size it asks of its
 * superview. Setters write into one map keyed by the state bits, then either request a repaint or,
 * when the natural size may change, go through contentChanged(), which also drops the cached size.
 * Reading goes through resolve(), which picks the value for the present state. layoutParts() turns
 * a content rectangle into image and title rectangles, and both drawContent() and the public
 * geometry methods use it, so what is reported matches what is painted. Text measuring is shared
 * through two kept layouts, one natural and one as drawn.
 */
#include "platform/ui/view/Button.h"

#include "platform/ui/view/Font.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How an edge inset moves a part aligned in the given way along one axis.
double shift(Qt::Alignment align, double leading, double trailing, bool horizontal) {
    const bool start = horizontal ? bool(align & Qt::AlignLeft) : bool(align & Qt::AlignTop);
    const bool end = horizontal ? bool(align & Qt::AlignRight) : bool(align & Qt::AlignBottom);
    if (start)
        return leading;
    // An inset on the far edge pushes the part back towards the start, hence the minus sign.
    if (end)
        return -trailing;
    // Centred parts move by half the difference: insets of 10 leading and 4 trailing move the part
    // by 3.
    return (leading - trailing) / 2;
}

// The start of a run of the given length inside [from, from + room).
double place(Qt::Alignment align, double from, double room, double length, bool horizontal) {
    const bool start = horizontal ? bool(align & Qt::AlignLeft) : bool(align & Qt::AlignTop);
    const bool end = horizontal ? bool(align & Qt::AlignRight) : bool(align & Qt::AlignBottom);
    if (start)
        return from;
    if (end)
        return from + room - length;
    // A run of 78 in a room of 100 starts 11 in. A run longer than the room starts before `from`
    // and sticks out equally on both sides: 120 in 100 starts at -10.
    return from + (room - length) / 2;
}

// Rounds up so that content is not cut by a fraction of a pixel. The 0.001 absorbs floating-point
// noise: 100.0004 gives 100, while 100.2 still gives 101.
QSize ceilSize(const QSizeF& s) {
    return QSize(int(std::ceil(s.width() - 0.001)), int(std::ceil(s.height() - 0.001)));
}

} // namespace

Button::Button(QWidget* parent) : Control(parent) {
    QWidget::setFont(Fonts::system(15));
    setTitleColor(Qt::white);
}

Button::Button(const QString& title, QWidget* parent) : Button(parent) {
    setTitle(title);
}

Button::~Button() = default;

// Falls back field by field: a state that has only a colour set still takes its title from further
// down. A value that was set counts even if it is empty, so a null image set for a state hides the
// normal one instead of falling through to it.
template <class T>
std::optional<T> Button::resolve(std::optional<T> Values::*field) const {
    const unsigned s = unsigned(state().toInt());
    auto lookup = [&](unsigned key) -> std::optional<T> {
        const auto it = m_values.find(key);
        return it == m_values.end() ? std::nullopt : it->second.*field;
    };
    if (auto v = lookup(s))
        return v;
    const unsigned highlighted = unsigned(ControlState::Highlighted);
    // Only a highlight combined with other bits takes this step. Highlighted and selected tries
    // both bits, then selected, then normal; selected and disabled goes straight from its own key
    // to normal.
    if ((s & highlighted) && (s & ~highlighted)) {
        if (auto v = lookup(s & ~highlighted))
            return v;
    }
    return lookup(unsigned(ControlState::Normal));
}

// For changes that can alter the natural size. The cached size is dropped first, so that anyone
// who asks for it because of the invalidation gets a newly computed one.
void Button::contentChanged() {
    m_intrinsic.reset();
    invalidateIntrinsicContentSize();
    update();
}

void Button::setTitle(const QString& title, ControlStates state) {
    valuesFor(state).title = title;
    contentChanged();
}

void Button::setAttributedTitle(const AttributedString& title, ControlStates state) {
    valuesFor(state).attributedTitle = title;
    contentChanged();
}

// Colour does not affect measurements, so the cached size stays and a repaint is enough. The kept
// title layouts compare the colour themselves and are rebuilt when it differs.
void Button::setTitleColor(const QColor& color, ControlStates state) {
    valuesFor(state).titleColor = color;
    update();
}

void Button::setImage(const QImage& image, ControlStates state) {
    valuesFor(state).image = image;
    contentChanged();
}

void Button::setBackgroundImage(const QImage& image, ControlStates state) {
    valuesFor(state).backgroundImage = image;
    contentChanged();
}

void Button::setBackgroundColor(const QColor& color, ControlStates state) {
    valuesFor(state).backgroundColor = color;
    update();
}

// These getters look up the exact state with no fallback. drawContent() depends on that to tell an
// image set for the present state from one inherited from another state.
#define OVRIN_BUTTON_GETTER(Type, name)                                   \
    std::optional<Type> Button::name(ControlStates state) const {         \
        const auto it = m_values.find(unsigned(state.toInt()));           \
        return it == m_values.end() ? std::nullopt : it->second.name;     \
    }
OVRIN_BUTTON_GETTER(QString, title)
OVRIN_BUTTON_GETTER(AttributedString, attributedTitle)
OVRIN_BUTTON_GETTER(QColor, titleColor)
OVRIN_BUTTON_GETTER(QImage, image)
OVRIN_BUTTON_GETTER(QImage, backgroundImage)
#undef OVRIN_BUTTON_GETTER

QString Button::currentTitle() const {
    if (auto a = resolve(&Values::attributedTitle))
        return a->string();
    return resolve(&Values::title).value_or(QString());
}

AttributedString Button::currentAttributedTitle() const {
    return resolve(&Values::attributedTitle).value_or(AttributedString());
}

QColor Button::currentTitleColor() const {
    return resolve(&Values::titleColor).value_or(QColor(Qt::white));
}

QImage Button::currentImage() const {
    return resolve(&Values::image).value_or(QImage());
}

QImage Button::currentBackgroundImage() const {
    return resolve(&Values::backgroundImage).value_or(QImage());
}

QColor Button::currentBackgroundColor() const {
    return resolve(&Values::backgroundColor).value_or(QColor(Qt::transparent));
}

// The same insets again change nothing: a superview that sets them in its layout would
// otherwise be asked to lay out again by its own layout, every turn of the loop.
void Button::setContentEdgeInsets(const QMarginsF& insets) {
    if (insets == m_contentInsets)
        return;
    m_contentInsets = insets;
    contentChanged();
}

void Button::setTitleEdgeInsets(const QMarginsF& insets) {
    if (insets == m_titleInsets)
        return;
    m_titleInsets = insets;
    update();
}

void Button::setImageEdgeInsets(const QMarginsF& insets) {
    if (insets == m_imageInsets)
        return;
    m_imageInsets = insets;
    update();
}

void Button::setImagePosition(ImagePosition position, double spacing) {
    m_position = position;
    m_spacing = std::max(0.0, spacing);
    contentChanged();
}

void Button::setContentHorizontalAlignment(Qt::Alignment alignment) {
    // Only the horizontal bits are kept. A value with neither the left nor the right flag is
    // treated as centred by place() and shift().
    m_hAlign = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Button::setContentVerticalAlignment(Qt::Alignment alignment) {
    m_vAlign = alignment & Qt::AlignVertical_Mask;
    update();
}

void Button::setTitleNumberOfLines(int lines) {
    // Negative counts become 0. A count of exactly 1 is a special case elsewhere: such a title is
    // never wrapped by layoutParts(), and only such a title can be shrunk.
    m_titleLines = std::max(0, lines);
    contentChanged();
}

void Button::setTitleLineBreakMode(LineBreakMode mode) {
    m_titleBreak = mode;
    contentChanged();
}

void Button::stateDidChange() {
    // Titles and images may differ by state, and with them the natural size; a touch
    // that only highlights the button leaves the layout alone.
    const std::optional<QSize> before = std::exchange(m_intrinsic, std::nullopt);
    // With no earlier size there is nothing to compare, so a layout is requested at once.
    // Otherwise the comparison recomputes the size for the new state and leaves it cached.
    if (!before || intrinsicContentSize() != *before)
        invalidateIntrinsicContentSize();
}

void Button::changeEvent(QEvent* event) {
    // titleStyle() reads the widget font, so a new font makes the cached size stale.
    if (event->type() == QEvent::FontChange)
        contentChanged();
    Control::changeEvent(event);
}

// The attributed title goes through its whole fallback before the plain one is considered. An
// attributed title set for normal therefore wins over a plain title set for selected, even while
// the button is selected.
AttributedString Button::displayedTitle() const {
    if (auto a = resolve(&Values::attributedTitle))
        return *a;
    return AttributedString(resolve(&Values::title).value_or(QString()));
}

TextStyle Button::titleStyle() const {
    TextStyle s;
    s.font = font();
    s.color = currentTitleColor();
    s.alignment = Qt::AlignHCenter;
    s.maxLines = m_titleLines;
    s.lineBreakMode = m_titleBreak;
    return s;
}

void Button::setAdjustsTitleFontSizeToFitWidth(bool adjusts, double minimumScale) {
    m_titleShrink = adjusts;
    m_titleMinimumScale = std::clamp(minimumScale, 0.1, 1.0);
    // The natural size is measured at full scale, so shrinking never changes it and no new layout
    // is needed.
    update();
}

double Button::titleFontScale() const {
    const AttributedString title = displayedTitle();
    if (title.isEmpty())
        return 1.0;
    return titleFontScale(title, titleRect().width());
}

double Button::titleFontScale(const AttributedString& title, double room) const {
    if (!m_titleShrink || m_titleLines != 1 || room <= 0)
        return 1.0;
    const TextStyle style = titleStyle();
    const double natural = titleLayout(m_naturalTitle, title, style, 0).size().width();
    // Half a point of overflow is tolerated, so rounding in the measured width does not shrink a
    // title that fits. Past this test `natural` is greater than zero and can be divided by.
    if (natural <= room + 0.5)
        return 1.0;
    // Fonts come in whole points: from the size the room allows, a point less while it
    // still does not fit.
    const double size = std::max(1.0, Fonts::size(font()));
    TextStyle scaled = style;
    // A 15-point title 120 wide in a room of 100 starts from floor(15 * 100 / 120) = 12 points.
    // The trial layouts are temporary, so they do not push out the two kept ones.
    return TextLayout::shrinkScale(size, m_titleMinimumScale, std::floor(size * room / natural), [&](double scale) {
        scaled.fontScale = scale;
        return TextLayout(title, scaled, 0).size().width() <= room + 0.5;
    });
}

QSizeF Button::titleSize() const {
    const AttributedString title = displayedTitle();
    if (title.isEmpty())
        return QSizeF(0, 0);
    return titleLayout(m_naturalTitle, title, titleStyle(), 0).size();
}

// Each slot holds one layout and replaces it when any input differs. The returned reference lasts
// only until the next call on the same slot with other inputs, so use it or copy from it before
// then. A style field that affects the text must be part of this comparison, or a stale layout is
// returned.
const TextLayout& Button::titleLayout(std::unique_ptr<TitleLayout>& kept, const AttributedString& title,
                                      const TextStyle& style, double width) const {
    const bool same = kept && kept->width == width && kept->title == title && kept->style.font == style.font
                      && kept->style.color == style.color && kept->style.alignment == style.alignment
                      && kept->style.maxLines == style.maxLines && kept->style.lineBreakMode == style.lineBreakMode
                      && kept->style.fontScale == style.fontScale;
    if (!same) {
        auto fresh = std::make_unique<TitleLayout>();
        fresh->title = title;
        fresh->style = style;
        fresh->width = width;
        fresh->layout = std::make_unique<TextLayout>(title, style, width);
        kept = std::move(fresh);
    }
    return *kept->layout;
}

QSizeF Button::imageSize(const QSizeF& room) const {
    const QImage img = currentImage();
    if (img.isNull())
        return QSizeF(0, 0);
    // Measured in logical units: an image 120 pixels wide with a device pixel ratio of 2 counts as
    // 60.
    QSizeF s = img.deviceIndependentSize();
    // An image larger than the room is scaled down to fit, keeping its shape.
    if (room.width() > 0 && room.height() > 0 && (s.width() > room.width() || s.height() > room.height()))
        s = s.scaled(room, Qt::KeepAspectRatio);
    return s;
}

QRectF Button::contentRectForBounds(const QRectF& bounds) const {
    return bounds.marginsRemoved(m_contentInsets);
}

// The image is measured first and the title gets what remains. With content 100 wide, a 20 wide
// image on the left, a spacing of 8 and a one-line title 90 wide, the title is cut to 72 and
// starts at 28. If the title is 50 wide, the centred group of 78 starts at 11 and the title at 39.
Button::Parts Button::layoutParts(const QRectF& content) const {
    Parts parts;
    const bool vertical = m_position == ImagePosition::Top || m_position == ImagePosition::Bottom;
    // Insets larger than the content would give a negative room, so it is held at zero.
    const QSizeF image = imageSize(content.size().grownBy(-m_imageInsets).expandedTo(QSizeF(0, 0)));
    const AttributedString text = displayedTitle();
    const bool both = !text.isEmpty() && image.width() > 0;
    const double gap = both ? m_spacing : 0;

    QSizeF title(0, 0);
    if (!text.isEmpty()) {
        double room = content.width() - m_titleInsets.left() - m_titleInsets.right();
        // Only side by side do the parts share the width; stacked, the title may use all of it.
        if (!vertical)
            room -= image.width() + gap;
        const TextStyle style = titleStyle();
        const QSizeF natural = titleLayout(m_naturalTitle, text, style, 0).size();
        // A one-line title keeps its natural height and is only limited in width; truncating or
        // shrinking is left to drawing. The inner max keeps the upper bound of the clamp from
        // falling below its lower one when no room is left.
        if (natural.width() <= room || m_titleLines == 1)
            title = QSizeF(std::clamp(natural.width(), 0.0, std::max(0.0, room)), natural.height());
        else
            title = titleLayout(m_drawnTitle, text, style, std::max(1.0, room)).size();
    }

    if (!vertical) {
        const double total = image.width() + gap + title.width();
        const double start = place(m_hAlign, content.left(), content.width(), total, true);
        const bool imageFirst = m_position == ImagePosition::Left;
        const double imageX = imageFirst ? start : start + title.width() + gap;
        const double titleX = imageFirst ? start + image.width() + gap : start;
        // Insets are applied after the group is placed, so moving one part leaves the other where
        // it is.
        parts.image = QRectF(imageX + shift(m_hAlign, m_imageInsets.left(), m_imageInsets.right(), true),
                             place(m_vAlign, content.top(), content.height(), image.height(), false)
                                 + shift(m_vAlign, m_imageInsets.top(), m_imageInsets.bottom(), false),
                             image.width(), image.height());
        parts.title = QRectF(titleX + shift(m_hAlign, m_titleInsets.left(), m_titleInsets.right(), true),
                             place(m_vAlign, content.top(), content.height(), title.height(), false)
                                 + shift(m_vAlign, m_titleInsets.top(), m_titleInsets.bottom(), false),
                             title.width(), title.height());
    } else {
        // The same steps with the axes exchanged: the group is aligned vertically, and each part
        // is aligned horizontally on its own.
        const double total = image.height() + gap + title.height();
        const double start = place(m_vAlign, content.top(), content.height(), total, false);
        const bool imageFirst = m_position == ImagePosition::Top;
        const double imageY = imageFirst ? start : start + title.height() + gap;
        const double titleY = imageFirst ? start + image.height() + gap : start;
        parts.image = QRectF(place(m_hAlign, content.left(), content.width(), image.width(), true)
                                 + shift(m_hAlign, m_imageInsets.left(), m_imageInsets.right(), true),
                             imageY + shift(m_vAlign, m_imageInsets.top(), m_imageInsets.bottom(), false),
                             image.width(), image.height());
        parts.title = QRectF(place(m_hAlign, content.left(), content.width(), title.width(), true)
                                 + shift(m_hAlign, m_titleInsets.left(), m_titleInsets.right(), true),
                             titleY + shift(m_vAlign, m_titleInsets.top(), m_titleInsets.bottom(), false),
                             title.width(), title.height());
    }
    return parts;
}

QRectF Button::titleRectForContentRect(const QRectF& contentRect) const {
    return layoutParts(contentRect).title;
}

QRectF Button::imageRectForContentRect(const QRectF& contentRect) const {
    return layoutParts(contentRect).image;
}

// Cached until contentChanged() or stateDidChange() clears it. A 20 by 20 image beside a 50 by 18
// title, with a spacing of 8 and content insets of 10 left and right, gives 98 by 20.
QSize Button::intrinsicContentSize() const {
    if (m_intrinsic)
        return *m_intrinsic;
    // A default QSizeF is -1 by -1, which imageSize() takes as no limit, so the image counts at
    // its full size.
    const QSizeF image = imageSize(QSizeF());
    const QSizeF title = titleSize();
    const bool both = title.width() > 0 && image.width() > 0;
    const double gap = both ? m_spacing : 0;
    QSizeF content;
    if (m_position == ImagePosition::Top || m_position == ImagePosition::Bottom)
        content = QSizeF(std::max(image.width(), title.width()), image.height() + gap + title.height());
    else
        content = QSizeF(image.width() + gap + title.width(), std::max(image.height(), title.height()));
    content = content.grownBy(m_contentInsets);
    const QImage background = currentBackgroundImage();
    // The background image covers the whole bounds, so it is compared with the size after the
    // content insets are added.
    if (!background.isNull())
        content = content.expandedTo(background.deviceIndependentSize());
    m_intrinsic = ceilSize(content.expandedTo(QSizeF(0, 0)));
    return *m_intrinsic;
}

// The offered size plays no part: the title is measured without a width limit.
QSize Button::sizeThatFits(const QSize&) const {
    return intrinsicContentSize();
}

void Button::drawContent(QPainter& painter) {
    const QRectF bounds = rect();
    const QColor background = currentBackgroundColor();
    // A button with no colour for its state resolves to transparent, and the fill is skipped.
    if (background.alpha() > 0) {
        if (cornerRadius() > 0) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(outlinePath(), background);
        } else {
            painter.fillRect(bounds, background);
        }
    }
    const QImage backgroundImage = currentBackgroundImage();
    if (!backgroundImage.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(bounds, backgroundImage);
    }

    const Parts parts = layoutParts(contentRectForBounds(bounds));
    QImage image = currentImage();
    if (!image.isNull() && !parts.image.isEmpty()) {
        const ControlStates s = state();
        const double opacity = painter.opacity();
        // The exact-state getter decides: with an image set only for selected, a highlighted
        // selected button is still darkened. `this->` is needed because the local `image` hides
        // the method.
        const bool darken = m_adjustHighlighted && s.testFlag(ControlState::Highlighted)
                            && !this->image(s).has_value();
        const bool fade = m_adjustDisabled && s.testFlag(ControlState::Disabled) && !this->image(s).has_value();
        if (darken) {
            // This works on a local image, so the stored one keeps its pixels. The format has
            // alpha and can be painted on, whatever format the image came in.
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter p(&image);
            // SourceAtop keeps the image's own alpha, so transparent areas stay transparent. Black
            // at 77 of 255 takes about 30 percent off: white 255 becomes 178.
            p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            p.fillRect(image.rect(), QColor(0, 0, 0, 77));
        }
        if (fade)
            painter.setOpacity(opacity * 0.35);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(parts.image, image);
        // Restored so that the fade applies to the image and not to the title drawn next.
        painter.setOpacity(opacity);
    }

    const AttributedString title = displayedTitle();
    if (!title.isEmpty() && parts.title.width() > 0) {
        TextStyle style = titleStyle();
        style.fontScale = titleFontScale(title, parts.title.width());
        const TextLayout& layout = titleLayout(m_drawnTitle, title, style, parts.title.width());
        // A shrunk title is lower than the box measured at full size, so it is centred in it: a 14
        // high layout in an 18 high box starts 2 down.
        const double top = parts.title.top() + (parts.title.height() - layout.size().height()) / 2;
        layout.draw(painter, QRectF(parts.title.left(), top, parts.title.width(), layout.size().height()));
    }
}

} // namespace platform
