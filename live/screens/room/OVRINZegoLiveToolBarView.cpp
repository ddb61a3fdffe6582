/*
 * Lays out a tappable field and three buttons, and keeps the positions caption in step with the
 * account manager. The bar registers itself as a delegate while it is being built and takes itself
 * off in the destructor. A change of the position list rewrites the caption and asks for a layout,
 * in which the buttons are measured from the right and the field gets what is left.
 */
#include "live/screens/room/OVRINZegoLiveToolBarView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UIButton+Position.h"

using namespace live_room_m;

OVRINZegoLiveToolBarView::OVRINZegoLiveToolBarView() { setupViews(); }

OVRINZegoLiveToolBarView::~OVRINZegoLiveToolBarView() {
    // Pairs with addDelegate in setupViews. Without it the manager could go on calling a bar that
    // no longer exists.
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

QString OVRINZegoLiveToolBarView::positionButtonTitle() {
    // The number is read from the manager at each call and not stored here. With an empty list the
    // caption has no brackets, so "(0)" is never shown.
    const qsizetype count = OVRINTradeAccountManagerzqv::shardManager().positionArray().size();
    const QString text = NSLocalizedString(QStringLiteral("Trade_Position"));
    return count < 1 ? text : QStringLiteral("%1(%2)").arg(text).arg(count);
}

platform::Button* OVRINZegoLiveToolBarView::createButtonWithTitle(const QString& title, const QImage& image) {
    platform::Button* button = createButtonWithText(title, Qt::white, platform::Fonts::system(live_room_m::kZegoLiveToolBarViewButtonFont));
    button->setImage(image);
    // Sized once so that adjustWithTitle has real bounds to arrange icon and caption in, and again
    // afterwards to fit the arranged content.
    button->sizeToFit();
    adjustWithTitle(button, title, Position::bottom, kToolButtonSpacing);
    button->sizeToFit();
    return button;
}

void OVRINZegoLiveToolBarView::setupViews() {
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    setGeometry(0, 0, int(qj_shorterSide()), kToolBarHeight);

    m_inputTapperView = new platform::View;
    m_inputTapperView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.toolBarInput);
    m_inputTapperView->setCornerRadius(kToolFieldRadius);
    auto* tap = new platform::TapGestureRecognizer(m_inputTapperView);
    connect(tap, &platform::GestureRecognizer::action, this, [this] {
        if (inputBlock)
            inputBlock();
    });
    addSubview(m_inputTapperView);

    m_inputTipTextLabel = new platform::Label(NSLocalizedString(QStringLiteral("Living_Say_Something")));
    m_inputTipTextLabel->setFont(platform::Fonts::system(live_room_m::kZegoLiveToolBarViewInputTipTextLabelFont));
    m_inputTipTextLabel->setTextColor(Qt::white);
    m_inputTipTextLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_inputTipTextLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    m_inputTapperView->addSubview(m_inputTipTextLabel);

    // The lambda keeps a reference to the block, so callbacks the room sets after construction are
    // still found. This holds only because the callers pass members of the bar, which live as long
    // as it does; a local std::function would leave the reference dangling.
    auto attach = [this](platform::Button* button, std::function<void()>& block) {
        button->addAction(platform::ControlEvent::TouchUpInside, [&block] {
            if (block)
                block();
        });
        addSubview(button);
    };
    m_positionButton =
        createButtonWithTitle(positionButtonTitle(), platform::Images::named(QStringLiteral("ovrin_image_zego_position")));
    attach(m_positionButton, positionBlock);
    m_guestsButton = createButtonWithTitle(NSLocalizedString(QStringLiteral("Living_Guests")),
                                           platform::Images::named(QStringLiteral("ovrin_image_zego_guests")));
    attach(m_guestsButton, guestsBlock);
    m_giftButton = createButtonWithTitle(NSLocalizedString(QStringLiteral("Gift")),
                                         platform::Images::named(QStringLiteral("ovrin_image_zego_gift")));
    attach(m_giftButton, giftBlock);
}

void OVRINZegoLiveToolBarView::layoutSubviews() {
    platform::View::layoutSubviews();
    // The buttons sit packed at the right end; the field takes the rest.
    int right = width() - kToolInset;
    // The order is from right to left, so gift ends up outermost and positions next to the field.
    for (platform::Button* button : {m_giftButton, m_guestsButton, m_positionButton}) {
        // The minimum keeps short captions easy to tap: with a minimum of 44, a button needing 30
        // gets 44 and one needing 60 keeps 60.
        const int buttonWidth = std::max(button->sizeThatFits(QSize()).width(), kToolButtonMinWidth);
        button->setGeometry(right - buttonWidth, 0, buttonWidth, height());
        // Arranged again at every layout, because the frame and the positions caption may have
        // changed since the button was made.
        adjustWithTitle(button, button->currentTitle(), Position::bottom, kToolButtonSpacing);
        right = button->x() - kToolButtonGap;
    }
    const int fieldRight = m_positionButton->x() - kToolFieldGap;
    m_inputTapperView->setGeometry(kToolInset, 0, std::max(fieldRight - kToolInset, 0), height());
    const QSize tip = m_inputTipTextLabel->intrinsicContentSize();
    // In a very narrow field this goes negative: a field of 10 with insets of 12 gives -14, which
    // the std::max below turns into 0.
    const int tipWidth = std::min(std::max(tip.width(), 0), m_inputTapperView->width() - 2 * kToolTipInset);
    m_inputTipTextLabel->setGeometry(kToolTipInset, (height() - tip.height()) / 2, std::max(tipWidth, 0), tip.height());
}

void OVRINZegoLiveToolBarView::ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>&) {
    // The list passed in is ignored; the caption asks the manager, as it did at construction, so
    // both follow one rule. Going from 9 to 10 positions widens the button, and the new layout
    // takes that width from the field.
    m_positionButton->setTitle(positionButtonTitle());
    setNeedsLayout();
}
