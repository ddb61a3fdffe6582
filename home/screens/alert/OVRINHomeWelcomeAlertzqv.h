#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QImage>
#include <functional>

namespace platform {
class Button;
class ImageView;
}

// A picture pop-up for the Home tab: the caller's picture with a close button under it.
// A tap on the picture closes it and runs the tap callback instead of the dismiss one;
// the close button or a tap on the backdrop closes it and runs the dismiss callback.
class OVRINHomeWelcomeAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINHomeWelcomeAlertzqv(const QImage& image, std::function<void()> dismissBlock, QWidget* parent = nullptr);

    // The picture keeps the width the pop-up gives itself.
    double widthAdaptePercent() const override { return 1; }
    void setTapBlock(std::function<void()> block) { m_tapBlock = std::move(block); }
    const QImage& image() const { return m_image; }
    platform::ImageView* pictureView() const { return m_pictureView; }
    platform::Button* closeButton() const { return m_closeButton; }
    // The pop-up's size for a picture: the screen's shorter side less 40 wide, the
    // picture's height at that width plus the 44-point close strip.
    static QSizeF sizeForImage(const QSize& image);

private:
    QImage m_image;
    std::function<void()> m_tapBlock;
    platform::ImageView* m_pictureView = nullptr;
    platform::Button* m_closeButton = nullptr;
};
