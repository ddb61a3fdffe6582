/*
 * A QWidget that paints its own background, layers, content and border, and manages subviews,
 * layout passes and safe areas. Setters store a value and then refresh what depends on it: the
 * cached outline, the graphics effect, the opaque flag or the painting. The effect exists only
 * while needsEffect holds, and its coming or going changes whether descendants may count as
 * opaque. Layout requests are gathered into one posted event, and runLayout then resolves the
 * constraints, calls layoutSubviews and goes down into child views.
 */
#include "platform/ui/view/View.h"

#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Layer.h"
#include "platform/ui/view/ViewEffect.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>

namespace platform {

View::View(QWidget* parent) : QWidget(parent) {
    // Qt fills nothing behind the view, so where paintEvent draws nothing the parent shows
    // through.
    setAttribute(Qt::WA_NoSystemBackground);
}

View::~View() {
    // Layers are child objects that the widget's destructor deletes later, when m_layers no longer
    // exists. Their destroyed handler uses that list, so it is disconnected here.
    const QList<Layer*> layers = std::exchange(m_layers, {});
    for (Layer* layer : layers)
        layer->disconnect(this);
    // The effect reads this view's shadow and transform; the widget's own teardown that
    // follows (its subviews, the repaint of where it was) would reach them through it after
    // they are gone. Taken off here, the area it drew is repainted while they still stand.
    if (m_effect) {
        m_effect = nullptr;
        setGraphicsEffect(nullptr);
    }
}

void View::addSubview(QWidget* view) {
    if (!view)
        return;
    // Read before setParent, which hides the widget itself. A widget that was never shown is
    // hidden too, but without the explicit flag, so it gets shown; one hidden on purpose stays
    // hidden.
    const bool keepHidden = view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (view->parentWidget() != this)
        view->setParent(this);
    else
        view->raise();
    if (!keepHidden)
        view->show();
}

void View::insertSubview(QWidget* view, int index) {
    addSubview(view);
    const QList<QWidget*> views = subviews();
    // addSubview has put the view last, so the index counts among the others. With A, B, C and
    // index 1, D is stacked under B, giving A, D, B, C. An index outside the others leaves it in
    // front.
    if (index >= 0 && index < views.size() - 1 && views.at(index) != view)
        view->stackUnder(views.at(index));
}

void View::insertSubviewBelow(QWidget* view, QWidget* sibling) {
    addSubview(view);
    if (sibling && sibling->parentWidget() == this && sibling != view)
        view->stackUnder(sibling);
}

void View::insertSubviewAbove(QWidget* view, QWidget* sibling) {
    addSubview(view);
    if (!sibling || sibling->parentWidget() != this || sibling == view)
        return;
    const QList<QWidget*> views = subviews();
    const int at = views.indexOf(sibling);
    // Qt can only stack under a widget, so the view goes under whatever follows the sibling.
    // Placing D above A in A, B, D puts it under B, giving A, D, B. If the sibling is followed by
    // the view itself or by nothing, the order is already right.
    if (at + 1 < views.size() && views.at(at + 1) != view)
        view->stackUnder(views.at(at + 1));
}

void View::bringSubviewToFront(QWidget* view) {
    if (view && view->parentWidget() == this)
        view->raise();
}

void View::sendSubviewToBack(QWidget* view) {
    if (view && view->parentWidget() == this)
        view->lower();
}

// Children are listed from back to front, since Qt reorders them on raise, lower and stackUnder.
// Child windows such as dialogs are left out because they do not lie inside the view.
QList<QWidget*> View::subviews() const {
    QList<QWidget*> views;
    for (QObject* child : children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            views.append(static_cast<QWidget*>(child));
    }
    return views;
}

void View::removeFromSuperview(QWidget* view) {
    if (!view || !view->parentWidget())
        return;
    QWidget* parent = view->parentWidget();
    const bool hidden = view->isHidden();
    view->setParent(nullptr);
    // setParent hides the widget; remember whether it was shown so adding it back shows it.
    if (!hidden)
        view->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    AutoLayout::setNeedsLayout(parent);
}

void View::removeAllSubviews() {
    // subviews() returns a list of its own, so deleting children does not disturb the loop. The
    // widgets are destroyed here, whereas removeFromSuperview leaves them alive without a parent.
    for (QWidget* view : subviews())
        delete view;
}

// The view itself is tried first, then its descendants at any depth, each before its own children;
// with duplicate tags the first one met wins.
QWidget* View::viewWithTag(int tag) {
    if (m_tag == tag)
        return this;
    const QList<View*> views = findChildren<View*>();
    for (View* v : views) {
        if (v->m_tag == tag)
            return v;
    }
    return nullptr;
}

void View::setBackgroundColor(const QColor& color) {
    if (m_background == color)
        return;
    m_background = color;
    updateOpaque();
    update();
}

void View::setCornerRadius(double radius) {
    if (m_cornerRadius == radius)
        return;
    m_cornerRadius = std::max(0.0, radius);
    // A size no widget can have, so the next outlinePath() rebuilds the cached path even though
    // the view's size is unchanged.
    m_outlineSize = QSize(-1, -1);
    updateOpaque();
    updateEffect();
    update();
}

void View::setRoundedCorners(Corner corners) {
    m_corners = corners;
    m_outlineSize = QSize(-1, -1);
    updateEffect();
    update();
}

void View::setBorderWidth(double width) {
    m_borderWidth = std::max(0.0, width);
    update();
}

void View::setBorderColor(const QColor& color) {
    m_borderColor = color;
    update();
}

void View::setBorder(double width, const QColor& color) {
    m_borderWidth = std::max(0.0, width);
    m_borderColor = color;
    update();
}

void View::setShadow(const Shadow& shadow) {
    m_shadow = shadow;
    updateEffect();
    if (m_effect)
        m_effect->refresh();
}

void View::setClipsToBounds(bool clips) {
    if (m_clips == clips)
        return;
    m_clips = clips;
    updateEffect();
    update();
}

void View::setMaskPath(const QPainterPath& path) {
    m_maskPath = path;
    updateOpaque();
    updateEffect();
    update();
}

void View::setAlpha(double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (m_alpha == alpha)
        return;
    m_alpha = alpha;
    // Below 0.01 the view lets mouse events through as if it were not there.
    // setUserInteractionEnabled uses the same condition, so neither setter undoes the other.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_interaction || m_alpha < 0.01);
    updateOpaque();
    updateEffect();
    if (m_effect)
        m_effect->update();
}

void View::setTransform(const QTransform& transform) {
    if (m_transform == transform)
        return;
    // Where the view was drawn, beyond its own rect too: the parent draws it again, or
    // what the old transform drew stays there once the view has moved back (a shake's).
    const auto drawnInParent = [this] {
        const QRectF own(rect());
        return (m_effect ? m_effect->boundingRectFor(own) : own).toAlignedRect().translated(pos());
    };
    // Taken before the transform and the effect change; the second call below measures the new
    // state, and the parent repaints the union of both areas.
    const QRect before = drawnInParent();
    m_transform = transform;
    updateEffect();
    if (m_effect) {
        m_effect->refresh();
    }
    if (QWidget* parent = parentWidget())
        parent->update(before | drawnInParent());
}

void View::setShouldRasterize(bool rasterize) {
    if (m_rasterize == rasterize)
        return;
    m_rasterize = rasterize;
    updateEffect();
    update();
}

Layer* View::addLayer(Layer* layer) {
    return insertLayer(layer, int(m_layers.size()));
}

Layer* View::insertLayer(Layer* layer, int index) {
    if (!layer)
        return nullptr;
    // A layer already in this view is taken out first, so it is never listed twice and has a
    // single destroyed handler. The index therefore counts the list without it, and is clamped to
    // the ends.
    if (m_layers.removeOne(layer))
        layer->disconnect(this);
    layer->setParent(this);
    m_layers.insert(std::clamp(index, 0, int(m_layers.size())), layer);
    // A layer deleted from elsewhere takes itself off the list, so paintEvent does not meet a
    // dangling pointer.
    connect(layer, &QObject::destroyed, this, [this, layer] { m_layers.removeOne(layer); update(); });
    update();
    return layer;
}

void View::removeLayer(Layer* layer) {
    if (m_layers.removeOne(layer)) {
        delete layer;
        update();
    }
}

// Gives the layer up without deleting it: it leaves with no parent, so the caller has to own it. A
// layer that is not in this view gives null.
Layer* View::takeLayer(Layer* layer) {
    if (!m_layers.removeOne(layer))
        return nullptr;
    layer->disconnect(this);
    layer->setParent(nullptr);
    update();
    return layer;
}

void View::setUserInteractionEnabled(bool enabled) {
    m_interaction = enabled;
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_interaction || m_alpha < 0.01);
}

