#include "ui/list/UIScrollView+QZRRefresh.h"

#include "platform/core/AppState.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/ScrollView.h"
#include "ui/state/LoadingPicture.h"

#include <QPointer>

using platform::RefreshComponent;
using platform::RefreshFooter;
using platform::RefreshHeader;

namespace {

void endIfRefreshing(RefreshComponent* control) {
    if (control && control->isRefreshing())
        control->endRefreshing();
}

} // namespace

void ovrin_addPullDownResreshHandler(platform::ScrollView* scroll, std::function<void()> handler) {
    if (!scroll || RefreshHeader::of(scroll))
        return;
    auto* header = new RefreshHeader;
    const auto dress = [header = QPointer<RefreshHeader>(header)] {
        if (!header)
            return;
        const platform::AnimatedImage picture = ovrin_loadingPicture(1500);
        for (auto state : {RefreshComponent::State::Idle, RefreshComponent::State::Pulling,
                           RefreshComponent::State::Refreshing, RefreshComponent::State::WillRefresh,
                           RefreshComponent::State::NoMoreData})
            header->setImages(picture, state);
    };
    // The header sits above the content until pulled: while the app's first screen is
    // awaited, its frames are decoded once that screen is shown.
    if (platform::AppState::shared().isAwaitingFirstFrame())
        platform::AppState::shared().afterFirstFrame(dress);
    else
        dress();
    header->setRefreshingAction([handler = std::move(handler)] {
        if (handler)
            handler();
    });
    header->install(scroll);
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
        footer->endRefreshing();
        footer->endRefreshingWithNoMoreData();
    }
}

void ovrin_stopRefreshAndInfiniteScrolling(platform::ScrollView* scroll) {
    ovrin_stopPullDownRefresh(scroll);
    ovrin_stopInfiniteScrolling(scroll);
}
