/*
 * Builds the quick-trade sheet around an order form and keeps its height in step with the form's
 * table. The factory creates the form, works out the first table height, builds the views and then
 * starts the form on them, an order the later steps depend on. The table itself does not scroll:
 * its height feeds the height of the container, and the scroll view around it shows as much as the
 * cap allows. Actions that leave the sheet copy what they need first, because their callbacks can
 * run when the sheet is gone.
 */
#include "trade/bases/order/OVRINQuickTranscationViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OVRINTradeAccountManagerzqv+Submit.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UIButton+Position.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <algorithm>

namespace {

QSizeF quickSheetScreen() { return platform::DeviceProfile::current().screenSize; }

// The sheet's width in either orientation: a screen of 390 by 844 and one of 844 by 390 both give
// 390.
double quickSheetShorterSide() { return std::min(quickSheetScreen().width(), quickSheetScreen().height()); }

} // namespace

// The table height has to be set before ovrin_setupViews, which puts it into the layout, and the
// form can start only afterwards, because ovrin_setupViews is what fills m_views.
OVRINQuickTranscationViewzqv* OVRINQuickTranscationViewzqv::viewWithSymbol(const OVRINSymbolModelPtr& symbol,
                                                                           OrderSide side, const QString& lots,
                                                                           const QString& takeProfit,
                                                                           const QString& stopLoss, bool pending,
                                                                           const QString& version) {
    namespace style = order_style;
    auto* sheet = new OVRINQuickTranscationViewzqv(symbol, {.side = side,
                                                            .lots = lots,
                                                            .takeProfit = takeProfit,
                                                            .stopLoss = stopLoss,
                                                            .pending = pending,
                                                            .version = version,
                                                            .couponRow = false});
    // The opening height counts the parts that start out open. With a take profit, a null stop
    // loss and a pending order it is kSheetTableStart + kStopRowGrowth + kPendingRowGrowth. The
    // test is for null, so an empty but non-null string still adds its growth.
    double height = style::kSheetTableStart;
    if (!takeProfit.isNull())
        height += style::kStopRowGrowth;
    if (!stopLoss.isNull())
        height += style::kStopRowGrowth;
    if (pending)
        height += style::kPendingRowGrowth;
    sheet->m_tableViewHeight = height;
    sheet->ovrin_setupViews();
    sheet->m_form->start(sheet->m_views);
    return sheet;
}

// The form gets the sheet as its host here, while the views do not exist yet; it is started on
// them later, in viewWithSymbol. The sheet owns the form, so the form does not outlive its host.
OVRINQuickTranscationViewzqv::OVRINQuickTranscationViewzqv(const OVRINSymbolModelPtr& symbol,
                                                           const OrderFormOpening& opening) {
    adaptWidth();
    m_form = std::make_unique<OrderForm>(*this, symbol, opening);
}

OVRINQuickTranscationViewzqv::~OVRINQuickTranscationViewzqv() = default;

// The form reaches this through changeTableHeight with differences, so what it adds on opening a
// part it must take off again on closing it: +60 and then -60 restore the old height.
void OVRINQuickTranscationViewzqv::setTableViewHeight(double height) {
    m_tableViewHeight = height;
    applyHeight();
}

