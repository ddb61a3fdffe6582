/*
 * Shows order entry as a full page with a coupon row: a navigation view with the quotes, a table
 * with the Sell and Buy buttons as its header, and a footer with the action button. OrderForm
 * holds the order's input and serves as the table's data source and delegate, while this page
 * creates, places and owns the surroundings. Views have to exist before the form is started, and
 * the first coupon is chosen after that. The chosen coupon is shared state: setSelectCoupon()
 * stores it and updates button and form, and sendDraft() reads its id for the submission.
 */
#include "trade/bases/order/OVRINQuickTranscationCouponsController.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OVRINTradeAccountManagerzqv+Submit.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <algorithm>

// The form receives a reference to a page that is still being constructed and has no views yet.
// Its views follow in viewDidLoad(), through start().
OVRINQuickTranscationCouponsController::OVRINQuickTranscationCouponsController(const OVRINSymbolModelPtr& symbol,
                                                                               OrderSide side, const QString& lots,
                                                                               const QString& takeProfit,
                                                                               const QString& stopLoss, bool pending,
                                                                               const QString& version)
    : m_form(std::make_unique<OrderForm>(*this, symbol,
                                         OrderFormOpening{.side = side,
                                                          .lots = lots,
                                                          .takeProfit = takeProfit,
                                                          .stopLoss = stopLoss,
                                                          .pending = pending,
                                                          .version = version,
                                                          .couponRow = true})) {
    setPrefersNavigationBarHidden(true);
}

// Lots, take profit, stop loss and version are all strings, so the compiler would not notice two
// of them swapped; the order here must match the constructor's.
std::shared_ptr<OVRINQuickTranscationCouponsController> OVRINQuickTranscationCouponsController::controllerWithSymbol(
    const OVRINSymbolModelPtr& symbol, OrderSide side, const QString& lots, const QString& takeProfit,
    const QString& stopLoss, bool pending, const QString& version) {
    return std::make_shared<OVRINQuickTranscationCouponsController>(symbol, side, lots, takeProfit, stopLoss, pending,
                                                                    version);
}

// Defined in this file, where OrderForm is a complete type, as std::unique_ptr needs in order to
// delete it.
OVRINQuickTranscationCouponsController::~OVRINQuickTranscationCouponsController() = default;

void OVRINQuickTranscationCouponsController::viewDidLoad() {
    // The page draws its own navigation view; the stack hides its bar while the page is on
    // top.
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    // Needs the views made by ovrin_setupViews(), so it cannot move above that call.
    m_form->start(m_views);
    // The page opens with the first coupon already applied: of A and B, A is chosen. The test for
    // an empty list comes first because first() requires an element; with no coupons the choice is
    // none.
    setSelectCoupon(m_coupons.isEmpty() ? std::nullopt : std::optional(m_coupons.first()));
}

void OVRINQuickTranscationCouponsController::ovrin_setupViews() {
    view()->setBackgroundColor(Qt::white);
    // Comes before the setup steps, which merely place these views. The navigation view in turn
    // comes before the table, whose top is attached to it.
    m_views = OrderForm::makeViews();
    ovrin_setupNavigationView();
    ovrin_setupHeader();
    ovrin_setupTableView();
    ovrin_setupFooter();
    // Under the page's own navigation view while the prices are not live.
    live_prices::addSign(*view(), {}, m_navigationView);
}