QPainterPath View::outlinePath() const {
    // The path is rebuilt only when the size differs from the one it was made for; the setters for
    // radius and corners reset that size.
    if (m_outlineSize != size()) {
        m_outline = outlinePath(QRectF(rect()));
        m_outlineSize = size();
    }
    return m_outline;
}

QPainterPath View::outlinePath(const QRectF& r) const {
    QPainterPath path;
    // Limited to half of each side so that opposite corners cannot overlap: a radius of 30 in a
    // 100 by 40 rectangle becomes 20.
    const double radius = std::min({m_cornerRadius, r.width() / 2, r.height() / 2});
    if (radius <= 0 || m_corners == Corner::None) {
        path.addRect(r);
        return path;
    }
    if (m_corners == Corner::All) {
        path.addRoundedRect(r, radius, radius);
        return path;
    }
    const double d = radius * 2;
    auto corner = [&](Corner c) { return m_corners & c; };
    // Walks clockwise from the top edge, just after the top left corner. Qt counts angles
    // counterclockwise, hence the sweeps of -90. arcTo draws the straight edge up to its own
    // start, so a rounded corner needs no separate line.
    path.moveTo(r.left() + (corner(Corner::TopLeft) ? radius : 0), r.top());
    if (corner(Corner::TopRight))
        path.arcTo(r.right() - d, r.top(), d, d, 90, -90);
    else
        path.lineTo(r.topRight());
    if (corner(Corner::BottomRight))
        path.arcTo(r.right() - d, r.bottom() - d, d, d, 0, -90);
    else
        path.lineTo(r.bottomRight());
    if (corner(Corner::BottomLeft))
        path.arcTo(r.left(), r.bottom() - d, d, d, 270, -90);
    else
        path.lineTo(r.bottomLeft());
    if (corner(Corner::TopLeft))
        path.arcTo(r.left(), r.top(), d, d, 180, -90);
    else
        path.lineTo(r.topLeft());
    path.closeSubpath();
    return path;
}

