#pragma once

#include "platform/ui/view/View.h"

#include <QRect>
#include <QTimer>
#include <chrono>
#include <functional>

// A one-line carousel that rolls its pages up into view one after another, round from the
// last page to the first, by itself after an interval; it cannot be dragged. The owner
// makes the page views and fills them by index; a tap tells the index shown. The timer
// runs on the main loop, so the ticker keeps moving while a list around it scrolls.
class HomeTickerView : public platform::View {
    Q_OBJECT
public:
    using MakePage = std::function<platform::View*()>;
    using ConfigurePage = std::function<void(platform::View* page, int index)>;

    HomeTickerView(MakePage make, ConfigurePage configure, QWidget* parent = nullptr);

    // One page per index; the ticker shows the first page again when the current one
    // is gone. No pages: nothing shows.
    void setPageCount(int count);
    int pageCount() const { return m_count; }
    int currentIndex() const { return m_index; }
    void setInterval(std::chrono::milliseconds interval);
    // Rolls the next page up into view.
    void scrollToNextPage();
    // After the screen was covered: back on a whole page, the timer from the start.
    void adjustWhenViewWillAppear();
    // The page view showing the current page (none without pages).
    platform::View* currentPage() const { return m_count > 0 ? m_pages[m_front] : nullptr; }

    std::function<void(int index)> onTap;

protected:
    void layoutSubviews() override;

private:
    void restartTimer();
    void placePages();

    MakePage m_make;
    ConfigurePage m_configure;
    platform::View* m_pages[2] = {nullptr, nullptr};
    int m_front = 0;
    int m_count = 0;
    int m_index = 0;
    bool m_sliding = false;
    // What placePages() last showed: the front page, its index, the count and the bounds.
    struct Placed {
        int front = -1;
        int index = -1;
        int count = -1;
        QRect bounds;
        bool operator==(const Placed&) const = default;
    };
    Placed m_placed;
    QTimer m_timer;
};
