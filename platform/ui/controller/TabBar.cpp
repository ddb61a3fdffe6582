/*
 * Draws a row of equally wide tabs over a background and reports taps by index. setItems() builds
 * one button per item; each button listens to its item and repaints from the item's current values
 * and the bar's current appearance. A tap only emits tabTapped(), and the highlight moves when
 * setSelectedIndex() is called. New bars copy the process-wide default appearance and
 * translucency, so changing the defaults later leaves existing bars as they are.
 */
#include "platform/ui/controller/TabBar.h"

#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/image/Images.h"

#include <QAbstractButton>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace platform {

namespace {

// Returned by reference so that the default getter and setter share one object, created on first
// use.
TabBarAppearance& tabBarAppearanceRef() {
    static TabBarAppearance appearance;
    return appearance;
}
bool& tabBarTranslucentRef() {
    static bool translucent = true;
    return translucent;
}

// One tab: image above title, with the item's badge at the image's top-right corner.
class TabButton : public QAbstractButton {
public:
    TabButton(TabBarItem* item, TabBar* bar) : QAbstractButton(bar), m_item(item), m_bar(bar) {
        setCursor(Qt::PointingHandCursor);
        // A tapped tab keeps no keyboard focus: when a pushed screen hides the bar, Qt would
        // hand that focus on to the screen's first text field and start editing it.
        setFocusPolicy(Qt::NoFocus);
        setText(item->title());
        // The button is the connection's context, so the connection ends when setItems() deletes
        // the button, even if the item lives on. Painting takes the title from the item; the copy
        // in the button's text is what Qt's accessibility reads.
        connect(item, &TabBarItem::changed, this, [this] {
            if (m_item)
                setText(m_item->title());
            update();
        });
    }
    bool selected = false;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_item)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const TabBarAppearance a = m_bar->appearance();
        const QColor color = selected ? a.selectedTitleColor : a.titleColor;
        QImage image = selected && !m_item->selectedImage().isNull() ? m_item->selectedImage() : m_item->image();
        // Repeats the test that chose the image, so the flag always belongs to the image being
        // drawn. A selected tab without a selected image uses the normal image and its flag.
        const bool original = selected && !m_item->selectedImage().isNull() ? m_item->selectedImageKeepsColors()
                                                                              : m_item->imageKeepsColors();
        const bool hasTitle = !m_item->title().isEmpty();
        QRectF imageRect;
        if (!image.isNull()) {
            // Pixels become points here: 90 by 90 pixels at ratio 3 is 30 by 30 points. Only the
            // height triggers shrinking, but the result then fits a 30-point square: 60 by 40
            // becomes 30 by 20, while 60 by 20 stays as it is.
            QSizeF s = QSizeF(image.size()) / std::max(1.0, image.devicePixelRatio());
            if (s.height() > 30)
                s = s.scaled(30, 30, Qt::KeepAspectRatio);
            const double top = hasTitle ? 5 : (TabBar::kHeight - s.height()) / 2;
            imageRect = QRectF(QPointF((width() - s.width()) / 2, top), s);
            p.drawImage(imageRect, original ? image : Images::tinted(image, color));
        }
        if (hasTitle) {
            p.setPen(color);
            drawTitle(p, a.titleFont, !image.isNull());
        }
        // Badge.
        const QPointF corner = imageRect.isNull() ? QPointF(width() / 2.0 + 12, 8) : imageRect.topRight();
        if (!m_item->badgeValue().isEmpty()) {
            QFont f = font();
            f.setPixelSize(12);
            p.setFont(f);
            const double h = 18;
            // The width never drops below the height, so a short value gives a circle and a longer
            // one a pill: text 20 wide makes a bubble 30 wide. A badge value takes precedence over
            // the dot.
            const double w = std::max(h, QFontMetricsF(f).horizontalAdvance(m_item->badgeValue()) + 10);
            const QRectF bubble(corner.x() - w / 2 + 4, corner.y() - 6, w, h);
            p.setPen(Qt::NoPen);
            p.setBrush(m_item->badgeColor());
            p.drawRoundedRect(bubble, h / 2, h / 2);
            p.setPen(Qt::white);
            p.drawText(bubble, Qt::AlignCenter, m_item->badgeValue());
        } else if (m_item->showsBadgeDot()) {
            const double d = m_item->badgeDotSize();
            p.setPen(Qt::NoPen);
            p.setBrush(m_item->badgeColor());
            p.drawEllipse(QRectF(corner.x() - d / 2 + 2, corner.y() - d / 2 + 2, d, d));
        }
    }

