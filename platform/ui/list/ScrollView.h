#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/list/ScrollViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QElapsedTimer>
#include <QMarginsF>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <concepts>

namespace platform {

class NestedScrollCoordinator;
class PanGestureRecognizer;
class ScrollIndicator;

// A view that shows a larger content through its bounds and moves it with a finger
// (the mouse), the wheel and code.
//
// The content is a plane of contentSize; contentOffset is the point of that plane shown
// at the view's top-left corner. contentInset adds room around the content (the offset
// may go from -inset.top to contentHeight + inset.bottom - height). Generic content goes
// into contentView(), which moves with the offset; list views place their cells
// themselves in layoutContent(), which runs on every change of the offset.
//
// A drag moves the content with the finger, stretching beyond the edges with a rubber
// band when bouncing is on; on lifting, the content decelerates, bounces back, or pages
// to the nearest page. A drag begins only along an axis the view can scroll, so that a
// sideways swipe over a vertical list goes to whatever is behind it (a back swipe, an
// outer pager). At the left edge, a rightward drag is shared with the pans of enclosing
// views (the navigation back swipe, an outer pager's pages), so that the screen can
// follow the finger out or turn back to the outer previous page.
class ScrollView : public View, public GestureRecognizerDelegate {
    Q_OBJECT
    Q_PROPERTY(QPointF contentOffset READ contentOffset WRITE setContentOffset NOTIFY contentOffsetChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize WRITE setContentSize NOTIFY contentSizeChanged)
    Q_PROPERTY(QMarginsF contentInset READ contentInset WRITE setContentInset NOTIFY contentInsetChanged)
public:
    static constexpr double NormalDeceleration = 0.998;   // velocity kept per millisecond
    static constexpr double FastDeceleration = 0.99;

    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // The view that holds generic content: placed at -contentOffset, sized to contentSize.
    View* contentView();

    QPointF contentOffset() const { return m_offset; }
    // Not limited to the scrollable range: code may show the space beyond an edge.
    void setContentOffset(const QPointF& offset);
    // Animated: moves there over a short time, then reports
    // scrollViewDidEndScrollingAnimation. Without animations it is the plain setter.
    void setContentOffset(const QPointF& offset, bool animated);
    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF& size);
    QMarginsF contentInset() const { return m_inset; }
    void setContentInset(const QMarginsF& inset);
    // How the safe area (the bars and the status bar lying over the view, the home
    // indicator) joins the content inset. Automatic: along the axes the view scrolls
    // (content larger than the bounds, or bouncing always, as table views do); so a list's
    // first row rests below a bar lying over it and its last row above the tab bar.
    enum class ContentInsetAdjustment { Automatic, Never };
    ContentInsetAdjustment contentInsetAdjustmentBehavior() const { return m_insetAdjustment; }
    void setContentInsetAdjustmentBehavior(ContentInsetAdjustment behavior);
    // contentInset plus the safe area taken in: the offset's range, scrolling to rows and
    // the refresh controls use it.
    QMarginsF adjustedContentInset() const { return m_inset + m_safeInset; }
    // The scrollable range of the offset.
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // Scrolls the least distance that shows the rectangle (content coordinates).
    void scrollRectToVisible(const QRectF& rect, bool animated);

    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool alwaysBounceVertical() const { return m_alwaysBounceVertical; }
    void setAlwaysBounceVertical(bool on) { m_alwaysBounceVertical = on; }
    bool alwaysBounceHorizontal() const { return m_alwaysBounceHorizontal; }
    void setAlwaysBounceHorizontal(bool on) { m_alwaysBounceHorizontal = on; }
    // Paging stops the content on multiples of the view's size.
    bool isPagingEnabled() const { return m_paging; }
    void setPagingEnabled(bool paging) { m_paging = paging; }
    // When off, neither finger nor wheel moves the content; code still can.
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);
    bool showsVerticalScrollIndicator() const { return m_showsVertical; }
    void setShowsVerticalScrollIndicator(bool shows);
    bool showsHorizontalScrollIndicator() const { return m_showsHorizontal; }
    void setShowsHorizontalScrollIndicator(bool shows);
    double decelerationRate() const { return m_decelerationRate; }
    void setDecelerationRate(double rate);

    // Whether the content extends beyond the bounds (or is made to bounce) in the axis.
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;

    // A finger is down on the view / the finger moves the content / the content moves
    // on after a drag / an animated setContentOffset runs.
    bool isTracking() const { return m_tracking; }
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_motion == Motion::Decelerating || m_motion == Motion::Paging; }
    bool isScrollAnimating() const { return m_motion == Motion::Animating; }
    // Stops a deceleration or animation where the content is.
    void stopScrolling();

    PanGestureRecognizer* panGestureRecognizer() const { return m_pan; }
    // Whether the gesture is this view's own pan dragging rightwards while the content
    // rests at its left edge: the drag that the back swipe of a navigation stack may
    // share, so that the screen follows the finger out.
    bool isPanBackAction(const GestureRecognizer& gesture) const;
    // A view scrolled away from its left edge keeps a rightward drag: it scrolls back first.
    bool claimsHorizontalPan() const override;
    // The indicators, while they exist (created when first needed).
    QWidget* verticalScrollIndicator() const;
    QWidget* horizontalScrollIndicator() const;

    // The delegate is not owned; it is forgotten when its object is destroyed.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, ScrollViewDelegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate.set(nullptr); }
    ScrollViewDelegate* delegate() const { return m_delegate.get(); }

    // Further answers about the scroll view's own recognizers (the pan, and those of
    // list views): a should-begin answer of false stops the gesture, a yes to
    // recognising together with another one is enough. Not owned.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, GestureRecognizerDelegate>
    void setGestureDelegate(D* delegate) { m_gestureDelegate.set(delegate); }
    void setGestureDelegate(std::nullptr_t) { m_gestureDelegate.set(nullptr); }
    GestureRecognizerDelegate* gestureDelegate() const { return m_gestureDelegate.get(); }

    // Answers for the scroll view's own recognizers; overrides call the base.
    bool gestureShouldBegin(GestureRecognizer& gesture) override;
    bool gestureShouldReceiveTouch(GestureRecognizer& gesture, QWidget* touched) override;
    bool gestureShouldRecognizeSimultaneously(GestureRecognizer& gesture, GestureRecognizer& other) override;

