/*
 * Draws a coupon as a ticket-shaped list row, with the name, the expiry text and a rules link on
 * the left and the amount, kind and action button on the right. setModel builds the views if
 * needed, keeps a copy of the coupon and fills in the texts, and handleTime then keeps the expiry
 * text current once a second. Taps on the action button go out through initBlock or receiveBlock,
 * while the rules link pushes the detail page itself. The new-user row reuses all of this with
 * another ticket image, another left edge and an added strip. settledText also serves the detail
 * page's header, so both word a received or used coupon alike.
 */
#include "rewards/screens/couponcentre/OVRINCouponsTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/bases/centres/CouponMetrics.h"
#include "rewards/screens/couponcentre/OVRINCouponsDetailViewController.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QDateTime>
#include <QFontMetricsF>

using namespace coupon_metrics;

// ---- plain row -------------------------------------------------------------------------

QString OVRINCouponsTableViewCellzqv::ticketImageName() const { return QStringLiteral("coupons_bg"); }
// Read once, while the views are built; the new-user row has its own value, which leaves room for
// its strip.
double OVRINCouponsTableViewCellzqv::ticketLeft() const { return ticket::kInset; }

// Builds the row without a coupon in it: the texts stay empty until setModel. The ticket image
// holds the left side and a right column of fixed width, and the left texts end at that column, so
// a long name cannot run into the amount.
void OVRINCouponsTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(kListBackground);

    m_bgImageView = new platform::ImageView(platform::Images::named(ticketImageName()));
    m_bgImageView->setObjectName(QStringLiteral("couponTicket"));
    m_bgImageView->setContentMode(platform::ContentMode::ScaleToFill);
    // The rules link and the action button lie inside this image view, so it has to accept touches
    // for their taps to arrive.
    m_bgImageView->setUserInteractionEnabled(true);
    ovrin_add(contentView(), m_bgImageView);
    const double left = ticketLeft();
    ovrin_makeLayouts(m_bgImageView, [left](platform::ConstraintMaker& make) {
        make.left().equalTo(left);
        make.right().equalTo(-ticket::kInset);
        make.top().equalTo(ticket::kInset);
        make.bottom().equalTo(0);
    });

    m_rightView = new platform::View;
    m_rightView->setObjectName(QStringLiteral("couponRight"));
    ovrin_add(m_bgImageView, m_rightView);
    ovrin_makeLayouts(m_rightView, [](platform::ConstraintMaker& make) {
        make.top().bottom().right().equalTo(0);
        make.width().equalTo(ticket::kRightWidth);
    });

    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsCellTitleLFont, platform::FontWeight::Semibold),
                                         theme.titleColor, Qt::AlignLeft);
    m_titleL->setObjectName(QStringLiteral("couponRowName"));
    // One line in the design's 18 points, smaller for a name that fits so; a longer name
    // ends in an ellipsis.
    m_titleL->setNumberOfLines(1);
    m_titleL->setAdjustsFontSizeToFitWidth(true);
    m_titleL->setMinimumScaleFactor(coupon_metrics::kCouponsNameMinimumScale);
    m_titleL->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    m_timeL = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsCellTimeLFont), theme.subTitleColor, Qt::AlignLeft);
    m_timeL->setObjectName(QStringLiteral("couponRowTime"));
    m_timeL->setNumberOfLines(2);
    m_ruleB = new platform::Button;
    m_ruleB->setObjectName(QStringLiteral("couponRowRules"));
    m_ruleB->setTitle(QStringLiteral("%1%2").arg(NSLocalizedString(QStringLiteral("Bonus_Rules")), QStringLiteral(">")));
    m_ruleB->setTitleColor(theme.blueColor);
    m_ruleB->setFont(platform::Fonts::system(coupon_metrics::kCouponsCellRuleBFont));
    QPointer<OVRINCouponsTableViewCellzqv> self(this);
    m_ruleB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->toRulesPage();
    });
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleL, m_timeL, m_ruleB})
        ovrin_add(m_bgImageView, view);
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(ticket::kTitleLeft);
        make.top().equalTo(ticket::kTitleTop);
        make.height().greaterThanOrEqualTo(ticket::kTitleHeight);
        make.right().equalTo(platform::anchors(m_rightView).left).offset(-ticket::kTitleRightGap);
    });
    ovrin_makeLayouts(m_timeL, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleL);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(ticket::kTimeGap);
    });
    // Measured from the button itself, so it must come after the title and the font are set. The
    // link is then as wide as its translated title needs.
    const double ruleWidth = m_ruleB->sizeThatFits(QSize()).width();
    ovrin_makeLayouts(m_ruleB, [this, ruleWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleL);
        make.width().equalTo(ruleWidth);
        make.height().equalTo(ticket::kRuleHeight);
        make.bottom().equalTo(-ticket::kRuleBottom);
    });

    m_valueL = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsCellValueLFont, platform::FontWeight::Medium),
                                         theme.blueColor, Qt::AlignCenter);
    m_valueL->setObjectName(QStringLiteral("couponRowAmount"));
    m_bonusTypeL = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsCellBonusTypeLFont), theme.lightTitleColor, Qt::AlignCenter);
    m_bonusTypeL->setObjectName(QStringLiteral("couponRowTag"));
    // Hidden until setModel finds a text for the coupon's kind.
    m_bonusTypeL->setHidden(true);
    m_actionB = new platform::Button;
    m_actionB->setObjectName(QStringLiteral("couponRowAction"));
    const QSizeF actionSize(ticket::kActionWidth, ticket::kActionHeight);
    m_actionB->setBackgroundImage(qj_imageWithPureColor(theme.titleColor, actionSize), platform::ControlState::Normal);
    m_actionB->setBackgroundImage(qj_imageWithPureColor(kActionDisabled, actionSize), platform::ControlState::Disabled);
    m_actionB->setTitleColor(Qt::white, platform::ControlState::Normal);
    m_actionB->setTitleColor(Qt::white, platform::ControlState::Disabled);
    m_actionB->setFont(platform::Fonts::system(coupon_metrics::kCouponsCellActionBFont));
    // A radius of half the height makes both ends of the button semicircles. The background images
    // are made in the button's size to match.
    setCorner(m_actionB, ticket::kActionHeight / 2);
    m_actionB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_actionTapped();
    });
    for (QWidget* view : std::initializer_list<QWidget*>{m_valueL, m_bonusTypeL, m_actionB})
        ovrin_add(m_rightView, view);
    // The value's line is as high as its font needs, at least the design's 28 points.
    const double valueLine = std::max(ticket::kValueHeight, QFontMetricsF(m_valueL->font()).height());
    // The amount is centred, so the minimum margin on the left holds on the right too; a long
    // amount is limited to the column's width less twice that margin.
    ovrin_makeLayouts(m_valueL, [valueLine](platform::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        make.top().equalTo(ticket::kValueTop);
        make.height().equalTo(valueLine);
        make.left().greaterThanOrEqualTo(ticket::kValueSide);
    });
    ovrin_makeLayouts(m_bonusTypeL, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        make.height().equalTo(ticket::kTypeHeight);
        make.top().equalTo(platform::anchors(m_valueL).bottom).offset(ticket::kTypeGap);
    });
    // The button hangs from the bottom of the column, not from the kind above it, so it stays in
    // place whether or not the kind is shown.
    ovrin_makeLayouts(m_actionB, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        make.width().equalTo(ticket::kActionWidth);
        make.height().equalTo(ticket::kActionHeight);
        make.bottom().equalTo(-(ticket::kValueTop - 4));
    });
}

