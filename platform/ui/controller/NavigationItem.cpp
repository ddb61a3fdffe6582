/*
 * Holds what a screen shows in the bar and emits changed() when its setters store something or an
 * adopted button item changes or is destroyed. Button items pass through adopt(), which makes them
 * children of this object; title views go into a list that the destructor deletes. Both are held
 * by QPointer, so one deleted elsewhere drops out by itself.
 */
#include "platform/ui/controller/NavigationItem.h"

#include "platform/ui/controller/BarButtonItem.h"

#include <QWidget>

namespace platform {

namespace {
// Skips null entries, which are items deleted since they were set or nulls the caller passed, so
// the result can be shorter than the list given to the setter.
QList<BarButtonItem*> alive(const QList<QPointer<BarButtonItem>>& items) {
    QList<BarButtonItem*> result;
    for (const auto& item : items) {
        if (item)
            result.append(item);
    }
    return result;
}
} // namespace

NavigationItem::NavigationItem(QObject* parent) : QObject(parent) {}

// Covers title views replaced earlier too. A view already deleted elsewhere reads as null here,
// and deleting null does nothing.
NavigationItem::~NavigationItem() {
    for (const auto& view : std::as_const(m_ownedViews))
        delete view.data();
}

// The parent check keeps an item that is set again from being connected twice, which would emit
// changed() twice for one change.
void NavigationItem::adopt(BarButtonItem* item) {
    if (!item || item->parent() == this)
        return;
    item->setParent(this);
    connect(item, &BarButtonItem::changed, this, &NavigationItem::changed);
    connect(item, &QObject::destroyed, this, &NavigationItem::changed);
}

void NavigationItem::setTitle(const QString& title) {
    // QString compares null and empty as equal, so the isNull() test lets a switch between the two
    // count as a change.
    if (m_title == title && m_title.isNull() == title.isNull())
        return;
    m_title = title;
    emit titleChanged(title);
    emit changed();
}

void NavigationItem::setTitleView(QWidget* view) {
    if (m_titleView == view)
        return;
    m_titleView = view;
    if (view && !m_ownedViews.contains(view))
        m_ownedViews.append(view);
    emit changed();
}

QList<BarButtonItem*> NavigationItem::leftBarButtonItems() const { return alive(m_left); }
QList<BarButtonItem*> NavigationItem::rightBarButtonItems() const { return alive(m_right); }

BarButtonItem* NavigationItem::leftBarButtonItem() const {
    const auto items = leftBarButtonItems();
    return items.isEmpty() ? nullptr : items.first();
}

BarButtonItem* NavigationItem::rightBarButtonItem() const {
    const auto items = rightBarButtonItems();
    return items.isEmpty() ? nullptr : items.first();
}

// Replaced items remain children of this object, so setting them again later needs no new
// connection.
void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem*>& items) {
    m_left.clear();
    for (BarButtonItem* item : items) {
        adopt(item);
        m_left.append(item);
    }
    emit changed();
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem* item) {
    setLeftBarButtonItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{});
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem*>& items) {
    m_right.clear();
    for (BarButtonItem* item : items) {
        adopt(item);
        m_right.append(item);
    }
    emit changed();
}

void NavigationItem::setRightBarButtonItem(BarButtonItem* item) {
    setRightBarButtonItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{});
}

BarButtonItem* NavigationItem::backBarButtonItem() const {
    return m_backItem;
}

void NavigationItem::setBackBarButtonItem(BarButtonItem* item) {
    adopt(item);
    m_backItem = item;
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    m_hidesBack = hides;
    emit changed();
}

void NavigationItem::setLeftItemsSupplementBackButton(bool supplement) {
    m_supplementBack = supplement;
    emit changed();
}

void NavigationItem::setStandardAppearance(const std::optional<NavigationBarAppearance>& appearance) {
    m_appearance = appearance;
    emit changed();
}

} // namespace platform
