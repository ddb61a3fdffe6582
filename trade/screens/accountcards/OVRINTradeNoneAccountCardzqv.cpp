#include "trade/screens/accountcards/OVRINTradeNoneAccountCardzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "trade/screens/accountcards/AccountCardMetrics.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

OVRINTradeNoneAccountCardzqv::OVRINTradeNoneAccountCardzqv(QWidget* parent) : OVRINTradeBaseAccountCardzqv(parent) {}

void OVRINTradeNoneAccountCardzqv::onInitView() {
    using namespace account_card_metrics;
    OVRINTradeBaseAccountCardzqv::onInitView();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.accountCard);
    QPointer<OVRINTradeNoneAccountCardzqv> self(this);
    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_account_none")));
    m_liveButton = createButtonWithText(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")), theme.titleColor,
                                        platform::Fonts::system(account_card_metrics::kTradeNoneAccountCardLiveButtonFont, platform::FontWeight::Medium),
                                        [self](platform::Button*) {
                                            if (self && self->m_onLiveTapBlock)
                                                self->m_onLiveTapBlock();
                                        });
    m_liveButton->setObjectName(QStringLiteral("noneLiveButton"));
    m_liveButton->setBackgroundColor(theme.backgroundColor);
    setCorner(m_liveButton, kWideButtonRadius);
    m_demoButton = createButtonWithText(NSLocalizedString(QStringLiteral("AccountList_OpenDemoTitle")), Qt::white,
                                        platform::Fonts::system(account_card_metrics::kTradeNoneAccountCardDemoButtonFont, platform::FontWeight::Semibold),
                                        [self](platform::Button*) {
                                            if (self && self->m_onDemoTapBlock)
                                                self->m_onDemoTapBlock();
                                        });
    m_demoButton->setObjectName(QStringLiteral("noneDemoButton"));
    m_demoButton->sizeToFit();
    const int demoWidth = m_demoButton->width();
    ovrin_add(this, m_imageView);
    ovrin_add(this, m_liveButton);
    ovrin_add(this, m_demoButton);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this);
        make.centerX().equalTo(this);
        make.size().equalTo(QSize(kNoneImageWidth, kNoneImageHeight));
    });
    ovrin_makeLayouts(m_liveButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kNoneLiveWidth, kWideButtonHeight));
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(-kNoneOverlap);
    });
    ovrin_makeLayouts(m_demoButton, [this, demoWidth](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_liveButton).bottom).offset(kNoneOverlap);
        make.height().equalTo(kNoneDemoHeight);
        make.width().equalTo(demoWidth);
        make.bottom().equalTo(this).offset(-kNoneOverlap);
    });
}
