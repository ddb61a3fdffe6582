/*
 * Moves content by finger, wheel or timer and reports each change of offset to the delegate and to
 * listeners. Pan events run through onPan() into applyDrag(); on release endDrag() chooses between
 * a jump, a page animation and a deceleration, and tick() drives the chosen motion until
 * finishMotion() ends it. Offset changes lead to updateContent(), which lays out the content
 * before the scroll is announced. m_dragging, m_tracking and m_motion tell what is holding the
 * offset, and code that would clamp or settle it stands back while one of them is set.
 */
#include "platform/ui/list/ScrollView.h"

#include "platform/ui/controller/Animations.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/list/NestedScrollCoordinator.h"
#include "platform/ui/list/ScrollIndicator.h"
#include "platform/ui/list/ScrollPhysics.h"

#include <QWheelEvent>
#include <cmath>
#include <optional>

namespace platform {

namespace physics = scroll_physics;

namespace {
constexpr int kTickMs = 16;
constexpr int kAnimationMs = 300;
constexpr int kPagingMs = 280;
constexpr double kFlingVelocity = 30;        // below this a lifted finger just stops
constexpr double kPageFlingVelocity = 250;   // above this a lifted finger turns the page
constexpr double kWheelStep = 48;            // points per wheel notch
constexpr int kIndicatorFadeMs = 500;
} // namespace

// The scroll view's pan, which also tells it when a finger goes down and comes up, so
// that a touch stops the moving content and a release lets it settle.
class ScrollPanGestureRecognizer : public PanGestureRecognizer {
public:
    explicit ScrollPanGestureRecognizer(ScrollView* view) : PanGestureRecognizer(view), m_scroll(view) {}

protected:
    // The base class records the touch first; only then is the moving content stopped.
    void touchBegan(const QPointF& global, quint64 time) override {
        PanGestureRecognizer::touchBegan(global, time);
        if (m_scroll)
            m_scroll->onTouchDown();
    }
    void reset() override {
        PanGestureRecognizer::reset();
        // m_tracking is set by onTouchDown() alone, so a reset with no touch before it is passed
        // over and each touch is released once.
        if (m_scroll && m_scroll->m_tracking)
            m_scroll->onTouchUp();
    }

private:
    QPointer<ScrollView> m_scroll;
};

ScrollView::ScrollView(QWidget* parent) : View(parent) {
    setClipsToBounds(true);
    m_pan = new ScrollPanGestureRecognizer(this);
    m_pan->setDelegate(this);
    connect(m_pan, &GestureRecognizer::action, this, &ScrollView::onPan);
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(kTickMs);
    connect(&m_ticker, &QTimer::timeout, this, &ScrollView::tick);
    m_indicatorFade.setSingleShot(true);
    m_indicatorFade.setInterval(kIndicatorFadeMs);
    connect(&m_indicatorFade, &QTimer::timeout, this, [this] {
        // Still moving: wait another interval instead of fading in the middle of a scroll.
        if (m_dragging || m_motion != Motion::None) {
            m_indicatorFade.start();
            return;
        }
        if (m_vertical)
            m_vertical->fadeOut();
        if (m_horizontal)
            m_horizontal->fadeOut();
    });
    // Each wheel event restarts this timer, so paging settles only after 150 ms without one.
    m_wheelSettle.setSingleShot(true);
    m_wheelSettle.setInterval(150);
    connect(&m_wheelSettle, &QTimer::timeout, this, &ScrollView::wheelSettled);
}

ScrollView::~ScrollView() {
    m_ticker.stop();
}

View* ScrollView::contentView() {
    if (!m_contentView) {
        m_contentView = new View(this);
        m_contentView->setObjectName(QStringLiteral("scrollContent"));
        // Kept at the bottom of the stack, so that indicators and refresh controls stay drawn
        // above the content.
        m_contentView->lower();
        m_contentView->show();
        positionContentView();
    }
    return m_contentView;
}

// ---- offset, size, insets ----------------------------------------------------------

void ScrollView::setContentOffset(const QPointF& offset) {
    // The offset is not clamped, as a refresh header or a stretched drag needs one beyond the
    // edge. Returning on an equal value also ends the echo when listeners set offsets on each
    // other. A running motion is left alone, because tick() itself moves the content through here.
    if (offset == m_offset)
        return;
    m_offset = offset;
    m_scrollPending = true;
    updateContent();
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated) {
    if (!animated || !Animations::enabled()) {
        // Unlike the plain overload, this one ends a running motion first, or the next tick would
        // overwrite the offset.
        if (m_motion != Motion::None)
            finishMotion(false);
        setContentOffset(offset);
        return;
    }
    animateTo(offset, kAnimationMs, Motion::Animating);
}

void ScrollView::setContentSize(const QSizeF& size) {
    if (size == m_contentSize)
        return;
    // Neither lays out again nor brings the offset into range; the latter happens in
    // layoutSubviews().
    m_contentSize = size;
    positionContentView();
    updateIndicators();
    emit contentSizeChanged(size);
}

void ScrollView::setContentInset(const QMarginsF& inset) {
    if (inset == m_inset)
        return;
    // The offset stays as it was, even if it now lies outside the limits; a caller that wants the
    // content moved sets it afterwards.
    m_inset = inset;
    updateContent();
    emit contentInsetChanged(inset);
}

void ScrollView::setContentInsetAdjustmentBehavior(ContentInsetAdjustment behavior) {
    if (behavior == m_insetAdjustment)
        return;
    m_insetAdjustment = behavior;
    adjustForSafeArea();
}

void ScrollView::adjustForSafeArea() {
    QMarginsF wanted;
    if (m_insetAdjustment == ContentInsetAdjustment::Automatic) {
        const QMargins safe = safeAreaInsets();
        // An axis takes the safe area only if it scrolls. The test uses m_inset without the safe
        // area, so that the result cannot depend on its own earlier outcome and flip back and
        // forth.
        const bool sideways = m_alwaysBounceHorizontal
                              || m_contentSize.width() + m_inset.left() + m_inset.right() > width() + 0.5;
        const bool upright = m_alwaysBounceVertical
                             || m_contentSize.height() + m_inset.top() + m_inset.bottom() > height() + 0.5;
        if (upright) {
            wanted.setTop(safe.top());
            wanted.setBottom(safe.bottom());
        }
        if (sideways) {
            wanted.setLeft(safe.left());
            wanted.setRight(safe.right());
        }
    }
    if (wanted == m_safeInset)
        return;
    // Content resting at its top or left edge stays at that edge.
    const QPointF edge = minimumContentOffset();
    const bool resting = !m_dragging && !m_tracking && m_motion == Motion::None;
    const bool atTop = resting && std::abs(m_offset.y() - edge.y()) < 0.5;
    const bool atLeft = resting && std::abs(m_offset.x() - edge.x()) < 0.5;
    // The resting edge had to be compared before this assignment, which moves it. When the top
    // inset goes from 0 to 44, content resting at 0 moves to -44, while content at 300 stays where
    // it is.
    m_safeInset = wanted;
    QPointF offset = m_offset;
    if (atTop)
        offset.setY(minimumContentOffset().y());
    if (atLeft)
        offset.setX(minimumContentOffset().x());
    if (offset != m_offset) {
        m_offset = offset;
        m_scrollPending = true;
    }
    updateContent();
}

QPointF ScrollView::minimumContentOffset() const {
    const QMarginsF inset = adjustedContentInset();
    // Insets lie before the content's origin, so a top inset of 54 makes -54 the resting offset.
    return QPointF(-inset.left(), -inset.top());
}

QPointF ScrollView::maximumContentOffset() const {
    const QPointF lo = minimumContentOffset();
    const QMarginsF inset = adjustedContentInset();
    // Never less than the minimum, which std::clamp requires of its bounds. In a view 600 high
    // with a bottom inset of 44, content of 1000 gives 444; content of 300 would give -256 and
    // gets the minimum instead.
    return QPointF(std::max(lo.x(), m_contentSize.width() + inset.right() - width()),
                   std::max(lo.y(), m_contentSize.height() + inset.bottom() - height()));
}

QPointF ScrollView::clamped(const QPointF& offset) const {
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    return QPointF(std::clamp(offset.x(), lo.x(), hi.x()), std::clamp(offset.y(), lo.y(), hi.y()));
}

bool ScrollView::isOutOfRange(const QPointF& offset) const {
    const QPointF c = clamped(offset);
    return std::abs(c.x() - offset.x()) > 0.01 || std::abs(c.y() - offset.y()) > 0.01;
}

void ScrollView::clampContentOffset() {
    // A drag or a motion may hold the offset beyond an edge for now, and brings it back by itself.
    if (m_dragging || m_tracking || m_motion != Motion::None)
        return;
    // Only an offset beyond the far edge is pulled back: an offset above the top may be
    // a refresh control being shown.
    const QPointF hi = maximumContentOffset();
    QPointF o = m_offset;
    o.setX(std::min(o.x(), std::max(hi.x(), minimumContentOffset().x())));
    o.setY(std::min(o.y(), std::max(hi.y(), minimumContentOffset().y())));
    setContentOffset(o);
}

void ScrollView::shiftContentOffset(const QPointF& delta) {
    if (delta.isNull())
        return;
    // Moves the whole frame of reference, so that a running animation or drag goes on undisturbed
    // when content above changes its size. For a shift of 100, an animation from 300 to 500
    // becomes one from 400 to 600.
    m_offset += delta;
    m_animFrom += delta;
    m_animTo += delta;
    m_dragStartOffset += delta;
    m_scrollPending = true;
    // During a layout pass only another pass is requested; the running updateContent() then also
    // announces the scroll.
    if (m_updating)
        m_updateAgain = true;
    else
        updateContent();
}

void ScrollView::scrollRectToVisible(const QRectF& rect, bool animated) {
    const QMarginsF inset = adjustedContentInset();
    QPointF o = m_offset;
    const QRectF visible(m_offset.x() + inset.left(), m_offset.y() + inset.top(),
                         width() - inset.left() - inset.right(), height() - inset.top() - inset.bottom());
    // The far edges are handled first and the near ones last, so the near edge wins for a
    // rectangle larger than the view. With 0 to 600 visible, a rectangle from 700 to 1500 first
    // gives 900, then its top at 700 brings the offset back to 700.
    if (rect.right() > visible.right())
        o.rx() += rect.right() - visible.right();
    if (rect.left() < visible.left() + (o.x() - m_offset.x()))
        o.setX(rect.left() - inset.left());
    if (rect.bottom() > visible.bottom())
        o.ry() += rect.bottom() - visible.bottom();
    if (rect.top() < visible.top() + (o.y() - m_offset.y()))
        o.setY(rect.top() - inset.top());
    setContentOffset(clamped(o), animated);
}

bool ScrollView::claimsHorizontalPan() const {
    // True only while there is content to the left to go back to; at the left edge a rightward
    // drag can serve the enclosing views.
    return canScrollHorizontally() && m_offset.x() > minimumContentOffset().x() + 0.5;
}

bool ScrollView::canScrollHorizontally() const {
    const QMarginsF inset = adjustedContentInset();
    // The half point keeps rounding from making fitting content scrollable. Content that fits
    // still scrolls if it is set to bounce, but only while bouncing is on at all.
    return m_contentSize.width() + inset.left() + inset.right() > width() + 0.5
        || (m_bounces && m_alwaysBounceHorizontal);
}

bool ScrollView::canScrollVertically() const {
    const QMarginsF inset = adjustedContentInset();
    return m_contentSize.height() + inset.top() + inset.bottom() > height() + 0.5
        || (m_bounces && m_alwaysBounceVertical);
}

void ScrollView::setScrollEnabled(bool enabled) {
    m_scrollEnabled = enabled;
    m_pan->setEnabled(enabled);
}

void ScrollView::setShowsVerticalScrollIndicator(bool shows) {
    m_showsVertical = shows;
    if (!shows && m_vertical)
        m_vertical->hide();
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows) {
    m_showsHorizontal = shows;
    if (!shows && m_horizontal)
        m_horizontal->hide();
}

void ScrollView::setDecelerationRate(double rate) {
    // The rate is the share of speed kept per millisecond. It must stay below 1, because the
    // friction step divides by its logarithm, which is 0 there.
    m_decelerationRate = std::clamp(rate, 0.5, 0.9999);
}

// Both getters return null until showIndicators() has first needed the indicator.
QWidget* ScrollView::verticalScrollIndicator() const { return m_vertical; }
QWidget* ScrollView::horizontalScrollIndicator() const { return m_horizontal; }

// ---- placement ---------------------------------------------------------------------

void ScrollView::updateContent() {
    // Layout may change the size or the offset and so come back here. The nested call only leaves
    // a request, and the outer loop runs again, up to eight passes in all, so that a layout that
    // never settles cannot hang.
    if (m_updating) {
        m_updateAgain = true;
        return;
    }
    m_updating = true;
    int passes = 0;
    do {
        m_updateAgain = false;
        positionContentView();
        layoutContent();
    } while (m_updateAgain && ++passes < 8);
    m_updating = false;
    updateIndicators();
    // Cleared before the announcement, so a delegate that moves the content from inside it gets an
    // announcement for that move too.
    if (m_scrollPending) {
        m_scrollPending = false;
        notifyScroll();
    }
}

void ScrollView::notifyScroll() {
    // The delegate may destroy this view, in which case the signal must not be emitted. Listeners
    // get the offset as the delegate left it.
    QPointer<ScrollView> guard(this);
    if (ScrollViewDelegate* d = delegate())
        d->scrollViewDidScroll(*this);
    if (guard)
        emit contentOffsetChanged(m_offset);
}

void ScrollView::positionContentView() {
    if (!m_contentView)
        return;
    // At least as large as the view, so short content still fills it, and at most what Qt allows a
    // widget. Only the drawn position is rounded; m_offset keeps its fraction, so slow motion does
    // not lose distance.
    const int w = int(std::min<double>(QWIDGETSIZE_MAX, std::max<double>(width(), std::ceil(m_contentSize.width()))));
    const int h = int(std::min<double>(QWIDGETSIZE_MAX, std::max<double>(height(), std::ceil(m_contentSize.height()))));
    m_contentView->setGeometry(-qRound(m_offset.x()), -qRound(m_offset.y()), w, h);
}

void ScrollView::layoutSubviews() {
    View::layoutSubviews();
    // Content first (a list learns its size here), then the safe area joins the inset
    // and the offset is kept in range.
    updateContent();
    adjustForSafeArea();
    clampContentOffset();
}

// ---- indicators --------------------------------------------------------------------

void ScrollView::showIndicators() {
    // Content that merely bounces gets no indicator: it has to be larger than the view.
    if (m_showsVertical && canScrollVertically() && m_contentSize.height() > height()) {
        if (!m_vertical)
            m_vertical = new ScrollIndicator(this);
        m_vertical->appear();
    }
    if (m_showsHorizontal && canScrollHorizontally() && m_contentSize.width() > width()) {
        if (!m_horizontal)
            m_horizontal = new ScrollIndicator(this);
        m_horizontal->appear();
    }
    // Placement skips hidden indicators, so it has to follow appear().
    updateIndicators();
    scheduleIndicatorFade();
}

void ScrollView::scheduleIndicatorFade() {
    // Starting a running timer begins its wait again, so the fade counts from the latest call.
    m_indicatorFade.start();
}

void ScrollView::updateIndicators() {
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    auto place = [](double offset, double lo, double hi, double viewLength, double contentLength,
                    double trackStart, double trackLength) {
        // For a view of 600 and content of 1200 with no insets, the track is 594 long and the bar
        // 297. At offset 300 of 600 the fraction is 0.5, which puts the bar at 3 + 148.5 = 151.5.
        double length = contentLength > 0 ? trackLength * std::min(1.0, viewLength / contentLength) : trackLength;
        length = std::max(length, ScrollIndicator::kMinimumLength);
        // Shrinks while the content is pulled beyond an edge.
        const double over = offset < lo ? lo - offset : (offset > hi ? offset - hi : 0);
        // Pulled 50 beyond the edge, a bar of 297 shrinks to 247; it never gets shorter than twice
        // its thickness.
        length = std::max(ScrollIndicator::kThickness * 2, length - over);
        const double span = hi - lo;
        const double fraction = span > 0 ? std::clamp((offset - lo) / span, 0.0, 1.0) : 0.0;
        return std::pair<double, double>(trackStart + fraction * (trackLength - length), length);
    };
    const QMarginsF inset = adjustedContentInset();
    const double t = ScrollIndicator::kThickness, m = ScrollIndicator::kMargin;
    // With both bars in sight each track gives up 6 points, so that they do not meet in the
    // corner.
    const bool both = m_vertical && m_horizontal && m_vertical->isVisible() && m_horizontal->isVisible();
    if (m_vertical && m_vertical->isVisible()) {
        const double start = inset.top() + m;
        const double track = height() - inset.top() - inset.bottom() - 2 * m - (both ? t + m : 0);
        const auto [pos, len] = place(m_offset.y(), lo.y(), hi.y(), height() - inset.top() - inset.bottom(),
                                      m_contentSize.height(), start, track);
        m_vertical->setGeometry(QRectF(width() - m - t, pos, t, len).toRect());
    }
    if (m_horizontal && m_horizontal->isVisible()) {
        const double start = inset.left() + m;
        const double track = width() - inset.left() - inset.right() - 2 * m - (both ? t + m : 0);
        const auto [pos, len] = place(m_offset.x(), lo.x(), hi.x(), width() - inset.left() - inset.right(),
                                      m_contentSize.width(), start, track);
        m_horizontal->setGeometry(QRectF(pos, height() - m - t, len, t).toRect());
    }
}

// ---- gestures ----------------------------------------------------------------------

bool ScrollView::gestureShouldBegin(GestureRecognizer& gesture) {
    if (&gesture == m_pan) {
        if (!m_scrollEnabled)
            return false;
        // A drag begins only along an axis this view scrolls.
        const QPointF t = m_pan->translation();
        // A movement of equal size on both axes counts as vertical.
        const bool sideways = std::abs(t.x()) > std::abs(t.y());
        if (sideways ? !canScrollHorizontally() : !canScrollVertically())
            return false;
    }
    if (GestureRecognizerDelegate* d = gestureDelegate())
        return d->gestureShouldBegin(gesture);
    return true;
}

bool ScrollView::gestureShouldReceiveTouch(GestureRecognizer& gesture, QWidget* touched) {
    if (GestureRecognizerDelegate* d = gestureDelegate())
        return d->gestureShouldReceiveTouch(gesture, touched);
    return true;
}

bool ScrollView::gestureShouldRecognizeSimultaneously(GestureRecognizer& gesture, GestureRecognizer& other) {
    if (&gesture == m_pan) {
        auto* otherScroll = qobject_cast<ScrollView*>(other.view());
        // An outer list and its inner lists move together; the coordinator decides
        // which of them keeps the movement.
        if (otherScroll && &other == otherScroll->m_pan && m_nested && m_nested == otherScroll->m_nested)
            return true;
        // At the left edge a rightward drag also goes to the enclosing pans: the back
        // swipe of a navigation stack, so the screen can follow the finger out, and the
        // pages of an enclosing pager, so the finger turns back to its previous page.
        if (qobject_cast<PanGestureRecognizer*>(&other) && other.view() && other.view()->isAncestorOf(this)
            && isPanBackAction(gesture))
            return true;
    }
    if (GestureRecognizerDelegate* d = gestureDelegate())
        return d->gestureShouldRecognizeSimultaneously(gesture, other);
    return false;
}

bool ScrollView::isPanBackAction(const GestureRecognizer& gesture) const {
    if (&gesture != m_pan)
        return false;
    const QPointF t = m_pan->translation();
    // At offset 0 a translation of (12, 5) qualifies, while (5, 12) is a vertical drag and (-12,
    // 5) moves further into the content.
    return m_offset.x() <= minimumContentOffset().x() + 0.5 && t.x() > 0 && std::abs(t.x()) > std::abs(t.y());
}

void ScrollView::onTouchDown() {
    m_tracking = true;
    m_wheelSettle.stop();
    // A touch stops a fling or a page turn, without a delegate call. An animation requested by the
    // program runs on until a drag really begins.
    const bool moving = m_motion == Motion::Decelerating || m_motion == Motion::Paging;
    m_touchStoppedScrolling = moving;
    if (moving)
        finishMotion(false);
    touchDown(moving);
}

void ScrollView::onTouchUp() {
    m_tracking = false;
    if (m_dragging || m_motion != Motion::None)
        return;
    // A finger that held the content still and lifted without dragging: let it settle.
    m_dragStartOffset = m_offset;
    // Without velocity pagingTarget() gives the nearest page, so content stopped between two pages
    // settles too. Passing false keeps the delegate from hearing the end of a drag that never
    // began.
    if (isOutOfRange(m_offset) || (m_paging && pagingTarget(QPointF()) != m_offset))
        endDrag(QPointF(), false);
}

void ScrollView::onPan() {
    switch (m_pan->state()) {
    case GestureRecognizer::State::Began: {
        // Ends an animation that the touch itself left running, so that ticks and finger do not
        // both set the offset.
        finishMotion(false);
        m_dragging = true;
        m_dragStartOffset = m_offset;
        showIndicators();
        QPointer<ScrollView> guard(this);
        if (ScrollViewDelegate* d = delegate())
            d->scrollViewWillBeginDragging(*this);
        // The delegate may have destroyed the view or ended the drag.
        if (!guard || !m_dragging)
            return;
        // Only the movement that started the drag is left out; the rest moves the content.
        const QPointF t = m_pan->translation();
        const double length = std::hypot(t.x(), t.y());
        // Were kHysteresis 10 and the translation (0, -25), the first (0, -10) would be dropped
        // and the content would move by the remaining 15 at once.
        m_lastTranslation = length > PanGestureRecognizer::kHysteresis ? t * (PanGestureRecognizer::kHysteresis / length) : t;
        const QPointF excess = t - m_lastTranslation;
        m_lastTranslation = t;
        applyDrag(-excess);
        break;
    }
    case GestureRecognizer::State::Changed: {
        const QPointF t = m_pan->translation();
        // Movement is added step by step rather than measured from the start, so an offset changed
        // in between by a coordinator or by shiftContentOffset() is kept. The sign turns because a
        // finger moving down lowers the offset.
        const QPointF delta = t - m_lastTranslation;
        m_lastTranslation = t;
        applyDrag(-delta);
        break;
    }
    case GestureRecognizer::State::Ended:
        // Cleared before endDrag(), so that code called from there already sees the drag as over.
        m_dragging = false;
        endDrag(-m_pan->velocity(), true);
        break;
    case GestureRecognizer::State::Cancelled:
        m_dragging = false;
        // A cancelled pan has no usable speed; the content only settles.
        endDrag(QPointF(), true);
        break;
    default:
        break;
    }
}

void ScrollView::applyDrag(const QPointF& delta) {
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    QPointF o = m_offset;
    auto axis = [&](double shown, double d, double l, double h, double dim) {
        // The drawn offset is turned back into the finger's own before the step is added, so many
        // small steps stretch the content just as one long pull would. In a view of 600, a drawn
        // -50.4 stands for a finger at -100; 10 points more make -110, drawn at -55.0.
        const double raw = physics::unstretch(shown, l, h, dim) + d;
        return m_bounces ? physics::stretch(raw, l, h, dim) : std::clamp(raw, l, h);
    };
    if (canScrollHorizontally() && delta.x() != 0)
        o.setX(axis(o.x(), delta.x(), lo.x(), hi.x(), width()));
    if (canScrollVertically() && delta.y() != 0)
        o.setY(axis(o.y(), delta.y(), lo.y(), hi.y(), height()));
    setContentOffset(o);
    updateIndicators();
}

void ScrollView::endDrag(const QPointF& velocityIn, bool dragged) {
    // Speed along an axis that does not scroll is dropped, or it could count as a fling.
    const QPointF velocity(canScrollHorizontally() ? velocityIn.x() : 0, canScrollVertically() ? velocityIn.y() : 0);
    const bool animate = Animations::enabled();
    Motion motion = Motion::None;
    std::optional<QPointF> jump;
    QPointF target;
    if (m_paging) {
        target = pagingTarget(velocity);
        if (target != m_offset) {
            if (animate)
                motion = Motion::Paging;
            else
                jump = target;
        }
    } else {
        // A fling decelerates even with animations off; only the return from beyond an edge
        // becomes a jump then.
        const bool fling = std::hypot(velocity.x(), velocity.y()) > kFlingVelocity;
        if (fling)
            motion = Motion::Decelerating;
        else if (isOutOfRange(m_offset)) {
            if (animate)
                motion = Motion::Decelerating;
            else
                jump = clamped(m_offset);
        }
    }
    QPointer<ScrollView> guard(this);
    if (dragged) {
        // Told before the motion starts whether movement will follow. A jump counts as movement,
        // which is why the end of deceleration is reported after it below.
        if (ScrollViewDelegate* d = delegate())
            d->scrollViewDidEndDragging(*this, motion != Motion::None || jump);
        if (!guard)
            return;
    }
    if (jump) {
        setContentOffset(*jump);
        if (guard && dragged) {
            if (ScrollViewDelegate* d = delegate())
                d->scrollViewDidEndDecelerating(*this);
        }
        if (guard)
            scheduleIndicatorFade();
    } else if (motion == Motion::Paging) {
        animateTo(target, kPagingMs, Motion::Paging);
    } else if (motion == Motion::Decelerating) {
        m_velocity = velocity;
        startMotion(Motion::Decelerating);
    } else {
        scheduleIndicatorFade();
    }
}

QPointF ScrollView::pagingTarget(const QPointF& velocity) const {
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    auto axis = [](double offset, double start, double v, double size, double l, double h) {
        // A view without size has no pages, and dividing by it must be avoided.
        if (size <= 0)
            return offset;
        // Take pages 400 wide and an offset of 520, thus 1.3 pages. A slow release rounds to page
        // 1 and goes back to 400; a speed above 250 takes the floor plus one, page 2 at 800; below
        // -250 the ceiling minus one gives page 1.
        const double current = offset / size;
        const double startPage = std::round(start / size);
        double page;
        if (v > kPageFlingVelocity)
            page = std::floor(current) + 1;
        else if (v < -kPageFlingVelocity)
            page = std::ceil(current) - 1;
        else
            page = std::round(current);
        // However fast the fling, one drag turns at most one page from where it began. The limits
        // applied next may stop short of a full page at the end of the content.
        page = std::clamp(page, startPage - 1, startPage + 1);
        return std::clamp(page * size, l, h);
    };
    const QPointF start = m_dragStartOffset;
    QPointF target = m_offset;
    if (canScrollHorizontally())
        target.setX(axis(m_offset.x(), start.x(), velocity.x(), width(), lo.x(), hi.x()));
    if (canScrollVertically())
        target.setY(axis(m_offset.y(), start.y(), velocity.y(), height(), lo.y(), hi.y()));
    return target;
}

// ---- motion ------------------------------------------------------------------------

void ScrollView::animateTo(const QPointF& target, int durationMs, Motion motion) {
    // Comes first, so that a replaced motion stops silently and the start is read from a settled
    // offset.
    finishMotion(false);
    m_animFrom = m_offset;
    m_animTo = target;
    // tick() divides by the duration, so it must not be 0.
    m_animDuration = std::max(1, durationMs);
    // Already there: no tick will run, yet the delegate still gets the end call it would get after
    // a real motion, and m_motion tells finishMotion() which one.
    if (m_animFrom == m_animTo) {
        m_motion = motion;
        finishMotion(true);
        return;
    }
    showIndicators();
    startMotion(motion);
}

void ScrollView::startMotion(Motion motion) {
    m_motion = motion;
    // m_lastTick and m_animStart count milliseconds from this restart, so both begin at 0.
    m_clock.start();
    m_lastTick = 0;
    m_animStart = 0;
    m_ticker.start();
    showIndicators();
}

void ScrollView::stopScrolling() {
    finishMotion(false);
}

void ScrollView::finishMotion(bool notify) {
    const Motion motion = m_motion;
    // The state is cleared before the delegate is called, so that it can start a new scroll from
    // the callback without having it wiped here.
    m_motion = Motion::None;
    m_ticker.stop();
    m_velocity = QPointF();
    if (motion == Motion::None || !notify)
        return;
    scheduleIndicatorFade();
    if (ScrollViewDelegate* d = delegate()) {
        // A page turn reports the end of a deceleration, like a fling; only animations requested
        // by the program have a callback of their own.
        if (motion == Motion::Animating)
            d->scrollViewDidEndScrollingAnimation(*this);
        else
            d->scrollViewDidEndDecelerating(*this);
    }
}

void ScrollView::tick() {
    const qint64 now = m_clock.elapsed();
    // After a stall the deceleration advances by at most 64 ms instead of leaping. Animations are
    // not affected, since they use the total elapsed time.
    const double ms = std::clamp(double(now - m_lastTick), 1.0, 64.0);
    m_lastTick = now;
    switch (m_motion) {
    case Motion::None:
        m_ticker.stop();
        return;
    case Motion::Animating:
    case Motion::Paging: {
        const double t = double(now - m_animStart) / m_animDuration;
        // Fast at first, then slowing: at half the duration an animation from 0 to 100 stands at
        // 87.5.
        const double e = physics::easeOutCubic(t);
        setContentOffset(m_animFrom + (m_animTo - m_animFrom) * e);
        if (t >= 1.0) {
            // Sets the exact target, free of rounding from the interpolation, before the end is
            // reported.
            setContentOffset(m_animTo);
            finishMotion(true);
        }
        return;
    }
    case Motion::Decelerating:
        stepDeceleration(ms);
        return;
    }
}

void ScrollView::stepDeceleration(double ms) {
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    physics::Axis x{m_offset.x(), m_velocity.x()}, y{m_offset.y(), m_velocity.y()};
    // Small steps keep the spring stable.
    double left = ms;
    // A tick of 16 ms is thus computed as four steps of 4 ms.
    while (left > 0) {
        const double s = std::min(left, 4.0);
        left -= s;
        x = physics::step(x, lo.x(), hi.x(), s, m_decelerationRate, m_bounces);
        y = physics::step(y, lo.y(), hi.y(), s, m_decelerationRate, m_bounces);
    }
    const bool restX = physics::atRest(x, lo.x(), hi.x());
    const bool restY = physics::atRest(y, lo.y(), hi.y());
    // Rest is granted up to half a point beyond an edge, so the remainder is removed here.
    if (restX)
        x = {std::clamp(x.position, lo.x(), hi.x()), 0};
    if (restY)
        y = {std::clamp(y.position, lo.y(), hi.y()), 0};
    // Stored before the offset is set: a listener that stops the scroll from there clears the
    // velocity, and storing it later would bring it back.
    m_velocity = QPointF(x.velocity, y.velocity);
    QPointer<ScrollView> guard(this);
    setContentOffset(QPointF(x.position, y.position));
    if (!guard)
        return;
    // Another party (a nested-scroll coordinator) may hold the offset where it is; the
    // velocity is kept, so the motion goes on once the offset is released.
    if (restX && restY)
        finishMotion(true);
}

// ---- wheel -------------------------------------------------------------------------

void ScrollView::wheelEvent(QWheelEvent* event) {
    // Passed on to the enclosing view: a finger's drag has priority over the wheel here.
    if (!m_scrollEnabled || m_dragging) {
        event->ignore();
        return;
    }
    // Qt reports 120 units for one notch of a common wheel, which makes 48 points. Devices that
    // give pixel distances are followed exactly.
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120.0 * kWheelStep
                                                 : QPointF(event->pixelDelta());
    // With Shift held, a vertical wheel scrolls sideways.
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0)
        delta = QPointF(delta.y(), 0);
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    QPointF target = m_offset;
    // The wheel stops at the edges and never stretches the content.
    if (delta.y() != 0 && canScrollVertically())
        target.setY(std::clamp(m_offset.y() - delta.y(), lo.y(), std::max(lo.y(), hi.y())));
    if (delta.x() != 0 && canScrollHorizontally())
        target.setX(std::clamp(m_offset.x() - delta.x(), lo.x(), std::max(lo.x(), hi.x())));
    const QPointF before = m_offset;
    if (target != before) {
        if (m_motion != Motion::None)
            finishMotion(false);
        setContentOffset(target);
    }
    // Compares the offset that resulted, not the target, because a listener such as the
    // nested-scroll coordinator may have put it back during the call.
    if (m_offset == before) {
        // Nothing moved here: the wheel goes on to the enclosing view.
        event->ignore();
        return;
    }
    event->accept();
    showIndicators();
    if (m_paging)
        m_wheelSettle.start();
}

void ScrollView::wheelSettled() {
    if (!m_paging || m_dragging || m_tracking || m_motion != Motion::None)
        return;
    // The wheel may have crossed several pages, and pagingTarget() allows one page either way from
    // this start, so it is set to the present place.
    m_dragStartOffset = m_offset;
    const QPointF target = pagingTarget(QPointF());
    if (target == m_offset)
        return;
    if (!Animations::enabled()) {
        setContentOffset(target);
        // The same callback that the page animation makes at its end, so the delegate sees no
        // difference with animations off.
        if (ScrollViewDelegate* d = delegate())
            d->scrollViewDidEndDecelerating(*this);
        return;
    }
    animateTo(target, kPagingMs, Motion::Paging);
}

} // namespace platform
