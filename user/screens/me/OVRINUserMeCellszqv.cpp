/*
 * Builds the rows of an account page: two money buttons, a grid of menu items, a one-line tool row
 * and a banner carousel. Each cell sets itself up in ovrin_onInitViews(), while static height
 * functions size a row before its cell exists, so both must work from the same metrics. The grid
 * cell rebuilds its items when the menus change and listens to the user manager for its coupon
 * dot. The carousel cell keeps the banner list and answers the carousel's calls by index into it.
 * Taps on buttons, grid items and banners go straight to the router.
 */
#include "user/screens/me/OVRINUserMeCellszqv.h"

#include "services/menu/OVRINCommonMenuManagerzqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Position.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/me/MeMetrics.h"
#include "user/screens/me/ReminderDot.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QFontMetricsF>
#include <chrono>

using namespace me_metrics;

namespace {

constexpr std::chrono::milliseconds kBannerInterval{5000};

// The cells know no page, so the second argument is null here, where the page's own header taps
// pass the controller.
void openMeLink(const QString& link) { OVRINRouterzqv::openURLString(link, nullptr); }

QString meRoute(const char* path) {
    return OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QLatin1String(path));
}

QColor darkHeader() { return kDarkHeader; }

} // namespace

// ---- deposit and withdrawal -------------------------------------------------------------

double OVRINUserVashelTableViewCellzqv::vashelRowHeight() { return kFundButtonHeight + kFundBottom; }

void OVRINUserVashelTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(darkHeader());
    contentView()->setBackgroundColor(darkHeader());
    const QFont font = platform::Fonts::system(kFundFont, platform::FontWeight::Medium);
    // Three side gaps (left, middle, right) are taken off before halving. With a shorter side of
    // 390 and a gap of 15, (390 - 45) / 2 = 172.5 is cut to 172, and the lost fractions widen the
    // middle gap to 16.
    const int width = int((qj_shorterSide() - 3 * kFundSide) / 2);
    m_depositButton = new platform::Button;
    m_depositButton->setObjectName(QStringLiteral("depositButton"));
    m_depositButton->setTitle(NSLocalizedString(QStringLiteral("Capital_Deposit")));
    m_depositButton->setTitleColor(theme.titleColor);
    m_depositButton->setFont(font);
    m_depositButton->setBackgroundColor(Qt::white);
    m_depositButton->setImage(platform::Images::named(QStringLiteral("vashel_deposit")));
    m_depositButton->setCornerRadius(kFundButtonHeight / 2.0);
    m_withdrawButton = new platform::Button;
    m_withdrawButton->setObjectName(QStringLiteral("withdrawButton"));
    m_withdrawButton->setTitle(NSLocalizedString(QStringLiteral("Capital_Withdrawal")));
    m_withdrawButton->setTitleColor(theme.themeTextColor);
    m_withdrawButton->setFont(font);
    m_withdrawButton->setImage(platform::Images::named(QStringLiteral("vashel_withdraw")));
    // The radius is half the button height, as on the deposit button, so both have fully round
    // ends. No fill is set here; the white outline alone marks the shape on the dark row.
    makeBorder(m_withdrawButton, Qt::white, 0.5, kFundButtonHeight / 2.0);
    addEvents(m_depositButton, platform::ControlEvent::TouchUpInside,
              [](platform::Button*) { openMeLink(meRoute("/account/recharge")); });
    addEvents(m_withdrawButton, platform::ControlEvent::TouchUpInside,
              [](platform::Button*) { openMeLink(meRoute("/account/withdrawal")); });
    ovrin_add(contentView(), m_depositButton);
    ovrin_add(contentView(), m_withdrawButton);
    // Both buttons hang from the top of the row, which leaves the kFundBottom part of
    // vashelRowHeight() free below them.
    ovrin_makeLayouts(m_depositButton, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kFundSide);
        make.top().equalTo(contentView());
        make.size().equalTo(QSize(width, kFundButtonHeight));
    });
    ovrin_makeLayouts(m_withdrawButton, [this, width](platform::ConstraintMaker& make) {
        make.right().equalTo(contentView()).offset(-kFundSide);
        make.top().equalTo(contentView());
        make.size().equalTo(QSize(width, kFundButtonHeight));
    });
}

