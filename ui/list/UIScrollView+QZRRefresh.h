#pragma once

// The two refresh controls every list has: a pull-down header that shows only the app's
// animated loading picture, and a load-more footer that starts by itself at the end of
// the list and shows nothing while idle or out of data.

#include <functional>

namespace platform {
class RefreshHeader;
class ScrollView;
} // namespace platform

// Installs the header with the callback; a second call keeps the first callback.
void ovrin_addPullDownResreshHandler(platform::ScrollView* scroll, std::function<void()> handler);
// Installs the footer with the callback; a second call keeps the first callback.
void ovrin_addPullInfiniteScrollingHandler(platform::ScrollView* scroll, std::function<void()> handler);
platform::RefreshHeader* refreshHeadView(const platform::ScrollView* scroll);

// Ends a running load-more first, then refreshes the header (which runs its callback).
void ovrin_startPullDownRefresh(platform::ScrollView* scroll);
// Ends the header's refresh, then the footer's, each only while refreshing.
void ovrin_stopPullDownRefresh(platform::ScrollView* scroll);
// Starts the footer's refresh, then ends the header's.
void ovrin_startInfiniteScrolling(platform::ScrollView* scroll);
// Ends both refreshes.
void ovrin_stopInfiniteScrolling(platform::ScrollView* scroll);
// true: the footer can load again; false: ends its refresh and marks it out of data.
void ovrin_enableInfiniteScrollinginging(platform::ScrollView* scroll, bool enable);
void ovrin_stopRefreshAndInfiniteScrolling(platform::ScrollView* scroll);
