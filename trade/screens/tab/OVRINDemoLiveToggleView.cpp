/*
 * Builds a rounded account tag with a down arrow beside it and binds its text to the accounts. The
 * constructor measures the label with the demo text, lays out label and arrow, sizes the view to
 * fit them, then shows a LiveBinding whose callback rewrites the text from the account manager's
 * status.
 */
#include "trade/screens/tab/OVRINDemoLiveToggleView.h"

#include "trade/core/account/TradeAccounts.h"
#include "ui/base/LiveBinding.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINDemoLiveToggleView::OVRINDemoLiveToggleView(QWidget* parent) : platform::View(parent) {
    using namespace trade_tab_metrics;
    m_titleLabel = OVRINLabelzqv::labelWithInset(QMarginsF(kTagInset, 0, kTagInset, 0), kTradeAccountTypeDemo,
                                                 Qt::white, platform::Fonts::system(kTagFontSize, platform::FontWeight::Medium),
                                                 Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("toggleTitle"));
    m_titleLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.demoLiveTag);
    m_titleLabel->sizeToFit();
    m_titleLabel->setCornerRadius(kTagRadius);
    m_titleLabel->setClipsToBounds(true);
    // Measured once, with the demo text and its insets, and then pinned by the width constraint
    // below, so a later switch to kTradeAccountTypeLive neither resizes the tag nor moves the
    // arrow.
    const int labelWidth = m_titleLabel->width();
    m_arrowImageView = new platform::ImageView(qj_imageTintedWithColor(
        platform::Images::named(QStringLiteral("ovrin_image_arrow_down_gray")), OVRINThemeManagerzqv::sharedManager().titleColor));
    m_arrowImageView->sizeToFit();
    const QSize arrow = m_arrowImageView->size();
    ovrin_add(this, m_titleLabel);
    ovrin_add(this, m_arrowImageView);
    ovrin_makeLayouts(m_titleLabel, [this, labelWidth](platform::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(this);
        make.height().equalTo(kTagHeight);
        make.width().equalTo(labelWidth);
    });
    ovrin_makeLayouts(m_arrowImageView, [this, arrow](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(kTagArrowGap);
        make.centerY().equalTo(m_titleLabel);
        make.size().equalTo(arrow);
        // Tying the arrow's right edge to the view closes the horizontal chain: the fitting width
        // becomes label width + kTagArrowGap + arrow width.
        make.right().equalTo(this);
    });
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, std::nullopt, std::nullopt)));
    // The accounts as they stand, read again as the tag shows.
    (new LiveBinding(static_cast<QWidget&>(*this)))->show(TradeAccounts::shared().accounts(), [this] {
        ovrin_onMTAccountManagerCurrentAccountChanged();
    });
}

OVRINDemoLiveToggleView::~OVRINDemoLiveToggleView() = default;

void OVRINDemoLiveToggleView::ovrin_onMTAccountManagerCurrentAccountChanged() {
    // The status is read from the manager on each call. LiveOnly and LiveCurrent give the live
    // text; any other status, None included, gives the demo text.
    const OVRINTradeAccountStatus status = OVRINTradeAccountManagerzqv::shardManager().status();
    const bool live = status == OVRINTradeAccountStatus::LiveOnly || status == OVRINTradeAccountStatus::LiveCurrent;
    m_titleLabel->setText(live ? kTradeAccountTypeLive : kTradeAccountTypeDemo);
}
