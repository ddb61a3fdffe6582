/*
 * Installs and drives the refresh header and footer of a scroll view. The add functions create
 * each control once; the other functions look it up from the scroll view on each call, so nothing
 * is stored here and a view without the control is left alone. The header's picture is put off:
 * two signal connections wait for the header to come into sight, set the picture and then remove
 * themselves.
 */
#include "ui/list/UIScrollView+QZRRefresh.h"

#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/ScrollView.h"
#include "ui/state/LoadingPicture.h"

#include <QList>
#include <memory>
#include <utility>

using platform::RefreshComponent;
using platform::RefreshFooter;
using platform::RefreshHeader;

namespace {

// Accepts null, so callers can pass a lookup's result straight in.
void endIfRefreshing(RefreshComponent* control) {
    if (control && control->isRefreshing())
        control->endRefreshing();
}

// Whether the header is in sight: refreshing, or its list pulled down past its resting
// place. At rest the header lies in the list's top inset, under whatever the inset makes
// room for (a filter bar, the page's bars), or above the list's top edge.
bool headerIsShown(const RefreshHeader& header) {
    const platform::ScrollView* scroll = header.scrollView();
    // The offset is negative at the top: with a top inset of 50 the list rests at -50, which does
    // not count as shown, while a pull to -80 gives 80 > 50 and does.
    return header.state() != RefreshComponent::State::Idle
           || -scroll->contentOffset().y() > scroll->adjustedContentInset().top();
}

// The header's loading picture, decoded the first time the header shows rather than with
// its list: a list waits with its header out of sight until the user pulls.
void showPictureWhenShown(RefreshHeader* header) {
    // Shared, because each connection holds its own copy of the lambda and all copies must see the
    // connections added after the lambda was made.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    auto showIfShown = [header, connections] {
        // An empty list means that the picture has been set already.
        if (connections->isEmpty() || !headerIsShown(*header))
            return;
        // The list is emptied before the pictures are set, so a signal raised by setting them
        // stops at the check above.
        for (const QMetaObject::Connection& connection : std::exchange(*connections, {}))
            QObject::disconnect(connection);
        const platform::AnimatedImage picture = ovrin_loadingPicture(1500);
        for (auto state : {RefreshComponent::State::Idle, RefreshComponent::State::Pulling,
                           RefreshComponent::State::Refreshing, RefreshComponent::State::WillRefresh,
                           RefreshComponent::State::NoMoreData})
            header->setImages(picture, state);
    };
    connections->append(QObject::connect(header->scrollView(), &platform::ScrollView::contentOffsetChanged, header, showIfShown));
    connections->append(QObject::connect(header, &RefreshComponent::stateChanged, header, showIfShown));
    // Covers a header that is already in sight and may raise no signal. It has to follow the two
    // appends, since an empty list would make it return at once.
    showIfShown();
}

} // namespace

void ovrin_addPullDownResreshHandler(platform::ScrollView* scroll, std::function<void()> handler) {
    if (!scroll || RefreshHeader::of(scroll))
        return;
    auto* header = new RefreshHeader;
    header->setRefreshingAction([handler = std::move(handler)] {
        if (handler)
            handler();
    });
    // Installing comes first: showPictureWhenShown connects to the scroll view that the header
    // reports.
    header->install(scroll);
    showPictureWhenShown(header);
}

void ovrin_addPullInfiniteScrollingHandler(platform::ScrollView* scroll, std::function<void()> handler) {
    if (!scroll || RefreshFooter::of(scroll))
        return;
    auto* footer = new RefreshFooter;
    footer->setTitle(QString(), RefreshComponent::State::Idle);
    footer->setTitle(QString(), RefreshComponent::State::NoMoreData);
    footer->setRefreshingAction([handler = std::move(handler)] {
        if (handler)
            handler();
    });
    footer->install(scroll);
}

RefreshHeader* refreshHeadView(const platform::ScrollView* scroll) { return RefreshHeader::of(scroll); }

void ovrin_startPullDownRefresh(platform::ScrollView* scroll) {
    endIfRefreshing(RefreshFooter::of(scroll));
    if (RefreshHeader* header = RefreshHeader::of(scroll))
        header->beginRefreshing();
}

void ovrin_stopPullDownRefresh(platform::ScrollView* scroll) {
    endIfRefreshing(RefreshHeader::of(scroll));
    endIfRefreshing(RefreshFooter::of(scroll));
}

void ovrin_startInfiniteScrolling(platform::ScrollView* scroll) {
    if (RefreshFooter* footer = RefreshFooter::of(scroll))
        footer->beginRefreshing();
    endIfRefreshing(RefreshHeader::of(scroll));
}

void ovrin_stopInfiniteScrolling(platform::ScrollView* scroll) {
    // Unlike ovrin_stopPullDownRefresh, this calls endRefreshing whether or not the control is
    // refreshing.
    if (RefreshHeader* header = RefreshHeader::of(scroll))
        header->endRefreshing();
    if (RefreshFooter* footer = RefreshFooter::of(scroll))
        footer->endRefreshing();
}

void ovrin_enableInfiniteScrollinginging(platform::ScrollView* scroll, bool enable) {
    RefreshFooter* footer = RefreshFooter::of(scroll);
    if (!footer)
        return;
    if (enable) {
        footer->resetNoMoreData();
    } else {
        // The out-of-data mark comes second, so it is the last thing the footer is told.
        footer->endRefreshing();
        footer->endRefreshingWithNoMoreData();
    }
}

void ovrin_stopRefreshAndInfiniteScrolling(platform::ScrollView* scroll) {
    // The second call ends both controls again without asking their state. PagedList::showRows
    // therefore runs this before it sets the footer's out-of-data mark, not after.
    ovrin_stopPullDownRefresh(scroll);
    ovrin_stopInfiniteScrolling(scroll);
}
