/*
 * Builds one table row out of a content view, an optional accessory at the right end, a hairline
 * and swipe actions, and works out how tall the row wants to be. Labels, glyph and hairline are
 * created on first need, so the code that places them tests for null. Setters store their state
 * and then ask for a layout or a repaint. layoutSubviews places the parts from the cell's size,
 * the accessory's size and the swipe offset; sizeThatFits measures constrained content at the same
 * contentWidth, so height and layout agree. prepareForReuse clears the selection and swipe state
 * left by the previous row.
 */
#include "platform/ui/list/TableViewCell.h"

#include "platform/ui/list/SwipeActionsView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/AutoLayout.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

constexpr int kMargin = 16;
constexpr int kMinimumHeight = 44;
constexpr int kVerticalPadding = 11;

// The hairline under a row, drawn above the content.
class SeparatorLine : public QWidget {
public:
    explicit SeparatorLine(QWidget* parent) : QWidget(parent) {
        // Clicks on the line go to the cell beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    QColor color{0xC6, 0xC6, 0xC8};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), color);
    }
};

// The chevron or check mark at the right end of a row.
class AccessoryGlyph : public QWidget {
public:
    AccessoryGlyph(TableViewCell::AccessoryType type, QWidget* parent) : QWidget(parent), m_type(type) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // The glyph's own size is what accessorySize reports, so it has to follow the type here
        // and in setType.
        resize(type == TableViewCell::AccessoryType::Checkmark ? QSize(14, 12) : QSize(8, 13));
    }
    void setType(TableViewCell::AccessoryType type) {
        m_type = type;
        resize(type == TableViewCell::AccessoryType::Checkmark ? QSize(14, 12) : QSize(8, 13));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The pen is 2 wide and half of it falls outside the path, so the path keeps 1 pixel from
        // the edge. For the 14 x 12 check mark the stroke runs from (1, 6) down to about (5.6, 11)
        // and up to (13, 1).
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        QColor color(0xC4, 0xC4, 0xC7);
        if (m_type == TableViewCell::AccessoryType::Checkmark) {
            color = QColor(0x00, 0x7A, 0xFF);
            path.moveTo(r.left(), r.center().y());
            path.lineTo(r.left() + r.width() * 0.38, r.bottom());
            path.lineTo(r.right(), r.top());
        } else {
            path.moveTo(r.left(), r.top());
            path.lineTo(r.right(), r.center().y());
            path.lineTo(r.left(), r.bottom());
        }
        p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }

private:
    TableViewCell::AccessoryType m_type;
};

QLabel* makeLabel(QWidget* parent, int pixelSize, const QColor& color) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->show();
    return label;
}

} // namespace

TableViewCell::TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : View(parent), m_reuseIdentifier(reuseIdentifier), m_style(style) {
    setBackgroundColor(Qt::white);
    m_contentView = new View(this);
    m_contentView->setObjectName(QStringLiteral("cellContent"));
    m_contentView->show();
    // A starting size, so that a layout before the cell is placed has something to work with.
    resize(320, kMinimumHeight);
}

TableViewCell::~TableViewCell() = default;

void TableViewCell::setCellStyle(Style style) {
    m_style = style;
    setNeedsLayout();
}

QLabel* TableViewCell::textLabel() {
    if (!m_textLabel) {
        m_textLabel = makeLabel(m_contentView, 17, Qt::black);
        m_textLabel->setObjectName(QStringLiteral("textLabel"));
        setNeedsLayout();
    }
    return m_textLabel;
}

// Font size and alignment come from the style at the first call; setCellStyle afterwards changes
// only the layout, so choose the style before asking for this label.
QLabel* TableViewCell::detailTextLabel() {
    if (!m_detailLabel) {
        const bool subtitle = m_style == Style::Subtitle;
        m_detailLabel = makeLabel(m_contentView, subtitle ? 12 : 17, QColor(0x8A, 0x8A, 0x8E));
        m_detailLabel->setObjectName(QStringLiteral("detailTextLabel"));
        if (m_style == Style::Value1)
            m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setNeedsLayout();
    }
    return m_detailLabel;
}

void TableViewCell::setAccessoryType(AccessoryType type) {
    m_accessoryType = type;
    updateAccessory();
}

// The cell becomes the view's parent and deletes the view it replaces at once. Null brings back
// the standard glyph if an accessory type is set.
void TableViewCell::setAccessoryView(QWidget* view) {
    if (view == m_accessoryView)
        return;
    delete m_accessoryView;
    m_accessoryView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    updateAccessory();
}

