/*
 * Carries one screen through its life: the view is loaded on demand, the controller takes its
 * place in a tree of parents and children, and hooks tell it when it comes and goes. Ownership
 * runs downwards, from parent to child and from presenter to presented by shared pointer, while
 * the links back up are weak. An appearance change has two halves: begin records which children
 * take part, and end finishes those same children. Presenting and dismissing are handed to the
 * Window reached through the top-most parent, which runs the transitions.
 */
#include "platform/ui/controller/ViewController.h"

#include "platform/core/Log.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/view/View.h"

#include <QEvent>

namespace platform {

ViewController::ViewController() = default;

ViewController::~ViewController() {
    for (const Ptr& child : std::as_const(m_children))
        child->m_parent = nullptr;
    if (m_presented)
        m_presented->m_presenting = nullptr;
    // The filter and the connections go first, because hide() sends a Hide event that would
    // otherwise come back into a controller half destroyed.
    if (m_view) {
        m_view->removeEventFilter(this);
        disconnect(m_view, nullptr, this, nullptr);
        m_view->hide();
        m_view->deleteLater();
    }
}

// ---- view ------------------------------------------------------------------------------

View* ViewController::view() {
    // m_loading stops a loadView that itself asks for view() from loading again; such a call gets
    // the view set so far, or null. An override that sets no view still ends up with an empty one.
    // The flag is cleared before viewDidLoad, by which time view() simply returns the loaded view.
    if (!m_view && !m_loading) {
        m_loading = true;
        loadView();
        if (!m_view)
            setView(new View);
        m_loading = false;
        viewDidLoad();
    }
    return m_view;
}

void ViewController::loadView() {
    setView(new View);
}

void ViewController::setView(View* view) {
    if (m_view == view)
        return;
    // The old view is cut off first, so that its events and layout passes no longer reach this
    // controller.
    if (m_view) {
        m_view->removeEventFilter(this);
        disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = view;
    if (view) {
        view->installEventFilter(this);
        connect(view, &View::laidOut, this, [this] { viewDidLayoutSubviews(); });
    }
}

QMargins ViewController::safeAreaInsets() const {
    return m_view ? m_view->safeAreaInsets() : QMargins();
}

Window* ViewController::window() const {
    return m_view ? qobject_cast<Window*>(m_view->window()) : nullptr;
}

bool ViewController::eventFilter(QObject* watched, QEvent* event) {
    // A child whose view is shown or hidden inside a parent on screen appears or
    // disappears with it; containers drive their own children before that happens. The
    // view is compared last: other events reach here from the widget's own destructor too,
    // when what is watched is no view any more.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && m_parent && watched == m_view) {
        if (type == QEvent::Show && m_parent->m_appearance == Appearance::Appeared
            && m_appearance == Appearance::Disappeared) {
            beginAppearanceTransition(true, false);
            endAppearanceTransition();
        } else if (type == QEvent::Hide && m_appearance == Appearance::Appeared) {
            beginAppearanceTransition(false, false);
            endAppearanceTransition();
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- hierarchy ---------------------------------------------------------------------------

void ViewController::addChildViewController(const Ptr& child) {
    // Null, the controller itself and a child already held are ignored, so a repeated call sends
    // no second willMove hook.
    if (!child || child.get() == this || child->m_parent == this)
        return;
    if (child->m_parent)
        child->removeFromParentViewController();
    child->willMoveToParentViewController(this);
    child->m_parent = this;
    m_children.append(child);
}

void ViewController::removeFromParentViewController() {
    ViewController* parent = m_parent;
    if (!parent)
        return;
    // The parent's list may hold the last reference. Taking it into self keeps this object alive
    // until the hook below has returned.
    Ptr self;
    for (qsizetype i = 0; i < parent->m_children.size(); ++i) {
        if (parent->m_children.at(i).get() == this) {
            self = parent->m_children.takeAt(i);
            break;
        }
    }
    m_parent = nullptr;
    didMoveToParentViewController(nullptr);
}

NavigationController* ViewController::navigationController() const {
    // The search starts at the parent, so a navigation controller asked for its own gets the one
    // around it, or null.
    for (ViewController* p = m_parent; p; p = p->m_parent) {
        if (auto* nav = qobject_cast<NavigationController*>(p))
            return nav;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const {
    for (ViewController* p = m_parent; p; p = p->m_parent) {
        if (auto* tab = qobject_cast<TabBarController*>(p))
            return tab;
    }
    return nullptr;
}

// ---- title and bars ----------------------------------------------------------------------

void ViewController::setTitle(const QString& title) {
    m_title = title;
    navigationItem()->setTitle(title);
    // An existing tab bar item is updated, but none is created for the title's sake; tabBarItem()
    // copies the stored title when it first makes one.
    if (m_tabBarItem)
        m_tabBarItem->setTitle(title);
    emit titleChanged(title);
}

NavigationItem* ViewController::navigationItem() {
    if (!m_navigationItem) {
        m_navigationItem = new NavigationItem(this);
        if (!m_title.isNull())
            m_navigationItem->setTitle(m_title);
    }
    return m_navigationItem;
}

TabBarItem* ViewController::tabBarItem() {
    if (!m_tabBarItem) {
        m_tabBarItem = new TabBarItem(this);
        if (!m_title.isNull())
            m_tabBarItem->setTitle(m_title);
    }
    return m_tabBarItem;
}

void ViewController::setNeedsStatusBarAppearanceUpdate() {
    if (Window* w = window())
        w->updateStatusBarAppearance();
}

// ---- presentation --------------------------------------------------------------------------

ViewController* ViewController::presentationContext() {
    ViewController* c = this;
    while (c->m_parent)
        c = c->m_parent;
    return c;
}

void ViewController::presentViewController(const Ptr& controller, bool animated, std::function<void()> completion) {
    if (!controller)
        return;
    ViewController* context = presentationContext();
    Window* w = context->window();
    if (!w) {
        Log::warn(QStringLiteral("ui"), QStringLiteral("Attempt to present %1 on %2 whose view is not in a window")
                                            .arg(controller->metaObject()->className(), metaObject()->className()));
        return;
    }
    w->present(context, controller, animated, std::move(completion));
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    ViewController* context = presentationContext();
    // If A presented B, a call on A finds A as the presenter. A call on B, which presents nothing,
    // goes through m_presenting to A as well, and B leaves. With neither link there is nothing to
    // dismiss and the completion is not run.
    ViewController* presenter = context->m_presented ? context : context->m_presenting.data();
    if (!presenter)
        return;
    Window* w = presenter->presentationContext()->window();
    if (!w)
        w = context->window();
    if (w)
        w->dismiss(presenter, animated, std::move(completion));
}

ViewController* ViewController::presentedViewController() const {
    // Presentations are recorded on the top-most parent, so a child finds them by climbing.
    for (const ViewController* c = this; c; c = c->m_parent) {
        if (c->m_presented)
            return c->m_presented.get();
    }
    return nullptr;
}

ViewController* ViewController::presentingViewController() const {
    for (const ViewController* c = this; c; c = c->m_parent) {
        if (c->m_presenting)
            return c->m_presenting;
    }
    return nullptr;
}

// ---- appearance -----------------------------------------------------------------------------

QList<ViewController*> ViewController::childrenForAppearance() const {
    QList<ViewController*> result;
    if (!m_view)
        return result;
    for (const Ptr& child : m_children) {
        View* v = child->m_view;
        // isHidden() tells whether the view itself was hidden, not whether it can be seen now. A
        // child therefore counts even while the window around it is not shown yet.
        if (v && !v->isHidden() && m_view->isAncestorOf(v))
            result.append(child.get());
    }
    return result;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    // The hooks run code that may drop the last reference to this controller. The guard is checked
    // after them, before any member is touched again.
    QPointer<ViewController> guard(this);
    if (appearing) {
        if (m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared)
            return;
        // The view is loaded before the state changes, so viewDidLoad comes ahead of
        // viewWillAppear and still sees the old state.
        view();
        m_appearance = Appearance::Appearing;
        m_appearanceAnimated = animated;
        viewWillAppear(animated);
        if (guard)
            emit willAppear();
    } else {
        if (m_appearance == Appearance::Disappearing || m_appearance == Appearance::Disappeared)
            return;
        m_appearance = Appearance::Disappearing;
        m_appearanceAnimated = animated;
        viewWillDisappear(animated);
    }
    if (!guard)
        return;
    // The participants are fixed here, after the hook, which may itself have added or removed
    // children. The loop walks a copy of weak pointers, as a child's hook may change the list or
    // destroy a sibling.
    m_appearanceChildren.clear();
    for (ViewController* child : childrenForAppearance())
        m_appearanceChildren.append(child);
    const auto children = m_appearanceChildren;
    for (const auto& child : children) {
        if (child)
            child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition() {
    QPointer<ViewController> guard(this);
    // The state left by begin decides which half is finished. A call without a begin finds a
    // settled state and returns, without a hook.
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_appearanceAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_appearanceAnimated);
    } else {
        return;
    }
    if (!guard)
        return;
    // The list is emptied as it is taken, so the recorded children get their end once, even if a
    // hook starts another transition here.
    const auto children = std::exchange(m_appearanceChildren, {});
    for (const auto& child : children) {
        if (child)
            child->endAppearanceTransition();
    }
}

} // namespace platform
