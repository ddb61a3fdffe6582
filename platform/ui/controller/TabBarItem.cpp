/*
 * Holds the state of one tab and emits changed() after each setter has stored its value, even an
 * equal one, so a listener reads the new state.
 */
#include "platform/ui/controller/TabBarItem.h"

#include "platform/ui/image/Images.h"

namespace platform {

TabBarItem::TabBarItem(QObject* parent) : QObject(parent) {}

// Sets no QObject parent, so whoever creates the item has to see to its lifetime.
TabBarItem::TabBarItem(const QString& title, const QImage& image, const QImage& selectedImage, int tag)
    : m_title(title), m_image{image, {}}, m_selectedImage{selectedImage, {}}, m_tag(tag) {}

// Trades a pending name for its picture on the first call. The name is cleared whatever the lookup
// gave, so a null result is kept and not looked up again.
QImage TabBarItem::Picture::get() {
    if (!name.isEmpty()) {
        image = Images::named(name);
        name.clear();
    }
    return image;
}

QImage TabBarItem::image() const { return m_image.get(); }
QImage TabBarItem::selectedImage() const { return m_selectedImage.get(); }

void TabBarItem::setTitle(const QString& title) { m_title = title; emit changed(); }
// Replaces picture and name together, so the last of setImage() and setImageNamed() wins.
void TabBarItem::setImage(const QImage& image) { m_image = {image, {}}; emit changed(); }
void TabBarItem::setSelectedImage(const QImage& image) { m_selectedImage = {image, {}}; emit changed(); }
void TabBarItem::setImageNamed(const QString& name) { m_image = {QImage(), name}; emit changed(); }
void TabBarItem::setSelectedImageNamed(const QString& name) { m_selectedImage = {QImage(), name}; emit changed(); }
void TabBarItem::setImageKeepsColors(bool original) { m_imageOriginal = original; emit changed(); }
void TabBarItem::setSelectedImageKeepsColors(bool original) { m_selectedOriginal = original; emit changed(); }
void TabBarItem::setTag(int tag) { m_tag = tag; emit changed(); }
void TabBarItem::setBadgeValue(const QString& value) { m_badgeValue = value; emit changed(); }
void TabBarItem::setShowsBadgeDot(bool shows) { m_badgeDot = shows; emit changed(); }
void TabBarItem::setBadgeDotSize(double size) { m_dotSize = size; emit changed(); }
void TabBarItem::setBadgeColor(const QColor& color) { m_badgeColor = color; emit changed(); }

} // namespace platform