// A custom view wins over the accessory type. The glyph is hidden rather than deleted, so a reused
// cell can show it again with another type.
void TableViewCell::updateAccessory() {
    const bool standard = !m_accessoryView && m_accessoryType != AccessoryType::None;
    if (standard) {
        if (!m_standardAccessory)
            m_standardAccessory = new AccessoryGlyph(m_accessoryType, this);
        static_cast<AccessoryGlyph*>(m_standardAccessory)->setType(m_accessoryType);
        m_standardAccessory->show();
    } else if (m_standardAccessory) {
        m_standardAccessory->hide();
    }
    setNeedsLayout();
}

QSize TableViewCell::accessorySize() const {
    // A view that has not been given a size yet counts with its size hint.
    if (m_accessoryView)
        return m_accessoryView->size().isEmpty() ? m_accessoryView->sizeHint() : m_accessoryView->size();
    if (m_standardAccessory && m_accessoryType != AccessoryType::None)
        return m_standardAccessory->size();
    return QSize();
}

// Leaves room for the accessory, the margin to its right and a gap of 8 before it. A 320 wide cell
// with the 8 wide chevron gives 320 - 8 - 16 - 8 = 288, and the chevron starts at 296.
int TableViewCell::contentWidth(int cellWidth) const {
    const QSize a = accessorySize();
    if (a.isEmpty())
        return cellWidth;
    return std::max(0, cellWidth - a.width() - kMargin - 8);
}

void TableViewCell::setSelectionStyle(SelectionStyle style) {
    m_selectionStyle = style;
    update();
}

void TableViewCell::setSelectedBackgroundColor(const QColor& color) {
    m_selectedColor = color;
    update();
}

void TableViewCell::setSelected(bool selected, bool) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void TableViewCell::setSeparatorInset(const QMargins& inset) {
    m_separatorInset = inset;
    if (m_separator && !m_separator->isHidden())
        m_separator->setGeometry(inset.left(), height() - 1, std::max(0, width() - inset.left() - inset.right()), 1);
}

// Texts, accessory and the cell's own separator inset are kept, so whoever fills the cell for a
// new row must set those that differ between rows.
void TableViewCell::prepareForReuse() {
    setSelected(false);
    setHighlighted(false);
    setSwipeOffset(0);
    setSwipeActionsView(nullptr);
}

void TableViewCell::setSeparator(bool visible, const QMargins& inset, const QColor& color) {
    if (!visible) {
        if (m_separator)
            m_separator->hide();
        return;
    }
    if (!m_separator)
        m_separator = new SeparatorLine(this);
    auto* line = static_cast<SeparatorLine*>(m_separator);
    if (line->color != color) {
        line->color = color;
        line->update();
    }
    // An inset set on the cell itself beats the one passed in.
    const QMargins in = m_separatorInset.value_or(inset);
    const QRect r(in.left(), height() - 1, std::max(0, width() - in.left() - in.right()), 1);
    if (line->geometry() != r)
        line->setGeometry(r);
    // A newly made line is hidden too, so it also passes here and is raised above the content
    // view.
    if (line->isHidden()) {
        line->show();
        line->raise();
    }
}

bool TableViewCell::hasSeparator() const {
    return m_separator && !m_separator->isHidden();
}

void TableViewCell::setSwipeActionsView(SwipeActionsView* actions) {
    if (actions == m_actions)
        return;
    if (m_actions) {
        // Its buttons may be in the middle of handling the tap that closes them.
        m_actions->hide();
        m_actions->deleteLater();
    }
    m_actions = actions;
    if (actions) {
        actions->setParent(this);
        actions->show();
    }
    // Without actions the row slides back to its place; with new ones it keeps the current offset.
    setSwipeOffset(actions ? m_swipeOffset : 0);
    // setSwipeOffset returns early when the offset is unchanged, so the new view would otherwise
    // get no geometry.
    layoutSubviews();
}

void TableViewCell::setSwipeOffset(double offset) {
    // A rightward drag past the resting place counts as 0.
    offset = std::max(0.0, offset);
    if (offset == m_swipeOffset)
        return;
    m_swipeOffset = offset;
    layoutSubviews();
}

