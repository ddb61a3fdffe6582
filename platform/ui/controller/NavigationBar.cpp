#include "platform/ui/controller/NavigationBar.h"

#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/Images.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

NavigationBarAppearance& defaultAppearanceRef() {
    static NavigationBarAppearance appearance;
    return appearance;
}
QColor& defaultTintRef() {
    static QColor tint(0, 122, 255);
    return tint;
}
bool& defaultTranslucentRef() {
    static bool translucent = true;
    return translucent;
}

QSizeF pointSize(const QImage& image) {
    return QSizeF(image.size()) / std::max(1.0, image.devicePixelRatio());
}

constexpr int kEdgeMargin = 16;
constexpr int kItemSpacing = 8;

// The back arrow with the title of the screen below.
class BackButton : public QAbstractButton {
public:
    explicit BackButton(QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("navigationBackButton"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    QColor tint;
    QImage indicator;
    QFont font;

    QSize sizeHint() const override {
        const int textWidth = text().isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(text()) + 6;
        const int arrow = indicator.isNull() ? 13 : int(pointSize(indicator).width());
        return QSize(8 + arrow + textWidth + 8, NavigationBar::kHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor color = tint;
        if (isDown())
            color.setAlphaF(color.alphaF() * 0.3);
        double x = 8;
        if (indicator.isNull()) {
            QPainterPath chevron;
            const double cy = height() / 2.0;
            chevron.moveTo(x + 11, cy - 10);
            chevron.lineTo(x + 1.5, cy);
            chevron.lineTo(x + 11, cy + 10);
            p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(chevron);
            x += 13;
        } else {
            const QSizeF s = pointSize(indicator);
            p.drawImage(QRectF(QPointF(x, (height() - s.height()) / 2), s), Images::tinted(indicator, color));
            x += s.width();
        }
        if (!text().isEmpty()) {
            p.setPen(color);
            p.setFont(font);
            p.drawText(QRectF(x + 6, 0, width() - x - 6, height()), Qt::AlignVCenter | Qt::AlignLeft,
                       QFontMetrics(font).elidedText(text(), Qt::ElideRight, int(width() - x - 6)));
        }
    }
};

// A bar item drawn by the bar: its title or its image, in the tint colour.
class ItemButton : public QAbstractButton {
public:
    ItemButton(BarButtonItem* item, QWidget* parent) : QAbstractButton(parent), m_item(item) {
        setCursor(Qt::PointingHandCursor);
        // Bar buttons take no keyboard focus, as the tab bar's do.
        setFocusPolicy(Qt::NoFocus);
        setText(item->title());
        connect(this, &QAbstractButton::clicked, item, &BarButtonItem::trigger);
    }
    QColor tint;

    QFont itemFont() const {
        QFont f = BarButtonItem::defaultTitleFont();
        if (m_item && m_item->isProminent())
            f.setWeight(QFont::DemiBold);
        return f;
    }
    QSize sizeHint() const override {
        if (!m_item)
            return {};
        if (!m_item->image().isNull()) {
            const QSizeF s = pointSize(m_item->image());
            return QSize(std::max(int(s.width()), 24), NavigationBar::kHeight);
        }
        return QSize(QFontMetrics(itemFont()).horizontalAdvance(m_item->title()) + 4, NavigationBar::kHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_item)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor color = m_item->tintColor().isValid() ? m_item->tintColor()
                     : BarButtonItem::defaultTitleColor().isValid() ? BarButtonItem::defaultTitleColor()
                                                                     : tint;
        if (!m_item->isEnabled())
            color.setAlphaF(color.alphaF() * 0.35);
        else if (isDown())
            color.setAlphaF(color.alphaF() * 0.3);
        if (!m_item->image().isNull()) {
            const QSizeF s = pointSize(m_item->image());
            p.drawImage(QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s),
                        Images::tinted(m_item->image(), color));
            return;
        }
        p.setPen(color);
        p.setFont(itemFont());
        p.drawText(rect(), Qt::AlignCenter, m_item->title());
    }

private:
    QPointer<BarButtonItem> m_item;
};

} // namespace

NavigationBar::NavigationBar(QWidget* parent)
    : View(parent), m_appearance(defaultAppearanceRef()), m_tint(defaultTintRef()),
      m_translucent(defaultTranslucentRef()) {
    setObjectName(QStringLiteral("navigationBar"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("navigationTitle"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* back = new BackButton(this);
    back->hide();
    connect(back, &QAbstractButton::clicked, this, &NavigationBar::backButtonTapped);
    m_back = back;
    applyAppearance();
}

NavigationBar::~NavigationBar() {
    releaseBorrowed();
}

NavigationBarAppearance NavigationBar::defaultAppearance() { return defaultAppearanceRef(); }
void NavigationBar::setDefaultAppearance(const NavigationBarAppearance& a) { defaultAppearanceRef() = a; }
QColor NavigationBar::defaultTintColor() { return defaultTintRef(); }
void NavigationBar::setDefaultTintColor(const QColor& color) { defaultTintRef() = color; }
bool NavigationBar::defaultTranslucent() { return defaultTranslucentRef(); }
void NavigationBar::setDefaultTranslucent(bool translucent) { defaultTranslucentRef() = translucent; }

QAbstractButton* NavigationBar::backButton() const { return m_back; }

void NavigationBar::setStandardAppearance(const NavigationBarAppearance& appearance) {
    m_appearance = appearance;
    applyAppearance();
}

void NavigationBar::setScrollEdgeAppearance(const std::optional<NavigationBarAppearance>& appearance) {
    m_scrollEdge = appearance;
    applyAppearance();
}

NavigationBarAppearance NavigationBar::effectiveAppearance() const {
    if (m_top && m_top->standardAppearance())
        return *m_top->standardAppearance();
    if (m_scrollEdge)
        return *m_scrollEdge;
    return m_appearance;
}

void NavigationBar::setTintColor(const QColor& color) {
    m_tint = color;
    rebuild();
}

void NavigationBar::setBackIndicatorImage(const QImage& image) {
    m_backIndicator = image;
    rebuild();
}

void NavigationBar::setTranslucent(bool translucent) {
    if (m_translucent == translucent)
        return;
    m_translucent = translucent;
    if (parentWidget())
        parentWidget()->updateGeometry();
    if (auto* v = qobject_cast<View*>(parentWidget()))
        v->setNeedsLayout();
}

void NavigationBar::setTopInset(int inset) {
    if (m_topInset == inset)
        return;
    m_topInset = inset;
    setNeedsLayout();
}

void NavigationBar::applyAppearance() {
    const NavigationBarAppearance a = effectiveAppearance();
    m_titleLabel->setFont(a.titleFont);
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, a.titleColor);
    m_titleLabel->setPalette(pal);
    update();
}

void NavigationBar::setItems(NavigationItem* top, NavigationItem* below) {
    if (m_top != top) {
        if (m_top)
            disconnect(m_top, nullptr, this, nullptr);
        m_top = top;
        if (top)
            connect(top, &NavigationItem::changed, this, &NavigationBar::rebuild);
    }
    if (m_below != below) {
        if (m_below)
            disconnect(m_below, nullptr, this, nullptr);
        m_below = below;
        if (below)
            connect(below, &NavigationItem::changed, this, &NavigationBar::rebuild);
    }
    rebuild();
}

void NavigationBar::releaseBorrowed() {
    for (const auto& w : std::as_const(m_borrowed)) {
        if (!w)
            continue;
        w->removeEventFilter(this);
        if (w->parentWidget() == this) {
            w->hide();
            w->setParent(nullptr);
        }
    }
    m_borrowed.clear();
    m_ownSizes.clear();
}

void NavigationBar::borrow(QWidget* w) {
    // The size the view had when it came (or its preferred size) is kept while the bar
    // fits it into the space left; a later resize by its owner replaces it.
    m_ownSizes.insert(w, w->testAttribute(Qt::WA_Resized) && !w->size().isEmpty() ? w->size() : w->sizeHint());
    w->setParent(this);
    w->show();
    w->installEventFilter(this);
    m_borrowed.append(w);
}

QSize NavigationBar::preferredSize(QWidget* w) const {
    const auto it = m_ownSizes.constFind(w);
    const QSize s = it != m_ownSizes.cend() ? *it : w->sizeHint();
    return s.expandedTo(QSize(0, 0));
}

bool NavigationBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && !m_placing && m_ownSizes.contains(static_cast<QWidget*>(watched))) {
        m_ownSizes.insert(static_cast<QWidget*>(watched), static_cast<QWidget*>(watched)->size());
        setNeedsLayout();
    }
    return View::eventFilter(watched, event);
}

QWidget* NavigationBar::widgetFor(BarButtonItem* item) {
    if (QWidget* custom = item->customView()) {
        borrow(custom);
        return custom;
    }
    auto* button = new ItemButton(item, this);
    button->tint = m_tint;
    button->setEnabled(item->isEnabled());
    button->show();
    return button;
}

void NavigationBar::rebuild() {
    // Item buttons are the bar's own; custom views go back to their items.
    for (const auto& w : std::as_const(m_left))
        if (w && !m_borrowed.contains(w))
            w->deleteLater();
    for (const auto& w : std::as_const(m_right))
        if (w && !m_borrowed.contains(w))
            w->deleteLater();
    for (const auto& w : std::as_const(m_left))
        if (w) w->hide();
    for (const auto& w : std::as_const(m_right))
        if (w) w->hide();
    m_left.clear();
    m_right.clear();
    m_titleView = nullptr;
    releaseBorrowed();

    auto* back = static_cast<BackButton*>(m_back);
    back->tint = m_tint;
    back->indicator = m_backIndicator;
    back->font = BarButtonItem::defaultTitleFont();
    bool showBack = false;
    if (m_top) {
        const QList<BarButtonItem*> left = m_top->leftBarButtonItems();
        showBack = m_below && !m_top->hidesBackButton() && (left.isEmpty() || m_top->leftItemsSupplementBackButton());
        for (BarButtonItem* item : left)
            m_left.append(widgetFor(item));
        for (BarButtonItem* item : m_top->rightBarButtonItems())
            m_right.append(widgetFor(item));
        if (QWidget* titleView = m_top->titleView()) {
            borrow(titleView);
            m_titleView = titleView;
        }
        m_titleLabel->setText(m_top->title());
    } else {
        m_titleLabel->clear();
    }
    m_titleLabel->setVisible(!m_titleView);
    if (showBack) {
        BarButtonItem* backItem = m_below->backBarButtonItem();
        back->setText(backItem ? backItem->title() : m_below->title());
    }
    back->setVisible(showBack);
    applyAppearance();
    setNeedsLayout();
    layoutIfNeeded();
}

QList<QWidget*> NavigationBar::itemWidgets() const {
    QList<QWidget*> result;
    for (const auto& w : m_left)
        if (w) result.append(w);
    for (auto it = m_right.crbegin(); it != m_right.crend(); ++it)
        if (*it) result.append(*it);
    return result;
}

void NavigationBar::layoutSubviews() {
    m_placing = true;
    place();
    m_placing = false;
}

void NavigationBar::place() {
    const int top = m_topInset;
    const int h = kHeight;
    const int centerY = top + h / 2;
    int leftEdge = 0;
    if (!m_back->isHidden()) {
        const QSize s = m_back->sizeHint();
        const int w = std::min(s.width(), width() / 3);
        m_back->setGeometry(0, top, w, h);
        leftEdge = w;
    } else {
        leftEdge = kEdgeMargin - kItemSpacing;
    }
    for (const auto& w : std::as_const(m_left)) {
        if (!w)
            continue;
        const QSize s = preferredSize(w);
        const int x = leftEdge + kItemSpacing;
        w->setGeometry(x, centerY - s.height() / 2, s.width(), s.height());
        leftEdge = x + s.width();
    }
    int rightEdge = width() - kEdgeMargin + kItemSpacing;
    for (const auto& w : std::as_const(m_right)) {
        if (!w)
            continue;
        const QSize s = preferredSize(w);
        const int x = rightEdge - kItemSpacing - s.width();
        w->setGeometry(x, centerY - s.height() / 2, s.width(), s.height());
        rightEdge = x;
    }
    // The title sits in the middle of the bar when it fits, else in the space left.
    const int spaceLeft = leftEdge + kItemSpacing;
    const int spaceRight = rightEdge - kItemSpacing;
    const int available = std::max(0, spaceRight - spaceLeft);
    if (m_titleView) {
        QSize s = preferredSize(m_titleView);
        if (s.height() <= 0 || s.height() > h)
            s.setHeight(h);
        s.setWidth(std::min(s.width(), available));
        int x = (width() - s.width()) / 2;
        x = std::clamp(x, spaceLeft, std::max(spaceLeft, spaceRight - s.width()));
        m_titleView->setGeometry(x, centerY - s.height() / 2, s.width(), s.height());
    } else {
        // Measured on the whole title each time: the label may hold a shortened one from a
        // narrower layout before.
        const QString title = m_top ? m_top->title() : QString();
        const QFontMetrics metrics(m_titleLabel->font());
        const int textWidth = metrics.horizontalAdvance(title) + 2;
        const int w = std::min(textWidth, available);
        int x = (width() - w) / 2;
        x = std::clamp(x, spaceLeft, std::max(spaceLeft, spaceRight - w));
        m_titleLabel->setGeometry(x, top, w, h);
        m_titleLabel->setText(w < textWidth ? metrics.elidedText(title, Qt::ElideRight, w) : title);
    }
}

void NavigationBar::drawContent(QPainter& p) {
    const NavigationBarAppearance a = effectiveAppearance();
    const QRectF all(0, 0, width(), height());
    if (!a.backgroundImage.isNull())
        p.drawImage(all, a.backgroundImage);
    else
        p.fillRect(all, a.backgroundColor);
    const double shadow = a.shadowHeight();
    if (shadow > 0) {
        const QRectF line(0, height() - shadow, width(), shadow);
        if (!a.shadowImage.isNull())
            p.drawImage(line, a.shadowImage);
        else
            p.fillRect(line, a.shadowColor);
    }
}

} // namespace platform
