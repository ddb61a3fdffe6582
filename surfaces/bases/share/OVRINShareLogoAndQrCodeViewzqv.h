#pragma once

#include "platform/ui/view/View.h"

namespace platform {
class ImageView;
}

// The footer of share cards: the horizontal app logo at the left and a QR code of the
// user's invitation address at the right. Its size is set by the card that holds it.
class OVRINShareLogoAndQrCodeViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINShareLogoAndQrCodeViewzqv(const QString& inviteUrl, QWidget* parent = nullptr);

    QString inviteUrl() const { return m_inviteUrl; }
    platform::ImageView* logoView() const { return m_logoView; }
    platform::ImageView* qrCodeView() const { return m_qrCodeView; }

protected:
    void layoutSubviews() override;

private:
    void p_setupViews();

    QString m_inviteUrl;
    platform::ImageView* m_logoView = nullptr;
    platform::ImageView* m_qrCodeView = nullptr;
};
