/*
 * Shows a title and a link as wrapping texts on the left and a copy icon on the right, and copies
 * both texts when the icon is tapped. The owner asks heightForWidth for the card's height, then
 * sets its geometry, and layoutSubviews places the parts in that space. The two methods repeat the
 * same sums and have to be changed together.
 */
#include "surfaces/bases/share/OVRINShareLinkViewzqv.h"

#include "surfaces/bases/share/ShareMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"

OVRINShareLinkViewzqv::OVRINShareLinkViewzqv(QWidget* parent) : platform::View(parent) {
    setObjectName(QStringLiteral("shareLinkCard"));
    ovrin_setupViews();
}

void OVRINShareLinkViewzqv::ovrin_setupViews() {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    setCornerRadius(share_metrics::kLinkCardRadius);
    auto makeLabel = [this](const QColor& colour) {
        auto* label = new platform::Label(this);
        label->setFont(platform::Fonts::system(share_metrics::kLinkFont));
        label->setTextColor(colour);
        label->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Zero lifts the line limit, so long titles and links wrap, which is why the card's height
        // depends on its width.
        label->setNumberOfLines(0);
        return label;
    };
    const AppColours& colours = OVRINThemeManagerzqv::sharedManager().app;
    m_titleLabel = makeLabel(colours.shareTitle);
    m_linkLabel = makeLabel(colours.shareLink);
    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_share_link")), this);
    m_imageView->setObjectName(QStringLiteral("shareLinkCopy"));
    auto* tap = new platform::TapGestureRecognizer(m_imageView);
    QObject::connect(tap, &platform::GestureRecognizer::action, this, [this, tap] {
        // The action can fire for other gesture states as well; acting on Ended alone copies once
        // per tap.
        if (tap->state() == platform::GestureRecognizer::State::Ended)
            copyToPasteboard();
    });
}

void OVRINShareLinkViewzqv::updateTitle(const QString& title, const QString& link) {
    m_titleLabel->setText(title);
    m_linkLabel->setText(link);
    // New texts can change the card's height as well as the places inside it: this announces the
    // new size needs to an enclosing layout, and the next line asks for the inner layout.
    updateGeometry();
    setNeedsLayout();
}

void OVRINShareLinkViewzqv::copyToPasteboard() {
    // Reads the labels, so what is copied is what the card shows, from the latest updateTitle.
    platform::Pasteboard::general().setString(QStringLiteral("%1%2%3").arg(m_titleLabel->text(), QStringLiteral("\n"),
                                                                           m_linkLabel->text()));
    // With no current view controller the message goes on the card's own window.
    showHUDMessage(CommonKit::currentViewController() ? CommonKit::currentViewController()->view() : window(),
                   NSLocalizedString(QStringLiteral("Msg_CopySuccess")));
}

// The text width leaves out an inset on each side of the text, the icon and the icon's right
// margin. With a width of 300, insets of 10, an icon of 20 and a margin of 10 it is 250; texts 40
// and 20 high with a line gap of 5 then give 10 + 40 + 5 + 20 + 10 = 85.
int OVRINShareLinkViewzqv::heightForWidth(int width) const {
    const int textWidth = width - share_metrics::kLinkInset - share_metrics::kLinkInset - share_metrics::kCopyIcon -
                          share_metrics::kCopyIconRight;
    return share_metrics::kLinkInset + m_titleLabel->heightForWidth(textWidth) + share_metrics::kLinkLineGap +
           m_linkLabel->heightForWidth(textWidth) + share_metrics::kLinkInset;
}

void OVRINShareLinkViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int w = width();
    const int iconX = w - share_metrics::kCopyIconRight - share_metrics::kCopyIcon;
    m_imageView->setGeometry(iconX, (height() - share_metrics::kCopyIcon) / 2, share_metrics::kCopyIcon,
                             share_metrics::kCopyIcon);
    // Has to equal the text width in heightForWidth, or the texts would wrap differently from how
    // they were measured. With the same numbers the icon starts at 270, which again leaves 250.
    const int textWidth = iconX - share_metrics::kLinkInset - share_metrics::kLinkInset;
    const int titleHeight = m_titleLabel->heightForWidth(textWidth);
    m_titleLabel->setGeometry(share_metrics::kLinkInset, share_metrics::kLinkInset, textWidth, titleHeight);
    // Starts below the title's measured height, so a title that wraps pushes the link down.
    m_linkLabel->setGeometry(share_metrics::kLinkInset, share_metrics::kLinkInset + titleHeight + share_metrics::kLinkLineGap,
                             textWidth, m_linkLabel->heightForWidth(textWidth));
}
