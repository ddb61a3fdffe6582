#pragma once

#include "platform/ui/view/View.h"

#include <QPointer>
#include <QUrl>
#include <functional>

namespace platform {
class VideoPlayerView;
}

// Told when the full-screen player closes.
class ICAVPlayerDelegate {
public:
    virtual ~ICAVPlayerDelegate() = default;
    virtual void ovrin_closePlayerViewAction() {}
};

// A chat video full screen: grows out of its thumbnail into a black view over the status
// bar, plays the file in a loop with sound through the app's video player, and closes on a
// tap, giving the status bar back as it was.
class OVRINICAVPlayerzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kPresentMs = 500;

    explicit OVRINICAVPlayerzqv(const QUrl& playerUrl);
    ~OVRINICAVPlayerzqv() override;

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, ICAVPlayerDelegate>
    void setDelegate(D* delegate) {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }

    // Adds the player to the container (the key window's screen when none) and shows it; a
    // player with neither is deleted.
    void presentFromVideoView(QWidget* fromView, QWidget* toContainerView, bool animated, std::function<void()> completion);
    // Fades out, then releases the player and removes the view (deleted later).
    void dismissAnimated(bool animated, std::function<void()> completion);
    void releasePlayer();

    platform::VideoPlayerView* player() const { return m_player; }
    QWidget* toContainerView() const { return m_toContainerView; }
    // How often the file started again from its beginning.
    int loopCount() const { return m_loops; }

private:
    platform::VideoPlayerView* m_player = nullptr;
    QPointer<QWidget> m_fromView;
    QPointer<QWidget> m_toContainerView;
    QPointer<QObject> m_delegateObject;
    ICAVPlayerDelegate* m_delegate = nullptr;
    int m_loops = 0;
    // Whether the status bar was hidden before the player showed.
    bool m_fromNavigationBarHidden = false;
    bool m_dismissing = false;
};