QMargins View::safeAreaInsets() const {
    if (m_safeArea)
        return *m_safeArea;
    // Only the nearest ancestor with insets of its own counts; those further up are not added. The
    // result is how far this view reaches outside that ancestor's safe part, and never negative.
    // With a top inset of 44 and this view starting at 20, its top inset is 24.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        auto* v = qobject_cast<View*>(w);
        if (!v || !v->m_safeArea)
            continue;
        const QMargins in = *v->m_safeArea;
        const QRect safe = v->rect().marginsRemoved(in);
        const QRect mine(mapTo(v, QPoint(0, 0)), size());
        return QMargins(std::max(0, safe.left() - mine.left()), std::max(0, safe.top() - mine.top()),
                        std::max(0, mine.right() - safe.right()), std::max(0, mine.bottom() - safe.bottom()));
    }
    return QMargins();
}

void View::setSafeAreaInsets(const QMargins& insets) {
    if (m_safeArea == insets)
        return;
    // Insets of zero still count as set and end the search made by safeAreaInsets, unlike
    // clearSafeAreaInsets, which lets the ancestors decide again.
    m_safeArea = insets;
    setNeedsLayout();
    // Descendants at any depth may derive their insets from this view, so all of them are laid out
    // again.
    for (View* v : findChildren<View*>())
        v->setNeedsLayout();
}

void View::clearSafeAreaInsets() {
    if (!m_safeArea)
        return;
    m_safeArea.reset();
    setNeedsLayout();
    for (View* v : findChildren<View*>())
        v->setNeedsLayout();
}

