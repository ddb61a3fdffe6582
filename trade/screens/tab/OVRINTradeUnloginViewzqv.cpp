#include "trade/screens/tab/OVRINTradeUnloginViewzqv.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

void openUnloginRoute(const QString& path) {
    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), path),
                                  nullptr);
}

} // namespace

OVRINTradeUnloginViewzqv::OVRINTradeUnloginViewzqv(bool hiddenBg, QWidget* parent)
    : platform::View(parent), m_hiddenBg(hiddenBg) {
    ovrin_setupViews();
}

void OVRINTradeUnloginViewzqv::ovrin_setupViews() {
    using namespace trade_tab_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    setBackgroundColor(theme.backgroundColor);

    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_trade_unlogin_bg_1")));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_imageView->setHidden(m_hiddenBg);
    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("unloginPanel"));
    m_container->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, m_imageView);
    ovrin_add(this, m_container);

    m_descriptionLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Trade_Unlogin_Description_New")),
                                                   platform::Fonts::bold(trade_tab_metrics::kTradeUnloginViewDescriptionLabelFont), theme.titleColor, Qt::AlignLeft);
    m_descriptionLabel->setNumberOfLines(0);
    m_descriptionLabel->setPreferredMaxLayoutWidth(w - 2 * kUnloginPadding);

    const bool signedIn = OVRINUserManagerzqv::sharedManager().isLogin();
    m_firstButton = blackNormalStyle(NSLocalizedString(signedIn ? QStringLiteral("AccountList_OpenLiveTitle")
                                                                : QStringLiteral("Login_Now")));
    m_firstButton->setObjectName(QStringLiteral("firstButton"));
    const QFont buttonFont = platform::Fonts::system(trade_tab_metrics::kTradeUnloginViewButtonFont, platform::FontWeight::Medium);
    m_secondButton = createButtonWithText(NSLocalizedString(signedIn ? QStringLiteral("AccountList_OpenDemoTitle")
                                                                     : QStringLiteral("To_Register")),
                                          theme.titleColor, buttonFont);
    m_secondButton->setObjectName(QStringLiteral("secondButton"));
    m_secondButton->setBackgroundColor(Qt::transparent);
    makeBorder(m_secondButton, theme.titleColor, 1, 4);
    if (signedIn) {
        addEvents(m_firstButton, platform::ControlEvent::TouchUpInside,
                  [](platform::Button*) { OVRINTradeAccountManagerzqv::shardManager().ovrin_doOpenLiveAccount(); });
        addEvents(m_secondButton, platform::ControlEvent::TouchUpInside,
                  [](platform::Button*) { OVRINTradeAccountManagerzqv::shardManager().ovrin_doOpenDemoAccount(); });
    } else {
        addEvents(m_firstButton, platform::ControlEvent::TouchUpInside,
                  [](platform::Button*) { openUnloginRoute(QStringLiteral("/app/login")); });
        addEvents(m_secondButton, platform::ControlEvent::TouchUpInside,
                  [](platform::Button*) { openUnloginRoute(QStringLiteral("/app/login/register")); });
    }
    ovrin_add(m_container, m_descriptionLabel);
    ovrin_add(m_container, m_firstButton);
    ovrin_add(m_container, m_secondButton);

    const int imageHeight = m_hiddenBg ? 0 : kUnloginImageHeight;
    const int overlap = m_hiddenBg ? 0 : kPanelOverlap;
    ovrin_makeLayouts(m_imageView, [this, w, imageHeight](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.width().equalTo(w);
        make.height().equalTo(imageHeight);
    });
    ovrin_makeLayouts(m_container, [this, overlap](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(-overlap);
        make.bottom().equalTo(this).offset(-kPanelBottom);
    });
    ovrin_makeLayouts(m_descriptionLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kUnloginPadding);
        make.centerX().equalTo(m_container);
        make.top().equalTo(m_container).offset(kDescriptionTop);
    });
    ovrin_makeLayouts(m_firstButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kUnloginPadding);
        make.right().equalTo(m_container).offset(-kUnloginPadding);
        make.top().equalTo(platform::anchors(m_descriptionLabel).bottom).offset(kFirstButtonGap);
        make.height().equalTo(kUnloginButtonHeight);
    });
    ovrin_makeLayouts(m_secondButton, [this](platform::ConstraintMaker& make) {
        make.left().right().height().equalTo(m_firstButton);
        make.top().equalTo(platform::anchors(m_firstButton).bottom).offset(kSecondButtonGap);
        make.bottom().equalTo(m_container);
    });
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, w, std::nullopt)));
}

void OVRINTradeUnloginViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    if (m_hiddenBg)
        return;
    layoutIfNeeded();
    const double corner = trade_tab_metrics::kPanelCorner;
    qj_addRoundedCorners(m_container, platform::Corner::Top, QSizeF(corner, corner));
}
