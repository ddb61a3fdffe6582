/*
 * Shows a strip with the current spread and the reduced VIP spread, a button that opens the VIP
 * page and a button that closes the strip. The layout is fixed once in the constructor, and
 * updateSpread() then only replaces the text. Closing stores the time per user in the defaults,
 * and closedRecently() reads it back; the constructor does not consult it, so that question is
 * left to the code that creates the strip.
 */
#include "market/screens/symbol/OVRINQuotationDetailVipViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+GrandientLayer.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace vip_m = detail_vip_metrics;

OVRINQuotationDetailVipViewzqv::OVRINQuotationDetailVipViewzqv() { ovrin_setupViews(); }

void OVRINQuotationDetailVipViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Leaves one inset free on either side of the screen; everything below is placed relative to
    // this narrower width.
    const int width = int(qj_shorterSide()) - 2 * vip_m::kInset;
    setObjectName(QStringLiteral("vipView"));
    setFrame(QRect(0, 0, width, vip_m::kHeight));
    setCornerRadius(8);
    // Clipping keeps the rectangular gradient inside the rounded corners.
    setClipsToBounds(true);
    addGradientLayerWithFrame(this, QRectF(0, 0, width, vip_m::kHeight), 0, OVRINThemeManagerzqv::sharedManager().market.vipGradientFrom,
                              OVRINThemeManagerzqv::sharedManager().market.vipGradientTo);

    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_quotation_vip_spread")), this);
    icon->setFrame(QRect(vip_m::kInset, (vip_m::kHeight - vip_m::kIcon) / 2, vip_m::kIcon, vip_m::kIcon));

    m_vipButton = new platform::Button(this);
    m_vipButton->setObjectName(QStringLiteral("vipButton"));
    m_vipButton->setTitle(NSLocalizedString(QStringLiteral("Market_Detail_Open_Vip")));
    m_vipButton->setTitleColor(OVRINThemeManagerzqv::sharedManager().market.vipButtonTitle);
    m_vipButton->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailVipViewVipButtonFont));
    m_vipButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.vipButtonBackground);
    m_vipButton->setCornerRadius(4);
    // Measured only after the title and font are set, because the width follows the translated
    // text, with 15 added as padding. The button is then placed from the right edge and the label
    // gets what is left.
    const int buttonWidth = m_vipButton->sizeThatFits(QSize(width, vip_m::kButtonHeight)).width() + 15;
    const int buttonX = width - vip_m::kButtonRight - buttonWidth;
    m_vipButton->setFrame(QRect(buttonX, (vip_m::kHeight - vip_m::kButtonHeight) / 2, buttonWidth, vip_m::kButtonHeight));
    addEvents(m_vipButton, platform::ControlEvent::TouchUpInside,
              [](platform::Button*) { OVRINRouterzqv::openURLString(OVRINH5Url::vipUrl(), nullptr); });

    m_spreadLabel = new platform::Label(this);
    m_spreadLabel->setObjectName(QStringLiteral("spreadLabel"));
    m_spreadLabel->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailVipViewSpreadLabelFont, platform::FontWeight::Medium));
    m_spreadLabel->setTextColor(theme.titleColor);
    m_spreadLabel->setNumberOfLines(0);
    const int labelX = vip_m::kInset + vip_m::kIcon + 5;
    // Ends 15 before the button. With no limit on the number of lines, a long translation wraps
    // within the strip instead of running under the button.
    m_spreadLabel->setFrame(QRect(labelX, 0, buttonX - 15 - labelX, vip_m::kHeight));

    m_closeButton = new platform::Button(this);
    m_closeButton->setObjectName(QStringLiteral("vipCloseButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_quotation_vip_close")));
    m_closeButton->setFrame(QRect(width - vip_m::kClose, 0, vip_m::kClose, vip_m::kClose));
    QPointer<OVRINQuotationDetailVipViewzqv> self(this);
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_close();
    });
}

// Builds the whole text anew on each call. A spread of 20 and a difference of 5 show 20 as the
// current spread and 15, in the accent colour, as the VIP one.
void OVRINQuotationDetailVipViewzqv::updateSpread(const QString& spread, const QString& vipDiff) {
    platform::AttributedString text;
    text.append(QStringLiteral("%1: %2, %3: ")
                    .arg(NSLocalizedString(QStringLiteral("Market_Detail_Current_Spread")), spread,
                         NSLocalizedString(QStringLiteral("Market_Detail_Vip_Spread_For_Ovrin"))));
    platform::TextAttributes accent;
    accent.withColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    text.append(decimal::subtract(spread, vipDiff), accent);
    m_spreadLabel->setAttributedText(text);
}

// Everyone who is signed out shares one entry, so closing the strip while signed out does not
// count for an account that signs in later.
QString OVRINQuotationDetailVipViewzqv::currentUserKey() {
    const QString userId = OVRINUserManagerzqv::sharedManager().signedInUserId();
    return userId.isEmpty() ? QStringLiteral("UNLOGIN") : userId;
}

void OVRINQuotationDetailVipViewzqv::ovrin_close() {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // The whole map is read, changed and written back, which keeps the closing times of other
    // users. An earlier time of the same user is replaced.
    QVariantMap closed = defaults.map(kQuotationDetailVipViewKey);
    // Stored in seconds, the unit closedRecently() calculates with; a change here has to be made
    // there too.
    closed.insert(currentUserKey(), double(platform::Clock::nowMs()) / 1000.0);
    defaults.set(kQuotationDetailVipViewKey, closed);
    setHidden(true);
}

// A user without an entry has not closed the strip. Otherwise the age in seconds decides: closed
// at 1000.5 and asked at 1060500 ms, it is 60. An age of exactly kQuietSeconds no longer counts as
// recent.
bool OVRINQuotationDetailVipViewzqv::closedRecently(const QString& userKey, const QDateTime& now) {
    const QVariantMap closed = platform::UserDefaults::standard().map(kQuotationDetailVipViewKey);
    if (!closed.contains(userKey))
        return false;
    const double at = closed.value(userKey).toDouble();
    return double(now.toMSecsSinceEpoch()) / 1000.0 - at < vip_m::kQuietSeconds;
}
