#include "platform/ui/controller/TabBarItem.h"

namespace platform {

TabBarItem::TabBarItem(QObject* parent) : QObject(parent) {}

TabBarItem::TabBarItem(const QString& title, const QImage& image, const QImage& selectedImage, int tag)
    : m_title(title), m_image(image), m_selectedImage(selectedImage), m_tag(tag) {}

void TabBarItem::setTitle(const QString& title) { m_title = title; emit changed(); }
void TabBarItem::setImage(const QImage& image) { m_image = image; emit changed(); }
void TabBarItem::setSelectedImage(const QImage& image) { m_selectedImage = image; emit changed(); }
void TabBarItem::setImageKeepsColors(bool original) { m_imageOriginal = original; emit changed(); }
void TabBarItem::setSelectedImageKeepsColors(bool original) { m_selectedOriginal = original; emit changed(); }
void TabBarItem::setTag(int tag) { m_tag = tag; emit changed(); }
void TabBarItem::setBadgeValue(const QString& value) { m_badgeValue = value; emit changed(); }
void TabBarItem::setShowsBadgeDot(bool shows) { m_badgeDot = shows; emit changed(); }
void TabBarItem::setBadgeDotSize(double size) { m_dotSize = size; emit changed(); }
void TabBarItem::setBadgeColor(const QColor& color) { m_badgeColor = color; emit changed(); }

} // namespace platform
