/*
 * Shows the live camera over a page and hands one still to the block given at construction. The
 * preview starts when the view loads and stops on closing, on disappearing and on destruction, so
 * stopSession can be called more than once for one page. The shutter, the close button and the
 * back key end in close(), where m_closing lets the dismissal run once.
 */
#include "chat/screens/input/OVRINChatCameraViewControllerzqv.h"

#include "chat/screens/input/ChatInputMetrics.h"
#include "platform/media/CameraRecorder.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/helpers/UIColor+Alpha.h"

using namespace chat_input_metrics;

OVRINChatCameraViewControllerzqv::OVRINChatCameraViewControllerzqv(StillBlock onStill)
    : m_onStill(std::move(onStill)), m_recorder(std::make_unique<platform::CameraRecorder>()) {}

OVRINChatCameraViewControllerzqv::~OVRINChatCameraViewControllerzqv() {
    if (m_recorder)
        m_recorder->stopSession();
}

void OVRINChatCameraViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    platform::View* root = view();
    root->setBackgroundColor(Qt::black);
    m_preview = new platform::View;
    root->addSubview(m_preview);

    m_close = new platform::Button;
    m_close->setObjectName(QStringLiteral("cameraClose"));
    m_close->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_close")));
    m_close->addAction(platform::ControlEvent::TouchUpInside, [this] { close(); });
    root->addSubview(m_close);

    m_shutter = new platform::Button;
    m_shutter->setObjectName(QStringLiteral("cameraShutter"));
    m_shutter->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_camera_white")));
    m_shutter->setBackgroundColor(alpha(Qt::white, kCameraShutterAlpha));
    m_shutter->setCornerRadius(kCameraShutter / 2);
    m_shutter->setClipsToBounds(true);
    m_shutter->addAction(platform::ControlEvent::TouchUpInside, [this] { takePicture(); });
    root->addSubview(m_shutter);

    // Runs with the page's current size, so the controls follow a resize and keep clear of the
    // safe areas. The shutter is centred: on a page 400 wide, a shutter of 80 would sit at x 160.
    root->setLayoutCallback([this](platform::View* page) {
        const QRect area = page->rect();
        const QMargins safe = safeAreaInsets();
        m_preview->setGeometry(area);
        // The camera's preview fills the page at any size.
        for (platform::View* picture : m_preview->findChildren<platform::View*>(QString(), Qt::FindDirectChildrenOnly))
            picture->setGeometry(m_preview->rect());
        m_close->setGeometry(int(kCameraInset), safe.top() + int(kCameraInset), int(kCameraClose), int(kCameraClose));
        m_shutter->setGeometry((area.width() - int(kCameraShutter)) / 2,
                               area.height() - safe.bottom() - int(kCameraInset + kCameraShutter), int(kCameraShutter),
                               int(kCameraShutter));
    });
    m_recorder->startPreview(m_preview);
}

void OVRINChatCameraViewControllerzqv::viewWillDisappear(bool animated) {
    OVRINBaseViewControllerzqv::viewWillDisappear(animated);
    m_recorder->stopSession();
}

// A null still, as before the first picture, leaves the page open for another try. A tap while the
// page is closing is ignored, so the block gets one still at most.
void OVRINChatCameraViewControllerzqv::takePicture() {
    const QImage still = m_recorder->takeStill();
    if (still.isNull() || m_closing)
        return;
    // The block is copied to a local because close() may lead to this page being destroyed. After
    // close() no member is touched, and the caller gets the still once the dismissal has been
    // requested.
    StillBlock onStill = m_onStill;
    close();
    if (onStill)
        onStill(still);
}

// False leaves the key to others when the page was not presented and there is nothing to dismiss.
bool OVRINChatCameraViewControllerzqv::handleBackPress() {
    if (!presentingViewController())
        return false;
    close();
    return true;
}

// The flag is set before anything else, so a second tap or back press during the dismissal returns
// at once.
void OVRINChatCameraViewControllerzqv::close() {
    if (m_closing)
        return;
    m_closing = true;
    m_recorder->stopSession();
    // The presenting page keeps the camera page alive until the dismissal has finished.
    auto keep = sharedFromThis();
    // The completion block does nothing itself; its captured shared pointer holds the page for as
    // long as the block exists. The page must therefore be owned by a shared pointer.
    dismissViewController(false, [keep] {});
}
