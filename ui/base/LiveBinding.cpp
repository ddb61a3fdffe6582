#include "ui/base/LiveBinding.h"

#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/ViewController.h"

#include <QEvent>
#include <QWidget>

namespace {

// Shows a view's appearances to its binding.
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget& view, std::function<void()> shown) : QObject(&view), m_shown(std::move(shown)) {
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            m_shown();
        return false;
    }

private:
    std::function<void()> m_shown;
};

int rank(LiveStatus status) {
    switch (status) {
    case LiveStatus::Live: return 0;
    case LiveStatus::Stale: return 1;
    case LiveStatus::Failed: return 2;
    }
    return 0;
}

} // namespace

LiveBinding::LiveBinding(platform::ViewController& page) : QObject(&page), m_page(&page) {
    connect(&page, &platform::ViewController::willAppear, this, &LiveBinding::readAgain);
}

LiveBinding::LiveBinding(QWidget& view) : QObject(&view), m_view(&view) {
    new ShowWatch(view, [this] { readAgain(); });
}

LiveBinding::~LiveBinding() {
    for (const QPointer<LiveState>& state : std::as_const(m_shown))
        if (state)
            state->unwatch();
}

void LiveBinding::show(LiveState& state, std::function<void()> draw) {
    Q_ASSERT(draw);
    follow(state);
    m_shown.append(&state);
    state.watch();
    connect(&state, &LiveState::changed, this, [draw] { draw(); });
    connect(&state, &LiveState::statusChanged, this, [draw] { draw(); });
    draw();
    if (m_view || (m_page && m_page->isVisible()))
        state.refresh(RefreshCause::Shown);
}

void LiveBinding::enableWhileHeld(LiveState& state, const QString& key, QWidget& control) {
    follow(state);
    for (Held& held : m_held) {
        if (held.control == &control) {
            if (held.disabledHere)
                control.setEnabled(true);
            held = Held{&state, key, &control};
            applyHeld(state);
            return;
        }
    }
    m_held.append(Held{&state, key, &control});
    applyHeld(state);
}

void LiveBinding::leaveWhenEnded(LiveState& state, const QString& key, std::function<void()> leave) {
    Q_ASSERT(leave || m_page);
    auto left = std::make_shared<bool>(false);
    connect(&state, &LiveState::ended, this, [this, key, left, leave = std::move(leave)](const QString& ended) {
        if (ended != key || *left)
            return;
        *left = true;
        // After the state's own work, outside the signal that told it.
        platform::MainQueue::after(
            std::chrono::milliseconds(0),
            [this, leave] {
                if (leave)
                    leave();
                else
                    leavePage();
            },
            this);
    });
}

LiveStatus LiveBinding::status() const {
    LiveStatus worst = LiveStatus::Live;
    for (const QPointer<LiveState>& state : m_shown)
        if (state && rank(state->status()) > rank(worst))
            worst = state->status();
    return worst;
}

void LiveBinding::readAgain() {
    for (const QPointer<LiveState>& state : std::as_const(m_shown))
        if (state)
            state->refresh(RefreshCause::Shown);
}

void LiveBinding::follow(LiveState& state) {
    for (const QPointer<LiveState>& followed : std::as_const(m_followed))
        if (followed == &state)
            return;
    m_followed.append(&state);
    LiveState* raw = &state;
    connect(&state, &LiveState::changed, this, [this, raw] { applyHeld(*raw); });
    connect(&state, &LiveState::statusChanged, this, [this] { emit statusChanged(status()); });
}

void LiveBinding::applyHeld(LiveState& state) {
    for (Held& held : m_held) {
        if (held.state != &state || !held.control)
            continue;
        // Until the state is known, the page's own enabling stands.
        const bool ended = state.isKnown() && !state.holds(held.key);
        if (ended && !held.disabledHere) {
            held.disabledHere = held.control->isEnabled();
            held.control->setEnabled(false);
        } else if (!ended && held.disabledHere) {
            held.disabledHere = false;
            held.control->setEnabled(true);
        }
    }
}

void LiveBinding::leavePage() {
    platform::ViewController* page = m_page;
    if (!page)
        return;
    if (page->presentingViewController() && !page->navigationController()) {
        page->dismissViewController(true);
        return;
    }
    platform::NavigationController* nav = page->navigationController();
    if (!nav)
        return;
    const QList<platform::ViewController::Ptr> stack = nav->viewControllers();
    for (int i = 1; i < stack.size(); ++i) {
        if (stack[i].get() == page) {
            nav->popToViewController(stack[i - 1].get(), true);
            return;
        }
    }
    // The root of a presented stack: the stack is dismissed.
    if (!stack.isEmpty() && stack.first().get() == page && nav->presentingViewController())
        nav->dismissViewController(true);
}
