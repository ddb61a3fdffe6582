#include "platform/ui/view/TextField.h"

#include "platform/ui/view/Button.h"
#include "platform/ui/view/TextLayout.h"

#include <QLineEdit>
#include <QPainter>

namespace platform {

namespace {

// QLineEdit keeps this much room before its text.
constexpr int kEditorMargin = 2;
constexpr int kClearSize = 19;
constexpr int kClearPadding = 6;
const QColor kPlaceholderColor(60, 60, 67, 77);

QSize sizeOf(const QWidget* view) {
    if (!view)
        return QSize(0, 0);
    if (!view->size().isEmpty() && view->testAttribute(Qt::WA_Resized))
        return view->size();
    return view->sizeHint().expandedTo(QSize(0, 0));
}

QImage clearImage() {
    static const QImage image = [] {
        const double scale = 2;
        QImage img(QSize(kClearSize, kClearSize) * scale, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        img.setDevicePixelRatio(scale);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 67, 90));
        p.drawEllipse(QRectF(0, 0, kClearSize, kClearSize));
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        const double a = kClearSize * 0.33, b = kClearSize * 0.67;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(b, a), QPointF(a, b));
        return img;
    }();
    return image;
}

} // namespace

TextField::TextField(QWidget* parent)
    : DelegatingTextInput(parent), m_editor(new QLineEdit(this)), m_clear(new Button(this)) {
    m_editor->setFrame(false);
    m_editor->setTextMargins(0, 0, 0, 0);
    m_editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_editor->setContextMenuPolicy(Qt::DefaultContextMenu);
    applyStyle();
    attachEditor(m_editor);

    m_clear->setImage(clearImage());
    m_clear->hide();
    m_clear->addAction(ControlEvent::TouchUpInside, [this] { clearTapped(); });

    connect(m_editor, &QLineEdit::textEdited, this, &TextField::userEdited);
    connect(m_editor, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    connect(m_editor, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (m_reverting)
            return;
        m_cursor = now;
        selectionChanged();
    });
    connect(m_editor, &QLineEdit::selectionChanged, this, [this] {
        if (m_reverting)
            return;
        m_selectionStart = m_editor->selectionStart();
        m_selectionLength = m_editor->selectionLength();
    });
}

TextField::~TextField() = default;

void TextField::applyStyle() {
    QPalette p = m_editor->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    p.setColor(QPalette::Text, textColor());
    p.setColor(QPalette::PlaceholderText, Qt::transparent);
    m_editor->setPalette(p);
    m_editor->setAutoFillBackground(false);
    m_editor->setFont(font());
    m_editor->setAlignment(textAlignment() | Qt::AlignVCenter);
}

void TextField::setText(const QString& text) {
    if (this->text() == text && m_editor->text() == text)
        return;
    storeText(text);
    m_reverting = true;
    m_editor->setText(text);
    m_reverting = false;
    m_cursor = m_editor->cursorPosition();
    m_selectionStart = -1;
    m_selectionLength = 0;
    setNeedsLayout();
    update();
}

void TextField::insertText(const QString& text) {
    if (text == QLatin1String("\n")) {
        returnPressed();
        return;
    }
    m_editor->insert(text);
}

void TextField::deleteBackward() {
    m_editor->backspace();
}

void TextField::userEdited(const QString& now) {
    if (m_reverting || now == text())
        return;
    if (!takeEdit(now, m_editor->cursorPosition())) {
        revert();
        return;
    }
    m_cursor = m_editor->cursorPosition();
    setNeedsLayout();
    update();
    sendActions(ControlEvent::EditingChanged);
}

void TextField::revert() {
    m_reverting = true;
    m_editor->setText(text());
    if (m_selectionStart >= 0 && m_selectionLength > 0)
        m_editor->setSelection(m_selectionStart, m_selectionLength);
    else
        m_editor->setCursorPosition(std::clamp(m_cursor, 0, int(text().size())));
    m_reverting = false;
}

void TextField::returnPressed() {
    if (TextFieldDelegate* d = delegate(); d && !d->shouldReturn(*this))
        return;
    QPointer<TextField> self(this);
    sendActions(ControlEvent::EditingDidEndOnExit);
    if (self && hasActions(ControlEvent::EditingDidEndOnExit))
        resignFirstResponder();
}

void TextField::clearTapped() {
    if (TextFieldDelegate* d = delegate(); d && !d->shouldClear(*this))
        return;
    if (!isEditing() && !becomeFirstResponder())
        return;
    setText(QString());
    sendActions(ControlEvent::EditingChanged);
}

void TextField::setPlaceholder(const QString& placeholder) {
    setAttributedPlaceholder(AttributedString(placeholder));
}

void TextField::setAttributedPlaceholder(const AttributedString& placeholder) {
    m_placeholder = placeholder;
    invalidateIntrinsicContentSize();
    update();
}