signals:
    void contentOffsetChanged(const QPointF& offset);
    void contentSizeChanged(const QSizeF& size);
    void contentInsetChanged(const QMarginsF& inset);

protected:
    // Places the content for the current offset and size. Runs on every change of the
    // offset and in every layout pass; list views place their visible cells here.
    // Changing the offset from here runs it again.
    virtual void layoutContent() {}
    // A touch went down on the view. stoppedScrolling: it stopped the content, and so
    // is not a tap on what lies under it.
    virtual void touchDown(bool stoppedScrolling) { Q_UNUSED(stoppedScrolling); }
    // True while the current touch stopped a moving content.
    bool touchStoppedScrolling() const { return m_touchStoppedScrolling; }
    // Asks for layoutContent at once (after a change of what is to be placed).
    void updateContent();
    // Moves the offset by delta from inside layoutContent (content above the visible part
    // changed its height), carrying a running drag, deceleration or animation along.
    void shiftContentOffset(const QPointF& delta);
    // Brings the offset back into the scrollable range when it lies beyond it while
    // nothing moves it (after the content shrank).
    void clampContentOffset();

    void layoutSubviews() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class NestedScrollCoordinator;
    friend class ScrollPanGestureRecognizer;
    enum class Motion { None, Decelerating, Paging, Animating };

    void onPan();
    void onTouchDown();
    void onTouchUp();
    void applyDrag(const QPointF& delta);
    void endDrag(const QPointF& velocity, bool dragged);
    void startMotion(Motion motion);
    void finishMotion(bool notify);
    void tick();
    void stepDeceleration(double ms);
    void animateTo(const QPointF& target, int durationMs, Motion motion);
    QPointF pagingTarget(const QPointF& velocity) const;
    QPointF clamped(const QPointF& offset) const;
    bool isOutOfRange(const QPointF& offset) const;
    void notifyScroll();
    void positionContentView();
    void showIndicators();
    void updateIndicators();
    void scheduleIndicatorFade();
    void wheelSettled();
    void adjustForSafeArea();

    QPointF m_offset;
    QSizeF m_contentSize;
    QMarginsF m_inset;
    QMarginsF m_safeInset;   // the part of the safe area added to m_inset
    ContentInsetAdjustment m_insetAdjustment = ContentInsetAdjustment::Automatic;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_alwaysBounceHorizontal = false;
    bool m_paging = false;
    bool m_scrollEnabled = true;
    bool m_showsVertical = true;
    bool m_showsHorizontal = true;
    double m_decelerationRate = NormalDeceleration;

    PanGestureRecognizer* m_pan = nullptr;
    View* m_contentView = nullptr;
    ScrollIndicator* m_vertical = nullptr;
    ScrollIndicator* m_horizontal = nullptr;
    QTimer m_indicatorFade;

    WeakDelegate<ScrollViewDelegate> m_delegate;
    WeakDelegate<GestureRecognizerDelegate> m_gestureDelegate;
    QPointer<NestedScrollCoordinator> m_nested;
    // The coordinator this view is the outer list of (it may be an inner list of another).
    QPointer<NestedScrollCoordinator> m_outerOf;

    // Drag.
    bool m_tracking = false;
    bool m_dragging = false;
    bool m_touchStoppedScrolling = false;
    QPointF m_lastTranslation;
    QPointF m_dragStartOffset;

    // Motion after a drag or from code.
    Motion m_motion = Motion::None;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    QPointF m_velocity;             // points per second, of the offset
    QPointF m_animFrom, m_animTo;
    qint64 m_animStart = 0;
    int m_animDuration = 0;
    QTimer m_wheelSettle;

    // Placement.
    bool m_updating = false;
    bool m_updateAgain = false;
    bool m_scrollPending = false;
};

} // namespace platform