// Lays out two rows, each from left to right: back button, symbol and account badge above; bid,
// spread and ask below, starting at the symbol's left edge.
void OVRINQuickTranscationCouponsController::ovrin_setupNavigationView() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    // The shorter side, whichever way the device is turned: 375 for both 375 x 812 and 812 x 375.
    // Header and footer use the same measure, so the three are equally wide.
    const double width = std::min(screen.width(), screen.height());
    QPointer<OVRINQuickTranscationCouponsController> self(this);

    m_navigationView = new platform::View;
    m_navigationView->setBackgroundColor(theme.backgroundColor);
    ovrin_add(view(), m_navigationView);
    const double top = ZQHDeviceInfo::safeAreaTopAdapter(style::kPageNavTop);
    ovrin_makeLayouts(m_navigationView, [this, top, width](platform::ConstraintMaker& make) {
        make.left().equalTo(view());
        make.top().equalTo(view()).offset(top);
        make.width().equalTo(width);
        make.height().equalTo(style::kPageNavHeight);
    });
    platform::View* nav = m_navigationView;

    m_backButton = new platform::Button;
    m_backButton->setObjectName(QStringLiteral("orderBack"));
    m_backButton->setImage(platform::Images::named(style::kBackImage));
    // Both tests are needed: the page may have been destroyed, or may not be in a navigation
    // stack.
    m_backButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self && self->navigationController())
            self->navigationController()->popViewController(true);
    });
    ovrin_add(nav, m_backButton);
    ovrin_makeLayouts(m_backButton, [nav](platform::ConstraintMaker& make) {
        make.left().equalTo(nav).offset(style::kPageBackLeft);
        make.top().equalTo(nav).offset(style::kPageBackTop);
        make.size().equalTo(QSize(int(style::kPageBackWidth), int(style::kPageBackHeight)));
    });
    ovrin_add(nav, m_views.symbol);
    // No width is set for the symbol or the quote labels, so each takes what its text needs and
    // its right-hand neighbour moves along. A price gaining a digit pushes the spread and the ask
    // to the right.
    ovrin_makeLayouts(m_views.symbol, [this, nav](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_backButton).right).offset(style::kPageSymbolGap);
        make.top().equalTo(nav).offset(style::kPageSymbolTop);
        make.height().equalTo(style::kSymbolHeight);
    });
    ovrin_add(nav, m_views.accountType);
    ovrin_makeLayouts(m_views.accountType, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_views.symbol).right).offset(style::kBadgeGap);
        make.height().equalTo(style::kBadgeHeight);
        make.centerY().equalTo(m_views.symbol);
    });
    ovrin_add(nav, m_views.bid);
    ovrin_makeLayouts(m_views.bid, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_views.symbol);
        make.top().equalTo(platform::anchors(m_views.symbol).bottom).offset(style::kQuoteTop);
        make.height().equalTo(style::kQuoteHeight);
    });
    ovrin_add(nav, m_views.spread);
    ovrin_makeLayouts(m_views.spread, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_views.bid).right).offset(style::kSpreadGap);
        make.height().equalTo(style::kSpreadHeight);
        make.centerY().equalTo(m_views.bid);
    });
    ovrin_add(nav, m_views.ask);
    ovrin_makeLayouts(m_views.ask, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_views.spread).right).offset(style::kSpreadGap);
        // Height and centre both come from the bid, so a change to the bid's height or position
        // carries over to the ask.
        make.height().centerY().equalTo(m_views.bid);
    });
    auto* hairline = new platform::View;
    hairline->setBackgroundColor(theme.separatorColor);
    ovrin_add(nav, hairline);
    // Keeps the line at least one point high: a theme height of 0.5 becomes 1, while 2 stays 2.
    const double line = std::max(1.0, theme.separatorHeight);
    ovrin_makeLayouts(hairline, [nav, line](platform::ConstraintMaker& make) {
        make.left().equalTo(nav).offset(style::kSheetInset);
        make.right().equalTo(nav).offset(-style::kSheetInset);
        make.bottom().equalTo(nav);
        make.height().equalTo(line);
    });
}

void OVRINQuickTranscationCouponsController::ovrin_setupHeader() {
    namespace style = order_style;
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    const double width = std::min(screen.width(), screen.height());
    auto* header = new platform::View;
    header->setFrame(QRect(0, 0, int(width), int(style::kPageHeaderHeight)));
    ovrin_add(header, m_views.sell);
    ovrin_makeLayouts(m_views.sell, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(style::kSheetInset);
        make.top().equalTo(header).offset(style::kPageSideTop);
        // Sell ends a gap before the centre, and Buy starts an inset after Sell. The two are
        // equally wide only if the inset is twice the gap, for example 16 and 8; change one
        // constant and the other has to follow.
        make.right().equalTo(platform::anchors(header).centerX).offset(-style::kSideCentreGap);
        make.height().equalTo(style::kSideHeight);
    });
    ovrin_add(header, m_views.buy);
    ovrin_makeLayouts(m_views.buy, [this, header](platform::ConstraintMaker& make) {
        make.right().equalTo(header).offset(-style::kSheetInset);
        make.left().equalTo(platform::anchors(m_views.sell).right).offset(style::kSheetInset);
        make.top().height().equalTo(m_views.sell);
    });
    // The header is as tall as the buttons and their top margin.
    ovrin_makeLayouts(m_views.sell, [header](platform::ConstraintMaker& make) {
        // Works out to the same edge as top margin plus button height. With a margin of 10, a
        // button of 50 and a header of 70, the offset is 10 + 50 - 70 = -10, which puts the bottom
        // at 60. It therefore agrees with the constraints above only while the header keeps its
        // set height.
        make.bottom().equalTo(header).offset(style::kPageSideTop + style::kSideHeight - style::kPageHeaderHeight);
    });
    tableView()->setTableHeaderView(header);
}