private:
    // The title on one line, under the image or centred without one. Its line is as tall as
    // the fonts its script needs (a fallback font for Thai or Devanagari marks is taller
    // than the bar's font) and the whole line stays inside the tab: it moves up as far as
    // it must, and a title wider than the tab gets a smaller font, down to a smallest one,
    // beyond which it is shortened with an ellipsis. The baseline sits on a whole pixel;
    // nothing is clipped.
    void drawTitle(QPainter& p, QFont font, bool underImage) const {
        QTextLayout layout;
        // Asking for as many columns as there are characters keeps the text on one line whatever
        // its width. Each call lays the shared layout out again, so only the line from the last
        // call is valid and that is what gets drawn.
        auto layOut = [&](const QString& text) {
            layout.setText(text);
            layout.setFont(font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setNumColumns(int(text.size()));
            layout.endLayout();
            return line;
        };
        QTextLine line = layOut(m_item->title());
        const double room = width() - 2 * kTitleInset;
        if (line.naturalTextWidth() > room) {
            // With 56 points of room and a title 80 wide the scale is 0.7: a 12-pixel font becomes
            // 8, and a 10-pixel one would be 7 but stops at 8. A font set in points reports a
            // pixel size of -1 and is scaled by its point size instead.
            const double scale = room / line.naturalTextWidth();
            if (font.pixelSize() > 0)
                font.setPixelSize(std::max(kSmallestTitlePixels, int(font.pixelSize() * scale)));
            else
                font.setPointSizeF(std::max<double>(kSmallestTitlePixels, font.pointSizeF() * scale));
            line = layOut(m_item->title());
            if (line.naturalTextWidth() > room)
                line = layOut(QFontMetricsF(font).elidedText(m_item->title().trimmed(), Qt::ElideRight, room));
        }
        const double height = line.ascent() + line.descent();
        const double top = underImage ? std::min(kTitleTop, TabBar::kHeight - kTitleBottomGap - height)
                                      : (TabBar::kHeight - height) / 2;
        // Rounding down can only move the line up, so the gap kept at the bottom never shrinks.
        // For a top of 35 and an ascent of 10.6 the baseline is 45, and drawing starts at 34.4.
        const double baseline = std::floor(top + line.ascent());
        layout.draw(&p, QPointF(std::round((width() - line.naturalTextWidth()) / 2), baseline - line.ascent()));
    }

    static constexpr double kTitleTop = 35;          // under an image of at most 30 points from 5
    static constexpr double kTitleBottomGap = 1;
    static constexpr double kTitleInset = 2;
    static constexpr int kSmallestTitlePixels = 8;

    // Becomes null if the item is destroyed before its button; the tab then paints nothing.
    QPointer<TabBarItem> m_item;
    TabBar* m_bar;
};

} // namespace

TabBar::TabBar(QWidget* parent)
    : View(parent), m_appearance(tabBarAppearanceRef()), m_translucent(tabBarTranslucentRef()) {
    setObjectName(QStringLiteral("tabBar"));
}

TabBarAppearance TabBar::defaultAppearance() { return tabBarAppearanceRef(); }
void TabBar::setDefaultAppearance(const TabBarAppearance& a) { tabBarAppearanceRef() = a; }
bool TabBar::defaultTranslucent() { return tabBarTranslucentRef(); }
void TabBar::setDefaultTranslucent(bool translucent) { tabBarTranslucentRef() = translucent; }

