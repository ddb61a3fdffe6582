/*
 * Shows one coupon as a table page: a card above, fact rows between, and the rules with an action
 * button below. The page turns the coupon it is given into a shared object and hands that to a
 * newly made header and footer, while the rows read it through rowTexts. A successful claim in the
 * footer writes the new status into the shared object and calls reloadBlock, which makes the page
 * ask the server again. A successful answer replaces the shared object, then header and footer,
 * then the rows, in that order. The header keeps its expiry text current with a one-second timer.
 */
#include "rewards/screens/couponcentre/OVRINCouponsDetailViewController.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "rewards/bases/centres/RewardsPagedList.h"
#include "rewards/bases/centres/CouponMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "rewards/screens/couponcentre/OVRINCouponsTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QDateTime>

namespace {

// With a card 136 high, the amount spans 16 to 44 from the card's top, the expiry text starts at
// 52 and the name spans 108 to 128. That leaves 56 for the two lines of expiry text, so a change
// to one of these values moves the room for the others.
constexpr double kCouponCardWidth = 216, kCouponCardTop = 26, kCouponAmountTop = 16, kCouponAmountHeight = 28;
constexpr double kCouponDescGap = 8, kCouponNameHeight = 20, kCouponNameBottom = 8, kCouponSide = 15;
constexpr double kCouponBandTop = 15, kCouponBand = 8, kCouponTitleGap = 15, kCouponRulesGap = 10;
constexpr double kCouponButtonGap = 24, kCouponButtonHeight = 42, kCouponButtonBottom = 36;
constexpr qint64 kCouponDayMs = 86400000, kCouponHourMs = 3600000, kCouponMinuteMs = 60000;

// The coupon's times are milliseconds since the epoch held as doubles. The cast drops any
// fraction, and the date is shown in the device's local time zone.
QString couponDate(double milliseconds) {
    OVRINDateFormatterzqv formatter = OVRINDateFormatterzqv::commonFormatterWithoutSeconds();
    return formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(qint64(milliseconds)));
}

// A row of the facts: the title on the left, the value on the right.
class CouponFactCell : public OVRINBaseTableViewCellzqv {
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    // Both labels are null until ovrin_onInitViews has run, so cellForRow builds the cell before
    // it sets their texts.
    platform::Label* title = nullptr;
    platform::Label* value = nullptr;

protected:
    void ovrin_onInitViews() override {
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        setSelectionStyle(SelectionStyle::None);
        title = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsDetailPageTitleFont), theme.lightTitleColor, Qt::AlignLeft);
        title->setObjectName(QStringLiteral("factTitle"));
        value = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsDetailPageValueFont), theme.titleColor, Qt::AlignRight);
        value->setObjectName(QStringLiteral("factValue"));
        value->setNumberOfLines(0);
        ovrin_add(contentView(), title);
        ovrin_add(contentView(), value);
        ovrin_makeLayouts(title, [](platform::ConstraintMaker& make) {
            make.left().equalTo(kCouponSide);
            make.top().equalTo(8);
        });
        // The value's top and bottom are both pinned, so a value that wraps over several lines
        // makes the row taller; the table's automatic row height depends on this. The left limit
        // keeps a long value at least 15 away from the title.
        ovrin_makeLayouts(value, [this](platform::ConstraintMaker& make) {
            make.right().equalTo(-kCouponSide);
            make.top().equalTo(8);
            make.bottom().equalTo(-8);
            make.left().greaterThanOrEqualTo(platform::anchors(title).right).offset(kCouponSide);
        });
    }
};

} // namespace

// ---- header ---------------------------------------------------------------------------

OVRINCouponsDetailHeader::OVRINCouponsDetailHeader(OVRINCouponsModelPtr model) : m_model(std::move(model)) {
    setObjectName(QStringLiteral("couponDetailHeader"));
    ovrin_setupViews();
}