void OVRINQuickTranscationViewzqv::applyHeight() {
    namespace style = order_style;
    // Before the views are built a new height is just stored; ovrin_setupViews applies it at its
    // end.
    if (!m_table)
        return;
    const QSizeF screen = quickSheetScreen();
    const double content = m_tableViewHeight + style::kSheetAboveTable + style::kSheetBelowTable;
    // The cap is a share of the longer side, whichever way the screen is turned, and the safe-area
    // adjustment is applied to the capped value. With a share of 0.8 and a longer side of 800 the
    // cap is 640: content of 700 gives 640 and scrolls, content of 500 stays 500.
    const double shown = ZQHDeviceInfo::safeAreaBottomAdapter(
        std::min(content, style::kSheetMaxShare * std::max(screen.width(), screen.height())));
    const double width = quickSheetShorterSide();
    for (const auto& constraint : m_tableHeight)
        constraint->setOffset(m_tableViewHeight);
    for (const auto& constraint : m_scrollHeight)
        constraint->setOffset(shown);
    // The container is placed by frame, not by constraints, and takes the full content height even
    // when less is shown. Rounding up keeps a fraction from cutting off the bottom: 512.3 becomes
    // 513. The action button is pinned to the container's bottom, so it moves with this frame.
    m_container->setFrame(QRect(0, 0, int(width), int(std::ceil(content))));
    m_scrollView->setContentSize(QSizeF(width, content));
    setNeedsLayout();
    // A sheet on screen takes its new height at once.
    if (OVRINAlertControllerzqv* shownBy = presenter())
        if (platform::View* root = shownBy->viewIfLoaded())
            root->setNeedsLayout();
}

