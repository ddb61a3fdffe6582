#include "rewards/screens/bonuscentre/OVRINCouponsTipAlertViewzqv.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/bases/centres/CouponMetrics.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

OVRINCouponsTipAlertViewzqv* OVRINCouponsTipAlertViewzqv::viewWithTitle(const QString& title,
                                                                        const platform::AttributedString& content) {
    using namespace coupon_metrics::tip;
    auto* alert = new OVRINCouponsTipAlertViewzqv;
    alert->setObjectName(QStringLiteral("couponsTipAlert"));
    alert->adaptWidth();
    alert->setBackgroundColor(Qt::white);
    setCorner(alert, kCorner);
    alert->setClipsToBounds(true);
    const double width = qj_shorterSide() * alert->widthAdaptePercent();
    auto* header = new platform::View;
    header->setObjectName(QStringLiteral("tipHeader"));
    header->setBackgroundColor(kHeaderBackground);
    auto* close = new platform::Button;
    close->setObjectName(QStringLiteral("tipClose"));
    close->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    QPointer<OVRINCouponsTipAlertViewzqv> self(alert);
    close->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    alert->m_titleLabel = ovrin_createLabelWithText(title, platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageTitleLabelFont), kHeading, Qt::AlignCenter);
    alert->m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kUserFriendsHelpPageContentLabelFont), kBody, Qt::AlignLeft);
    alert->m_contentLabel->setNumberOfLines(0);
    alert->m_contentLabel->setAttributedText(content);
    ovrin_add(alert, header);
    ovrin_add(header, close);
    ovrin_add(header, alert->m_titleLabel);
    ovrin_add(alert, alert->m_contentLabel);
    ovrin_makeLayouts(header, [width](platform::ConstraintMaker& make) {
        make.left().top().equalTo(0);
        make.width().equalTo(width);
        make.height().equalTo(kHeaderHeight);
    });
    ovrin_makeLayouts(close, [](platform::ConstraintMaker& make) {
        make.top().right().equalTo(0);
        make.width().height().equalTo(kClose);
    });
    ovrin_makeLayouts(alert->m_titleLabel, [close](platform::ConstraintMaker& make) {
        make.centerY().equalTo(0);
        make.left().equalTo(kClose);
        make.right().equalTo(platform::anchors(close).left);
    });
    ovrin_makeLayouts(alert->m_contentLabel, [header](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(header).bottom).offset(kBodyInset);
        make.left().equalTo(kBodyInset);
        make.right().equalTo(-kBodyInset);
        make.bottom().equalTo(-kBodyInset);
    });
    const QSize fitted = platform::AutoLayout::fittingSize(alert, int(width), std::nullopt);
    alert->setFrame(QRect(0, 0, int(width), fitted.height()));
    return alert;
}
