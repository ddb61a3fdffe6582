/*
 * Builds the order page's views once, in ovrin_setupViews, and then fills them by two routes:
 * setModel writes the whole order, and ovrin_handle rewrites the figures that move with the
 * market. The order itself is held by m_live, which both routes read or set, so the header keeps
 * no second copy. Layout is a single vertical chain from the back button down to the copy button,
 * which lets the header work out its own height for a fixed width. Taps on the avatar, market
 * button and copy button are passed to callbacks the owner may leave unset.
 */
#include "genius/screens/orders/OVRINGeniusOrderDetailHeaderzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/screens/cells/GeniusFiguresGrid.h"
#include "genius/screens/cells/GeniusLiveOrder.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

namespace style = genius_style;

// The band and the genius on it.
constexpr double kDetailBackTop = 20;
constexpr double kDetailBackHeight = 44;
constexpr double kDetailDecorationWidth = 110;
constexpr double kDetailDecorationHeight = 83;
constexpr double kDetailAvatar = 42;
constexpr double kDetailAvatarTop = 6;
// Thickness of the white ring around the avatar.
constexpr double kDetailAvatarBorder = 0.5;
constexpr double kDetailNameGap = 10;
constexpr double kDetailNameFont = 14;
constexpr double kDetailRateTop = 4;
constexpr double kDetailContainerTop = 20;
// The order.
constexpr double kDetailSymbolTop = 20;
constexpr double kDetailAmountTop = 40;
constexpr double kDetailMarketGap = 10;
// Added to the market button's own fitting width when that width is fixed below.
constexpr double kDetailMarketExtraWidth = 38;
constexpr double kDetailMarketHeight = 25;
constexpr double kDetailMarketSpacing = 5;
constexpr double kDetailCopiersTop = 15;
constexpr double kDetailFollowHeight = 42;
constexpr double kDetailFollowGap = 30;

// The rise colour above zero, the fall colour otherwise (zero included).
QColor detailAmountColor(const QString& amount) { return genius_texts::amountColor(amount); }

// Positions in m_grid, used as indexes by setValue and valueLabel. They have to stay in the same
// order as the titles given to the GeniusFiguresGrid constructor: moving one without the other
// puts a value under the wrong title, for instance the margin under the open time.
enum DetailFigure { kDetailOpenPrice, kDetailCurrentPrice, kDetailMargin, kDetailOpenTime, kDetailStopLoss,
                    kDetailTakeProfit };

} // namespace

// The views are built before m_live because its change callback runs ovrin_handle, which writes
// into m_grid and m_head.
OVRINGeniusOrderDetailHeaderzqv::OVRINGeniusOrderDetailHeaderzqv() {
    ovrin_setupViews();
    m_live = new GeniusLiveOrder(GeniusLiveOrder::Closed::Follow, [this](GeniusLiveOrder::Change) { ovrin_handle(); }, this);
}

// Returns a reference to the pointer m_live holds; it is null until setModel is given an order,
// and again after setModel(nullptr).
const OVRINGeniusFollowListModelPtr& OVRINGeniusOrderDetailHeaderzqv::model() const { return m_live->order(); }

// The label belongs to the grid and is found by its enum position, so it needs no field of its
// own.
platform::Label* OVRINGeniusOrderDetailHeaderzqv::currentPriceL() const { return m_grid->valueLabel(kDetailCurrentPrice); }