// Returns no value for a coupon that is neither received nor used, which tells the caller to show
// its expiry. An empty string means something else: the coupon is settled but its time is unknown.
// Callers must therefore test the optional and not the text, or a countdown would start on a
// settled coupon.
std::optional<QString> OVRINCouponsTableViewCellzqv::settledText(const OVRINCouponsModelzqv& model) {
    using Status = OVRINCouponsModelzqv::StatusType;
    const Status status = model.statusType();
    if (status != Status::Received && status != Status::Used)
        return std::nullopt;
    const double at = status == Status::Received ? model.receiveTime : model.useTime;
    if (at <= 0)
        return QString(QLatin1String(""));
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM"));
    // A coupon received on 5 March gives the localized title for the receive time followed by "05
    // Mar"; a used one gets the title for the use time with the day of use.
    return QStringLiteral("%1 %2").arg(NSLocalizedString(status == Status::Received ? QStringLiteral("Receive_Time")
                                                                                      : QStringLiteral("Service_Time")),
                                       formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(qint64(at))));
}

// Works like the detail header's text, with one more case: a countdown is shown close to the
// expiry, and a plain date while it is further away. Settled coupons come first and a missing
// expiry second, so neither is compared with the clock.
QString OVRINCouponsTableViewCellzqv::expiryText(const OVRINCouponsModelzqv* model, qint64 nowMs) {
    if (!model)
        return QString();
    if (const std::optional<QString> settled = settledText(*model))
        return *settled;
    if (model->expireTime == 0)
        return model->expireDesc.isNull() ? QString(QLatin1String("")) : model->expireDesc;
    const qint64 expire = qint64(model->expireTime);
    if (expire <= nowMs)
        return NSLocalizedString(QStringLiteral("Coupons_Status_Timeout"));
    const qint64 left = expire - nowMs;
    // The countdown starts once less than kCountdownBelowMs is left. The timer runs before that as
    // well, so a row showing a date changes to the countdown by itself when the limit is crossed.
    if (left < ticket::kCountdownBelowMs) {
        const qint64 days = left / ticket::kDayMs;
        // The remainder is taken first and then divided, so each unit counts just what the larger
        // one leaves over. With 5025000 ms left that gives 0 days, 1 hour, 23 minutes and 45
        // seconds, shown as 01:23:45.
        const qint64 hours = left % ticket::kDayMs / ticket::kHourMs;
        const qint64 minutes = left % ticket::kHourMs / ticket::kMinuteMs;
        const qint64 seconds = left % ticket::kMinuteMs / ticket::kSecondMs;
        const QString clock = QString::asprintf("%02lld:%02lld:%02lld", hours, minutes, seconds);
        const QString time = days < 1 ? clock
                                      : QStringLiteral("%1 %2, %3").arg(days).arg(
                                            NSLocalizedString(QStringLiteral("Days")).toLower(), clock);
        return NSLocalizedString(QStringLiteral("Expires_At")).replace(QStringLiteral("%@"), time);
    }
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM"));
    const QString date = formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(expire));
    return NSLocalizedString(QStringLiteral("Expires_On")).replace(QStringLiteral("%@"), date);
}

