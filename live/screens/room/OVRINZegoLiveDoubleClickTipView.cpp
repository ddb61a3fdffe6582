/*
 * Builds a dimming overlay from a picture, a text and a button, stacked in that order downwards.
 * The constructor creates the children and layoutSubviews places them, each measured from the one
 * above. The button's action runs disappear, which fades the view and then has it delete itself,
 * so a caller must not keep a plain pointer to it past that point.
 */
#include "live/screens/room/OVRINZegoLiveDoubleClickTipView.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "config/OVRINThemeManagerzqv.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"

#include <QMouseEvent>

using namespace live_room_m;

OVRINZegoLiveDoubleClickTipView::OVRINZegoLiveDoubleClickTipView() {
    setGeometry(0, 0, int(qj_shorterSide()), int(qj_longerSide()));
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.doubleClickTip);
    m_image = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_zego_click")));
    addSubview(m_image);
    m_text = new platform::Label(NSLocalizedString(QStringLiteral("Living_Double_Click_Tips")));
    m_text->setFont(platform::Fonts::system(live_room_m::kZegoLiveDoubleClickTipViewTextFont, platform::FontWeight::Medium));
    m_text->setTextColor(Qt::white);
    m_text->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_text->setNumberOfLines(0);
    addSubview(m_text);
    const QColor buttonColour = OVRINThemeManagerzqv::sharedManager().live.tipButton;
    m_button = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_IKnow")), buttonColour,
                                    platform::Fonts::system(live_room_m::kZegoLiveDoubleClickTipViewButtonFont, platform::FontWeight::Medium),
                                    [this](platform::Button*) { disappear(); });
    m_button->setBorder(1, buttonColour);
    m_button->setCornerRadius(kTipButtonRadius);
    m_button->sizeToFit();
    addSubview(m_button);
}

// The picture hangs from the view's centre, the text from the picture and the button from the
// text, so the three must be placed in this order.
void OVRINZegoLiveDoubleClickTipView::layoutSubviews() {
    platform::View::layoutSubviews();
    const QPoint centre = rect().center();
    m_image->setGeometry(centre.x() - kTipImage / 2, centre.y() - kTipImageAboveCentre - kTipImage / 2, kTipImage,
                         kTipImage);
    const int textWidth = width() - 2 * kTipSideInset;
    const int textHeight = m_text->sizeThatFits(QSize(textWidth, 0)).height();
    // QRect::bottom() is top + height - 1, hence the + 1: a picture at y 100 with height 50 has
    // bottom() 149, and the text's gap starts at 150.
    m_text->setGeometry(kTipSideInset, m_image->geometry().bottom() + 1 + kTipTextTop, textWidth, textHeight);
    const int buttonWidth = m_button->sizeThatFits(QSize()).width() + kTipButtonExtraWidth;
    m_button->setGeometry(centre.x() - buttonWidth / 2, m_text->geometry().bottom() + 1 + kTipButtonTop, buttonWidth,
                          kTipButtonHeight);
}

void OVRINZegoLiveDoubleClickTipView::mousePressEvent(QMouseEvent* event) {
    // The room below cannot be used until the tip is closed.
    event->accept();
}

// The fade's result flag is ignored, so the view is removed however the animation ended.
// deleteLater leaves the deletion to the event loop, after this callback has returned.
void OVRINZegoLiveDoubleClickTipView::disappear() {
    platform::Animator::with(int(kTipFade.count()))
        .alpha(this, 0)
        .completion(platform::guarded(this, [this](bool) {
            platform::View::removeFromSuperview(this);
            deleteLater();
        }))
        .start();
}
