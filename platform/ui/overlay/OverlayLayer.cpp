#include "platform/ui/overlay/OverlayLayer.h"

#include <QChildEvent>
#include <QRegion>

namespace platform {

OverlayLayer::OverlayLayer(QWidget* parent) : View(parent) {
    hide();
}

OverlayLayer::~OverlayLayer() {
    // The views still shown go down with the layer: their departures need no new mask.
    for (QObject* child : children())
        if (child)
            disconnect(child, &QObject::destroyed, this, nullptr);
    m_refreshing = true;
}

QList<QWidget*> OverlayLayer::shownViews() const {
    QList<QWidget*> shown;
    for (QWidget* w : subviews()) {
        if (!w->isHidden())
            shown.append(w);
    }
    return shown;
}

bool OverlayLayer::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
            child->installEventFilter(this);
            // A view deleted while in the layer sends no removal: it says so when destroyed.
            connect(child, &QObject::destroyed, this, [this](QObject* gone) { refresh(gone); });
            refresh();
        }
        break;
    case QEvent::ChildRemoved:
        if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
            child->removeEventFilter(this);
            disconnect(child, &QObject::destroyed, this, nullptr);
            refresh(child);
        }
        break;
    default:
        break;
    }
    return View::event(event);
}

bool OverlayLayer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        refresh();
        break;
    default:
        break;
    }
    return View::eventFilter(watched, event);
}

void OverlayLayer::refresh(const QObject* leaving) {
    if (m_refreshing)
        return;
    m_refreshing = true;
    // Touches reach the layer only on its views: the mask is their union.
    QRegion region;
    for (QObject* child : children()) {
        if (!child || child == leaving || !child->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(child);
        if (!w->isHidden() && !w->isWindow())
            region += w->geometry();
    }
    if (region.isEmpty()) {
        hide();
        clearMask();
    } else {
        setMask(region);
        show();
    }
    m_refreshing = false;
}

} // namespace platform
