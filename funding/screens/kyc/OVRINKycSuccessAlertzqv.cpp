/*
 * Builds a confirmation card with a picture, two centred texts and one button, all in the
 * constructor. The width is set first, and the height is then measured from the chain of
 * constraints that runs from the top edge to the bottom edge. The button only dismisses the card;
 * no follow-up is passed, so any navigation is left to the code that shows it.
 */
#include "funding/screens/kyc/OVRINKycSuccessAlertzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace kyc_metrics;

OVRINKycSuccessAlertzqv::OVRINKycSuccessAlertzqv() {
    adaptWidth();
    setupViews();
}

// The share of the shorter screen side that yields the fixed width: for a side of 350 points, 280
// / 350 = 0.8.
double OVRINKycSuccessAlertzqv::widthAdaptePercent() const { return kAlertWidth / qj_shorterSide(); }

void OVRINKycSuccessAlertzqv::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(3);
    auto* picture = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_kyc_success")));
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Kyc_Success_Title")),
                                             platform::Fonts::bold(kSuccessTitleFont), theme.titleColor, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // Zero lifts the line limit, here and on the subtitle, so longer translations wrap and the
    // card grows instead of cutting the text.
    m_titleLabel->setNumberOfLines(0);
    m_subtitleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Kyc_Success_Subtitle")),
                                                platform::Fonts::system(kSuccessSubtitleFont), theme.titleColor, Qt::AlignCenter);
    m_subtitleLabel->setObjectName(QStringLiteral("subtitleLabel"));
    m_subtitleLabel->setNumberOfLines(0);
    m_button = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_button->setObjectName(QStringLiteral("confirmButton"));
    // A weak pointer, so the callback does not touch the card after it is destroyed.
    QPointer<OVRINKycSuccessAlertzqv> self(this);
    addEvents(m_button, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    for (QWidget* child : {static_cast<QWidget*>(picture), static_cast<QWidget*>(m_titleLabel),
                           static_cast<QWidget*>(m_subtitleLabel), static_cast<QWidget*>(m_button)})
        ovrin_add(this, child);
    ovrin_makeLayouts(picture, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(kAlertImageTop);
        make.size().equalTo(QSize(kAlertImageWidth, kAlertImageHeight));
    });
    // The side insets fix the width at which the title wraps; the subtitle takes over the same
    // left and right edges.
    ovrin_makeLayouts(m_titleLabel, [this, picture](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kAlertSide);
        make.right().equalTo(this).offset(-kAlertSide);
        make.top().equalTo(platform::anchors(picture).bottom).offset(kSuccessTitleGap);
    });
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kSuccessSubtitleGap);
    });
    // The left inset and the shared centre together fix the button's width, with no right
    // constraint needed: an inset of 20 on a 280 card would leave 280 - 2 * 20 = 240.
    ovrin_makeLayouts(m_button, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kAlertSide);
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(kSuccessButtonGap);
        make.height().equalTo(kSuccessButtonHeight);
        // Closes the vertical chain; the measuring below needs it to derive a height from the
        // content.
        make.bottom().equalTo(this).offset(-kSuccessBottom);
    });
    // Runs last, when texts and constraints are complete. A text changed later through the label
    // accessors would not resize the card by this code, as the height is measured just once here.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}
