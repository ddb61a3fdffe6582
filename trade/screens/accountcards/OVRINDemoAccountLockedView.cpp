#include "trade/screens/accountcards/OVRINDemoAccountLockedView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/accountcards/AccountCardMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

// The light blur's tint: the panel stands over plain page background, so the blur shows
// as this veil.

} // namespace

OVRINDemoAccountLockedView::OVRINDemoAccountLockedView(QWidget* parent) : OVRINDemoAccountLockedView(true, parent) {}

OVRINDemoAccountLockedView::OVRINDemoAccountLockedView(bool blurred, QWidget* parent) : platform::View(parent) {
    setupViews(blurred);
}

void OVRINDemoAccountLockedView::setupViews(bool blurred) {
    using namespace account_card_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    if (blurred) {
        setBackgroundColor(Qt::transparent);
        m_effectView = new platform::View;
        m_effectView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.demoLockVeil);
        ovrin_add(this, m_effectView);
        ovrin_makeLayouts(m_effectView, [this, w](platform::ConstraintMaker& make) {
            make.edges().equalTo(this);
            make.width().equalTo(w);
        });
    } else {
        setBackgroundColor(Qt::white);
    }
    m_imageView = new platform::ImageView(platform::Images::named(
        blurred ? QStringLiteral("ovrin_image_locked") : QStringLiteral("ovrin_image_locked_on_live")));
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Unlocked_After_Open_Live_Account")),
                                             platform::Fonts::system(account_card_metrics::kDemoAccountLockedViewTitleLabelFont), theme.titleColor, Qt::AlignHCenter);
    m_titleLabel->setObjectName(QStringLiteral("lockTitle"));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setPreferredMaxLayoutWidth(w - 2 * kCardInset);
    m_actionButton = blackNormalStyle(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")));
    m_actionButton->setObjectName(QStringLiteral("lockAction"));
    addEvents(m_actionButton, platform::ControlEvent::TouchUpInside,
              [](platform::Button*) { OVRINTradeAccountManagerzqv::shardManager().ovrin_doOpenLiveAccount(); });
    ovrin_add(this, m_imageView);
    ovrin_add(this, m_titleLabel);
    ovrin_add(this, m_actionButton);
    const int image = blurred ? kLockImage : kLockImageSmall;
    const int imageTop = blurred ? 0 : kLockImageSmallTop;
    ovrin_makeLayouts(m_imageView, [this, image, imageTop](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(image, image));
        make.top().equalTo(this).offset(imageTop);
        make.centerX().equalTo(this);
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.left().equalTo(this).offset(kCardInset);
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(kLockTitleTop);
    });
    ovrin_makeLayouts(m_actionButton, [this, blurred](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kLockButtonWidth, kLockButtonHeight));
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kCardInset);
        if (blurred)
            make.bottom().equalTo(this).offset(-kLockButtonBottom);
    });
    const QSize fitted = platform::AutoLayout::fittingSize(this, w, std::nullopt);
    // The white variant's button is not tied to the bottom: its fitted height ends with it.
    const int height = blurred ? fitted.height()
                               : kLockImageSmallTop + kLockImageSmall + kLockTitleTop + m_titleLabel->sizeHint().height()
                                     + kCardInset + kLockButtonHeight;
    setFrame(QRect(0, 0, w, height));
}

OVRINDemoAccountLockedViewOnLive::OVRINDemoAccountLockedViewOnLive(QWidget* parent)
    : OVRINDemoAccountLockedView(false, parent) {}
