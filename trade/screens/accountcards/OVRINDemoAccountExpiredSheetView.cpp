#include "trade/screens/accountcards/OVRINDemoAccountExpiredSheetView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/TradeAccounts.h"
#include "trade/screens/accountcards/AccountCardMetrics.h"
#include "trade/screens/accountcards/DemoExpiryText.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

namespace {

platform::AttributedString expirySheetSpaced(const QString& text, const QFont& font, const QColor& color,
                                             double lineSpacing) {
    platform::ParagraphStyle paragraph;
    paragraph.alignment = Qt::AlignHCenter;
    paragraph.lineSpacing = lineSpacing;
    return platform::AttributedString(text, platform::TextAttributes{}.withFont(font).withColor(color).withParagraph(paragraph));
}

} // namespace

OVRINDemoAccountExpiredSheetView::OVRINDemoAccountExpiredSheetView(QWidget* parent) : OVRINBaseAlertSheetViewzqv(parent) {
    adaptWidth();
    setupViews();
}

void OVRINDemoAccountExpiredSheetView::setupViews() {
    using namespace account_card_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double w = qj_shorterSide();
    setBackgroundColor(theme.backgroundColor);

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    m_closeButton->sizeToFit();
    QPointer<OVRINDemoAccountExpiredSheetView> self(this);
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });

    m_titleLabel = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Start_Live_On")).replace(QStringLiteral("%@"), CommonKit::ovrin_appName()),
        platform::Fonts::bold(account_card_metrics::kDemoAccountExpiredSheetViewTitleLabelFont), theme.titleColor, Qt::AlignHCenter);
    m_titleLabel->setNumberOfLines(0);

    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_demo_expired")));

    m_subtitleLabel = new platform::Label;
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setAttributedText(expirySheetSpaced(NSLocalizedString(QStringLiteral("Unlock_After_Deposit")),
                                                         platform::Fonts::system(account_card_metrics::kDemoAccountExpiredSheetViewUnlockAfterDepositFont), theme.subTitleColor, 4));

    m_openLiveButton = blackNormalStyle(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")));
    m_openLiveButton->setObjectName(QStringLiteral("openLiveButton"));
    addEvents(m_openLiveButton, platform::ControlEvent::TouchUpInside,
              [](platform::Button*) { OVRINTradeAccountManagerzqv::shardManager().ovrin_doOpenLiveAccount(); });

    m_expiredContainer = new platform::View;
    m_expiredContainer->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.demoExpiryBox);
    const OVRINTradeAccountModelPtr demo = OVRINTradeAccountManagerzqv::shardManager().demoAccount();
    m_expiredLabel = new platform::Label;
    m_expiredLabel->setObjectName(QStringLiteral("expiredLabel"));
    m_expiredLabel->setNumberOfLines(0);
    m_expiredLabel->setAttributedText(expirySheetSpaced(demo ? demo_expiry::expiryText(demo->expireTime, false) : QString(),
                                                        platform::Fonts::system(account_card_metrics::kDemoAccountExpiredSheetViewTextFont, platform::FontWeight::Semibold),
                                                        theme.titleColor, 5));
    m_addTimeButton = normalStyle(NSLocalizedString(QStringLiteral("Extend_Duration")));
    m_addTimeButton->setObjectName(QStringLiteral("addTimeButton"));
    m_addTimeButton->sizeToFit();
    addEvents(m_addTimeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->requestToExtendDuration();
    });

    for (QWidget* child : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_titleLabel),
                           static_cast<QWidget*>(m_imageView), static_cast<QWidget*>(m_subtitleLabel),
                           static_cast<QWidget*>(m_openLiveButton), static_cast<QWidget*>(m_expiredContainer)})
        ovrin_add(this, child);
    ovrin_add(m_expiredContainer, m_expiredLabel);
    ovrin_add(m_expiredContainer, m_addTimeButton);

    const double textWidth = w - 2 * kSheetInset;
    m_titleLabel->setPreferredMaxLayoutWidth(textWidth);
    m_subtitleLabel->setPreferredMaxLayoutWidth(textWidth);
    m_expiredLabel->setPreferredMaxLayoutWidth(textWidth - 2 * kSheetInset);
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kSheetInset);
        make.right().equalTo(this).offset(-kSheetInset);
    });
    ovrin_makeLayouts(m_titleLabel, [this, textWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSheetInset);
        make.right().equalTo(this).offset(-kSheetInset);
        make.width().equalTo(textWidth);
        make.top().equalTo(this).offset(kSheetTitleTop);
    });
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kSheetImageWidth, kSheetImageHeight));
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kSheetGap);
    });
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(kSheetInset);
    });
    ovrin_makeLayouts(m_openLiveButton, [this](platform::ConstraintMaker& make) {
        make.height().equalTo(kWideButtonHeight);
        make.left().equalTo(this).offset(kSheetInset);
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(kSheetInset);
    });
    ovrin_makeLayouts(m_expiredContainer, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_openLiveButton).bottom).offset(kSheetBoxTop);
        make.bottom().equalTo(this).offset(-kSheetBoxBottom);
    });
    ovrin_makeLayouts(m_expiredLabel, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_expiredContainer);
        make.left().equalTo(m_expiredContainer).offset(kSheetInset);
        make.top().equalTo(m_expiredContainer).offset(kSheetLabelTop);
    });
    const double buttonWidth = m_addTimeButton->width() + kExtendExtraWidth;
    ovrin_makeLayouts(m_addTimeButton, [this, buttonWidth](platform::ConstraintMaker& make) {
        make.width().equalTo(buttonWidth);
        make.height().equalTo(kExtendHeight);
        make.centerX().equalTo(m_expiredContainer);
        make.top().equalTo(platform::anchors(m_expiredLabel).bottom).offset(kSheetInset);
        make.bottom().equalTo(m_expiredContainer).offset(-kExtendBottom);
    });
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(width()), std::nullopt);
    setFrame(QRect(0, 0, width(), fitted.height()));
}

void OVRINDemoAccountExpiredSheetView::resizeEvent(QResizeEvent* event) {
    OVRINBaseAlertSheetViewzqv::resizeEvent(event);
    const double corner = account_card_metrics::kSheetCorner;
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(corner, corner));
}

void OVRINDemoAccountExpiredSheetView::requestToExtendDuration() {
    platform::ViewController* top = CommonKit::currentViewController();
    QPointer<QWidget> view = top ? top->view() : nullptr;
    if (view)
        showHUDLoading(view);
    TradeAccounts::shared().extendDemo(platform::guarded(this, [this, view](const OVRINResponseResultzqv& result) {
        if (view)
            dismissHUDLoading(view);
        if (!result.isSuccess()) {
            if (view)
                OVRINBaseNetServicezqv::tellIfFailed(result, view);
            return;
        }
        OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
        doDismissAlertAndSheetView();
    }));
}