// The order of the cases matters. A received or used coupon is settled first, so it does not turn
// into a timed-out one when its expiry passes. An expiry of 0 means there is no time to count to,
// and the description stands in for it; that check must come before the comparison with the clock,
// which would read 0 as long past.
QString OVRINCouponsDetailHeader::expiryText(const OVRINCouponsModelzqv* model, qint64 nowMs) {
    if (!model)
        return QString();
    // The optional is tested, not its text: a settled coupon without a known time gives an empty
    // string, and that empty string is still the answer.
    if (const std::optional<QString> settled = OVRINCouponsTableViewCellzqv::settledText(*model))
        return *settled;
    if (model->expireTime == 0)
        return model->expireDesc.isNull() ? QString() : model->expireDesc;
    if (model->expireTime <= double(nowMs))
        return NSLocalizedString(QStringLiteral("Coupons_Status_Timeout"));
    const qint64 left = qint64(model->expireTime - double(nowMs));
    // With 93784000 ms left, days is 1 and the remaining 7384000 ms give 2 hours. The remainder of
    // a whole hour, 184000 ms, gives 3 minutes, and the remainder of a whole minute, 4000 ms,
    // gives 4 seconds, so the clock reads 02:03:04.
    const qint64 days = left / kCouponDayMs;
    const qint64 hours = (left - days * kCouponDayMs) / kCouponHourMs;
    const qint64 minutes = (left % kCouponHourMs) / kCouponMinuteMs;
    const qint64 seconds = (left % kCouponMinuteMs) / 1000;
    const QString clock = QString::asprintf("%02lld:%02lld:%02lld", hours, minutes, seconds);
    // Under one day the clock stands alone; otherwise the day count and the lowercased word for
    // days go before it, as in "1 days, 02:03:04" with an English title.
    const QString countdown = days == 0 ? clock
                                        : QStringLiteral("%1 %2, %3").arg(days).arg(
                                              NSLocalizedString(QStringLiteral("Days")).toLower(), clock);
    return NSLocalizedString(QStringLiteral("Expires_At")).replace(QStringLiteral("%@"), countdown);
}

// Builds the card and its three labels once, from the coupon as it is at that moment. The card
// image, amount and name are not refreshed later, so a changed coupon needs a new header; the
// expiry text is the part that is updated in place.
void OVRINCouponsDetailHeader::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    const bool enabled = m_model && m_model->u_isEnabled();
    m_couponImageView = new platform::ImageView(platform::Images::named(
        enabled ? QStringLiteral("ovrin_image_coupons_detail_bg_normal") : QStringLiteral("ovrin_image_coupons_detail_bg_disabled")));
    m_couponImageView->setObjectName(QStringLiteral("couponCard"));
    ovrin_add(this, m_couponImageView);
    // The pixel size is divided by the device pixel ratio to get the size in layout units. If the
    // image is missing, 216 by 136 stands in, so the header still gets a sensible height.
    const QSize card = m_couponImageView->image().isNull() ? QSize(int(kCouponCardWidth), 136)
                                                           : m_couponImageView->image().size() / m_couponImageView->image().devicePixelRatio();
    ovrin_makeLayouts(m_couponImageView, [card](platform::ConstraintMaker& make) {
        make.top().equalTo(kCouponCardTop);
        make.centerX().equalTo(0);
        make.width().equalTo(kCouponCardWidth);
        // The card's width is fixed and its height follows the image's proportions: an image of
        // 432 by 272 units gives 216 * 272 / 432 = 136. The lower bound of 1 prevents a division
        // by zero.
        make.height().equalTo(kCouponCardWidth * card.height() / std::max(1, card.width()));
        // The card's bottom is the header's bottom, so the card alone decides the header's height:
        // 26 + 136 = 162 in the example above.
        make.bottom().equalTo(0);
    });
    const QString currency = QStringLiteral("USD");
    platform::AttributedString amount(
        OVRINQuotationUtilzqv::currencyString_minDecimals(m_model ? m_model->rewardMoney : QString(), 0),
        platform::TextAttributes()
            .withFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), coupon_metrics::kCouponsDetailPageTextFont))
            .withColor(theme.titleColor));
    // The currency code gets a font of its own, so it can differ from the number beside it. This
    // must happen before the text is handed to the label.
    ovrin_changeWithText(amount, currency,
                         platform::TextAttributes()
                             .withFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), coupon_metrics::kCouponsDetailPageTextSize15Font))
                             .withColor(theme.titleColor));
    m_amountLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsDetailPageAmountLabelFont), theme.titleColor, Qt::AlignCenter);
    m_amountLabel->setObjectName(QStringLiteral("couponAmount"));
    m_amountLabel->setAttributedText(amount);
    m_descLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsDetailPageDescLabelFont), theme.titleColor, Qt::AlignCenter);
    m_descLabel->setObjectName(QStringLiteral("couponExpiry"));
    m_descLabel->setNumberOfLines(2);
    m_nameLabel = ovrin_createLabelWithText(m_model ? m_model->name : QString(),
                                            platform::Fonts::system(coupon_metrics::kCouponsDetailPageNameLabelFont, platform::FontWeight::Medium), Qt::white,
                                            Qt::AlignCenter);
    m_nameLabel->setObjectName(QStringLiteral("couponName"));
    m_nameLabel->setNumberOfLines(1);
    m_nameLabel->setAdjustsFontSizeToFitWidth(true);
    m_nameLabel->setMinimumScaleFactor(coupon_metrics::kCouponsNameMinimumScale);
    m_nameLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    for (platform::Label* label : {m_amountLabel, m_descLabel, m_nameLabel})
        ovrin_add(this, label);
    // The labels are siblings of the card, not its children, and are placed by constraints against
    // it. They are added after the card so that they are drawn on top of it.
    ovrin_makeLayouts(m_amountLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(m_couponImageView).offset(kCouponAmountTop);
        make.left().right().equalTo(m_couponImageView);
        make.height().equalTo(kCouponAmountHeight);
    });
    ovrin_makeLayouts(m_descLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_amountLabel).bottom).offset(kCouponDescGap);
        make.left().equalTo(m_couponImageView).offset(8);
        make.right().equalTo(m_couponImageView).offset(-8);
    });
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.bottom().equalTo(m_couponImageView).offset(-kCouponNameBottom);
        make.left().right().equalTo(m_couponImageView);
        make.height().equalTo(kCouponNameHeight);
    });
    // Fills in the expiry text at once and starts the countdown if there is one. It needs
    // m_descLabel, so it cannot move above the creation of the labels.
    handleTime();
    // The table takes the header with the frame it has, so the height is worked out here from the
    // constraints, for the shorter side of the screen.
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(width), std::nullopt);
    setFrame(QRect(0, 0, int(width), fitted.height()));
}

