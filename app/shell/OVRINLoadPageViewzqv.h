#pragma once

#include "app/menu/OVRINBannerModelzqv.h"
#include "platform/ui/view/View.h"

#include <chrono>

namespace platform {
class Button;
class ImageView;
}

inline const QString kLaunchAdDisappearNotification = QStringLiteral("kLaunchAdDisappearNotification");

// The launch advertisement over the first screen: the cached banner picture, a skip
// button and a detail button. It hides 3 s after it is added, or at once on skip; a tap
// on the picture or the detail button hides it and opens the banner's link.
class OVRINLoadPageViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShow{3000};
    static constexpr int kFadeMs = 250;

    OVRINLoadPageViewzqv(const OVRINBannerModelzqv& model, const QImage& image, QWidget* parent = nullptr);

    // Fades out, takes itself off its host, deletes itself and posts the disappear
    // notice; once only.
    void fadeOut();
    void openDetail();
    bool isHiding() const { return m_hiding; }

protected:
    void layoutSubviews() override;

private:
    OVRINBannerModelzqv m_model;
    platform::ImageView* m_imageView = nullptr;
    platform::Button* m_imageButton = nullptr;
    platform::Button* m_skipButton = nullptr;
    platform::Button* m_detailButton = nullptr;
    bool m_hiding = false;
};