void TableViewCell::layoutSubviews() {
    View::layoutSubviews();
    // Rounded once and used for content, accessory and actions, so no gap opens between them. In a
    // 320 wide cell an offset of 80 puts the content at -80 and the actions at 240, 80 wide.
    const int shift = int(std::lround(m_swipeOffset));
    const int cw = contentWidth(width());
    const QRect content(-shift, 0, cw, height());
    if (m_contentView->geometry() != content)
        m_contentView->setGeometry(content);
    m_contentView->layoutIfNeeded();
    QWidget* accessory = m_accessoryView ? m_accessoryView : m_standardAccessory;
    // isVisibleTo asks whether the accessory itself is hidden, so the layout also works while the
    // cell is not on screen.
    if (accessory && accessory->isVisibleTo(this)) {
        const QSize a = accessorySize();
        accessory->setGeometry(width() - kMargin - a.width() - shift, (height() - a.height()) / 2, a.width(), a.height());
    }
    if (m_actions) {
        m_actions->setGeometry(width() - shift, 0, shift, height());
        m_actions->raise();
    }
    if (m_separator && !m_separator->isHidden()) {
        QRect r = m_separator->geometry();
        r.moveTop(height() - 1);
        m_separator->setGeometry(r);
    }
    layoutStandardLabels();
}

void TableViewCell::layoutStandardLabels() {
    if (!m_textLabel && !m_detailLabel)
        return;
    const int w = m_contentView->width();
    const int h = m_contentView->height();
    // With an accessory the content view already ends before it, so no second margin is taken on
    // the right.
    const int right = accessorySize().isEmpty() ? kMargin : 0;
    const int avail = std::max(0, w - kMargin - right);
    switch (m_style) {
    case Style::Default:
        if (m_textLabel)
            m_textLabel->setGeometry(kMargin, 0, avail, h);
        if (m_detailLabel)
            m_detailLabel->hide();
        break;
    case Style::Value1: {
        // The detail text gets its width first and the title takes the rest. With w = 320 and a 60
        // wide detail, avail is 288, the detail starts at 244 and the title is 220 wide, ending 8
        // before it.
        const int detailWidth = m_detailLabel ? std::min(avail, m_detailLabel->sizeHint().width()) : 0;
        if (m_detailLabel)
            m_detailLabel->setGeometry(w - right - detailWidth, 0, detailWidth, h);
        if (m_textLabel)
            m_textLabel->setGeometry(kMargin, 0, std::max(0, avail - detailWidth - (detailWidth ? 8 : 0)), h);
        break;
    }
    case Style::Subtitle: {
        const int th = m_textLabel ? m_textLabel->sizeHint().height() : 0;
        const int dh = m_detailLabel ? m_detailLabel->sizeHint().height() : 0;
        // Centres both lines as one block, with 2 between them when both have height. For h = 60
        // and lines of 20 and 14, top is 12 and the detail starts at 34.
        const int top = (h - th - dh - (th && dh ? 2 : 0)) / 2;
        if (m_textLabel)
            m_textLabel->setGeometry(kMargin, top, avail, th);
        if (m_detailLabel)
            m_detailLabel->setGeometry(kMargin, top + th + (th ? 2 : 0), avail, dh);
        break;
    }
    }
}

QSize TableViewCell::sizeThatFits(const QSize& size) const {
    const int w = size.width();
    // Constraints in the content view decide the height alone; the 44 minimum and the padding
    // below apply only to the standard labels.
    if (AutoLayout::hasConstrainedSubviews(m_contentView)) {
        const QSize fit = AutoLayout::fittingSize(m_contentView, contentWidth(w), std::nullopt);
        return QSize(w, std::max(1, fit.height()));
    }
    int h = 0;
    // Hidden labels add no height, such as a detail label that the Default style has hidden.
    auto labelHeight = [](QLabel* label) { return label && !label->isHidden() ? label->sizeHint().height() : 0; };
    if (m_style == Style::Subtitle) {
        const int th = labelHeight(m_textLabel), dh = labelHeight(m_detailLabel);
        h = th + dh + (th && dh ? 2 : 0);
    } else {
        h = std::max(labelHeight(m_textLabel), labelHeight(m_detailLabel));
    }
    // Lines of 20 and 14 in a Subtitle cell give 36 + 22 = 58; a single line of 20 gives 42 and is
    // lifted to 44.
    return QSize(w, std::max(kMinimumHeight, h + 2 * kVerticalPadding));
}

bool TableViewCell::hasContent() const {
    return (m_selected || m_highlighted) && m_selectionStyle != SelectionStyle::None;
}

// Does not test the state itself; hasContent holds that condition.
void TableViewCell::drawContent(QPainter& painter) {
    painter.fillRect(rect(), m_selectedColor);
}

// For content that changed in place. The nearest table among the ancestors takes the heights again
// without animation; a cell outside any table does nothing.
void TableViewCell::measureRowsAgain() const {
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* table = qobject_cast<TableView*>(parent)) {
            table->updateRowHeights(false);
            return;
        }
}

} // namespace platform