// Makes the repeating timer at the first call and returns the same one afterwards. Each tick works
// the text out again from the clock instead of counting down a number, so a late or missed tick
// causes no drift.
platform::Timer& OVRINCouponsDetailHeader::timer() {
    if (!m_timer) {
        QPointer<OVRINCouponsDetailHeader> self(this);
        m_timer = std::make_unique<platform::Timer>(std::chrono::seconds(1), true, this, [self] {
            if (self)
                self->m_descLabel->setText(expiryText(self->m_model.get(), platform::Clock::nowMs()));
        });
    }
    return *m_timer;
}

void OVRINCouponsDetailHeader::handleTime() {
    m_descLabel->setText(expiryText(m_model.get(), platform::Clock::nowMs()));
    // This condition mirrors expiryText: the timer runs just for a coupon whose text can depend on
    // the clock. Testing m_timer in the other branch avoids making a timer merely to pause it.
    // When the expiry passes, the next tick shows the timed-out title.
    if (m_model && m_model->expireTime > 0 && !OVRINCouponsTableViewCellzqv::settledText(*m_model))
        timer().start();
    else if (m_timer)
        m_timer->pause();
}

// ---- footer ---------------------------------------------------------------------------

OVRINCouponsDetailFooter::OVRINCouponsDetailFooter(OVRINCouponsModelPtr model) : m_model(std::move(model)) {
    setObjectName(QStringLiteral("couponDetailFooter"));
    ovrin_setupViews();
}

