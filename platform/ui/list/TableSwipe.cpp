/*
 * Lets a sideways pan slide a row open to show its action buttons. shouldBegin decides whether the
 * pan applies and prepares the row's buttons, onPan turns the finger's movement into a reveal
 * width, and the animation carries that width to fully open or closed after release. Both go
 * through setReveal, which passes it to the cell. Once closed, reset drops the row, cell and
 * actions.
 */
#include "platform/ui/list/TableSwipe.h"

#include "platform/ui/controller/Animations.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/list/SwipeActionsView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"

#include <QVariantAnimation>

namespace platform {

namespace {
constexpr double kOpenVelocity = 300;
constexpr int kSwipeAnimationMs = 200;
}

TableSwipe::TableSwipe(TableView* table) : QObject(table), m_table(table) {
    m_pan = new PanGestureRecognizer(table);
    m_pan->setDelegate(table);
    connect(m_pan, &GestureRecognizer::action, this, &TableSwipe::onPan);
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(kSwipeAnimationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setReveal(v.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // The same animation serves opening and closing; only one that ended closed gives up the
        // row.
        if (m_reveal <= 0)
            clear();
    });
}

bool TableSwipe::owns(const GestureRecognizer& gesture) const {
    return &gesture == m_pan;
}

// Gives the cell only while the table still shows it for the swiped row, so a cell that now stands
// for another row is never shifted.
TableViewCell* TableSwipe::cell() const {
    return m_cell && m_table->cellForRow(m_row) == m_cell ? m_cell.data() : nullptr;
}

bool TableSwipe::shouldBegin() {
    const QPointF t = m_pan->translation();
    // A pan that is more vertical than sideways, or exactly diagonal, is refused, as is one during
    // a scroll or a reorder.
    if (std::abs(t.x()) <= std::abs(t.y()) || m_table->isDragging() || m_table->reorderingRow().isValid())
        return false;
    // Taking the translation off gives the point where the finger went down, so the row is the one
    // first touched even if the finger has since strayed.
    const QPointF start = m_pan->locationInView(m_table) - t + m_table->contentOffset();
    const IndexPath path = m_table->indexPathForRow(start);
    if (!path.isValid())
        return false;
    if (isOpen()) {
        // The row that already has its buttons accepts both directions, since a pan to the right
        // closes it, and it goes on using the same buttons.
        if (path == m_row)
            return true;
        close(true);
    }
    if (t.x() >= 0)
        return false;
    TableViewCell* target = m_table->cellForRow(path);
    if (!target)
        return false;
    // The actions are requested for each newly swiped row, so they can differ by row; an empty
    // list means the row cannot be swiped.
    const QList<SwipeAction> actions = m_table->delegateOrDefault().trailingSwipeActions(*m_table, path);
    if (actions.isEmpty())
        return false;
    m_animation->stop();
    m_row = path;
    m_cell = target;
    m_actions = actions;
    auto* view = new SwipeActionsView(actions, [this](int index) { trigger(index); });
    m_fullWidth = view->fullWidth();
    target->setSwipeActionsView(view);
    m_reveal = 0;
    return true;
}

void TableSwipe::onPan() {
    switch (m_pan->state()) {
    case GestureRecognizer::State::Began:
        m_animation->stop();
        // The pan continues from the current width, which may be that of an open row or of an
        // animation caught midway.
        m_base = m_reveal;
        [[fallthrough]];
    case GestureRecognizer::State::Changed: {
        // Moving left makes x negative and so widens the reveal. With buttons 148 wide and a pan
        // of -168 from closed, the 20 points of excess count for 6, giving 154.
        double reveal = m_base - m_pan->translation().x();
        if (reveal > m_fullWidth)
            reveal = m_fullWidth + (reveal - m_fullWidth) * 0.3;   // resists beyond the buttons
        setReveal(std::max(0.0, reveal));
        break;
    }
    case GestureRecognizer::State::Ended: {
        const double v = m_pan->velocity().x();
        // A quick flick decides by its direction; otherwise the row opens when more than half is
        // showing. With buttons 148 wide, a reveal of 80 opens at rest but closes on a rightward
        // velocity of 350.
        const bool open = v < -kOpenVelocity || (m_reveal > m_fullWidth / 2.0 && v < kOpenVelocity);
        if (open)
            animateTo(m_fullWidth);
        else
            close(true);
        break;
    }
    case GestureRecognizer::State::Cancelled:
        close(true);
        break;
    default:
        break;
    }
}

void TableSwipe::setReveal(double reveal) {
    m_reveal = reveal;
    if (TableViewCell* c = cell())
        c->setSwipeOffset(reveal);
}

void TableSwipe::animateTo(double reveal) {
    m_animation->stop();
    if (!Animations::enabled()) {
        setReveal(reveal);
        // No finished signal comes on this path, so the clean-up is done here.
        if (reveal <= 0)
            clear();
        return;
    }
    m_animation->setStartValue(m_reveal);
    m_animation->setEndValue(reveal);
    m_animation->start();
}

void TableSwipe::close(bool animated) {
    if (!isOpen())
        return;
    // Without a cell on screen there is nothing to animate, so the state is dropped at once.
    if (animated && cell())
        animateTo(0);
    else {
        m_animation->stop();
        setReveal(0);
        clear();
    }
}

void TableSwipe::reset() {
    m_animation->stop();
    // This has to come before the row and cell are cleared, because cell() depends on both.
    if (TableViewCell* c = cell()) {
        c->setSwipeOffset(0);
        c->setSwipeActionsView(nullptr);
    }
    m_row = {};
    m_cell = nullptr;
    m_actions.clear();
    m_reveal = 0;
}

void TableSwipe::clear() {
    reset();
}

void TableSwipe::cellRetired(TableViewCell* retired) {
    if (retired && retired == m_cell)
        reset();
}

void TableSwipe::trigger(int index) {
    if (index < 0 || index >= m_actions.size())
        return;
    // Both are copied because reset clears the list and the row, and the handler still needs them.
    const SwipeAction action = m_actions.at(index);
    const IndexPath path = m_row;
    // The buttons belong to the open row: they go before the action changes the rows.
    reset();
    if (action.handler)
        action.handler(path);
}

} // namespace platform