// Creates the views from back to front and top to bottom. The order matters, since a constraint
// can only refer to a view that already exists: the avatar hangs from the back button, the grid
// from the head, the copiers row from the grid. Runs once, from the constructor.
void OVRINGeniusOrderDetailHeaderzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("geniusOrderDetailHeader"));
    setBackgroundColor(theme.backgroundColor);
    // Goes to the tap callbacks in place of this: it turns null when the header is destroyed, so a
    // tap delivered late finds nothing to call. The layout closures capture this directly.
    QPointer<OVRINGeniusOrderDetailHeaderzqv> self(this);

    // Added first so that the decoration, back button, avatar and texts lie over it. Its
    // constraints come later, once m_container exists, because its lower edge is tied to the
    // container's top.
    m_band = new platform::View;
    m_band->setBackgroundColor(theme.themeMainColor);
    ovrin_add(this, m_band);

    auto* decoration = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_genius_follower")));
    ovrin_add(this, decoration);
    ovrin_makeLayouts(decoration, [this](platform::ConstraintMaker& make) {
        make.right().top().equalTo(this);
        make.width().equalTo(kDetailDecorationWidth);
        make.height().equalTo(kDetailDecorationHeight);
    });

    m_back = new platform::Button;
    m_back->setObjectName(QStringLiteral("backButton"));
    // White on the dark band.
    m_back->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back")), theme.themeTextColor));
    // Needs nothing from the header: the navigation controller is looked up at the moment of the
    // tap, and without one the tap does nothing.
    m_back->addAction(platform::ControlEvent::TouchUpInside, [] {
        if (platform::NavigationController* navigation = CommonKit::currentNavigationViewController())
            navigation->popViewController(true);
    });
    ovrin_add(this, m_back);
    ovrin_makeLayouts(m_back, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        // The distance from the top goes through safeAreaTopAdapter because the page shows no
        // navigation bar that would keep the button clear of the status area.
        make.top().equalTo(this).offset(ZQHDeviceInfo::safeAreaTopAdapter(kDetailBackTop));
        make.height().equalTo(kDetailBackHeight);
    });

    m_avatar = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatar->setObjectName(QStringLiteral("avatar"));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side makes the square a circle: 42 / 2 gives a radius of 21. The clipping below is
    // what cuts the picture itself to that shape.
    m_avatar->setCornerRadius(kDetailAvatar / 2);
    m_avatar->setBorderWidth(kDetailAvatarBorder);
    m_avatar->setBorderColor(Qt::white);
    m_avatar->setClipsToBounds(true);
    ::addAction(m_avatar, [self] {
        // The block is tested as well as self, because calling an empty std::function throws. The
        // other two tap callbacks follow the same pattern.
        if (self && self->infoBlock)
            self->infoBlock();
    });
    ovrin_add(this, m_avatar);
    ovrin_makeLayouts(m_avatar, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.top().equalTo(platform::anchors(m_back).bottom).offset(kDetailAvatarTop);
        make.width().equalTo(kDetailAvatar);
        make.height().equalTo(kDetailAvatar);
    });

    m_nickName = ovrin_createLabelWithText(QString(), platform::Fonts::system(kDetailNameFont, platform::FontWeight::Medium),
                                           theme.themeTextColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_nickName->setObjectName(QStringLiteral("nickname"));
    ovrin_add(this, m_nickName);
    ovrin_makeLayouts(m_nickName, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatar).right).offset(kDetailNameGap);
        make.top().equalTo(m_avatar);
    });
    m_recentRate = ovrin_createLabelWithText(QString(), platform::Fonts::system(kDetailNameFont), theme.themeTextColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    m_recentRate->setObjectName(QStringLiteral("recentProfitRate"));
    ovrin_add(this, m_recentRate);
    ovrin_makeLayouts(m_recentRate, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nickName);
        make.top().equalTo(platform::anchors(m_nickName).bottom).offset(kDetailRateTop);
    });

    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, m_container);
    // The band has no height of its own. It stretches from the header's top to the container's
    // top, which sits 20 below the avatar, so it grows by itself when the safe area or the
    // avatar's size changes.
    ovrin_makeLayouts(m_band, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.bottom().equalTo(platform::anchors(m_container).top);
    });

    // The returned head holds the symbol, amount, type and lots labels; the market button and the
    // grid below are placed against them.
    m_head = genius_parts::addOrderHead(m_container, kDetailSymbolTop, kDetailAmountTop);
    m_market = marketStyle([self] {
        if (self && self->quotationBlock)
            self->quotationBlock();
    });
    m_market->setObjectName(QStringLiteral("marketButton"));
    m_market->setImagePosition(platform::Button::ImagePosition::Left, kDetailMarketSpacing);
    ovrin_add(m_container, m_market);
    // Measured once, with the title the button has now, and then fixed as a constant. A title
    // changed afterwards would not widen the button.
    const double marketWidth = m_market->sizeThatFits(QSize()).width() + kDetailMarketExtraWidth;
    ovrin_makeLayouts(m_market, [this, marketWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_head.symbol).right).offset(kDetailMarketGap);
        make.centerY().equalTo(m_head.symbol);
        make.width().equalTo(marketWidth);
        make.height().equalTo(kDetailMarketHeight);
    });

    // The titles are in the order of DetailFigure: open price, current price, margin, open time,
    // stop loss, take profit.
    m_grid = new GeniusFiguresGrid({QStringLiteral("Position_OpenPrice"), QStringLiteral("Position_CurrentPrice"),
                                    QStringLiteral("Capital_Margin"), QStringLiteral("Position_OpenTime"),
                                    QStringLiteral("Position_SL"), QStringLiteral("Position_TP")});
    ovrin_add(m_container, m_grid);
    ovrin_makeLayouts(m_grid, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kInset);
        make.right().equalTo(m_container).offset(-style::kInset);
        make.top().equalTo(platform::anchors(m_head.type).bottom).offset(style::kGridTop);
    });

    m_copiers = genius_parts::addCopiersRow(m_container);
    ovrin_makeLayouts(m_copiers.icon, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_grid).bottom).offset(kDetailCopiersTop);
    });
    // A limit on the right edge, not a fixed width: a short line keeps its natural width, while a
    // long one has to wrap and makes the header taller. That is why setModel measures the header
    // again.
    ovrin_makeLayouts(m_copiers.text, [this](platform::ConstraintMaker& make) {
        make.right().lessThanOrEqualTo(m_container).offset(-style::kInset);
    });

    m_follow = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Copy")));
    m_follow->setObjectName(QStringLiteral("copyButton"));
    m_follow->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self && self->copyBlock)
            self->copyBlock();
    });
    ovrin_add(m_container, m_follow);
    // The top and bottom constraints close the vertical chain: with the button tied to the
    // container's bottom and the container to the header's, the content alone determines the
    // height. Dropping either one would leave the fitting size below without a defined height.
    ovrin_makeLayouts(m_follow, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_grid);
        make.height().equalTo(kDetailFollowHeight);
        make.top().equalTo(platform::anchors(m_copiers.text).bottom).offset(kDetailFollowGap);
        make.bottom().equalTo(m_container).offset(-kDetailFollowGap);
    });

    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.top().equalTo(platform::anchors(m_avatar).bottom).offset(kDetailContainerTop);
    });
    // The shorter side of the screen gives the same width in portrait and landscape. The height is
    // left open (nullopt) for the layout to work out. setModel uses the same width, so both
    // measurements agree.
    const int width = int(qj_shorterSide());
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, width, std::nullopt)));
}