// Builds the sheet from top to bottom, each row anchored to one already placed, so moving a block
// above the view it refers to breaks the layout. It needs m_form, which serves as the table's data
// source and delegate.
void OVRINQuickTranscationViewzqv::ovrin_setupViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = quickSheetShorterSide();
    // The button actions hold this guarded pointer, so a tap delivered after the sheet is deleted
    // does nothing.
    QPointer<OVRINQuickTranscationViewzqv> self(this);
    setBackgroundColor(Qt::white);

    m_scrollView = new platform::ScrollView;
    m_scrollView->setBackgroundColor(Qt::white);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    ovrin_add(this, m_scrollView);
    // The height of 0 is a placeholder that applyHeight replaces once the table exists.
    m_scrollHeight = ovrin_makeLayouts(m_scrollView, [this, width](platform::ConstraintMaker& make) {
        make.edges().equalTo(this);
        make.width().equalTo(width);
        make.height().equalTo(0);
    });
    m_container = new platform::View;
    m_container->setParent(m_scrollView->contentView());
    // Qt hides a widget when its parent changes, so the container has to be shown explicitly.
    m_container->show();
    platform::View* c = m_container;

    m_closeB = new platform::Button;
    m_closeB->setObjectName(QStringLiteral("orderClose"));
    m_closeB->setImage(platform::Images::named(style::kCloseImage));
    m_closeB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    ovrin_add(c, m_closeB);
    ovrin_makeLayouts(m_closeB, [c](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(int(style::kSheetCloseSize), int(style::kSheetCloseSize)));
        make.right().equalTo(c).offset(-style::kSheetInset);
        make.top().equalTo(c).offset(style::kSheetCloseTop);
    });

    // The form's class makes these views and the sheet only places them; the form updates them
    // once it has been started.
    m_views = OrderForm::makeViews();
    ovrin_add(c, m_views.symbol);
    ovrin_makeLayouts(m_views.symbol, [c](platform::ConstraintMaker& make) {
        make.left().equalTo(c).offset(style::kSheetInset);
        make.top().equalTo(c).offset(style::kSymbolTop);
        make.height().equalTo(style::kSymbolHeight);
    });
    ovrin_add(c, m_views.accountType);
    ovrin_makeLayouts(m_views.accountType, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_views.symbol).right).offset(style::kBadgeGap);
        make.height().equalTo(style::kBadgeHeight);
        make.centerY().equalTo(m_views.symbol);
    });
    ovrin_add(c, m_views.bid);
    ovrin_makeLayouts(m_views.bid, [this, c](platform::ConstraintMaker& make) {
        make.left().equalTo(c).offset(style::kSheetInset);
        make.top().equalTo(platform::anchors(m_views.symbol).bottom).offset(style::kQuoteTop);
        make.height().equalTo(style::kQuoteHeight);
    });
    // Bid, spread and ask form a chain, each starting at the right edge of the one before, so a
    // longer bid pushes the other two along instead of running into them.
    ovrin_add(c, m_views.spread);
    ovrin_makeLayouts(m_views.spread, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_views.bid).right).offset(style::kSpreadGap);
        make.height().equalTo(style::kSpreadHeight);
        make.centerY().equalTo(m_views.bid);
    });
    ovrin_add(c, m_views.ask);
    ovrin_makeLayouts(m_views.ask, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_views.spread).right).offset(style::kSpreadGap);
        make.height().centerY().equalTo(m_views.bid);
    });

    m_marketB = marketStyle([self] {
        if (self)
            self->ovrin_onMarketAction();
    });
    m_marketB->setObjectName(QStringLiteral("orderMarkets"));
    ovrin_add(c, m_marketB);
    // Measured once, here; the width line keeps this number even if the button's title or image
    // changes later.
    const double marketWidth = m_marketB->intrinsicContentSize().width() + style::kMarketsExtraWidth;
    ovrin_makeLayouts(m_marketB, [this, c, marketWidth](platform::ConstraintMaker& make) {
        make.height().equalTo(style::kMarketsHeight);
        make.width().equalTo(marketWidth);
        make.right().equalTo(c).offset(-style::kSheetInset);
        make.top().equalTo(platform::anchors(m_closeB).bottom).offset(style::kMarketsTop);
    });

    auto* separator = new platform::View;
    separator->setBackgroundColor(theme.separatorColor);
    ovrin_add(c, separator);
    // At least one pixel, so a thinner theme value does not vanish when laid out: 0.5 becomes 1,
    // while 2 stays 2.
    const double hairline = std::max(1.0, theme.separatorHeight);
    ovrin_makeLayouts(separator, [this, c, hairline](platform::ConstraintMaker& make) {
        make.left().equalTo(c).offset(style::kSheetInset);
        make.right().equalTo(c).offset(-style::kSheetInset);
        make.top().equalTo(platform::anchors(m_marketB).bottom).offset(style::kSeparatorTop);
        make.height().equalTo(hairline);
    });

    // Over the bid and ask while the prices are not live; the form redraws its figures.
    live_prices::addSign(*c, {}, m_views.symbol);

    // Sell ends kSideCentreGap left of the centre and Buy starts kSheetInset after it, so the two
    // are equally wide when the centre gap is half the inset. For a width of 390, an inset of 16
    // and a gap of 8, Sell runs from 16 to 187 and Buy from 203 to 374, 171 each.
    ovrin_add(c, m_views.sell);
    ovrin_makeLayouts(m_views.sell, [c, separator](platform::ConstraintMaker& make) {
        make.left().equalTo(c).offset(style::kSheetInset);
        make.top().equalTo(platform::anchors(separator).bottom).offset(style::kSideTop);
        make.right().equalTo(platform::anchors(c).centerX).offset(-style::kSideCentreGap);
        make.height().equalTo(style::kSideHeight);
    });
    ovrin_add(c, m_views.buy);
    ovrin_makeLayouts(m_views.buy, [this, c](platform::ConstraintMaker& make) {
        make.right().equalTo(c).offset(-style::kSheetInset);
        make.left().equalTo(platform::anchors(m_views.sell).right).offset(style::kSheetInset);
        make.top().height().equalTo(m_views.sell);
    });

    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setObjectName(QStringLiteral("orderTable"));
    m_table->setBackgroundColor(theme.backgroundColor);
    m_table->setSeparatorColor(theme.separatorColor);
    m_table->setSeparatorInset(QMargins(int(style::kSheetInset), 0, int(style::kSheetInset), 0));
    m_table->setRowHeight(platform::TableView::AutomaticDimension);
    m_table->setEstimatedRowHeight(60);
    // The outer scroll view moves the whole sheet, so the table must be tall enough for all its
    // rows; a row that grows needs a matching changeTableHeight.
    m_table->setScrollEnabled(false);
    m_table->setDataSource(m_form.get());
    m_table->setDelegate(m_form.get());
    ovrin_add(c, m_table);
    m_tableHeight = ovrin_makeLayouts(m_table, [this, c, width](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_views.sell).bottom).offset(style::kTableTop);
        make.left().equalTo(c);
        make.width().equalTo(width);
        make.height().equalTo(m_tableViewHeight);
    });
    // Only the height line changes later.
    m_tableHeight.erase(m_tableHeight.begin(), m_tableHeight.end() - 1);
    m_scrollHeight.erase(m_scrollHeight.begin(), m_scrollHeight.end() - 1);

    ovrin_add(c, m_views.action);
    ovrin_makeLayouts(m_views.action, [c](platform::ConstraintMaker& make) {
        make.left().equalTo(c).offset(style::kSheetInset);
        make.right().equalTo(c).offset(-style::kSheetInset);
        make.height().equalTo(style::kActionHeight);
        // Pinned to the container's bottom and not to the table, so kSheetBelowTable has to leave
        // enough room for the button and this margin.
        make.bottom().equalTo(c).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(style::kActionBottom));
    });
    // The first call that gets past the table check; it sets the container's frame and the scroll
    // view's real height.
    applyHeight();
}

