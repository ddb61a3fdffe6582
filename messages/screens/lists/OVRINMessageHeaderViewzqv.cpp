/*
 * Builds the tip card and remembers that it was closed. The constructor works out the whole
 * geometry by hand, with no constraints, so the view has its final frame as soon as it exists and
 * a table can take its height from it. A tap on the close button stores the flag first and then
 * calls onCloseBlock, through which the owner can take the card away.
 */
#include "messages/screens/lists/OVRINMessageHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/lists/ListMetrics.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

namespace m_tip = message_list_metrics::tip;

namespace {
// The flag is stored under this exact string; with another one, a tip closed earlier would count
// as not closed.
const QString kTipClosedKey = QStringLiteral("OVRINMessageHeaderViewzqv");
}

bool OVRINMessageHeaderViewzqv::ovrin_shouldShowMessageHeader() {
    return platform::UserDefaults::standard().boolean(kTipClosedKey);
}

void OVRINMessageHeaderViewzqv::ovrin_closeMessageHeaderView() {
    platform::UserDefaults::standard().set(kTipClosedKey, true);
    platform::UserDefaults::standard().synchronize();
}

OVRINMessageHeaderViewzqv::OVRINMessageHeaderViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("messageTip"));
    // The width comes from the screen, not from the parent, and is read once: the card does not
    // follow later size changes.
    const int width = int(qj_shorterSide());
    const int cardWidth = width - 2 * m_tip::kInsetX;
    const int padding = int(theme.xPadding);
    auto* card = new platform::View;
    setOvrin_background(card, QColor(m_tip::kCardColor));
    ovrin_add(this, card);
    auto* horn = new platform::ImageView(platform::Images::named(QStringLiteral("message_horn")));
    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("messageTipClose"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    // The title lies between the horn and the close button. Say the card is 340 wide, padding 16,
    // horn 18, gap 6, button 20 and its gap 8: the title runs from 16 + 18 + 6 = 40 to 340 - 16 -
    // 20 - 8 = 296.
    const int titleLeft = padding + m_tip::kHorn + m_tip::kGap;
    const int titleRight = cardWidth - padding - m_tip::kClose - m_tip::kCloseGap;
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Message_Tip_Title")),
                                                       platform::Fonts::system(m_tip::kTitleFont), theme.titleColor, Qt::AlignLeft);
    title->setObjectName(QStringLiteral("messageTipTitle"));
    platform::Label* text = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Message_Tip_Desc")),
                                                      platform::Fonts::system(m_tip::kTextFont), theme.subTitleColor, Qt::AlignLeft);
    text->setObjectName(QStringLiteral("messageTipText"));
    text->setNumberOfLines(0);
    // The text starts at the padding, under the horn, but ends where the title ends, so it stays
    // clear of the button: 296 - 16 = 280 wide in the example above.
    const int textWidth = titleRight - padding;
    // Measured after the line limit is lifted and with the width the label gets below, since the
    // card's height is built on the wrapped text.
    const int textHeight = text->heightForWidth(textWidth);
    const int cardHeight = m_tip::kTitleTop + m_tip::kTitleHeight + m_tip::kTextGap + textHeight + m_tip::kTextGap;
    title->setGeometry(QRect(titleLeft, m_tip::kTitleTop, titleRight - titleLeft, m_tip::kTitleHeight));
    horn->setGeometry(QRect(padding, m_tip::kTitleTop + (m_tip::kTitleHeight - m_tip::kHorn) / 2, m_tip::kHorn, m_tip::kHorn));
    text->setGeometry(QRect(padding, m_tip::kTitleTop + m_tip::kTitleHeight + m_tip::kTextGap, textWidth, textHeight));
    // Centred on the whole card, not on the title line as the horn is, so it moves down as the
    // text gets longer.
    m_closeButton->setGeometry(QRect(cardWidth - padding - m_tip::kClose, (cardHeight - m_tip::kClose) / 2, m_tip::kClose, m_tip::kClose));
    for (QWidget* view : std::initializer_list<QWidget*>{horn, title, text, m_closeButton})
        ovrin_add(card, view);
    card->setGeometry(QRect(m_tip::kInsetX, m_tip::kInsetY, cardWidth, cardHeight));
    // The view is taller than the card by kInsetY above and below, which leaves the margin around
    // it.
    setFrame(QRect(0, 0, width, cardHeight + 2 * m_tip::kInsetY));
    // The guarded pointer turns null when the view is destroyed, so the action can tell whether
    // the view is still there. Storing the flag needs no view, as that function is static.
    QPointer<OVRINMessageHeaderViewzqv> self(this);
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        ovrin_closeMessageHeaderView();
        // onCloseBlock is read at the tap, so it may be set after construction; calling it while
        // empty would throw.
        if (self && self->onCloseBlock)
            self->onCloseBlock();
    });
}
