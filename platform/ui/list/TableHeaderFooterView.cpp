/*
 * Lays out, styles and measures a section header or footer made of a content view and an optional
 * title label. The label is created on demand inside the content view, and the grouped flag
 * decides its font, colour, alignment and spacing. Because the flag is stored even without a
 * label, style and title can be set in either order.
 */
#include "platform/ui/list/TableHeaderFooterView.h"

#include "platform/ui/view/AutoLayout.h"

#include <QLabel>

namespace platform {

namespace {
constexpr int kTextMargin = 16;
}

TableHeaderFooterView::TableHeaderFooterView(const QString& reuseIdentifier, QWidget* parent)
    : View(parent), m_reuseIdentifier(reuseIdentifier) {
    m_contentView = new View(this);
    m_contentView->setObjectName(QStringLiteral("headerFooterContent"));
    m_contentView->show();
    setGroupedStyle(false);
}

QLabel* TableHeaderFooterView::textLabel() {
    if (!m_textLabel) {
        m_textLabel = new QLabel(m_contentView);
        m_textLabel->setObjectName(QStringLiteral("textLabel"));
        m_textLabel->show();
        // Applies a style that was chosen before the label existed.
        styleLabel();
        setNeedsLayout();
    }
    return m_textLabel;
}

void TableHeaderFooterView::setGroupedStyle(bool grouped) {
    m_grouped = grouped;
    setBackgroundColor(grouped ? QColor(Qt::transparent) : QColor(0xF7, 0xF7, 0xF7));
    styleLabel();
}

void TableHeaderFooterView::styleLabel() {
    if (!m_textLabel)
        return;
    QFont font = m_textLabel->font();
    font.setPixelSize(m_grouped ? 13 : 15);
    font.setWeight(m_grouped ? QFont::Normal : QFont::DemiBold);
    font.setCapitalization(m_grouped ? QFont::AllUppercase : QFont::MixedCase);
    m_textLabel->setFont(font);
    QPalette palette = m_textLabel->palette();
    palette.setColor(QPalette::WindowText, m_grouped ? QColor(0x6D, 0x6D, 0x72) : QColor(Qt::black));
    m_textLabel->setPalette(palette);
    m_textLabel->setAlignment(Qt::AlignLeft | (m_grouped ? Qt::AlignBottom : Qt::AlignVCenter));
}

void TableHeaderFooterView::layoutSubviews() {
    View::layoutSubviews();
    if (m_contentView->geometry() != rect())
        m_contentView->setGeometry(rect());
    // The content view lays out its own subviews first, so the title's geometry set below has the
    // last word.
    m_contentView->layoutIfNeeded();
    if (m_textLabel) {
        const int bottomPadding = m_grouped ? 6 : 0;
        // The content view fills this view, so this view's size serves for the label too: at a
        // width of 320 the title gets 288. The lower bounds keep a very small view from giving
        // negative sizes.
        m_textLabel->setGeometry(kTextMargin, 0, std::max(0, width() - 2 * kTextMargin), std::max(0, height() - bottomPadding));
    }
}

QSize TableHeaderFooterView::sizeThatFits(const QSize& size) const {
    // Constraints in the content view win over the title, even when both are present.
    if (AutoLayout::hasConstrainedSubviews(m_contentView))
        return QSize(size.width(), AutoLayout::fittingSize(m_contentView, size.width(), std::nullopt).height());
    if (m_textLabel && !m_textLabel->text().isEmpty())
        return QSize(size.width(), m_textLabel->sizeHint().height() + (m_grouped ? 22 : 10));
    // With neither constraints nor a title text the view asks for no height at all.
    return QSize(size.width(), 0);
}

} // namespace platform