void TextField::setSecureTextEntry(bool secure) {
    m_secure = secure;
    m_editor->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

int TextField::cursorPosition() const {
    return m_editor->cursorPosition();
}

void TextField::setCursorPosition(int position) {
    m_editor->setCursorPosition(std::clamp(position, 0, int(text().size())));
}

QPair<int, int> TextField::selectedRange() const {
    if (m_editor->hasSelectedText())
        return {m_editor->selectionStart(), m_editor->selectionLength()};
    return {m_editor->cursorPosition(), 0};
}

void TextField::setSelectedRange(int start, int length) {
    const int size = int(text().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (length > 0)
        m_editor->setSelection(start, length);
    else
        m_editor->setCursorPosition(start);
}

void TextField::adopt(QWidget* view) {
    if (!view)
        return;
    view->setParent(this);
    view->show();
}

void TextField::setLeftView(QWidget* view) {
    if (m_leftView == view)
        return;
    delete m_leftView.data();
    m_leftView = view;
    adopt(view);
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void TextField::setLeftViewMode(FieldViewMode mode) {
    m_leftMode = mode;
    setNeedsLayout();
}

void TextField::setRightView(QWidget* view) {
    if (m_rightView == view)
        return;
    delete m_rightView.data();
    m_rightView = view;
    adopt(view);
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void TextField::setRightViewMode(FieldViewMode mode) {
    m_rightMode = mode;
    setNeedsLayout();
}

void TextField::setClearButtonMode(FieldViewMode mode) {
    m_clearMode = mode;
    setNeedsLayout();
}

bool TextField::shows(FieldViewMode mode, QWidget* view) const {
    if (!view)
        return false;
    switch (mode) {
    case FieldViewMode::Never: return false;
    case FieldViewMode::WhileEditing: return isEditing();
    case FieldViewMode::UnlessEditing: return !isEditing();
    case FieldViewMode::Always: return true;
    }
    return false;
}

QRect TextField::editingRect() const {
    const QRect bounds = rect();
    int left = 0, right = 0;
    if (shows(m_leftMode, m_leftView))
        left = sizeOf(m_leftView).width();
    if (shows(m_rightMode, m_rightView))
        right = sizeOf(m_rightView).width();
    else if (shows(m_clearMode, m_clear) && !text().isEmpty())
        right = kClearSize + 2 * kClearPadding;
    return QRect(left, 0, std::max(0, bounds.width() - left - right), bounds.height());
}

void TextField::layoutSubviews() {
    TextInput::layoutSubviews();
    const QRect bounds = rect();
    const bool left = shows(m_leftMode, m_leftView);
    const bool right = shows(m_rightMode, m_rightView);
    const bool clear = !right && shows(m_clearMode, m_clear) && !text().isEmpty();
    if (m_leftView) {
        const QSize s = sizeOf(m_leftView);
        m_leftView->setGeometry(0, (bounds.height() - s.height()) / 2, s.width(), s.height());
        m_leftView->setVisible(left);
    }
    if (m_rightView) {
        const QSize s = sizeOf(m_rightView);
        m_rightView->setGeometry(bounds.width() - s.width(), (bounds.height() - s.height()) / 2, s.width(), s.height());
        m_rightView->setVisible(right);
    }
    m_clear->setGeometry(bounds.width() - kClearSize - kClearPadding, (bounds.height() - kClearSize) / 2, kClearSize,
                         kClearSize);
    m_clear->setVisible(clear);
    m_editor->setGeometry(editingRect());
}

void TextField::drawContent(QPainter& painter) {
    if (!text().isEmpty() || m_placeholder.isEmpty())
        return;
    TextStyle style;
    style.font = font();
    style.color = kPlaceholderColor;
    style.alignment = textAlignment();
    style.maxLines = 1;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    const QRectF area = QRectF(editingRect()).adjusted(kEditorMargin, 0, -kEditorMargin, 0);
    const TextLayout layout(m_placeholder, style, area.width());
    const double top = area.top() + (area.height() - layout.size().height()) / 2;
    layout.draw(painter, QRectF(area.left(), top, area.width(), layout.size().height()));
}

QSize TextField::intrinsicContentSize() const {
    TextStyle style;
    style.font = font();
    const QString current = text();
    const QSizeF text =
        TextLayout::measure(AttributedString(current.isEmpty() ? QStringLiteral(" ") : current), style, 0);
    const QSizeF placeholder = m_placeholder.isEmpty() ? QSizeF() : TextLayout::measure(m_placeholder, style, 0);
    const QSize left = m_leftView ? sizeOf(m_leftView) : QSize(0, 0);
    const QSize right = m_rightView ? sizeOf(m_rightView) : QSize(0, 0);
    const int width = int(std::ceil(std::max(text.width(), placeholder.width()))) + 2 * kEditorMargin + left.width()
                      + right.width();
    const int height = std::max({int(std::ceil(std::max(text.height(), placeholder.height()))), left.height(),
                                 right.height()});
    return QSize(width, height);
}

// The views beside the text follow the editing state before anyone hears of it.
void TextField::editingBegan() {
    setNeedsLayout();
    layoutIfNeeded();
    DelegatingTextInput::editingBegan();
}

void TextField::editingEnded() {
    setNeedsLayout();
    layoutIfNeeded();
    DelegatingTextInput::editingEnded();
}

} // namespace platform
