/*
 * Lays out a picture with a close button beneath it, at a size worked out from the picture's
 * proportions. The constructor does the whole setup with fixed frames and no constraints. Both the
 * button and the picture close the pop-up, but a tap on the picture hands over its own completion
 * to run.
 */
#include "home/screens/alert/OVRINHomeWelcomeAlertzqv.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"

#include <QPointer>
#include <cmath>

namespace {
constexpr double kSideMargin = 40;
constexpr int kCloseStrip = 44;
} // namespace

QSizeF OVRINHomeWelcomeAlertzqv::sizeForImage(const QSize& image) {
    const double width = qj_shorterSide() - kSideMargin;
    // A picture without height, such as a null image, counts as square. Example: a shorter side of
    // 390 gives a width of 350, and a 700 x 1000 picture has ratio 0.7, so the size is 350 x (500
    // + 44).
    const double ratio = image.height() > 0 ? double(image.width()) / image.height() : 1;
    return QSizeF(width, width / ratio + kCloseStrip);
}

OVRINHomeWelcomeAlertzqv::OVRINHomeWelcomeAlertzqv(const QImage& image, std::function<void()> dismissBlock, QWidget* parent)
    : OVRINBaseAlertSheetViewzqv(parent), m_image(image) {
    setObjectName(QStringLiteral("homeWelcomeAlert"));
    setBackgoundTapDismissEnable(true);
    if (dismissBlock)
        setOnDismissBlock(std::move(dismissBlock));
    const QSizeF size = sizeForImage(image.size());
    // Only the picture's part is rounded; the strip is added back whole, so picture and button
    // meet without a gap.
    const int pictureHeight = int(std::lround(size.height() - kCloseStrip));
    setFixedSize(int(std::lround(size.width())), pictureHeight + kCloseStrip);
    m_pictureView = new platform::ImageView(image, this);
    m_pictureView->setObjectName(QStringLiteral("welcomePicture"));
    m_pictureView->setContentMode(platform::ContentMode::ScaleAspectFit);
    m_pictureView->setClipsToBounds(true);
    m_pictureView->setGeometry(0, 0, width(), pictureHeight);
    m_closeButton = new platform::Button(this);
    m_closeButton->setObjectName(QStringLiteral("welcomeClose"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_close")));
    m_closeButton->setGeometry((width() - kCloseStrip) / 2, pictureHeight, kCloseStrip, kCloseStrip);
    QPointer<OVRINHomeWelcomeAlertzqv> self(this);
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    ::addAction(static_cast<QWidget*>(m_pictureView), [self] {
        if (!self)
            return;
        // Copied out first, because the completion may run when the pop-up no longer exists.
        std::function<void()> tap = self->m_tapBlock;
        self->doDismissAlertAndSheetView([tap] {
            if (tap)
                tap();
        });
    });
}