// Sets the text at once, so the row does not wait a second for the first tick, then starts or
// pauses the timer. The pause matters when a row that was counting down is given a settled coupon
// or one without an expiry.
void OVRINCouponsTableViewCellzqv::handleTime() {
    m_timeL->setText(expiryText(m_model ? &*m_model : nullptr, platform::Clock::nowMs()));
    if (m_model && m_model->expireTime > 0 && !settledText(*m_model)) {
        if (!m_timer) {
            QPointer<OVRINCouponsTableViewCellzqv> self(this);
            // The tick reads m_model afresh instead of capturing a coupon, so the same timer
            // serves whichever coupon the row shows after being reused.
            m_timer = std::make_unique<platform::Timer>(std::chrono::seconds(1), true, this, [self] {
                if (self)
                    self->m_timeL->setText(
                        expiryText(self->m_model ? &*self->m_model : nullptr, platform::Clock::nowMs()));
            });
        }
        m_timer->start();
    } else if (m_timer) {
        m_timer->pause();
    }
}

// Can be called again and again as the row is reused, so each part that depends on the coupon is
// set on every call, including the hidden and enabled states. ovrin_build comes first because the
// labels and buttons must exist.
void OVRINCouponsTableViewCellzqv::setModel(const OVRINCouponsModelzqv& model) {
    ovrin_build();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The row keeps its own copy, and it has to be stored before handleTime, which reads the
    // expiry from it.
    m_model = model;
    const QString kind = model.u_receiveTypeDesc();
    m_bonusTypeL->setText(kind);
    m_bonusTypeL->setHidden(kind.isEmpty());
    m_titleL->setText(model.name);
    handleTime();
    const bool enabled = model.u_isEnabled();
    const QString value = OVRINQuotationUtilzqv::currencyString_minDecimals(model.rewardMoney, 0);
    const QFont big = platform::Fonts::system(coupon_metrics::kCouponsCellBigFont, platform::FontWeight::Medium);
    platform::AttributedString valueText(value, platform::TextAttributes().withFont(big).withColor(
                                                    enabled ? theme.blueColor : theme.lightTitleColor));
    // Gives the three letters of the currency code their own font: in "10 USD" the code is found
    // at 3, and positions 3 to 5 change. If the code is not in the text, indexOf gives -1 and the
    // whole amount keeps the first font.
    if (const int unit = value.indexOf(QLatin1String("USD")); unit >= 0)
        valueText.addAttributes(platform::TextAttributes().withFont(platform::Fonts::system(coupon_metrics::kCouponsCellTextFont, platform::FontWeight::Medium)),
                                unit, 3);
    m_valueL->setAttributedText(valueText);
    m_actionB->setTitle(model.u_titleForStatus());
    m_actionB->setEnabled(enabled);
}

