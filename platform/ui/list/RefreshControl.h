#pragma once

#include "platform/ui/image/AnimatedImage.h"
#include "platform/ui/view/View.h"

#include <QHash>
#include <QPointer>
#include <functional>

namespace platform {

class ActivityIndicator;
class ImageView;
class Label;
class ScrollView;

// The pull-down header and the load-more footer of a scroll view. Each runs its action
// when its refreshing state begins and stays refreshing until told to end.
class RefreshComponent : public View {
    Q_OBJECT
public:
    enum class State { Idle, Pulling, Refreshing, WillRefresh, NoMoreData };

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing || m_state == State::WillRefresh; }
    void setRefreshingAction(std::function<void()> action) { m_action = std::move(action); }
    ScrollView* scrollView() const { return m_scroll; }

    virtual void beginRefreshing() = 0;
    virtual void endRefreshing() = 0;

signals:
    void stateChanged(platform::RefreshComponent::State state);

protected:
    explicit RefreshComponent(int height);
    void attach(ScrollView* scroll);
    void setState(State state);
    void runAction();
    virtual void stateDidChange() {}
    virtual void scrolled() = 0;
    virtual void dragEnded() {}
    virtual void place() = 0;

    QPointer<ScrollView> m_scroll;
    int m_height;

private:
    State m_state = State::Idle;
    std::function<void()> m_action;
};

// Pulled down past its height and let go, it refreshes: it stays shown above the
// content while refreshing. Shows one picture sequence per state.
class RefreshHeader : public RefreshComponent {
    Q_OBJECT
public:
    static constexpr int kHeight = 54;
    RefreshHeader();
    // Installs the header on the scroll view (which owns it).
    void install(ScrollView* scroll);
    static RefreshHeader* of(const ScrollView* scroll);

    void setImages(const AnimatedImage& images, State state);
    ImageView* imageView() const { return m_image; }

    void beginRefreshing() override;
    void endRefreshing() override;

protected:
    void stateDidChange() override;
    void scrolled() override;
    void dragEnded() override;
    void place() override;

private:
    ImageView* m_image = nullptr;
    QHash<int, AnimatedImage> m_images;
    bool m_insetAdded = false;
};

// Refreshes by itself when the end of the content comes into view; shows a spinner and a
// title per state. In the no-more-data state it never refreshes.
class RefreshFooter : public RefreshComponent {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    RefreshFooter();
    void install(ScrollView* scroll);
    static RefreshFooter* of(const ScrollView* scroll);

    void setTitle(const QString& title, State state);
    Label* stateLabel() const { return m_label; }
    ActivityIndicator* indicator() const { return m_indicator; }

    void beginRefreshing() override;
    void endRefreshing() override;
    void endRefreshingWithNoMoreData();
    void resetNoMoreData();

protected:
    void stateDidChange() override;
    void scrolled() override;
    void place() override;

private:
    Label* m_label = nullptr;
    ActivityIndicator* m_indicator = nullptr;
    QHash<int, QString> m_titles;
    bool m_insetAdded = false;
};

} // namespace platform
