#pragma once

#include "services/menu/OVRINBannerModelzqv.h"
#include "platform/ui/view/View.h"

#include <chrono>
#include <functional>

namespace platform {
class Button;
class ImageView;
}

inline const QString kLaunchAdDisappearNotification = QStringLiteral("kLaunchAdDisappearNotification");

// The launch advertisement over the first screen: the cached banner picture, a skip
// button and a detail button. It hides 3 s after it is made, or at once on skip; a tap
// on the picture or the detail button hides it and, once it has gone, opens the banner's
// link. Only the first close acts: the link opens at most once, the notice posts once.
class OVRINLoadPageViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShow{3000};
    static constexpr int kFadeMs = 250;

    OVRINLoadPageViewzqv(const OVRINBannerModelzqv& model, const QImage& image, QWidget* parent = nullptr);

    // Fades out over 0.25 s, takes itself off its host, runs `done`, deletes itself and
    // posts the disappear notice; a close already begun ignores later ones.
    void hiddenPage(std::function<void()> done = {});
    // Closes, then opens the banner's link (when it has one) from the top screen.
    void ovrin_toDetailAction();
    bool isHiding() const { return m_hiding; }
    platform::Button* jumpButton() const { return m_skipButton; }
    platform::Button* detailButton() const { return m_detailButton; }
    platform::ImageView* logoImageView() const { return m_logoImageView; }

protected:
    void layoutSubviews() override;

private:
    OVRINBannerModelzqv m_model;
    platform::ImageView* m_imageView = nullptr;
    platform::ImageView* m_logoImageView = nullptr;
    platform::Button* m_imageButton = nullptr;
    platform::Button* m_skipButton = nullptr;
    platform::Button* m_detailButton = nullptr;
    bool m_hiding = false;
};
