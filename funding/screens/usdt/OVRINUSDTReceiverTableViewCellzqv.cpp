/*
 * Shows where to send the coins of a USDT order as one card and acts on its two buttons.
 * ovrin_onInitViews has to run first, since the other methods use the views it makes.
 * updateChannelName and updateTxtId then fill the card, and the save and copy actions work from
 * what the views hold at the moment of the tap. The address is kept nowhere else in this class:
 * the label's text and the QR picture are the state.
 */
#include "funding/screens/usdt/OVRINUSDTReceiverTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+NEAQRCode.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/PhotoAlbum.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

using namespace remit_metrics;

void OVRINUSDTReceiverTableViewCellzqv::ovrin_onInitViews() {
    // bgView is inherited, so the base's set-up runs before the card is restyled and laid out
    // here.
    OVRINBaseShadowTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    bgView->setBackgroundColor(theme.backgroundColor);
    bgView->setCornerRadius(kCardCorner);
    bgView->setClipsToBounds(true);
    ovrin_remakeLayouts(bgView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kCardSide);
        make.right().equalTo(contentView()).offset(-kCardSide);
        make.top().equalTo(contentView()).offset(kCardTop);
        // The card ends at the content view's bottom and the address ends just above the card's,
        // so title, QR code, save button and address form one unbroken chain from which the row's
        // height can follow.
        make.bottom().equalTo(contentView());
    });
    m_titleLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kFormTitleFont), theme.titleColor, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_qr = new platform::ImageView;
    m_qr->setObjectName(QStringLiteral("aImageView"));
    m_qr->setContentMode(platform::ContentMode::ScaleAspectFit);
    m_save = new platform::Button;
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setTitle(NSLocalizedString(QStringLiteral("USDT_SaveQRCode")));
    m_save->setTitleColor(theme.themeAuxiliaryColor);
    m_save->setFont(platform::Fonts::system(kSaveFont, platform::FontWeight::Medium));
    addEvents(m_save, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onSaveAction(); }));
    // The margins are left, top, right, bottom: 52 on the right against 12 on the left keeps the
    // text clear of the copy button, which lies over that end of the label.
    m_address = OVRINLabelzqv::labelWithInset(QMarginsF(12, 9, 52, 9), QString(), theme.titleColor,
                                              platform::Fonts::system(kAddressFont), Qt::AlignLeft);
    m_address->setObjectName(QStringLiteral("addresLabel"));
    // No line limit, so a long address wraps and is not cut off; the card grows with it.
    m_address->setNumberOfLines(0);
    m_address->setBackgroundColor(theme.lightBackgroundColor);
    m_copy = new platform::Button;
    m_copy->setObjectName(QStringLiteral("addresButton"));
    m_copy->setImage(platform::Images::named(QStringLiteral("ovrin_image_copy_blue")));
    addEvents(m_copy, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onCopytAction(); }));
    // The views join the card before constraints tie them to it and to one another. The copy
    // button comes after the address label it overlaps, so that it is stacked above the label and
    // gets the taps.
    for (QWidget* view : {static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_qr),
                          static_cast<QWidget*>(m_save), static_cast<QWidget*>(m_address),
                          static_cast<QWidget*>(m_copy)})
        ovrin_add(bgView, view);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(kFormSide);
        make.top().equalTo(bgView).offset(kQrTitleTop);
    });
    ovrin_makeLayouts(m_qr, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(bgView);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kQrGap);
        make.width().height().equalTo(kQrSize);
    });
    ovrin_makeLayouts(m_save, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(bgView);
        make.top().equalTo(platform::anchors(m_qr).bottom).offset(kQrGap);
        make.height().equalTo(kSaveHeight);
    });
    ovrin_makeLayouts(m_address, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(kAddressSide);
        make.right().equalTo(bgView).offset(-kAddressSide);
        make.top().equalTo(platform::anchors(m_save).bottom).offset(kQrGap);
        make.bottom().equalTo(bgView).offset(-kQrGap);
    });
    ovrin_makeLayouts(m_copy, [this](platform::ConstraintMaker& make) {
        make.centerY().equalTo(m_address);
        make.right().equalTo(m_address).offset(-kAddressCopyRight);
        make.width().height().equalTo(kCopySize);
    });
}

void OVRINUSDTReceiverTableViewCellzqv::updateChannelName(const QString& network) {
    QString format = NSLocalizedString(QStringLiteral("USDT_PayAddress"));
    // A translation may or may not hold the %@ mark: "Pay on %@" with TRC20 gives "Pay on TRC20",
    // and plain "Pay on" gives the same by appending a space and the name. Without the second case
    // the network would be missing from the title.
    m_titleLabel->setText(format.contains(QLatin1String("%@")) ? format.replace(QLatin1String("%@"), network)
                                                                : format + QLatin1Char(' ') + network);
}

void OVRINUSDTReceiverTableViewCellzqv::updateTxtId(const QString& address) {
    // The picture is made for the view's present width and arrives through the callback, while the
    // label is set directly. Both must come from the same address, since a payer may scan one or
    // copy the other.
    gd_QRCodeImageWithQRCodeImageSize(m_qr->width(), Qt::black, Qt::white, QImage(), address,
                                      [this](const QImage& image) { m_qr->setImage(image); });
    m_address->setText(address);
}

void OVRINUSDTReceiverTableViewCellzqv::ovrin_onSaveAction() {
    // The picture on show is what gets saved; on failure the message is the saver's own
    // description of the error.
    const PhotoAlbumSaveResult saved = photo_album::saveImage(m_qr->image());
    showHUDMessage(this, saved.isSuccess() ? NSLocalizedString(QStringLiteral("Msg_Successful"))
                                           : saved.errorDescription);
}

void OVRINUSDTReceiverTableViewCellzqv::ovrin_onCopytAction() {
    // Read back from the label, so the copied address is the one the user sees.
    platform::Pasteboard::general().setString(m_address->text());
    showHUDMessage(this, NSLocalizedString(QStringLiteral("Msg_CopySuccess")));
}