// The base pass comes first, then the icon and title of each button are arranged again, so the
// arrangement follows every new layout and not just the first.
void OVRINUserVashelTableViewCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    adjustAt(m_depositButton, Position::right, kFundIconGap);
    adjustAt(m_withdrawButton, Position::right, kFundIconGap);
}

// ---- service-menu grid ------------------------------------------------------------------

double OVRINUserMenuGridViewzqv::itemWidth() {
    // The final 1 keeps a full line inside the padding. With a shorter side of 390, a padding of
    // 15 and four columns, (390 - 30) / 4 - 1 = 89, so four items take 356 of the 360 available.
    return (qj_shorterSide() - 2 * OVRINThemeManagerzqv::sharedManager().xPadding) / kGridColumns - 1;
}

// Measures the wrapped name to find the item's height. The width must stay the one the constructor
// gives the label, or the wrapping measured here would differ from the wrapping drawn; the 1e6
// only means that height does not limit the measurement.
double OVRINUserMenuGridViewzqv::itemHeight(const QString& menuName) {
    const double titleWidth = itemWidth() - 2 * kGridTitleInset;
    const QSizeF title = boundingRectWithfont(menuName, platform::Fonts::system(kGridFont), QSizeF(titleWidth, 1e6));
    // The title's own height below the icon and its gap, so a two-line title is not cut.
    return kGridIcon + kGridTitleGap + std::max<double>(kGridMinTitle, std::ceil(title.height()));
}

OVRINUserMenuGridViewzqv::OVRINUserMenuGridViewzqv(const OVRINCommonMenuModelzqv& model, QWidget* parent)
    : platform::View(parent), m_model(model) {
    const double w = itemWidth();
    // The size comes from the same two functions that heightForMenus() relies on, so the grid fits
    // the row the table reserves for it.
    setFrame(QRect(0, 0, int(w), int(itemHeight(model.menuName))));
    setObjectName(QStringLiteral("menuItem"));
    m_imageView = new platform::ImageView;
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    if (!model.icon.isEmpty())
        m_imageView->setImageUrl(QUrl(model.icon));
    m_titleLabel = new platform::Label(model.menuName);
    m_titleLabel->setFont(platform::Fonts::system(kGridFont));
    m_titleLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    m_titleLabel->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titleLabel->setNumberOfLines(2);
    ovrin_add(this, m_imageView);
    ovrin_add(this, m_titleLabel);
    m_imageView->setFrame(QRect(int((w - kGridIcon) / 2), 0, kGridIcon, kGridIcon));
    // The label takes all the height left under the icon and its gap, which is the measured title
    // height or the minimum, whichever is larger.
    m_titleLabel->setFrame(QRect(kGridTitleInset, kGridIcon + kGridTitleGap, int(w - 2 * kGridTitleInset),
                                 height() - kGridIcon - kGridTitleGap));
    // The link is copied because the tap comes long after the constructor's reference parameter
    // may have gone. The call below needs its leading :: since QWidget has an addAction member
    // that would hide the free function.
    const QString link = model.link;
    ::addAction(this, [link] { openMeLink(link); });
}

// Undoes the two registrations made in ovrin_onInitViews(). Without this the notification handler,
// which captures this, and the user manager would go on calling a deleted cell.
OVRINUserMenuTableViewCellzqv::~OVRINUserMenuTableViewCellzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    OVRINUserManagerzqv::sharedManager().removeDelegate(this);
}

void OVRINUserMenuTableViewCellzqv::ovrin_onInitViews() {
    // The dark colour lies behind the lighter content view and shows through where
    // layoutSubviews() rounds the top corners.
    setBackgroundColor(darkHeader());
    contentView()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    OVRINUserManagerzqv::sharedManager().addDelegate(this);
    // Menus may arrive after the cell is built, so each update rebuilds the grid; the direct call
    // to layout() covers the menus already held.
    platform::NotificationCenter::defaultCenter().addObserver(this, kMenusUpdateNotification,
                                                              [this](const platform::Notification&) { layout(); });
    layout();
}

