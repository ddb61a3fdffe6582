/*
 * Builds the bar under the card of message types in two looks, one that closes the open card and
 * one that stands alone for the folded card with an unread dot added. Both share one constructor,
 * which lays out a rounded container with a centred button, and a tap on the button runs the
 * callback the owner has set. Frames are worked out once from the width of the screen's shorter
 * side and are not adjusted later.
 */
#include "messages/screens/page/OVRINMessageFooterViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/page/MessageMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

namespace m_footer = message_metrics::footer;

OVRINMessageFooterViewzqv::OVRINMessageFooterViewzqv(QWidget* parent) : OVRINMessageFooterViewzqv(false, parent) {}

OVRINMessageFooterViewzqv::OVRINMessageFooterViewzqv(bool folded, QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    const int cardWidth = width - 2 * message_metrics::type_row::kCardInset;
    setObjectName(folded ? QStringLiteral("typeFoldFooter") : QStringLiteral("typeFooter"));
    setFrame(QRect(0, 0, width, folded ? m_footer::kFoldedHeight : m_footer::kHeight));
    setOvrin_background(this, theme.lightBackgroundColor);
    m_container = new platform::View;
    setOvrin_background(m_container, theme.backgroundColor);
    m_container->setCornerRadius(m_footer::kRadius);
    // The open card's rows sit directly above, so that look rounds just the bottom corners and
    // starts at 0. The folded look has no rows above it and rounds all four.
    m_container->setRoundedCorners(folded ? platform::Corner::All : platform::Corner::Bottom);
    m_container->setFrame(folded ? QRect(message_metrics::type_row::kCardInset, m_footer::kFoldedContainerTop, cardWidth, m_footer::kFoldedContainerHeight)
                                 : QRect(message_metrics::type_row::kCardInset, 0, cardWidth, m_footer::kContainerHeight));
    ovrin_add(this, m_container);
    m_button = new platform::Button;
    m_button->setObjectName(QStringLiteral("foldButton"));
    m_button->setTitle(NSLocalizedString(folded ? QStringLiteral("Message_Unfold") : QStringLiteral("Message_Fold")));
    m_button->setTitleColor(theme.titleColor);
    m_button->setFont(platform::Fonts::system(m_footer::kFont));
    m_button->setImage(platform::Images::named(folded ? QStringLiteral("ovrin_image_message_unfold")
                                                      : QStringLiteral("ovrin_image_message_fold")));
    m_button->setImagePosition(platform::Button::ImagePosition::Right, m_footer::kImageGap);
    // The button takes its size from its title, font and image, so those must be set first. Half
    // the space left over on either side then centres it: a 60 wide button in a 340 wide card
    // starts at 140.
    m_button->sizeToFit();
    const QSize size = m_button->size();
    m_button->setFrame(QRect((cardWidth - size.width()) / 2, (m_container->height() - size.height()) / 2, size.width(),
                             size.height()));
    ovrin_add(m_container, m_button);
    QPointer<OVRINMessageFooterViewzqv> self(this);
    // The callback is read at the tap, so the owner can set or replace it after construction. With
    // none set, the tap does nothing.
    m_button->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self && self->block)
            self->block();
    });
}

OVRINMessageFoldFooterViewzqv::OVRINMessageFoldFooterViewzqv(QWidget* parent) : OVRINMessageFooterViewzqv(true, parent) {
    m_badgeView = new platform::View;
    m_badgeView->setObjectName(QStringLiteral("foldDot"));
    setOvrin_background(m_badgeView, QColor(message_metrics::type_row::kBadgeColor));
    m_badgeView->setCornerRadius(m_footer::kDot / 2.0);
    // The base constructor has already placed the button, so its frame can be used to put the dot
    // to its left, centred on the height of the container.
    const QRect button = this->button()->frame();
    m_badgeView->setFrame(QRect(button.left() - m_footer::kDotGap - m_footer::kDot, (container()->height() - m_footer::kDot) / 2, m_footer::kDot, m_footer::kDot));
    ovrin_add(container(), m_badgeView);
}
