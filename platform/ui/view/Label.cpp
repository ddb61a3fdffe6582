#include "platform/ui/view/Label.h"

#include "platform/ui/view/Font.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

constexpr double kUnlimited = 0;

// Where the lines go inside the text rectangle: centred vertically, as labels do.
QRectF linesRect(const QRectF& rect, const TextLayout& layout) {
    const double top = rect.top() + std::max(0.0, (rect.height() - layout.size().height()) / 2);
    return QRectF(rect.left(), std::floor(top), rect.width(), layout.size().height());
}

} // namespace

Label::Label(QWidget* parent) : View(parent) {
    QWidget::setFont(Fonts::system(17));
}

Label::Label(const QString& text, QWidget* parent) : Label(parent) {
    setText(text);
}

Label::~Label() = default;

void Label::setText(const QString& text) {
    AttributedString attributed(text);
    if (m_text == attributed)
        return;
    takeOwedSize();
    m_text = std::move(attributed);
    textChanged(true);
}

void Label::setAttributedText(const AttributedString& text) {
    if (m_text == text)
        return;
    takeOwedSize();
    m_text = text;
    textChanged(true);
}

void Label::setTextColor(const QColor& color) {
    if (m_textColor == color)
        return;
    m_textColor = color;
    dropLayouts();
    update();
}

void Label::setTextAlignment(Qt::Alignment alignment) {
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    dropLayouts();
    update();
}

void Label::setNumberOfLines(int lines) {
    lines = std::max(0, lines);
    if (m_lines == lines)
        return;
    m_lines = lines;
    textChanged();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    m_breakMode = mode;
    textChanged();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts) {
    m_shrink = adjusts;
    dropLayouts();
    update();
}

void Label::setMinimumScaleFactor(double factor) {
    m_minimumScale = std::clamp(factor, 0.0, 1.0);
    dropLayouts();
    update();
}

void Label::setEdgeInsets(const QMarginsF& insets) {
    m_insets = insets;
    textChanged();
}

void Label::setPreferredMaxLayoutWidth(double width) {
    m_preferredWidth = std::max(0.0, width);
    m_intrinsic = QSize(-2, -2);
    m_sizeOwed = false;
    invalidateIntrinsicContentSize();
}

void Label::dropLayouts() {
    m_layout.reset();
    m_natural.reset();
    m_measured.reset();
}

void Label::textChanged(bool sizeMayHold) {
    dropLayouts();
    const QSize before = m_intrinsic;
    m_intrinsic = QSize(-2, -2);
    m_hasLinks = false;
    for (const auto& run : m_text.runs())
        m_hasLinks = m_hasLinks || run.attributes.link.has_value();
    // A one-line text that changed and kept its size (a price that ticks) asks for no new
    // layout: its size, and what it gives any width, stay as they were. Its size is taken
    // at each such change, so that the next one has it to compare with; where there is no
    // size to compare with yet (a new label's first text), taking it waits until someone
    // asks for it or the text changes again, since a label set up, restyled or dropped
    // before that would lay the text out for nothing.
    bool sizeHeld = false;
    m_sizeOwed = false;
    if (sizeMayHold && m_lines == 1) {
        if (before.width() > -2)
            sizeHeld = intrinsicContentSize() == before;
        else
            m_sizeOwed = true;
    }
    if (!sizeHeld)
        invalidateIntrinsicContentSize();
    update();
}

void Label::takeOwedSize() {
    if (m_sizeOwed)
        intrinsicContentSize();
    m_sizeOwed = false;
}

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        textChanged();
    View::changeEvent(event);
}

TextStyle Label::style(double scale) const {
    TextStyle s;
    s.font = font();
    s.color = m_textColor;
    s.alignment = m_alignment;
    s.maxLines = m_lines;
    s.lineBreakMode = m_breakMode;
    s.fontScale = scale;
    return s;
}

QSizeF Label::textSize(double width, double scale) const {
    if (scale != 1.0)
        return TextLayout::measure(m_text, style(scale), m_lines == 1 ? kUnlimited : width);
    if (m_lines == 1 || width == kUnlimited)
        return naturalLayout().size();
    // A layout pass asks the same width more than once, and the text is then drawn at it.
    if (!m_measured || m_measuredWidth != width) {
        m_measured = std::make_shared<TextLayout>(m_text, style(1.0), width);
        m_measuredWidth = width;
    }
    return m_measured->size();
}

const TextLayout& Label::naturalLayout() const {
    if (!m_natural)
        m_natural = std::make_shared<TextLayout>(m_text, style(1.0), kUnlimited);
    return *m_natural;
}

QRectF Label::textRect() const {
    return QRectF(rect()).marginsRemoved(m_insets);
}