// Stacks a separator band, the rules title, the rules and the button from top to bottom. The chain
// of constraints is closed at both ends, so the height comes to 150 plus the heights of the title
// and the rules (15 + 8 + 15 + 10 + 24 + 42 + 36 = 150).
void OVRINCouponsDetailFooter::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    auto* band = new platform::View;
    band->setBackgroundColor(theme.separatorColor);
    ovrin_add(this, band);
    ovrin_makeLayouts(band, [width](platform::ConstraintMaker& make) {
        make.top().equalTo(kCouponBandTop);
        make.left().equalTo(0);
        make.width().equalTo(width);
        make.height().equalTo(kCouponBand);
    });
    m_titleLabel = ovrin_createLabelWithText(QStringLiteral("%1%2").arg(NSLocalizedString(QStringLiteral("Bonus_Rules")),
                                                                        QStringLiteral(": ")),
                                             platform::Fonts::system(coupon_metrics::kCouponsDetailPageTitleLabelFont, platform::FontWeight::Semibold), theme.titleColor,
                                             Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("couponRulesTitle"));
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 4;
    paragraph.paragraphSpacing = 12;
    m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(coupon_metrics::kCouponsDetailPageContentLabelFont), theme.subTitleColor, Qt::AlignLeft);
    m_contentLabel->setObjectName(QStringLiteral("couponRules"));
    m_contentLabel->setNumberOfLines(0);
    // The rules can hold a backslash followed by the letter n as two plain characters, which are
    // turned into real line breaks here. The replacement works on a copy, because replace changes
    // its string in place and the coupon is shared with the page and the header.
    const QString rules = m_model ? QString(m_model->conditionDescribe).replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                                  : QString();
    m_contentLabel->setAttributedText(toAttrMWith(rules, platform::TextAttributes()
                                                             .withFont(platform::Fonts::system(coupon_metrics::kCouponsDetailPageTextSize14Font))
                                                             .withColor(theme.subTitleColor)
                                                             .withParagraph(paragraph)));
    m_button = blackNormalStyle(m_model ? m_model->u_titleForStatus() : QString());
    m_button->setObjectName(QStringLiteral("couponAction"));
    // A claimable coupon gets a blue button in place of the standard black one. Title, colour and
    // enabled state are set once here, which is why the page makes a new footer when the coupon
    // changes.
    if (m_model && m_model->u_isClaimable())
        m_button->setBackgroundImage(qj_imageWithPureColor(theme.blueColor));
    m_button->setEnabled(m_model && m_model->u_isEnabled());
    // The button's handler holds a guarded pointer, so a tap delivered after the footer is gone
    // does nothing.
    QPointer<OVRINCouponsDetailFooter> self(this);
    addEvents(m_button, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_handleButtonTapped();
    });
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_contentLabel, m_button})
        ovrin_add(this, view);
    ovrin_makeLayouts(m_titleLabel, [band, width](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(band).bottom).offset(kCouponTitleGap);
        make.left().equalTo(kCouponSide);
        make.width().equalTo(width - 2 * kCouponSide);
    });
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kCouponRulesGap);
        make.left().right().equalTo(m_titleLabel);
    });
    ovrin_makeLayouts(m_button, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_contentLabel).bottom).offset(kCouponButtonGap);
        make.left().right().equalTo(m_titleLabel);
        make.height().equalTo(kCouponButtonHeight);
        make.bottom().equalTo(-kCouponButtonBottom);
    });
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(width), std::nullopt);
    setFrame(QRect(0, 0, int(width), fitted.height()));
}

