/*
 * Keeps a pull-down header and a load-more footer in step with the scroll view they are attached
 * to. attach() makes a component a child of that view and routes offset, size, layout and pan-end
 * events to scrolled(), place() and dragEnded(), where each subclass decides whether its state
 * changes. setState() announces a transition and runAction() starts the work, which lasts until an
 * end call returns the state to idle or to no more data. Room for the component is made through
 * the scroll view's content inset.
 */
#include "platform/ui/list/RefreshControl.h"

#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

namespace platform {

// ---- RefreshComponent --------------------------------------------------------------

RefreshComponent::RefreshComponent(int height) : m_height(height) {}

// Must be given a scroll view, since it is used without a null check. The component sits outside
// the moving content, so each offset change has to recompute its position; scrolled() runs first,
// so that place() already sees any state or inset it changed.
void RefreshComponent::attach(ScrollView* scroll) {
    m_scroll = scroll;
    scroll->addSubview(this);
    connect(scroll, &ScrollView::contentOffsetChanged, this, [this] { scrolled(); place(); });
    connect(scroll, &ScrollView::contentSizeChanged, this, [this] { scrolled(); place(); });
    connect(scroll, &View::laidOut, this, [this] { place(); });
    if (GestureRecognizer* pan = scroll->panGestureRecognizer()) {
        connect(pan, &GestureRecognizer::action, this, [this, pan] {
            if (pan->state() == GestureRecognizer::State::Ended || pan->state() == GestureRecognizer::State::Cancelled)
                dragEnded();
        });
    }
    place();
}

// Stores the new state before the hook and the signal run, so both read it. Setting the same state
// again does nothing, which gives one notification per transition.
void RefreshComponent::setState(State state) {
    if (m_state == state)
        return;
    m_state = state;
    stateDidChange();
    emit stateChanged(state);
}

void RefreshComponent::runAction() {
    if (m_action)
        m_action();
}

// ---- RefreshHeader -----------------------------------------------------------------

RefreshHeader::RefreshHeader() : RefreshComponent(kHeight) {
    setObjectName(QStringLiteral("refreshHeader"));
    m_image = new ImageView(this);
    m_image->setContentMode(ContentMode::Center);
}

void RefreshHeader::install(ScrollView* scroll) { attach(scroll); }

// Looks at direct children only, so the header of a list nested deeper inside is not found.
RefreshHeader* RefreshHeader::of(const ScrollView* scroll) {
    return scroll ? scroll->findChild<RefreshHeader*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// stateDidChange() otherwise runs only on a transition, so new images for the present state are
// applied here.
void RefreshHeader::setImages(const AnimatedImage& images, State state) {
    m_images.insert(int(state), images);
    if (state == this->state())
        stateDidChange();
}

void RefreshHeader::beginRefreshing() {
    if (!m_scroll || isRefreshing())
        return;
    // The order matters: the inset grows first so that the offset below includes it, the state
    // changes before the offset moves so that scrolled() ignores that move, and the action comes
    // last, when it may already call endRefreshing(). With no other inset the content comes to
    // rest at -54.
    if (!m_insetAdded) {
        QMarginsF inset = m_scroll->contentInset();
        inset.setTop(inset.top() + m_height);
        m_scroll->setContentInset(inset);
        m_insetAdded = true;
    }
    setState(State::Refreshing);
    m_scroll->setContentOffset(QPointF(m_scroll->contentOffset().x(), -m_scroll->adjustedContentInset().top()));
    runAction();
}

void RefreshHeader::endRefreshing() {
    if (!m_scroll)
        return;
    setState(State::Idle);
    // The flag makes a second call leave the inset alone. Content resting at -54 goes back to 0,
    // content scrolled to 200 stays there, and under a dragging finger the offset is left to the
    // release.
    if (m_insetAdded) {
        m_insetAdded = false;
        QMarginsF inset = m_scroll->contentInset();
        inset.setTop(inset.top() - m_height);
        m_scroll->setContentInset(inset);
        const double top = m_scroll->adjustedContentInset().top();
        if (!m_scroll->isDragging() && m_scroll->contentOffset().y() < -top)
            m_scroll->setContentOffset(QPointF(m_scroll->contentOffset().x(), -top));
    }
}

void RefreshHeader::stateDidChange() {
    const AnimatedImage images = m_images.value(int(state()));
    m_image->setAnimatedImage(images);
    if (images.isAnimated())
        m_image->startAnimating();
}

void RefreshHeader::scrolled() {
    // The state follows the finger only: once the drag is over it is frozen, so Pulling lasts
    // until dragEnded() reads it. With a top inset of 0, an offset of -60 gives Pulling and going
    // back to -40 gives Idle.
    if (!m_scroll || isRefreshing() || !m_scroll->isDragging())
        return;
    const double pulled = -(m_scroll->contentOffset().y() + m_scroll->adjustedContentInset().top());
    setState(pulled >= m_height ? State::Pulling : State::Idle);
}

void RefreshHeader::dragEnded() {
    if (state() == State::Pulling)
        beginRefreshing();
}

void RefreshHeader::place() {
    if (!m_scroll)
        return;
    // Computed in the scroll view's own coordinates. With no other inset, offset 0 gives -54, just
    // out of sight, and offset -54 gives 0. While refreshing over an inset of 20 the total is 74,
    // and offset -74 also gives 0.
    const double top = -m_scroll->contentOffset().y() - m_height
                       - (m_insetAdded ? m_scroll->contentInset().top() - m_height : 0);
    setGeometry(0, int(top), m_scroll->width(), m_height);
    m_image->setGeometry(rect());
    raise();
}

// ---- RefreshFooter -----------------------------------------------------------------

RefreshFooter::RefreshFooter() : RefreshComponent(kHeight) {
    setObjectName(QStringLiteral("refreshFooter"));
    m_indicator = new ActivityIndicator(ActivityIndicator::Style::Medium, this);
    m_indicator->setHidesWhenStopped(true);
    m_label = new Label(this);
    m_label->setFont(Fonts::system(14));
    m_label->setTextColor(QColor(0x99, 0x99, 0x99));
    m_label->setTextAlignment(Qt::AlignCenter);
    m_titles.insert(int(State::Refreshing), QStringLiteral("Loading..."));
    // No scroll view is attached yet, so the place() call inside returns at once.
    stateDidChange();
}

void RefreshFooter::install(ScrollView* scroll) {
    attach(scroll);
    // Added for every state, so the footer can always be scrolled into view below the content.
    QMarginsF inset = scroll->contentInset();
    inset.setBottom(inset.bottom() + m_height);
    scroll->setContentInset(inset);
    m_insetAdded = true;
}

RefreshFooter* RefreshFooter::of(const ScrollView* scroll) {
    return scroll ? scroll->findChild<RefreshFooter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void RefreshFooter::setTitle(const QString& title, State state) {
    m_titles.insert(int(state), title);
    if (state == this->state())
        stateDidChange();
}

void RefreshFooter::beginRefreshing() {
    if (isRefreshing())
        return;
    setState(State::Refreshing);
    runAction();
}

void RefreshFooter::endRefreshing() {
    // A load that reports its end late must not make the footer ready to refresh again.
    if (state() == State::NoMoreData)
        return;
    setState(State::Idle);
}

void RefreshFooter::endRefreshingWithNoMoreData() { setState(State::NoMoreData); }

void RefreshFooter::resetNoMoreData() { setState(State::Idle); }

void RefreshFooter::stateDidChange() {
    m_label->setText(m_titles.value(int(state())));
    if (isRefreshing())
        m_indicator->startAnimating();
    else
        m_indicator->stopAnimating();
    // The label's width and the spinner's presence both enter the centring, so this follows their
    // update.
    place();
}

void RefreshFooter::scrolled() {
    if (!m_scroll || state() != State::Idle)
        return;
    const double contentHeight = m_scroll->contentSize().height();
    if (contentHeight <= 0)
        return;
    // In a view 600 high with content of 1000 and no top inset, this fires at offset 400; content
    // of 500 never fires it.
    const double visibleBottom = m_scroll->contentOffset().y() + m_scroll->height();
    // The footer's top edge has come into view, below content taller than the room the
    // bars leave.
    if (visibleBottom >= contentHeight && contentHeight > m_scroll->height() - m_scroll->adjustedContentInset().top())
        beginRefreshing();
}

void RefreshFooter::place() {
    if (!m_scroll)
        return;
    const double top = m_scroll->contentSize().height() - m_scroll->contentOffset().y();
    setGeometry(0, int(top), m_scroll->width(), m_height);
    const QSize spinner = m_indicator->intrinsicContentSize();
    const int textWidth = m_label->text().isEmpty() ? 0 : m_label->intrinsicContentSize().width();
    // In a width of 320, a 20 wide spinner and a 62 wide text total 90, so the spinner starts at
    // 115 and the text at 143.
    const int total = (m_indicator->isAnimating() ? spinner.width() + 8 : 0) + textWidth;
    int x = (width() - total) / 2;
    if (m_indicator->isAnimating()) {
        m_indicator->setGeometry(x, (m_height - spinner.height()) / 2, spinner.width(), spinner.height());
        x += spinner.width() + 8;
    }
    m_label->setGeometry(x, 0, textWidth, m_height);
}

} // namespace platform