// Sends nothing to the server itself; it picks the block for the coupon's status. If that block is
// not set, or the status is neither usable nor claimable, the tap has no effect.
void OVRINCouponsTableViewCellzqv::ovrin_actionTapped() {
    if (!m_model)
        return;
    using Status = OVRINCouponsModelzqv::StatusType;
    const Status status = m_model->statusType();
    if ((status == Status::Init || status == Status::ToUse) && initBlock) {
        initBlock();
        return;
    }
    if ((status == Status::CanReceive || status == Status::LossProtectionCanReceive) && receiveBlock)
        receiveBlock();
}

// The detail page gets its own copy of the coupon, so a claim made there does not change this row;
// the row follows at its next setModel. Without a current navigation controller the page is not
// shown and is freed on return.
void OVRINCouponsTableViewCellzqv::toRulesPage() {
    if (!m_model)
        return;
    auto detail = std::make_shared<OVRINCouponsDetailViewController>();
    detail->setModel(*m_model);
    if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
        nav->pushViewController(detail, true);
}

// ---- new-user row ----------------------------------------------------------------------

QString OVRINCouponsForNewUserTableViewCellzqv::ticketImageName() const {
    return QStringLiteral("coupons_bg_for_new_user");
}
double OVRINCouponsForNewUserTableViewCellzqv::ticketLeft() const { return ticket::kNewUserLeft; }

// The base builds the ticket first and the strip is added to the content view afterwards, so the
// strip lies on top where the two overlap.
void OVRINCouponsForNewUserTableViewCellzqv::ovrin_onInitViews() {
    OVRINCouponsTableViewCellzqv::ovrin_onInitViews();
    m_userImageView = new platform::ImageView;
    m_userImageView->setObjectName(QStringLiteral("couponNewUserStrip"));
    m_userImageView->setContentMode(platform::ContentMode::ScaleToFill);
    ovrin_add(contentView(), m_userImageView);
    ovrin_makeLayouts(m_userImageView, [](platform::ConstraintMaker& make) {
        make.left().top().equalTo(ticket::kInset);
        make.bottom().equalTo(0);
        make.width().equalTo(ticket::kNewUserStrip);
    });
}

// The base call comes first because it builds the views, and m_userImageView is among them. The
// strip's image is chosen on every call, so a reused row does not keep the look of the coupon
// before it.
void OVRINCouponsForNewUserTableViewCellzqv::setModel(const OVRINCouponsModelzqv& model) {
    OVRINCouponsTableViewCellzqv::setModel(model);
    m_userImageView->setImage(platform::Images::named(model.u_isEnabled() ? QStringLiteral("coupons_new_user_bg_normal")
                                                                          : QStringLiteral("coupons_new_user_bg_disabled")));
}