// Splits on the status: a coupon that is ready to use opens its address, a claimable one is
// claimed from the server, and a tap on a coupon in another state is ignored.
void OVRINCouponsDetailFooter::ovrin_handleButtonTapped() {
    if (!m_model)
        return;
    using Status = OVRINCouponsModelzqv::StatusType;
    const Status status = m_model->statusType();
    if (status == Status::Init || status == Status::ToUse) {
        platform::ViewController* current = CommonKit::currentViewController();
        if (m_model->actionAddress.isEmpty())
            return;
        // Opening the address can close this page, so the screen is held by a guarded pointer and
        // its tab bar is looked up again afterwards instead of reusing the earlier pointer.
        QPointer<platform::ViewController> screen(current);
        platform::TabBarController* tabs = current ? current->tabBarController() : nullptr;
        const int before = tabs ? tabs->selectedIndex() : -1;
        OVRINRouterzqv::openURLString(m_model->actionAddress, nullptr);
        tabs = screen ? screen->tabBarController() : nullptr;
        // If the address led to another tab, this tab's stack goes back to its root, so the user
        // does not find the coupon page still open on returning. If the tab stayed the same, the
        // stack is left alone, since the opened page may have been pushed onto it.
        if (screen && tabs && tabs->selectedIndex() != before && screen->navigationController())
            screen->navigationController()->popToRootViewController(true);
        return;
    }
    // While a claim is waiting for its answer, further taps are dropped, so one coupon is not
    // claimed twice in parallel.
    if (!m_model->u_isClaimable() || m_claimKey.isWaiting())
        return;
    // The claim carries the key of the tap (the same after a claim that got no answer).
    const QString key = m_claimKey.take(m_model->redPackageId);
    platform::ViewController* current = CommonKit::currentViewController();
    // The loading sign goes on the current page's view, which may disappear before the answer
    // arrives; the guarded pointer lets the answer skip it then.
    QPointer<QWidget> overlay(current ? current->view() : nullptr);
    if (overlay)
        showHUDLoading(overlay);
    QPointer<OVRINCouponsDetailFooter> self(this);
    // The answer keeps its own share of the coupon, so the status can be written even if the
    // footer has been destroyed meanwhile.
    const OVRINCouponsModelPtr coupon = m_model;
    OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(
        coupon->redPackageId,
        [self, overlay, coupon](const OVRINResponseResultzqv& result) {
            // The key is told of the answer before anything else, on success and failure alike,
            // because isWaiting blocks the next tap and the kind of answer bears on the key of the
            // next claim.
            if (self)
                self->m_claimKey.answered(result);
            if (overlay)
                dismissHUDLoading(overlay);
            if (!result.isSuccess()) {
                if (overlay && !result.responseMessage.isEmpty())
                    showHUDMessage(overlay, result.responseMessage);
                return;
            }
            // The status is written before the reload is asked for, so whoever shares this coupon
            // sees it as received even if the reload gets no answer.
            coupon->status = QStringLiteral("RECEIVED");
            if (self && self->reloadBlock)
                self->reloadBlock();
        },
        key);
}

// ---- page -----------------------------------------------------------------------------

OVRINCouponsDetailViewController::OVRINCouponsDetailViewController() { setHidesBottomBarWhenPushed(true); }

// Puts a copy into a new shared object. A header and footer made earlier keep the old object until
// ovrin_handleHeaderFooter replaces them, so call that after setModel once the view is loaded.
void OVRINCouponsDetailViewController::setModel(const OVRINCouponsModelzqv& model) {
    m_model = std::make_shared<OVRINCouponsModelzqv>(model);
}

void OVRINCouponsDetailViewController::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Bonus_Rules")));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("couponDetailTable"));
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(36);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->registerCell(QStringLiteral("CELL_ID"), [] {
        return OVRINBaseTableViewCellzqv::make<CouponFactCell>(platform::TableViewCell::Style::Default, QStringLiteral("CELL_ID"));
    });
    // Set after the registration and before reloadData: until then numberOfRows answers 0, and the
    // reload is what brings the rows in.
    m_rowsRegistered = true;
    ovrin_handleHeaderFooter();
    table->reloadData();
    rewards_lists::askAgainOnReturnToFront(*this, [this] { askForTheCoupon(false); });
}

// Makes a new header and footer from the current coupon rather than updating the old ones. A call
// before the view is loaded does nothing, and viewDidLoad calls it again with the coupon held by
// then.
void OVRINCouponsDetailViewController::ovrin_handleHeaderFooter() {
    if (!isViewLoaded())
        return;
    m_header = new OVRINCouponsDetailHeader(m_model);
    m_footer = new OVRINCouponsDetailFooter(m_model);
    QPointer<OVRINCouponsDetailViewController> self(this);
    // The footer knows nothing of the page; this block is its way back. It holds the page by a
    // guarded pointer because a claim can be answered after the page has closed.
    m_footer->reloadBlock = [self] {
        if (self)
            self->ovrin_getCouponDetail();
    };
    tableView()->setTableHeaderView(m_header);
    tableView()->setTableFooterView(m_footer);
}

void OVRINCouponsDetailViewController::ovrin_getCouponDetail() { askForTheCoupon(true); }