void OVRINQuickTranscationCouponsController::ovrin_setupTableView() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("orderTable"));
    table->setSeparatorColor(theme.separatorColor);
    table->setSeparatorInset(QMargins(int(style::kSheetInset), 0, int(style::kSheetInset), 0));
    // Rows take their height from their content; the estimate below merely stands in until a row
    // has been measured.
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(60);
    // The table gets plain pointers; the form remains owned by the page through m_form.
    table->setDataSource(m_form.get());
    table->setDelegate(m_form.get());
    // Remade, not added, so that an earlier layout of the table does not compete with the top edge
    // set here.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(platform::anchors(m_navigationView).bottom);
    });
}

void OVRINQuickTranscationCouponsController::ovrin_setupFooter() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    const double width = std::min(screen.width(), screen.height());
    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.backgroundColor);
    footer->setFrame(QRect(0, 0, int(width), int(style::kPageFooterHeight)));
    // Giving a Qt widget a new parent hides it, which is why show() has to follow below.
    m_views.action->setParent(footer);
    // Centres the button by taking the inset off both sides: a width of 375 with an inset of 16
    // leaves 343. toRect() rounds to whole points.
    m_views.action->setFrame(
        QRectF(style::kSheetInset, style::kPageActionTop, width - 2 * style::kSheetInset, style::kActionHeight)
            .toRect());
    m_views.action->setImage(platform::Images::named(style::kProtectionImage));
    m_views.action->setImagePosition(platform::Button::ImagePosition::Left, style::kPageActionImageGap);
    m_views.action->show();
    tableView()->setTableFooterView(footer);
}

// Keeps the stored coupon, the button's picture and the form's coupon row in step, so a change of
// coupon should go through here. The button is tested because it exists only once the views are
// made, whereas the form exists from construction on. Without a coupon the picture is empty and
// its gap is 0, so no blank space remains beside the title.
void OVRINQuickTranscationCouponsController::setSelectCoupon(const std::optional<OVRINCouponsModelForTrade>& coupon) {
    m_selectCoupon = coupon;
    if (m_views.action) {
        m_views.action->setImage(coupon ? platform::Images::named(order_style::kProtectionImage) : QImage());
        m_views.action->setImagePosition(platform::Button::ImagePosition::Left,
                                         coupon ? order_style::kPageActionImageGap : 0);
    }
    m_form->setCouponRowChosen(coupon.has_value());
}

void OVRINQuickTranscationCouponsController::ovrin_showCouponSheet() {
    // A closed sheet goes with its presentation; the next one opens on the entry picked
    // last.
    auto* sheet = OVRINQuotationCouponSheetView::viewWithCoupons(m_coupons);
    // A new sheet knows nothing of the last choice, so the page keeps the index and hands it over
    // before the sheet is shown.
    sheet->setSelectIndex(m_sheetSelectIndex);
    QPointer<OVRINQuickTranscationCouponsController> self(this);
    // The block is stored in the sheet it refers to, so it holds the sheet weakly, like the page.
    QPointer<OVRINQuotationCouponSheetView> picked(sheet);
    sheet->setBlock([self, picked](const std::optional<OVRINCouponsModelForTrade>& coupon) {
        if (!self)
            return;
        // Only the index depends on the sheet. If the sheet is already gone, the old index stays
        // and the coupon is still applied.
        if (picked)
            self->m_sheetSelectIndex = picked->selectIndex();
        self->setSelectCoupon(coupon);
    });
    sheet->showSheetViewStyleOnParentController(nullptr);
    m_sheetView = sheet;
}

void OVRINQuickTranscationCouponsController::showClosedMarket(qint64 nextOpenTime) {
    OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(nextOpenTime, this);
}

// Collects the form's current input, the given margin and the chosen coupon into one submission
// and hands it to the account manager.
void OVRINQuickTranscationCouponsController::sendDraft(const QString& margin, bool autoFollow) {
    QPointer<OVRINQuickTranscationCouponsController> self(this);
    OrderSubmission submission;
    submission.draft = m_form->submitModel();
    submission.margin = margin;
    // An empty id stands for an order without a coupon.
    submission.userRedpackageIds = m_selectCoupon ? m_selectCoupon->id : QString();
    submission.autoFollow = autoFollow;
    submission.version = m_form->version();
    submission.controller = this;
    // The page closes only on success; after a failure it stays open with the input as it was. The
    // reply may arrive when the page has gone or has left its stack, hence the tests.
    submission.onCompletionBlock = [self](const OVRINResponseResultzqv& result) {
        if (self && result.isSuccess() && self->navigationController())
            self->navigationController()->popViewController(true);
    };
    // Leaves the whole stack and not just this page, and without animation, unlike the pop after a
    // successful order.
    submission.onGotoRecorderBlock = [self] {
        if (self && self->navigationController())
            self->navigationController()->popToRootViewController(false);
    };
    // Moves the submission away, so every field and both blocks have to be set before this call.
    submit(OVRINTradeAccountManagerzqv::shardManager(), std::move(submission));
}
