/*
 * Runs the two pages of the coupon centre: the pager builds the available and the archived list,
 * and the available list loads its coupons page by page and fills the rows. A tap on a row's
 * button comes back through a block: a claim is sent by the list itself under an idempotency key,
 * while a use goes up through toFinishBlock to the pager, which opens the coupon's address. The
 * explanation behind the title depends on a configuration answer, and two null strings stand for
 * "not arrived yet". The claim answer, the configuration answer and the row blocks watch their
 * controller through a QPointer and do nothing once it is gone.
 */
#include "rewards/screens/couponcentre/OVRINCouponsViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/bases/centres/CouponMetrics.h"
#include "rewards/bases/centres/RewardsPagedList.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "rewards/screens/bonuscentre/OVRINCouponsTipAlertViewzqv.h"
#include "rewards/screens/couponcentre/CouponListRows.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

using namespace coupon_metrics;

namespace {
constexpr qint64 kBonusTypeDescConfig = 106;
// The icon is centred in the title's height with the half cut off: (22 - 15) / 2 = 3.5 becomes 3,
// which leaves 4 below it.
constexpr double kCouponTitleHeight = 22, kCouponTipIcon = 15, kCouponTipGap = 5;
} // namespace

// ---- available list ---------------------------------------------------------------------

OVRINCouponsAvailableViewControllerzqv::OVRINCouponsAvailableViewControllerzqv()
    : m_paging(*this, rewards_lists::pagedOptions([this](unsigned page, kit::PagedList::Answer answer) {
        // The paging's own answer callback is handed straight to the request, so a page's reply
        // reaches the paging without passing through this controller.
        OVRINCouponsNetServicezqv::ovrin_requestCouponsWithType(
            OVRINCouponsNetServicezqv::CouponList::Available, page, kPageSize, OVRINModelClass::of<OVRINCouponsModelzqv>(),
            answer);
    })) {
    // The row type must be the one the request parses into and couponAt() reads back; change the
    // three together.
    setRowModel<OVRINCouponsModelzqv>();
}

void OVRINCouponsAvailableViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("couponAvailableList"));
    coupon_rows::setUpTable(*table);
    rewards_lists::setUpPagedList(*this, m_paging);
    rewards_lists::askAgainOnReturnToFront(*this, [this] { m_paging.reload(); });
    // The first load goes out last, once the table and its paging are set up.
    getListData();
}

// std::exchange gives back the old flag and leaves it true, so the first showing is left to the
// load of viewDidLoad() and each later one reloads.
void OVRINCouponsAvailableViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewDidAppear(animated);
    // Shown again (back from a coupon's page, or its tab chosen again): a coupon claimed
    // meanwhile leaves the list.
    if (std::exchange(m_appeared, true))
        m_paging.reload();
}

void OVRINCouponsAvailableViewControllerzqv::getListData() { m_paging.load(pageNo()); }

// All rows share one key holder, so while a claim is waiting a tap on any other coupon is dropped
// too, without a message.
void OVRINCouponsAvailableViewControllerzqv::ovrin_receive(const OVRINCouponsModelzqv& coupon) {
    // One claim at a time, with the key of the tap (the same after a claim that got no answer).
    if (m_claimKey.isWaiting())
        return;
    const QString key = m_claimKey.take(coupon.redPackageId);
    showHUDLoading(view());
    // The user may leave the page while the claim is on its way; the answer then finds a null
    // pointer and touches no view.
    QPointer<OVRINCouponsAvailableViewControllerzqv> self(this);
    OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(coupon.redPackageId, [self](const OVRINResponseResultzqv& result) {
        if (!self)
            return;
        // The key learns the result on success and failure alike, before any view work, because
        // isWaiting() decides whether the next tap may claim.
        self->m_claimKey.answered(result);
        dismissHUDLoading(self->view());
        if (result.isSuccess()) {
            showHUDSuccess(self->view(), NSLocalizedString(QStringLiteral("Coupons_Receive_Success")));
            // The row is not changed here: the list is read again, so what it shows after a claim
            // is what the server answers.
            ovrin_startPullDownRefresh(self->tableView());
        } else {
            // A failed claim leaves the list as it is and shows the message that came with the
            // answer.
            showHUDMessage(self->view(), result.responseMessage);
        }
    }, key);
}

int OVRINCouponsAvailableViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINCouponsAvailableViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}

double OVRINCouponsAvailableViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINCouponsTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINCouponsAvailableViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    // With 20 coupons loaded, row 20 gets no cell instead of a read past the end of the array.
    if (path.row >= dataSourceArray().size())
        return nullptr;
    // A copy, not a reference: the blocks below keep it, and a reload may replace the array while
    // the row is still on screen.
    const OVRINCouponsModelzqv coupon = couponAt(path.row);
    OVRINCouponsTableViewCellzqv* cell = coupon_rows::rowFor(table, path, coupon);
    if (!cell)
        return nullptr;
    QPointer<OVRINCouponsAvailableViewControllerzqv> self(this);
    // Both blocks are set each time a cell is handed out, so a reused cell acts for the coupon it
    // shows now. toFinishBlock is looked up at the tap, not here.
    cell->initBlock = [self, coupon] {
        if (self && self->toFinishBlock)
            self->toFinishBlock(coupon);
    };
    cell->receiveBlock = [self, coupon] {
        if (self)
            self->ovrin_receive(coupon);
    };
    return cell;
}

void OVRINCouponsAvailableViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row >= dataSourceArray().size())
        return;
    coupon_rows::openDetail(couponAt(path.row));
}

// ---- pager ------------------------------------------------------------------------------

OVRINCouponsViewControllerzqv::OVRINCouponsViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

// The title is tappable before the configuration has arrived; ovrin_tipAction() ignores such early
// taps.
void OVRINCouponsViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerViewControllerzqv::viewDidLoad();
    placePagerBelowNavigationBar();
    setupViews();
    ovrin_request();
}

void OVRINCouponsViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerViewControllerzqv::handlePagerDatas();
    // Titles and children are matched by position, so this order must stay the same as in
    // childArray: available first, archive second.
    titleArray = {NSLocalizedString(QStringLiteral("Coupons_Available")), NSLocalizedString(QStringLiteral("Coupons_Archive"))};
    auto available = std::make_shared<OVRINCouponsAvailableViewControllerzqv>();
    QPointer<OVRINCouponsViewControllerzqv> self(this);
    // The pager holds the list through childArray and the list points back only weakly, so neither
    // keeps the other alive.
    available->toFinishBlock = [self](const OVRINCouponsModelzqv& coupon) {
        if (self)
            self->ovrin_useCoupon(coupon);
    };
    childArray = {available, std::make_shared<OVRINCouponsArchiveViewControllerzqv>()};
}

void OVRINCouponsViewControllerzqv::setupViews() {
    auto* titleView = new platform::View;
    titleView->setObjectName(QStringLiteral("couponsTitle"));
    platform::Label* label = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Me_Coupons")),
                                                       platform::Fonts::system(coupon_metrics::kCouponsPageLabelFont, platform::FontWeight::Medium), Qt::black,
                                                       Qt::AlignCenter);
    label->setParent(titleView);
    // The label's natural width must be known first, as the icon's place and the title's width
    // follow from it. A label 60 wide puts the icon at x = 65 and makes the title 80 wide.
    label->adjustSize();
    label->setGeometry(0, 0, label->width(), int(kCouponTitleHeight));
    auto* tip = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_tip")), titleView);
    tip->setGeometry(label->width() + int(kCouponTipGap), int((kCouponTitleHeight - kCouponTipIcon) / 2), int(kCouponTipIcon),
                     int(kCouponTipIcon));
    titleView->setFrame(QRect(0, 0, label->width() + int(kCouponTipGap + kCouponTipIcon), int(kCouponTitleHeight)));
    // The recogniser sits on the whole title, so the text and the icon both open the explanation.
    auto* tap = new platform::TapGestureRecognizer(titleView);
    connect(tap, &platform::GestureRecognizer::action, this, [this] { ovrin_tipAction(); });
    m_titleView = titleView;
    navigationItem()->setTitleView(titleView);
}