// The rounded corners and the icon's place depend on the current sizes, so they are redone on each
// layout pass, after the base class has done its part. A pass can come before the views are built,
// hence the check on the button.
void OVRINQuickTranscationViewzqv::layoutSubviews() {
    OVRINBaseAlertSheetViewzqv::layoutSubviews();
    const double corner = order_style::kSheetCorner;
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(corner, corner));
    if (m_marketB)
        adjustAt(m_marketB, Position::right, order_style::kMarketsIconGap);
}

void OVRINQuickTranscationViewzqv::ovrin_onMarketAction() {
    // Copied out because the callback is passed to the dismissal and must not reach back into the
    // sheet or its form.
    const QString code = m_form->symbolModel()->symbolCode;
    doDismissAlertAndSheetView([code] {
        // On the symbol's own quote page the sheet only closes.
        platform::ViewController* top = CommonKit::currentViewController();
        // Tested by class name, which also matches subclasses and needs no include of that page.
        if (top && top->inherits("OVRINQuotationDetailPagerControllerzqv"))
            return;
        // The code is percent-encoded so that its characters cannot break up the query: EUR/USD is
        // sent as EUR%2FUSD. The encoded bytes are plain ASCII, so reading them as Latin-1 loses
        // nothing.
        OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/quotation/detail?symbolCode=%1")
                                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(code))),
                                      nullptr);
    });
}

// The alert is handed to the dismissal as its callback and shown on the screen below. That screen
// is copied into a guarded pointer, so the callback does not touch the sheet and sees null if the
// screen is gone.
void OVRINQuickTranscationViewzqv::showClosedMarket(qint64 nextOpenTime) {
    QPointer<platform::ViewController> host = m_weakSuperVC;
    doDismissAlertAndSheetView(
        [host, nextOpenTime] { OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(nextOpenTime, host); });
}

void OVRINQuickTranscationViewzqv::sendDraft(const QString& margin, bool autoFollow) {
    // One tap sends one order: the button stays disabled until the answer.
    if (m_form->isSending())
        return;
    QPointer<platform::ViewController> host = m_weakSuperVC;
    OrderSubmission submission;
    submission.margin = margin;
    submission.autoFollow = autoFollow;
    // Holds the host screen and not the sheet, which may be closed by the time this runs. If the
    // host is gone or sits in no navigation stack, nothing is popped.
    submission.onGotoRecorderBlock = [host] {
        if (host && host->navigationController())
            host->navigationController()->popToRootViewController(false);
    };
    submitFormFromSheet(*this, *m_form, m_weakSuperVC, std::move(submission));
}