void OVRINCouponsDetailViewController::viewDidAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewDidAppear(animated);
    // The coupon as the server keeps it now: claimed on another page or device meanwhile,
    // its Claim goes and its claim day shows.
    askForTheCoupon(false);
}

// Reads the coupon again from the server. After a claim the flag is true and the user sees a
// loading sign and a success message; a refresh on appearing passes false and stays silent, also
// when it fails.
void OVRINCouponsDetailViewController::askForTheCoupon(bool claimed) {
    if (!m_model)
        return;
    if (claimed)
        showHUDLoading(view());
    QPointer<OVRINCouponsDetailViewController> self(this);
    OVRINCouponsNetServicezqv::ovrin_getRedPackDetailWithId(
        m_model->redPackageId, OVRINModelClass::of<OVRINCouponsModelzqv>(),
        [self, claimed](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            // Taken down before the result is looked at, so a failed read does not leave the
            // loading sign on the page.
            if (claimed)
                dismissHUDLoading(self->view());
            // A failed answer, or one without a coupon in it, leaves the page showing what it had.
            const auto* coupon = result.isSuccess() ? result.responseDataAs<OVRINCouponsModelzqv>() : nullptr;
            if (!coupon)
                return;
            // The coupon must be replaced first, because the new header and footer take their
            // share of it when they are made.
            self->setModel(*coupon);
            self->ovrin_handleHeaderFooter();
            // The rows read the coupon too (the day it was claimed).
            self->tableView()->reloadData();
            if (claimed)
                showHUDSuccess(self->view(), NSLocalizedString(QStringLiteral("Coupons_Receive_Success")));
        });
}

// The row numbers here must agree with numberOfRows. A missing coupon or an unknown row gives a
// pair of empty texts.
std::pair<QString, QString> OVRINCouponsDetailViewController::rowTexts(int row) const {
    if (!m_model)
        return {};
    const OVRINCouponsModelzqv& coupon = *m_model;
    switch (row) {
    case 0:
        return {NSLocalizedString(QStringLiteral("Type")), coupon.name};
    case 1:
        return {NSLocalizedString(QStringLiteral("Receive_Time")),
                coupon.receiveTime > 0 ? couponDate(coupon.receiveTime) : QStringLiteral("--")};
    case 2:
        // The third row changes its meaning: a used coupon shows when it was used, others show
        // when they expire. Without an expiry time the server's description is shown instead of a
        // date.
        if (coupon.statusType() == OVRINCouponsModelzqv::StatusType::Used)
            return {NSLocalizedString(QStringLiteral("Service_Time")),
                    coupon.useTime > 0 ? couponDate(coupon.useTime) : QStringLiteral("--")};
        return {NSLocalizedString(QStringLiteral("Expires_Time")),
                coupon.expireTime > 0 ? couponDate(coupon.expireTime) : coupon.expireDesc};
    case 3:
        return {NSLocalizedString(QStringLiteral("Applicable_User")), NSLocalizedString(QStringLiteral("Vouchers_New_User"))};
    default:
        return {};
    }
}

int OVRINCouponsDetailViewController::numberOfSections(platform::TableView&) { return 1; }

int OVRINCouponsDetailViewController::numberOfRows(platform::TableView&, int) {
    // No rows while the table is being made, before their class is registered.
    if (!m_model || !m_rowsRegistered)
        return 0;
    // The new-user row is the last one, so leaving it out does not shift the numbers of the other
    // rows.
    return m_model->u_isNewUser() ? 4 : 3;
}

platform::TableViewCell* OVRINCouponsDetailViewController::cellForRow(platform::TableView& table,
                                                                      const platform::IndexPath& path) {
    platform::TableViewCell* dequeued = table.dequeueReusableCell(QStringLiteral("CELL_ID"), path);
    // Before the row class is registered (while the table is being made) a plain row comes.
    auto* cell = dynamic_cast<CouponFactCell*>(dequeued);
    if (!cell)
        return dequeued;
    // Has to come before the texts are set, since the labels do not exist until the cell's views
    // are built.
    cell->ovrin_build();
    const auto [title, value] = rowTexts(path.row);
    cell->title->setText(title);
    cell->value->setText(value);
    return cell;
}
