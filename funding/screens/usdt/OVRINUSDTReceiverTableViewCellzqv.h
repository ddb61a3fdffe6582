#pragma once

#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"

#include <QImage>

namespace platform {
class Button;
class ImageView;
class Label;
}
class OVRINLabelzqv;

// Where the coins go: the network's title, the wallet address as a QR code (which can be
// saved to the photo album) and as text with a copy button.
class OVRINUSDTReceiverTableViewCellzqv : public OVRINBaseShadowTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseShadowTableViewCellzqv::OVRINBaseShadowTableViewCellzqv;

    void updateChannelName(const QString& network);
    // Draws the address's QR code anew and shows the address.
    void updateTxtId(const QString& address);
    void ovrin_onSaveAction();
    void ovrin_onCopytAction();

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::ImageView* aImageView() const { return m_qr; }
    platform::Button* saveButton() const { return m_save; }
    OVRINLabelzqv* addresLabel() const { return m_address; }
    platform::Button* addresButton() const { return m_copy; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_qr = nullptr;
    platform::Button* m_save = nullptr;
    OVRINLabelzqv* m_address = nullptr;
    platform::Button* m_copy = nullptr;
};