// Walks the menus line by line as layout() does, and the two must change together. Each line is as
// tall as its tallest item, and a gap precedes every line but the first. Six menus with a tallest
// item of 75 in the first line and 60 in the second, and a gap of 10, give top + 75 + 10 + 60 +
// bottom. An empty list gives just the two margins.
double OVRINUserMenuTableViewCellzqv::heightForMenus(const QList<OVRINCommonMenuModelzqv>& menus) {
    double height = kGridTop;
    for (qsizetype start = 0; start < menus.size(); start += kGridColumns) {
        double tallest = 0;
        // The last line may be short, so the end is capped at the list size: with six menus the
        // second line covers indexes 4 and 5.
        for (qsizetype i = start; i < std::min<qsizetype>(start + kGridColumns, menus.size()); ++i)
            tallest = std::max(tallest, OVRINUserMenuGridViewzqv::itemHeight(menus.at(i).menuName));
        height += tallest + (start > 0 ? kGridRowGap : 0);
    }
    return std::ceil(height + kGridBottom);
}

void OVRINUserMenuTableViewCellzqv::layout() {
    qDeleteAll(m_items);
    m_items.clear();
    // Pointed at one of the items just deleted. It stays null when the new list has no coupon
    // menu, which the unread callback checks for.
    m_coupon = nullptr;
    delete m_couponDot;
    m_couponDot = nullptr;
    const QList<OVRINCommonMenuModelzqv> menus = OVRINCommonMenuManagerzqv::sharedManager().serviceMenus();
    const double left = OVRINThemeManagerzqv::sharedManager().xPadding;
    double rowTop = kGridTop;
    double tallest = 0;
    for (qsizetype i = 0; i < menus.size(); ++i) {
        // A new line starts at each multiple of the column count. With four columns, item 4 moves
        // down by the tallest item of the line above plus the gap, and tallest starts again from
        // zero.
        if (i > 0 && i % kGridColumns == 0) {
            rowTop += tallest + kGridRowGap;
            tallest = 0;
        }
        auto* item = new OVRINUserMenuGridViewzqv(menus.at(i));
        ovrin_add(contentView(), item);
        // The remainder gives the column: item 5 of a four-column grid stands one item width from
        // the left padding.
        item->move(int(left + item->width() * (i % kGridColumns)), int(rowTop));
        // Qt leaves a child hidden when it is added to a parent already on screen, which is the
        // case when a menu update rebuilds the grid.
        item->setVisible(true);
        tallest = std::max<double>(tallest, item->height());
        m_items.append(item);
        // The coupon item is known by its menu code, not its name or position. If the code came
        // twice, the last one would carry the dot.
        if (menus.at(i).menu == QLatin1String("COUPONS"))
            m_coupon = item;
    }
    if (m_coupon) {
        m_couponDot = me_dots::addCornerDot(m_coupon->imageView(), QPointF(-8, 8));
        m_couponDot->setObjectName(QStringLiteral("couponDot"));
    }
}

// Rounding follows the base pass because it depends on the content view's size, and it is repeated
// in case that size changes.
void OVRINUserMenuTableViewCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    qj_addRoundedCorners(contentView(), platform::Corner::Top, QSizeF(kGridCorner, kGridCorner));
}

// Despite its name, this reads the count of coupons not yet received: 0 hides the dot, 3 shows it.
// A grid without a coupon item has nothing to update.
void OVRINUserMenuTableViewCellzqv::ovrin_userManagerOnUnReadMessageCountChanged() {
    if (!m_coupon || !m_couponDot)
        return;
    m_couponDot->setHidden(OVRINUserManagerzqv::sharedManager().unReceivedCouponsCount() == 0);
}

// ---- tool row ---------------------------------------------------------------------------

double OVRINUserToolCellzqv::toolRowHeight() {
    // One line of text, rounded up to a whole pixel, with an inset above and below: a font height
    // of 19.6 and an inset of 15 give 20 + 30 = 50.
    return std::ceil(QFontMetricsF(platform::Fonts::system(kToolFont)).height()) + 2 * kToolInset;
}

void OVRINUserToolCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel = new platform::Label;
    m_titleLabel->setObjectName(QStringLiteral("toolTitle"));
    m_titleLabel->setFont(platform::Fonts::system(kToolFont));
    m_titleLabel->setTextColor(theme.titleColor);
    m_arrowImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_arrow")));
    ovrin_add(contentView(), m_titleLabel);
    ovrin_add(contentView(), m_arrowImageView);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kToolInset);
        make.centerY().equalTo(contentView());
    });
    ovrin_makeLayouts(m_arrowImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kToolArrow, kToolArrow));
        make.right().equalTo(contentView()).offset(-kToolInset);
        make.centerY().equalTo(contentView());
    });
    m_dot = me_dots::addDot(m_titleLabel, kToolFont);
    // Only a starting state. The page sets the dot for every tool row it fills, both on and off.
    m_dot->setHidden(false);
}

