#include "platform/ui/controller/BarButtonItem.h"

#include "platform/ui/view/Font.h"

#include <QWidget>

namespace platform {

namespace {
QFont& defaultFont() {
    // The system font, as every text of the app has it.
    static QFont font = Fonts::system(16);
    return font;
}
QColor& defaultColor() {
    static QColor color;
    return color;
}
} // namespace

BarButtonItem::BarButtonItem() = default;

BarButtonItem::BarButtonItem(const QString& title, std::function<void()> action)
    : m_title(title), m_action(std::move(action)) {}

BarButtonItem::BarButtonItem(const QImage& image, std::function<void()> action)
    : m_image(image), m_action(std::move(action)) {}

BarButtonItem::BarButtonItem(QWidget* customView) {
    setCustomView(customView);
}

BarButtonItem::BarButtonItem(SystemItem item, std::function<void()> action) : m_action(std::move(action)) {
    switch (item) {
    case SystemItem::Done:
        m_title = QStringLiteral("Done");
        m_prominent = true;
        break;
    case SystemItem::Cancel:
        m_title = QStringLiteral("Cancel");
        break;
    case SystemItem::Close:
        m_title = QStringLiteral("Close");
        break;
    case SystemItem::Add:
        m_title = QStringLiteral("+");
        break;
    }
}

BarButtonItem::~BarButtonItem() {
    delete m_customView.data();
}

void BarButtonItem::setTitle(const QString& title) {
    m_title = title;
    emit changed();
}

void BarButtonItem::setImage(const QImage& image) {
    m_image = image;
    emit changed();
}

void BarButtonItem::setCustomView(QWidget* view) {
    if (m_customView == view)
        return;
    delete m_customView.data();
    m_customView = view;
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    emit changed();
}

void BarButtonItem::setTintColor(const QColor& color) {
    m_tint = color;
    emit changed();
}

void BarButtonItem::setProminent(bool prominent) {
    m_prominent = prominent;
    emit changed();
}

void BarButtonItem::trigger() {
    if (m_enabled && m_action)
        m_action();
}

QFont BarButtonItem::defaultTitleFont() { return defaultFont(); }
void BarButtonItem::setDefaultTitleFont(const QFont& font) { defaultFont() = font; }
QColor BarButtonItem::defaultTitleColor() { return defaultColor(); }
void BarButtonItem::setDefaultTitleColor(const QColor& color) { defaultColor() = color; }

} // namespace platform