void View::setNeedsLayout() {
    m_needsLayout = true;
    // One event at a time is enough: further requests before it arrives only keep the flag set.
    if (!m_layoutPosted) {
        m_layoutPosted = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
}

void View::layoutIfNeeded() {
    if (m_needsLayout || size() != m_laidOutSize)
        runLayout();
    // Children are visited even when this view needed nothing, since one of them may have a
    // request of its own waiting.
    for (View* child : findChildren<View*>(Qt::FindDirectChildrenOnly))
        child->layoutIfNeeded();
}

void View::invalidateIntrinsicContentSize() {
    updateGeometry();
    if (QWidget* parent = parentWidget())
        AutoLayout::setNeedsLayout(parent);
}

QSize View::sizeThatFits(const QSize&) const {
    const QSize s = intrinsicContentSize();
    // An intrinsic size may be negative, as an invalid QSize is; such a side becomes 0.
    return QSize(std::max(0, s.width()), std::max(0, s.height()));
}

void View::sizeToFit() {
    resize(sizeThatFits(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

QSize View::sizeHint() const {
    return intrinsicContentSize();
}

QImage View::renderToImage(double scale) const {
    auto* self = const_cast<View*>(this);
    // A view that is not on screen may not have been laid out yet, so pending layout is done
    // before drawing.
    self->layoutIfNeeded();
    // The image has size times scale pixels, and the device pixel ratio keeps drawing in points:
    // 100 by 40 at scale 2 gives 200 by 80 pixels.
    QImage image(size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    self->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void View::layoutSubviews() {}

void View::drawContent(QPainter&) {}

void View::paintEvent(QPaintEvent*) {
    const bool border = m_borderWidth > 0 && m_borderColor.alpha() > 0;
    const bool content = hasContent() || !m_layers.isEmpty();
    if (m_background.alpha() == 0 && !border && !content)
        return;
    QPainter p(this);
    const bool shaped = (m_cornerRadius > 0 && m_corners != Corner::None) || !m_maskPath.isEmpty();
    if (shaped)
        p.setRenderHint(QPainter::Antialiasing);
    // The painter applies the mask only when there is no effect. This clip stays on for the
    // background, the content and the border alike.
    const bool ownClip = !m_maskPath.isEmpty() && !m_effect;
    if (ownClip)
        p.setClipPath(m_maskPath);
    if (m_background.alpha() > 0 && !coveredByALayer()) {
        if (m_cornerRadius > 0)
            p.fillPath(outlinePath(), m_background);
        else
            p.fillRect(rect(), m_background);
    }
    if (content) {
        p.save();
        // The clip is intersected when a mask is already set, as replacing it would let content
        // draw outside the mask. It is skipped when the content cannot touch a corner, and the
        // restore below lifts it before the border is drawn.
        if (m_clips && m_cornerRadius > 0 && !contentClearOfCorners())
            p.setClipPath(outlinePath(), ownClip ? Qt::IntersectClip : Qt::ReplaceClip);
        for (const Layer* layer : std::as_const(m_layers)) {
            if (layer->isHidden() || layer->opacity() <= 0)
                continue;
            p.save();
            // Each layer draws from its own origin, with its opacity multiplied into the
            // painter's; save and restore keep both from reaching the next layer.
            p.translate(layer->frame().topLeft());
            p.setOpacity(p.opacity() * layer->opacity());
            layer->draw(p);
            p.restore();
        }
        if (hasContent())
            drawContent(p);
        p.restore();
    }
    if (border) {
        const double half = m_borderWidth / 2;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the outline is moved in by half the width to keep the
        // stroke inside the view: a width of 4 runs along a path 2 in and covers 0 to 4.
        p.drawPath(outlinePath(QRectF(rect()).adjusted(half, half, -half, -half)));
    }
}

// True when a single visible, opaque layer spans the whole view, so the background would be
// painted over anyway. Two layers that cover it only together do not count.
bool View::coveredByALayer() const {
    const QRectF bounds(rect());
    return std::any_of(m_layers.cbegin(), m_layers.cend(), [&bounds](const Layer* layer) {
        return !layer->isHidden() && layer->opacity() >= 1 && layer->isOpaque() && layer->frame().contains(bounds);
    });
}

bool View::contentClearOfCorners() const {
    // Layers draw at frames of their own; only the content's part is known.
    if (!m_layers.isEmpty())
        return false;
    const QRectF bounds = QRectF(rect());
    const QRectF part = hasContent() ? contentBounds() : QRectF();
    if (part.isEmpty())
        return true;
    // Inside the outline whatever the corners: the band between the left and right
    // corners, and the band between the top and bottom ones.
    const double radius = std::min({m_cornerRadius, bounds.width() / 2, bounds.height() / 2});
    // In a 100 by 40 view with radius 10, content passes if it stays within x 10 to 90 or within y
    // 10 to 30. Content that reaches out of both bands is clipped, even if it misses the curves.
    return bounds.adjusted(radius, 0, -radius, 0).contains(part) || bounds.adjusted(0, radius, 0, -radius).contains(part);
}

void View::resizeEvent(QResizeEvent*) {
    if (m_needsLayout || size() != m_laidOutSize)
        runLayout();
}

bool View::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // Cleared before the pass, so a request made during it posts a new event and is not lost.
        m_layoutPosted = false;
        m_needsLayout = true;
        runLayout();
        return true;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        // needsEffect depends on having subviews: a clipped shape without any is handled by the
        // painter, so the first widget added or the last one removed can switch the effect.
        if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
            updateEffect();
        break;
    case QEvent::ParentChange:
        // A new parent may bring an effect above this view or take one away, which decides whether
        // the view and its descendants may be opaque.
        updateOpaqueInside();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void View::runLayout() {
    // Layout code that resizes this view comes back here through resizeEvent; the guard stops that
    // recursion.
    if (m_inLayout)
        return;
    m_inLayout = true;
    // The flag and the size are recorded before the work, so a request or resize made by the
    // layout itself still shows as outstanding afterwards.
    m_needsLayout = false;
    m_laidOutSize = size();
    // Constraints are resolved first, so layoutSubviews and then the callback can adjust the
    // frames they produced.
    AutoLayout::resolve(this);
    layoutSubviews();
    if (m_layoutCallback)
        m_layoutCallback(this);
    m_inLayout = false;
    // Sent after the guard is released, so a connected slot can run a new layout at once.
    emit laidOut();
    // Subviews of a view not on screen get no resize events; lay them out now.
    for (View* child : findChildren<View*>(Qt::FindDirectChildrenOnly)) {
        if (child->m_needsLayout || child->size() != child->m_laidOutSize)
            child->runLayout();
    }
}

bool View::needsEffect() const {
    if (m_rasterize || m_alpha < 1.0 || (m_shadow.opacity > 0 && m_shadow.color.alpha() > 0)
        || !m_transform.isIdentity())
        return true;
    const bool clipShape = (m_clips && m_cornerRadius > 0) || !m_maskPath.isEmpty();
    if (!clipShape)
        return false;
    // Without subviews the view clips its own drawing with the painter.
    for (QObject* child : children()) {
        if (child->isWidgetType())
            return true;
    }
    return false;
}

void View::updateEffect() {
    const bool needed = needsEffect();
    if (needed && !m_effect) {
        m_effect = new ViewEffect(this);
        setGraphicsEffect(m_effect);
    } else if (!needed && m_effect) {
        m_effect = nullptr;
        setGraphicsEffect(nullptr);
    } else {
        return;
    }
    // Reached only when the effect came or went. Other changes leave the descendants' opaque state
    // as it was, and the walk is spared.
    for (View* inner : findChildren<View*>())
        inner->updateOpaque();
}

void View::updateOpaque() {
    // Qt leaves the window's own drawing out under an opaque widget, even one drawn through
    // an ancestor's effect (faded, clipped, shadowed): there nothing would lie beneath it. A
    // view inside an effect is therefore never taken as opaque.
    bool insideEffect = false;
    // The search starts at the parent, so the view's own effect does not count here.
    for (const QWidget* up = parentWidget(); up && !insideEffect; up = up->parentWidget())
        insideEffect = up->graphicsEffect() != nullptr;
    // Opaque means that every pixel of the rectangle is painted: a full background, square
    // corners, no mask and no fading. Any setter that changes one of these has to call this method
    // again.
    const bool opaque = m_background.alpha() == 255 && m_cornerRadius <= 0 && m_maskPath.isEmpty()
                        && m_alpha >= 1.0 && !insideEffect;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void View::updateOpaqueInside() {
    updateOpaque();
    for (View* inner : findChildren<View*>())
        inner->updateOpaque();
}

} // namespace platform