// ---- banners ----------------------------------------------------------------------------

double OVRINUserInviteCellzqv::bannerHeight() { return qj_shorterSide() / kBannerRatio; }

void OVRINUserInviteCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    const int width = int(qj_shorterSide());
    const int height = int(bannerHeight());
    // The cell passes itself in and answers the carousel through the four CycleScrollViewDelegate
    // methods below.
    m_bannerView = new platform::CycleScrollView(QRect(0, kBannerInset, width, height), this);
    m_bannerView->setObjectName(QStringLiteral("bannerView"));
    m_bannerView->setBackgroundColor(theme.backgroundColor);
    // The carousel's own page dots are off because m_pageControl takes their place; it has to be
    // moved by hand in cycleScrollViewDidScrollToIndex().
    m_bannerView->setShowPageControl(false);
    m_bannerView->setAutoScrollTimeInterval(kBannerInterval);
    m_bannerView->setPageFlow(width, kBannerSideShrink, 0);
    m_pageControl = new platform::PageControl;
    m_pageControl->setHidesForSinglePage(true);
    m_pageControl->setPageIndicatorTintColor(theme.lightBackgroundColor);
    m_pageControl->setCurrentPageIndicatorTintColor(theme.themeMainColor);
    ovrin_add(contentView(), m_bannerView);
    ovrin_add(contentView(), m_pageControl);
    ovrin_makeLayouts(m_bannerView, [this, height](platform::ConstraintMaker& make) {
        make.left().right().equalTo(contentView());
        make.top().equalTo(contentView()).offset(kBannerInset);
        make.height().equalTo(height);
    });
    ovrin_makeLayouts(m_pageControl, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(contentView());
        // Centred on the bottom edge, so half of the 20-high control lies above the edge and half
        // below it.
        make.centerY().equalTo(platform::anchors(contentView()).bottom);
        make.size().equalTo(QSize(120, 20));
    });
}

// Makes an empty page; setupCustomCell() puts the picture in. Aspect fill can make a picture
// larger than its page, so clipping keeps it off the neighbours.
platform::View* OVRINUserInviteCellzqv::customCellForCycleScrollView(platform::CycleScrollView&) {
    auto* page = new platform::ImageView;
    page->setContentMode(platform::ContentMode::ScaleAspectFill);
    page->setClipsToBounds(true);
    page->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    return page;
}

void OVRINUserInviteCellzqv::setupCustomCell(platform::View* cell, int index, platform::CycleScrollView&) {
    auto* page = qobject_cast<platform::ImageView*>(cell);
    if (!page)
        return;
    // A page without a usable banner gets an empty image, or it would go on showing whatever
    // picture it held before.
    if (index >= 0 && index < m_banners.size() && !m_banners.at(index).img.isEmpty())
        page->setImageUrl(QUrl(m_banners.at(index).img));
    else
        page->setImage(QImage());
}

// The index counts banners in the order setBanners() stored them. A banner without a link ignores
// the tap.
void OVRINUserInviteCellzqv::cycleScrollViewDidSelectItemAtIndex(platform::CycleScrollView&, int index) {
    if (index >= 0 && index < m_banners.size() && !m_banners.at(index).link.isEmpty())
        openMeLink(m_banners.at(index).link);
}

void OVRINUserInviteCellzqv::cycleScrollViewDidScrollToIndex(platform::CycleScrollView&, int index) {
    m_pageControl->setCurrentPage(index);
}

// m_banners is replaced before the carousel hears of the new list, since the carousel's calls look
// pages up in it. Every banner adds an address, even an empty one, which keeps the carousel's
// indexes equal to those of m_banners.
void OVRINUserInviteCellzqv::setBanners(const QList<OVRINBannerModelzqv>& banners) {
    m_banners = banners;
    m_pageControl->setNumberOfPages(int(banners.size()));
    m_pageControl->setCurrentPage(0);
    QStringList addresses;
    for (const OVRINBannerModelzqv& banner : banners)
        addresses.append(banner.img);
    // A new list starts again at the first banner.
    m_bannerView->setImageURLStringsGroup({});
    m_bannerView->setImageURLStringsGroup(addresses);
}

// Needs the carousel made in ovrin_onInitViews(), and hands the index on without a range check.
void OVRINUserInviteCellzqv::showBanner(int index) { m_bannerView->scrollToIndex(index); }
