#pragma once

#include "platform/ui/view/View.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"

#include <QImage>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINShareLogoAndQrCodeViewzqv;

// The picture a user shares of a profitable closed deal: a white card with rounded corners,
// the deal's side, symbol and description as title, the strips cut from the deal's page
// scaled to the card and the app's logo beside a QR code of the user's invite link. The
// card is 50 points narrower than the screen's shorter side and sized to its content when
// made; the snapshot share page renders it.
class OVRINQuotationOrderShareViewzqv : public platform::View {
    Q_OBJECT
public:
    static OVRINQuotationOrderShareViewzqv* viewWithImage(const QImage& image, const OVRINTradeClosePositionModelzqv& deal,
                                                          const QString& inviteUrl);

    QImage image() const { return m_image; }
    const OVRINTradeClosePositionModelzqv& postionModel() const { return m_postionModel; }
    QString inviteUrl() const { return m_inviteUrl; }
    platform::View* centerContainerView() const { return m_centerContainerView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::ImageView* imageView() const { return m_imageView; }
    OVRINShareLogoAndQrCodeViewzqv* logoAndQrCodeView() const { return m_strip; }

    // The page's picture cut to the strips a shared deal shows, measured from `top` (points
    // of the picture where the page's content begins), stacked: as wide as the page and 275
    // points high, at the picture's scale.
    static QImage cutSharedStrips(const QImage& page, double top = 0);

private:
    OVRINQuotationOrderShareViewzqv(const QImage& image, const OVRINTradeClosePositionModelzqv& deal, const QString& inviteUrl);
    void ovrin_setupViews();

    QImage m_image;
    OVRINTradeClosePositionModelzqv m_postionModel;
    QString m_inviteUrl;
    platform::View* m_centerContainerView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_imageView = nullptr;
    OVRINShareLogoAndQrCodeViewzqv* m_strip = nullptr;
};