void OVRINCouponsViewControllerzqv::ovrin_request() {
    QPointer<OVRINCouponsViewControllerzqv> self(this);
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(kBonusTypeDescConfig, [self](const QVariant& result) {
        // An answer that is not a map leaves both strings null, and the explanation stays off.
        if (!self || result.typeId() != QMetaType::QVariantMap)
            return;
        const QVariantMap kinds = result.toMap();
        // The entries cross over in name: "cashBack" fills usdBonus and "cash" fills tradingBonus.
        self->usdBonus = kinds.value(QStringLiteral("cashBack")).toString();
        self->tradingBonus = kinds.value(QStringLiteral("cash")).toString();
        // A missing entry still enables the explanation, with that paragraph empty.
        if (self->usdBonus.isNull())
            self->usdBonus = QLatin1String("");
        if (self->tradingBonus.isNull())
            self->tradingBonus = QLatin1String("");
    });
}

void OVRINCouponsViewControllerzqv::ovrin_tipAction() {
    // Tests for null rather than empty, so an arrived configuration with a missing paragraph still
    // opens the explanation.
    if (usdBonus.isNull() || tradingBonus.isNull())
        return;
    const QString first = NSLocalizedString(QStringLiteral("Ranking_Bonus")) + QLatin1Char(':');
    const QString second = NSLocalizedString(QStringLiteral("Bonus_CashBack")) + QLatin1Char(':');
    // One arg() call fills all four places in a single pass, so a "%2" inside a configured text
    // stays as it is; chained calls would replace it.
    const QString body = QStringLiteral("%1\n%2\n\n%3\n%4").arg(first, tradingBonus, second, usdBonus);
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = Qt::AlignJustify;
    platform::AttributedString text(body, platform::TextAttributes()
                                              .withFont(platform::Fonts::system(coupon_metrics::kCouponsPageTextFont))
                                              .withColor(tip::kBody)
                                              .withParagraph(paragraph));
    const platform::TextAttributes heading =
        platform::TextAttributes().withFont(platform::Fonts::system(coupon_metrics::kCouponsPageHeadingFont, platform::FontWeight::Medium)).withColor(tip::kHeading);
    // The first heading opens the body and is found at 0; the second is searched for, since the
    // paragraph before it varies in length. The colon is part of the searched text and gets the
    // heading look too.
    for (const QString& part : {first, second})
        if (const int at = int(body.indexOf(part)); at >= 0)
            text.addAttributes(heading, at, int(part.size()));
    const QString title = QStringLiteral("- %1 -").arg(NSLocalizedString(QStringLiteral("Bonus_Coupons_Details")));
    OVRINCouponsTipAlertViewzqv::viewWithTitle(title, text)->showAlertViewStyleOnParentController(this);
}

void OVRINCouponsViewControllerzqv::ovrin_useCoupon(const OVRINCouponsModelzqv& coupon) {
    if (coupon.actionAddress.isEmpty())
        return;
    platform::TabBarController* tabs = tabBarController();
    // Without a tab bar both readings are -1, so they compare equal and nothing is popped.
    const int before = tabs ? tabs->selectedIndex() : -1;
    OVRINRouterzqv::openURLString(coupon.actionAddress, this);
    const int after = tabs ? tabs->selectedIndex() : -1;
    // If opening the address moved from tab 3 to tab 0, the stack left behind goes back to its
    // root. With the tab unchanged nothing is popped, as that would also remove a page just pushed
    // on this stack. The comparison sees only a switch made before openURLString() returns.
    if (before != after && navigationController())
        navigationController()->popToRootViewController(true);
}
