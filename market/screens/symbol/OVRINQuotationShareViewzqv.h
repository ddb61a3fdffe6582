#pragma once

#include "market/core/model/OVRINTradeSymbolInfoModelzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QImage>

class OVRINShareLogoAndQrCodeViewzqv;

// The picture a user shares from the symbol page: a white card with rounded corners, the
// symbol code as title, the snapshot of the page's top scaled to the card's width and the
// app's logo beside a QR code of the user's invite link. The card is 50 points narrower
// than the screen's shorter side and sized to its content when made. The chart tab makes
// it from its snapshot and hands it to the snapshot share page, which renders it.
class OVRINQuotationShareViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationShareViewzqv(const QImage& image, const OVRINTradeSymbolInfoModelzqv& symbolInfo,
                               const QString& inviteUrl, QWidget* parent = nullptr);
    static OVRINQuotationShareViewzqv* viewWithImage(const QImage& image, const OVRINTradeSymbolInfoModelzqv& symbolInfo,
                                                     const QString& inviteUrl) {
        return new OVRINQuotationShareViewzqv(image, symbolInfo, inviteUrl);
    }

    QImage image() const { return m_image; }
    const OVRINTradeSymbolInfoModelzqv& symbolInfo() const { return m_symbolInfo; }
    QString inviteUrl() const { return m_inviteUrl; }
    platform::View* centerContainerView() const { return m_centerContainerView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::ImageView* snapshotView() const { return m_snapshotView; }
    OVRINShareLogoAndQrCodeViewzqv* logoAndQrCodeView() const { return m_strip; }

private:
    void p_setupViews();

    QImage m_image;
    OVRINTradeSymbolInfoModelzqv m_symbolInfo;
    QString m_inviteUrl;
    platform::View* m_centerContainerView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_snapshotView = nullptr;
    OVRINShareLogoAndQrCodeViewzqv* m_strip = nullptr;
};
