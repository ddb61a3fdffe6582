/*
 * Builds a pop-up that presents the account manager: a picture with a close button over it, a
 * title and a claim button. The constructor fixes the width, then creates and constrains the views
 * and takes the height from what they need. Both buttons dismiss the alert; the claim button also
 * opens the manager's page through an app link afterwards.
 */
#include "user/screens/customerservice/OVRINUserAgentAlert.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace agent_alert {

constexpr int kAgentAlertWidth = 280, kAgentPictureHeight = 145, kAgentEdge = 15, kAgentTitleFont = 17,
              kAgentButtonSide = 25, kAgentButtonGap = 20, kAgentButtonHeight = 42, kAgentBottom = 30, kAgentCorner = 3;
const QString kAgentInfoLink = QStringLiteral("ovrin://qvx/customer/manager/info");

} // namespace agent_alert

using namespace agent_alert;

// The order matters: setupViews ends by measuring the height at the current width(), so the width
// has to be settled first.
OVRINUserAgentAlert::OVRINUserAgentAlert() {
    adaptWidth();
    setupViews();
}

// The intended width of 280 as a share of the screen's shorter side, not as a length.
double OVRINUserAgentAlert::widthAdaptePercent() const { return kAgentAlertWidth / qj_shorterSide(); }

void OVRINUserAgentAlert::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(kAgentCorner);
    // Keeps the picture inside the rounded corners; with ScaleAspectFill it may also be larger
    // than its frame, and the overflow is cut off here.
    setClipsToBounds(true);
    auto* picture = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_user_agent")));
    picture->setObjectName(QStringLiteral("agentPicture"));
    picture->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close_black")));
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("User_Agent_Contact")),
                                             platform::Fonts::system(kAgentTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // Zero lifts the line limit, so a long translation wraps and makes the alert taller instead of
    // being cut.
    m_titleLabel->setNumberOfLines(0);
    m_claimButton = blackNormalStyle(NSLocalizedString(QStringLiteral("User_Agent_Claim_Bonus")));
    m_claimButton->setObjectName(QStringLiteral("claimButton"));
    // The handlers hold a QPointer, which turns null when the alert is destroyed, so a late event
    // finds nothing to dismiss. The block that opens the link captures nothing, because it runs
    // when the alert may already be gone.
    QPointer<OVRINUserAgentAlert> self(this);
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    addEvents(m_claimButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        // The account manager opens from the top screen once the alert has gone.
        if (self)
            self->doDismissAlertAndSheetView([] { KitHooks::openURLString(kAgentInfoLink, nullptr); });
    });
    // The list type is spelled out because the pointers have different classes. The picture comes
    // before the close button, so that the button lies on top of it.
    for (QWidget* child : std::initializer_list<QWidget*>{picture, m_closeButton, m_titleLabel, m_claimButton})
        ovrin_add(this, child);
    ovrin_makeLayouts(picture, [this](platform::ConstraintMaker& make) {
        make.left().top().right().equalTo(this);
        make.height().equalTo(kAgentPictureHeight);
    });
    // Only the corner distance is fixed, 15 from the top and right edges; no width or height is
    // set for the button here.
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kAgentEdge);
        make.right().equalTo(this).offset(-kAgentEdge);
    });
    ovrin_makeLayouts(m_titleLabel, [this, picture](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kAgentEdge);
        make.right().equalTo(this).offset(-kAgentEdge);
        make.top().equalTo(platform::anchors(picture).bottom).offset(kAgentEdge);
    });
    // Closes the vertical chain from the top edge to the bottom one. Without the bottom constraint
    // the content would not determine a height for the measurement below.
    ovrin_makeLayouts(m_claimButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kAgentButtonSide);
        make.right().equalTo(this).offset(-kAgentButtonSide);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kAgentButtonGap);
        make.height().equalTo(kAgentButtonHeight);
        make.bottom().equalTo(this).offset(-kAgentBottom);
    });
    // The width is given and the height is left open. The fixed parts add up to 145 + 15 + 20 + 42
    // + 30 = 252, and the title's height comes on top: a title 24 high gives 276. The size is
    // taken once, so a title changed later needs a new measurement.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}
