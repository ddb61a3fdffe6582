/*
 * Stacks the link card above the share panel on a dimmed page and routes the panel's taps. The
 * title and the link must be set before the view loads, since the card copies them then, while the
 * share action reads the public fields afresh at each tap. Cancel dismisses the page; a share
 * leaves it open.
 */
#include "surfaces/bases/share/OVRINShareLinkViewControllerzqv.h"

#include "surfaces/bases/share/OVRINShareLinkViewzqv.h"
#include "surfaces/bases/share/OVRINShareViewzqv.h"
#include "surfaces/bases/share/ShareActivitySheet.h"
#include "surfaces/bases/share/ShareMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/sdk/SocialShare.h"
#include "platform/ui/view/View.h"

#include <QTimer>

OVRINShareLinkViewControllerzqv::OVRINShareLinkViewControllerzqv() {
    // Set in the constructor because the style has to be known before the page is presented; over
    // full screen keeps the screen below visible through the dim.
    setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

void OVRINShareLinkViewControllerzqv::viewDidLoad() {
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().app.shareDim);
    ovrin_setupShareView();
    ovrin_setupLinkView();
}

void OVRINShareLinkViewControllerzqv::ovrin_setupShareView() {
    m_shareView = new OVRINShareViewzqv(view());
    // ovrin_shareAction has no case for Instagram, so its tile is taken out.
    m_shareView->removeInstagram();
    m_shareView->unshareBlock = platform::guarded(this, [this] { dismissViewController(false); });
    m_shareView->shareBlock = platform::guarded(this, [this](unsigned type) { ovrin_shareAction(type); });
}

void OVRINShareLinkViewControllerzqv::ovrin_setupLinkView() {
    m_linkView = new OVRINShareLinkViewzqv(view());
    m_linkView->updateTitle(titleText, link);
}

// The panel is moved first because the card's position is measured from its top. In a view 800
// high with a panel of 200, the panel starts at 600; a card 100 high with a gap of 10 would start
// at 490.
void OVRINShareLinkViewControllerzqv::viewDidLayoutSubviews() {
    const QRect bounds = view()->bounds();
    if (m_shareView)
        m_shareView->move(0, bounds.height() - m_shareView->height());
    if (m_linkView && m_shareView) {
        const int width = bounds.width() - 2 * share_metrics::kLinkCardSide;
        const int height = m_linkView->heightForWidth(width);
        m_linkView->setGeometry(share_metrics::kLinkCardSide, m_shareView->y() - share_metrics::kLinkCardGap - height,
                                width, height);
    }
}

void OVRINShareLinkViewControllerzqv::ovrin_shareAction(unsigned type) {
    SocialShare::Content content;
    content.type = SocialShare::ContentType::WebPage;
    content.image = image;
    // The three-argument arg() fills the places in one pass, so a "%2" in the title or a "%20" in
    // the link is not taken for a place marker.
    const QString textWithLink = QStringLiteral("%1%2%3").arg(titleText, QStringLiteral("\n"), link);
    switch (OVRINShareType(type)) {
    case OVRINShareType::Facebook:
        // Facebook gets the link only as the URL, Telegram both in the text and as the URL,
        // WhatsApp only in the text.
        content.text = titleText;
        content.url = link.isEmpty() ? QUrl() : QUrl(link);
        SocialShare::shared().share(SocialShare::Platform::Facebook, content, {});
        break;
    case OVRINShareType::Telegram:
        content.text = textWithLink;
        content.url = link.isEmpty() ? QUrl() : QUrl(link);
        SocialShare::shared().share(SocialShare::Platform::Telegram, content, {});
        break;
    case OVRINShareType::WhatsApp:
        content.text = textWithLink;
        SocialShare::shared().share(SocialShare::Platform::WhatsApp, content, {});
        break;
    case OVRINShareType::More: {
        const share_sheet::Items items{titleText, link.isEmpty() ? QUrl() : QUrl(link), image};
        // Queued until the current event is done, so for More the completionBlock below runs
        // before the sheet opens. Using this page as context cancels the call if it is destroyed
        // first.
        QTimer::singleShot(0, this, [this, items] { share_sheet::presentActivitySheet(this, items); });
        break;
    }
    default:
        break;
    }
    // Runs for any type, also one that matched no case, and does not wait for a share's result.
    if (completionBlock)
        completionBlock();
}