void TabBar::setItems(const QList<TabBarItem*>& items) {
    // Buttons carry their index in the click handler, so they are all rebuilt rather than matched
    // to the new items.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items.clear();
    for (int i = 0; i < items.size(); ++i) {
        TabBarItem* item = items.at(i);
        m_items.append(item);
        auto* button = new TabButton(item, this);
        button->setObjectName(QStringLiteral("tab%1").arg(i));
        connect(button, &QAbstractButton::clicked, this, [this, i] { emit tabTapped(i); });
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
        m_buttons.append(button);
    }
    // A selection that no longer fits falls back to the first tab, or to -1 when there are none:
    // index 4 with three items becomes 0, while index 2 is kept. The call below is needed even
    // when the index is unchanged, because new buttons start unselected.
    if (m_selected >= m_items.size())
        m_selected = m_items.isEmpty() ? -1 : 0;
    setSelectedIndex(m_selected);
    setNeedsLayout();
}

QList<TabBarItem*> TabBar::items() const {
    QList<TabBarItem*> result;
    for (const auto& item : m_items)
        result.append(item);
    return result;
}

// Emits no signal. An index outside the row is stored as it is and leaves every tab unselected.
// The cast holds because setItems() is what fills the list, with TabButton objects.
void TabBar::setSelectedIndex(int index) {
    m_selected = index;
    for (int i = 0; i < m_buttons.size(); ++i) {
        static_cast<TabButton*>(m_buttons.at(i))->selected = i == index;
        m_buttons.at(i)->update();
    }
}

QAbstractButton* TabBar::buttonAt(int index) const {
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

// Buttons read the appearance each time they paint, so repainting is enough and no layout is
// requested.
void TabBar::setAppearance(const TabBarAppearance& appearance) {
    m_appearance = appearance;
    update();
    for (QAbstractButton* b : std::as_const(m_buttons))
        b->update();
}

void TabBar::setTranslucent(bool translucent) {
    if (m_translucent == translucent)
        return;
    m_translucent = translucent;
    // The layout request goes to the parent, not to this bar; a parent that is not a View gets
    // none.
    if (auto* v = qobject_cast<View*>(parentWidget()))
        v->setNeedsLayout();
}

void TabBar::setBottomInset(int inset) {
    m_bottomInset = inset;
    setNeedsLayout();
}

void TabBar::layoutSubviews() {
    if (m_buttons.isEmpty())
        return;
    const double w = double(width()) / m_buttons.size();
    // Widths are differences of rounded edges, so tabs meet without gaps or overlaps. Three tabs
    // in 100 get edges 0, 33, 67 and 100, hence widths 33, 34 and 33. Any bar height beyond
    // kHeight stays below the buttons as plain background.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setGeometry(qRound(i * w), 0, qRound((i + 1) * w) - qRound(i * w), kHeight);
}

void TabBar::drawContent(QPainter& p) {
    const QRectF all(0, 0, width(), height());
    if (!m_appearance.backgroundImage.isNull())
        p.drawImage(all, m_appearance.backgroundImage);
    else
        p.fillRect(all, m_appearance.backgroundColor);
    // The shadow lies inside the bar along its top edge. An image is stretched to the full width
    // but keeps its height in points, so 2 pixels at ratio 2 take 1 point. Without one, a
    // half-point line is drawn unless its colour is fully transparent.
    if (!m_appearance.shadowImage.isNull()) {
        const double h = m_appearance.shadowImage.height() / std::max(1.0, m_appearance.shadowImage.devicePixelRatio());
        p.drawImage(QRectF(0, 0, width(), h), m_appearance.shadowImage);
    } else if (m_appearance.shadowColor.alpha() > 0) {
        p.fillRect(QRectF(0, 0, width(), 0.5), m_appearance.shadowColor);
    }
}

} // namespace platform
