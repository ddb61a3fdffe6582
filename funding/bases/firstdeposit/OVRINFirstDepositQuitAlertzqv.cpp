/*
 * Builds the alert's whole view tree in the constructor, sizes the alert to its content and turns
 * taps into dismissals. The views hang in one vertical chain, from the title down to the give-up
 * button, and that chain is what lets the height be measured once everything is in place. Close
 * and continue share a handler that just dismisses, while give up also passes the owner's callback
 * to the dismissal.
 */
#include "funding/bases/firstdeposit/OVRINFirstDepositQuitAlertzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace activity_metrics;

OVRINFirstDepositQuitAlertzqv::OVRINFirstDepositQuitAlertzqv() {
    // The width has to be settled first, because setupViews() ends by measuring the height that
    // the content needs at width().
    adaptWidth();
    setupViews();
}

// Expressed as a share of the shorter screen side, so the alert keeps the same width on any
// screen: 280 points on a side of 400 gives 0.7.
double OVRINFirstDepositQuitAlertzqv::widthAdaptePercent() const { return kQuitWidth / qj_shorterSide(); }

void OVRINFirstDepositQuitAlertzqv::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(3);
    // The handlers hold a QPointer, which turns null when the alert is destroyed, so a tap
    // delivered late does nothing instead of using a dead object.
    QPointer<OVRINFirstDepositQuitAlertzqv> self(this);
    const auto close = [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    };
    m_closeB = new platform::Button;
    m_closeB->setObjectName(QStringLiteral("closeB"));
    m_closeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    addEvents(m_closeB, platform::ControlEvent::TouchUpInside, close);
    m_titleL = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("First_Deposit_Confirm_Quit")),
                                         platform::Fonts::bold(kQuitTitleFont), theme.titleColor, Qt::AlignCenter);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    // Zero lifts the line limit, so a long translation wraps and pushes the views below it down.
    m_titleL->setNumberOfLines(0);
    m_contentL =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("First_Deposit_Alert_Tip")),
                                  platform::Fonts::system(kQuitContentFont), theme.titleColor, Qt::AlignCenter);
    m_contentL->setNumberOfLines(0);
    auto* picture = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_alert")));
    m_continueB = blackNormalStyle(NSLocalizedString(QStringLiteral("First_Deposit_Continue_Deposit")));
    m_continueB->setObjectName(QStringLiteral("continueB"));
    addEvents(m_continueB, platform::ControlEvent::TouchUpInside, close);
    m_quitB = createButtonWithText(NSLocalizedString(QStringLiteral("First_Deposit_Confirm_Giveup")), theme.titleColor,
                                   platform::Fonts::system(kQuitGiveupFont), [self](platform::Button*) {
                                       if (!self)
                                           return;
                                       // The block is read at the tap and not captured here, so
                                       // the owner can assign it after the constructor has
                                       // returned. It travels as an argument of the dismissal
                                       // instead of being called directly.
                                       self->doDismissAlertAndSheetView(self->giveupBlock);
                                   });
    m_quitB->setObjectName(QStringLiteral("quitB"));
    // The casts give the braced list a single element type, which the loop needs since the
    // pointers have different classes. All the children get their parent here, before constraints
    // tie them to it and to each other.
    for (QWidget* child :
         {static_cast<QWidget*>(m_closeB), static_cast<QWidget*>(m_titleL), static_cast<QWidget*>(m_contentL),
          static_cast<QWidget*>(picture), static_cast<QWidget*>(m_continueB), static_cast<QWidget*>(m_quitB)})
        ovrin_add(this, child);
    ovrin_makeLayouts(m_closeB, [this](platform::ConstraintMaker& make) {
        // Offsets are added to the edge, so an inset from the right or the bottom is negative.
        make.right().equalTo(this).offset(-kQuitCloseRight);
        make.top().equalTo(this).offset(kQuitCloseTop);
        make.size().equalTo(QSize(kQuitClose, kQuitClose));
    });
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        // Together with the centring, a minimum on the left also limits the right: in a width of
        // 280, a margin of 20 would leave the text at most 240.
        make.left().greaterThanOrEqualTo(this).offset(kSide);
        make.top().equalTo(this).offset(kQuitTitleTop);
    });
    ovrin_makeLayouts(m_contentL, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.left().greaterThanOrEqualTo(this).offset(kSide);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(kQuitContentGap);
    });
    ovrin_makeLayouts(picture, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_contentL).bottom).offset(kQuitPictureGap);
        make.size().equalTo(QSize(kQuitPictureWidth, kQuitPictureHeight));
    });
    ovrin_makeLayouts(m_continueB, [this, picture](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kQuitButtonSide);
        make.right().equalTo(this).offset(-kQuitButtonSide);
        make.top().equalTo(platform::anchors(picture).bottom).offset(kQuitButtonGap);
        make.height().equalTo(kQuitButtonHeight);
    });
    ovrin_makeLayouts(m_quitB, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_continueB).bottom).offset(kQuitGiveupGap);
        make.height().equalTo(kQuitGiveupHeight);
        // This pin closes the vertical chain. Without it nothing would link the content to the
        // alert's bottom edge, and the measurement below would have no height to find.
        make.bottom().equalTo(this).offset(-kQuitBottom);
    });
    // The width is fixed and the height left open, so wrapped text counts with its real number of
    // lines. This class measures just once, so text changed later through the accessors does not
    // resize the alert by itself.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}