// The order goes to m_live before the null check, so passing none also clears model() and makes
// ovrin_handle return early, while the texts already drawn stay. With an order, every label is
// rewritten and the frame refitted; an owner using the header in a table has to hand it over again
// for the new height to count.
void OVRINGeniusOrderDetailHeaderzqv::setModel(const OVRINGeniusFollowListModelPtr& model) {
    m_live->setOrder(model);
    if (!model)
        return;
    const OVRINGeniusFollowListModelzqv& order = *model;
    genius_texts::loadAvatar(m_avatar, order.profilePhoto);
    m_nickName->setText(order.nickname);
    m_recentRate->setText(genius_texts::weeklyRate(order.profitPercent));
    m_head.symbol->setText(order.symbol);
    // A fully closed order shows its total close profit, an open one its running profit. With
    // profit "5" and totalCloseProfit "12", the amount is 12 if alreadyCloseAll is set and 5 if
    // not. ovrin_handle makes the same distinction.
    const QString amount = order.alreadyCloseAll ? order.totalCloseProfit : order.profit;
    m_head.amount->setText(OVRINQuotationUtilzqv::currencyString(amount));
    // The colour is taken from the raw amount, not from the formatted currency text.
    m_head.amount->setTextColor(detailAmountColor(amount));
    m_copiers.text->setAttributedText(genius_texts::copiers(order.followPeopleCount));
    genius_texts::styleSideTag(m_head.type, order.isBuy());
    m_head.lots->setText(genius_texts::lots(order.volume()));
    m_grid->setValue(kDetailOpenPrice, order.openPrice);
    m_grid->setValue(kDetailOpenTime, genius_texts::orderTime(order.openTime));
    m_grid->setValue(kDetailStopLoss, genius_texts::stopPrice(order.sl));
    m_grid->setValue(kDetailTakeProfit, genius_texts::stopPrice(order.tp));
    m_grid->setValue(kDetailMargin, OVRINQuotationUtilzqv::currencyString(order.openMargin));
    m_grid->setValue(kDetailCurrentPrice, order.currentPrice);
    // The copiers line may have wrapped.
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, int(qj_shorterSide()), std::nullopt)));
}

// Called by m_live on a change, and writes just the labels that depend on the price. Their texts
// do not feed the measured height here, so the frame is left as it is.
void OVRINGeniusOrderDetailHeaderzqv::ovrin_handle() {
    const OVRINGeniusFollowListModelPtr& order = m_live->order();
    if (!order)
        return;
    // Written before the closed check, so the current price of a closed order is refreshed too.
    m_grid->setValue(kDetailCurrentPrice, order->currentPrice);
    // Stops here to keep the total close profit written by setModel; going on would replace it
    // with order->profit.
    if (order->alreadyCloseAll)
        return;
    m_head.amount->setText(OVRINQuotationUtilzqv::currencyString(order->profit));
    m_head.amount->setTextColor(detailAmountColor(order->profit));
}
