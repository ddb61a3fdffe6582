#pragma once

#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QImage>
#include <functional>
#include <memory>

namespace platform {
class Button;
class CameraRecorder;
class View;
} // namespace platform

// The chat's camera for a still picture: the camera's preview over the whole page, a shutter
// at the bottom and a close button at the top. The shutter takes the picture the camera
// shows, hands it to the caller and closes the page; before the camera shows a picture it
// takes nothing. Close and the back key close the page without a picture. Presented full
// screen; the camera runs while the page is shown.
class OVRINChatCameraViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    using StillBlock = std::function<void(const QImage& still)>;

    explicit OVRINChatCameraViewControllerzqv(StillBlock onStill);
    ~OVRINChatCameraViewControllerzqv() override;

    platform::CameraRecorder* recorder() const { return m_recorder.get(); }
    platform::Button* shutterButton() const { return m_shutter; }
    platform::Button* closeButton() const { return m_close; }

    // The shutter: the still to the caller, then the page closes.
    void takePicture();
    bool handleBackPress() override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    bool ovrin_qzr_navigationBarHidden() const override { return true; }

private:
    void close();

    StillBlock m_onStill;
    std::unique_ptr<platform::CameraRecorder> m_recorder;
    platform::View* m_preview = nullptr;
    platform::Button* m_shutter = nullptr;
    platform::Button* m_close = nullptr;
    bool m_closing = false;
};