double Label::currentFontScale() const {
    const double minimum = m_minimumScale > 0 ? m_minimumScale : 1.0;
    if (!m_shrink || minimum >= 1.0 || m_text.isEmpty())
        return 1.0;
    const QRectF r = textRect();
    auto fits = [&](double scale) {
        if (m_lines == 1 && scale == 1.0)
            return naturalLayout().size().width() <= r.width() + 0.5;
        const TextLayout layout(m_text, style(scale), m_lines == 1 ? kUnlimited : r.width());
        if (m_lines == 1)
            return layout.size().width() <= r.width() + 0.5;
        return layout.size().height() <= r.height() + 0.5 && !layout.isTruncated();
    };
    if (fits(1.0))
        return 1.0;
    // Fonts come in whole points: step down one point at a time.
    const double size = Fonts::size(font());
    return TextLayout::shrinkScale(size, minimum, std::ceil(size) - 1, fits);
}

const TextLayout& Label::layoutFor(const QRectF& rect) const {
    // What the scale depends on besides the size drops the layout when it changes.
    if (m_layout && m_layoutSize == rect.size())
        return *m_layout;
    const double scale = currentFontScale();
    m_layoutSize = rect.size();
    if (m_lines == 1 && scale == 1.0 && naturalLayout().fitsWidth(rect.width())) {
        m_layout = m_natural;
        return *m_layout;
    }
    if (m_lines != 1 && scale == 1.0 && m_measured && m_measuredWidth == rect.width()
        && (m_measured->lineCount() <= 1 || m_measured->size().height() <= rect.height() + 0.5)) {
        m_layout = m_measured;
        return *m_layout;
    }
    TextStyle s = style(scale);
    auto layout = std::make_shared<TextLayout>(m_text, s, rect.width());
    // Lines that do not fit the height are left out; the last one shown is truncated.
    while (layout->lineCount() > 1 && layout->size().height() > rect.height() + 0.5) {
        s.maxLines = layout->lineCount() - 1;
        layout = std::make_shared<TextLayout>(m_text, s, rect.width());
    }
    m_layout = std::move(layout);
    return *m_layout;
}

bool Label::isTruncated() const {
    return !m_text.isEmpty() && layoutFor(textRect()).isTruncated();
}

QString Label::linkAt(const QPointF& point) const {
    if (!m_hasLinks)
        return QString();
    const QRectF r = textRect();
    const TextLayout& layout = layoutFor(r);
    return layout.linkAt(point, linesRect(r, layout));
}

QSize Label::intrinsicContentSize() const {
    if (m_intrinsic.width() > -2)
        return m_intrinsic;
    const double extraW = m_insets.left() + m_insets.right();
    const double extraH = m_insets.top() + m_insets.bottom();
    const QSizeF text = textSize(m_preferredWidth > 0 ? m_preferredWidth : kUnlimited);
    m_intrinsic = QSize(int(std::ceil(text.width() + extraW - 0.001)), int(std::ceil(text.height() + extraH - 0.001)));
    return m_intrinsic;
}

QSize Label::sizeThatFits(const QSize& size) const {
    const double extraW = m_insets.left() + m_insets.right();
    const double extraH = m_insets.top() + m_insets.bottom();
    const double width = size.width() > 0 && size.width() < QWIDGETSIZE_MAX ? size.width() - extraW : kUnlimited;
    const QSizeF text = textSize(width > 0 ? width : kUnlimited);
    return QSize(int(std::ceil(text.width() + extraW - 0.001)), int(std::ceil(text.height() + extraH - 0.001)));
}

int Label::heightForWidth(int width) const {
    const double extraW = m_insets.left() + m_insets.right();
    const double extraH = m_insets.top() + m_insets.bottom();
    const QSizeF text = textSize(std::max(1.0, width - extraW));
    return int(std::ceil(text.height() + extraH - 0.001));
}

QRectF Label::contentBounds() const {
    const QRectF r = textRect();
    if (r.width() <= 0 || r.height() <= 0)
        return QRectF();
    return linesRect(r, layoutFor(r)).adjusted(-1, -1, 1, 1).intersected(QRectF(rect()));
}

void Label::drawContent(QPainter& painter) {
    const QRectF r = textRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const TextLayout& layout = layoutFor(r);
    painter.save();
    painter.setClipRect(rect(), Qt::IntersectClip);
    layout.draw(painter, linesRect(r, layout));
    painter.restore();
}

void Label::mousePressEvent(QMouseEvent* event) {
    m_pressedLink = event->button() == Qt::LeftButton ? linkAt(event->position()) : QString();
    if (m_pressedLink.isNull())
        event->ignore();
    else
        event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const QString pressed = std::exchange(m_pressedLink, QString());
    if (pressed.isNull()) {
        event->ignore();
        return;
    }
    event->accept();
    if (linkAt(event->position()) == pressed)
        emit linkTapped(pressed);
}

} // namespace platform
