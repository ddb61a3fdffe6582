/*
 * Shows a logo on the left and, on the right, a QR code made from the invite address. The code is
 * requested once, during construction, and its view stays without a picture until the callback
 * delivers one. Layout only places the two views and never requests the code again.
 */
#include "surfaces/bases/share/OVRINShareLogoAndQrCodeViewzqv.h"

#include "surfaces/bases/share/ShareMetrics.h"
#include "foundation/util/UIImage+NEAQRCode.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"

#include <QPointer>
#include <cmath>

OVRINShareLogoAndQrCodeViewzqv::OVRINShareLogoAndQrCodeViewzqv(const QString& inviteUrl, QWidget* parent)
    : platform::View(parent), m_inviteUrl(inviteUrl) {
    setObjectName(QStringLiteral("shareLogoAndQrCode"));
    p_setupViews();
}

void OVRINShareLogoAndQrCodeViewzqv::p_setupViews() {
    m_logoView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_logo_horizon")), this);
    m_qrCodeView = new platform::ImageView(this);
    m_qrCodeView->setObjectName(QStringLiteral("shareQrCode"));
    // The callback holds a guarded pointer, not this view, so a picture delivered after the image
    // view is destroyed is dropped.
    QPointer<platform::ImageView> target = m_qrCodeView;
    gd_QRCodeImageWithQRCodeImageSize(share_metrics::kQrSide, Qt::black, Qt::white, QImage(), m_inviteUrl,
                                      [target](const QImage& image) {
                                          if (target)
                                              target->setImage(image);
                                      });
}

void OVRINShareLogoAndQrCodeViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    // Rounded once and used for both the position and the size, so the logo stays centred: 28.5
    // becomes 29, and in a view 61 high it starts at 16.
    const int logoHeight = int(std::lround(share_metrics::kLogoHeight));
    m_logoView->setGeometry(share_metrics::kLogoLeft, (height() - logoHeight) / 2, int(share_metrics::kLogoWidth),
                            logoHeight);
    // Measured from the right edge, so the code keeps its margin at any width: 375 wide with a
    // margin of 15 and a side of 60 puts it at x 300.
    m_qrCodeView->setGeometry(width() - share_metrics::kQrRight - share_metrics::kQrSide,
                              int(std::lround(share_metrics::kQrTop)), share_metrics::kQrSide, share_metrics::kQrSide);
}
