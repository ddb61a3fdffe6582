/*
 * Runs an order form for its host: it makes the views, loads the symbol's terms and prices, and
 * keeps a draft in step with what the user enters. The constructor sets up the draft and the list
 * of rows, makeViews builds the views, and start wires them and loads. After that, quotes, side
 * taps and row callbacks first write to m_symbolModel or m_submitModel and then feed the views and
 * rows from these two models. The action button checks the draft and hands it to the host, and
 * submitFormFromSheet sends it for a sheet.
 */
#include "trade/bases/order/OrderForm.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OrderMetrics.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/bases/numberinput/LotsRange.h"
#include "trade/bases/numberinput/OVRINPendingDigitalEditViewzqv.h"
#include "trade/bases/order/OVRINQuotationCouponCell.h"
#include "trade/bases/order/OVRINQuotationCouponSelectedCell.h"
#include "trade/bases/order/OVRINQuotationHungPriceTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationMarginTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include "trade/bases/order/OrderStyle.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/UIView+Shake.h"
#include "ui/list/OVRINCellClasseszqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QTimer>
#include <memory>

namespace {

using DepositState = OVRINQuotationLotTableViewCellzqv::DepositState;

const QString kFormZero = QStringLiteral("0");
const QString kNoPrice = QStringLiteral("--");

// The form's row classes, made by name when a row first shows.
void registerOrderFormCells() {
    // Set once for the life of the process, so opening a second form adds nothing again. The
    // constructor calls this first because m_rows holds class names from which the cells are made
    // later.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    OVRINCellClasseszqv::add<OVRINQuotationHungPriceTableViewCellzqv>();
    OVRINCellClasseszqv::add<OVRINQuotationLotTableViewCellzqv>();
    OVRINCellClasseszqv::add<OVRINQuotationMarginTableViewCellzqv>();
    OVRINCellClasseszqv::add<OVRINQuotationCouponCell>();
    OVRINCellClasseszqv::add<OVRINQuotationCouponSelectedCell>();
    OVRINCellClasseszqv::add<OVRINQuotationSLTPTableViewCell>();
    OVRINCellClasseszqv::add<OVRINQuotationSLTPExpandTableViewCell>();
}

// An empty set of trading terms, read before the detail arrives.
const OVRINTradeSymbolInfoModelzqv& noTradeInfo() {
    // A function-local static lives until the process ends, so the reference tradeInfo() hands out
    // stays valid and its readers need no test for a missing detail.
    static const OVRINTradeSymbolInfoModelzqv none;
    return none;
}

QString formPriceOrDash(const QString& price) { return price.isEmpty() ? kNoPrice : price; }

// The account badge: "DEMO" while the demo account is current, "LIVE" for the live one.
QString formAccountBadge() {
    switch (OVRINTradeAccountManagerzqv::shardManager().status()) {
    case OVRINTradeAccountStatus::DemoOnly:
    case OVRINTradeAccountStatus::DemoCurrent:
        return QStringLiteral("DEMO");
    case OVRINTradeAccountStatus::LiveOnly:
    case OVRINTradeAccountStatus::LiveCurrent:
        return QStringLiteral("LIVE");
    default:
        return QStringLiteral("NONE");
    }
}

// A side title with the crowd's share under it: "Sell\n45% <choose>".
platform::AttributedString sentimentTitle(const QString& sideKey, const QString& share) {
    // Both texts go in with one call, which fills the placeholders in a single pass, so a percent
    // sign inside a text is not read as a placeholder. A share of "45" gives "45% " followed by
    // the localized word.
    const QString line = QStringLiteral("%1% %2").arg(share, NSLocalizedString(QStringLiteral("First_Deposit_Choose")));
    platform::AttributedString title = toAttrMWith(QStringLiteral("%1\n%2").arg(NSLocalizedString(sideKey), line));
    QColor faded = OVRINThemeManagerzqv::sharedManager().themeTextColor;
    faded.setAlphaF(order_style::kSentimentAlpha);
    // The part to fade is given by its text, so the line has to be passed exactly as it stands in
    // the title.
    ovrin_changeWithText(title, line,
                         platform::TextAttributes().withFont(platform::Fonts::system(trade_order_metrics::kOrderFormTextFont)).withColor(faded));
    return title;
}

} // namespace

// A null symbol is replaced by an empty model, so m_symbolModel is used without a test from here
// on. It has to be set before the draft is made, which takes its symbolCode.
OrderForm::OrderForm(OrderFormHost& host, OVRINSymbolModelPtr symbol, const OrderFormOpening& opening)
    : m_host(host), m_symbolModel(symbol ? std::move(symbol) : std::make_shared<OVRINSymbolModelzqv>()) {
    registerOrderFormCells();
    // m_submitModel is still null during this call, which the method allows for; the lots it picks
    // are replaced by the opening's right after.
    m_submitModel = ovrin_getSubmitModelWithPending(opening.pending, opening.side);
    m_submitModel->lots = opening.lots;
    m_version = opening.version;
    m_termsOnly = opening.termsOnly;
    // The order of this list is the order on screen. Rows are looked up by kind and not by a fixed
    // index, because the coupon and pending rows are optional and shift the others.
    m_rows = {OVRINRowItemzqv(OrderRow::Lots, cellID<OVRINQuotationLotTableViewCellzqv>()),
              OVRINRowItemzqv(OrderRow::Margin, cellID<OVRINQuotationMarginTableViewCellzqv>())};
    if (opening.couponRow)
        m_rows.append(OVRINRowItemzqv(OrderRow::Coupon, cellID<OVRINQuotationCouponCell>()));
    m_rows.append(OVRINRowItemzqv(OrderRow::StopLoss, cellID<OVRINQuotationSLTPTableViewCell>()));
    m_rows.append(OVRINRowItemzqv(OrderRow::TakeProfit, cellID<OVRINQuotationSLTPTableViewCell>()));
    // Null means that no stop was handed over; an empty text that is not null would still switch
    // the stop on. The stop rows have to be in the list already, since setStopRowExpanded does
    // nothing for a row it cannot find.
    if (!opening.takeProfit.isNull()) {
        m_submitModel->takeProfit = opening.takeProfit;
        m_submitModel->enableTakeProfit = true;
        setStopRowExpanded(OrderRow::TakeProfit, true);
    }
    if (!opening.stopLoss.isNull()) {
        m_submitModel->stopLoss = opening.stopLoss;
        m_submitModel->enableStopLoss = true;
        setStopRowExpanded(OrderRow::StopLoss, true);
    }
    // A pending draft with a coupon row ends up with PendingPrice, Lots, Margin, Coupon, StopLoss,
    // TakeProfit.
    if (m_submitModel->isPending)
        m_rows.prepend(
            OVRINRowItemzqv(OrderRow::PendingPrice, cellID<OVRINQuotationHungPriceTableViewCellzqv>()));
}

// The socket knows this form as a delegate from start() on, so it has to be taken off here, or a
// later quote would reach a form that is gone.
OrderForm::~OrderForm() { OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this); }

// Only builds the views and keeps none of them; the form uses what is passed to start(). The quote
// labels stay empty here because handleData fills them from the models.
OrderFormViews OrderForm::makeViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OrderFormViews views;
    views.symbol = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kSymbolFont, platform::FontWeight::Semibold), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    views.symbol->setObjectName(QStringLiteral("orderSymbol"));
    views.accountType = OVRINLabelzqv::labelWithInset(
        QMarginsF(style::kBadgeInset, 0, style::kBadgeInset, 0), QString(), theme.themeTextColor,
        platform::Fonts::system(style::kBadgeFont, platform::FontWeight::Medium), Qt::AlignCenter);
    views.accountType->setObjectName(QStringLiteral("orderAccountType"));
    views.accountType->setBackgroundColor(theme.greenColor);
    views.accountType->setCornerRadius(style::kBadgeCorner);
    const QFont quote = platform::Fonts::system(style::kQuoteFont, platform::FontWeight::Medium);
    views.bid = ovrin_createLabelWithText(QString(), quote, theme.decreasePriceColor, Qt::AlignLeft | Qt::AlignVCenter);
    views.bid->setObjectName(QStringLiteral("orderBid"));
    views.ask = ovrin_createLabelWithText(QString(), quote, theme.increasePriceColor, Qt::AlignLeft | Qt::AlignVCenter);
    views.ask->setObjectName(QStringLiteral("orderAsk"));
    views.spread = OVRINLabelzqv::labelWithInset(
        QMarginsF(style::kSpreadInset, 0, style::kSpreadInset, 0), QString(), theme.titleColor,
        platform::Fonts::system(style::kSpreadFont, platform::FontWeight::Medium), Qt::AlignCenter);
    views.spread->setObjectName(QStringLiteral("orderSpread"));
    views.spread->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.spreadBadge);
    views.spread->setCornerRadius(style::kSpreadCorner);
    const struct {
        platform::Button** button;
        const char* key;
        OrderSide side;
        const char* name;
    } sides[] = {{&views.sell, "Deal_Sell", OrderSide::Sell, "orderSell"}, {&views.buy, "Deal_Buy", OrderSide::Buy, "orderBuy"}};
    for (const auto& side : sides) {
        auto* button = new platform::Button(NSLocalizedString(QString::fromLatin1(side.key)));
        button->setObjectName(QString::fromLatin1(side.name));
        button->setFont(platform::Fonts::system(style::kSideFont, platform::FontWeight::Semibold));
        button->setTitleColor(theme.themeTextColor);
        button->setBackgroundImage(qj_imageWithPureColor(OVRINThemeManagerzqv::sharedManager().trade.sideButtonIdle),
                                   platform::ControlState::Normal);
        // The chosen side is shown by the selected state alone, so handleData only flips
        // setSelected and does not repaint the button.
        button->setBackgroundImage(qj_imageWithPureColor(OVRINQuotationUtilzqv::colorForSide(side.side)),
                                   platform::ControlState::Selected);
        // No line limit, since the sentiment title later puts a second line under the side's name.
        button->setTitleNumberOfLines(0);
        button->setCornerRadius(style::kSideCorner);
        button->setClipsToBounds(true);
        *side.button = button;
    }
    views.action = new platform::Button(NSLocalizedString(QStringLiteral("Deal_Buy")));
    views.action->setObjectName(QStringLiteral("orderAction"));
    views.action->setTitleColor(Qt::white);
    views.action->setFont(platform::Fonts::system(style::kActionFont, platform::FontWeight::Semibold));
    views.action->setBackgroundColor(theme.increasePriceColor);
    views.action->setCornerRadius(style::kActionCorner);
    views.action->setClipsToBounds(true);
    return views;
}

// Each view is tested for null here and in handleData, so a host can leave out the ones it does
// not show.
void OrderForm::start(const OrderFormViews& views) {
    m_views = views;
    // The callbacks hold a guarded pointer because a view can outlive the form; once the form is
    // gone they do nothing.
    QPointer<OrderForm> self(this);
    if (m_views.sell)
        m_views.sell->addAction(platform::ControlEvent::TouchUpInside, [self] {
            if (self)
                self->selectSide(OrderSide::Sell);
        });
    if (m_views.buy)
        m_views.buy->addAction(platform::ControlEvent::TouchUpInside, [self] {
            if (self)
                self->selectSide(OrderSide::Buy);
        });
    if (m_views.action)
        m_views.action->addAction(platform::ControlEvent::TouchUpInside, [self] {
            if (self)
                self->ovrin_onSubmitAction();
        });
    if (m_views.accountType)
        m_views.accountType->setText(formAccountBadge());
    // Dimmed and disabled until the trading terms are there; ovrin_onSymbolInfoChanged switches it
    // on.
    if (m_views.action) {
        m_views.action->setAlpha(order_style::kWaitingActionAlpha);
        m_views.action->setEnabled(false);
    }
    // Shows what the models already hold, such as prices the symbol was handed over with, before
    // any answer comes in.
    handleData();
    ovrin_request();
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    // The live state can change without a new quote, and the price colours and the action button's
    // title depend on it, so they are redrawn here too.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINQuotationSocketzqv::kPricesLiveChangedNotification,
        [self](const platform::Notification&) {
            if (self)
                self->ovrin_onSymbolAskBidDidChanged();
        });
}

// Refers into m_symbolDetail, or to the shared empty terms until a detail has loaded. Fetch it
// anew after a load: a reference taken before the first one still shows the empty terms.
const OVRINTradeSymbolInfoModelzqv& OrderForm::tradeInfo() const {
    return m_symbolDetail ? m_symbolDetail->symbolTradeInfoDTO : noTradeInfo();
}

// ---- drafts -----------------------------------------------------------------------------------

OVRINSubmitModelPtr OrderForm::ovrin_getSubmitModelWithPending(bool pending, OrderSide side) {
    // A draft with the same kind and side is handed out again, so what was entered in it is kept.
    // The pointer is shared, not a copy.
    for (const OVRINSubmitModelPtr& draft : std::as_const(m_submitModelArray))
        if (draft->isPending == pending && draft->side == side)
            return draft;
    // The lots come from the current draft, else from the symbol's minimum, else 0.01. With a
    // current draft of 0.05 and a minimum of 0.10 the new draft starts at 0.05.
    QString lots = QStringLiteral("0.01");
    if (m_submitModel && !m_submitModel->lots.isEmpty())
        lots = m_submitModel->lots;
    else if (!tradeInfo().minVolume.isEmpty())
        lots = tradeInfo().minVolume;
    auto draft = std::make_shared<OVRINSubmitModelzqv>(m_symbolModel->symbolCode, side, QString(QLatin1String("")),
                                                       lots, QString(), QString(), false, false);
    draft->isPending = pending;
    m_submitModelArray.append(draft);
    return draft;
}

// ---- loading ----------------------------------------------------------------------------------

void OrderForm::ovrin_request() {
    // One load at a time, since two would share m_loading and the loading view. A terms-only form
    // without a symbol code has nothing to ask for.
    if (m_loading || (m_termsOnly && m_symbolModel->symbolCode.isEmpty()))
        return;
    m_loading = true;
    auto group = std::make_shared<OVRINDispatchGroupzqv>();
    QWidget* overlayHost = m_host.orderMessageView();
    ovrin_displayPageLoading(overlayHost, OVRINPageLoadConfigzqv::loadingConfig());
    QPointer<OrderForm> self(this);
    // Holds a value only when the detail failed, so a failure with an empty message still differs
    // from success. It is shared because one callback writes it and another reads it after this
    // method has returned.
    auto detailMessage = std::make_shared<std::optional<QString>>();

    group->enter();
    if (m_termsOnly) {
        OVRINTradeNetServicezqv::getMTSymbolInfo<OVRINTradeSymbolInfoModelzqv>(
            m_symbolModel->symbolCode, [self, group, detailMessage](const OVRINResponseResultzqv& result) {
                if (self) {
                    const auto* info = result.responseDataAs<OVRINTradeSymbolInfoModelzqv>();
                    if (result.isSuccess() && info) {
                        // A fresh detail with just the trading terms filled in lets the rest of
                        // the form read them from the same place in both modes.
                        self->m_symbolDetail = OVRINSymbolDetailNewModelzqv{};
                        self->m_symbolDetail->symbolTradeInfoDTO = *info;
                        self->m_symbolModel->tickSize = info->tickSize;
                    } else {
                        *detailMessage = result.responseMessage;
                    }
                }
                // Outside the test for self, because each enter needs its leave on every path or
                // the group would never finish.
                group->leave();
            });
    } else {
        OVRINQuotationNetService::getMarketSymbolNewDetailWithModelClass<OVRINSymbolDetailNewModelzqv>(
            m_symbolModel->symbolCode, [self, group, detailMessage](const OVRINResponseResultzqv& result) {
                if (self) {
                    const auto* detail = result.responseDataAs<OVRINSymbolDetailNewModelzqv>();
                    if (result.isSuccess() && detail) {
                        self->m_symbolDetail = *detail;
                        self->m_symbolModel->tickSize = detail->symbolTradeInfoDTO.tickSize;
                    } else {
                        *detailMessage = result.responseMessage;
                    }
                }
                group->leave();
            });
    }

    group->enter();
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>(
        m_symbolModel->symbolCode, [self, group](const OVRINResponseResultzqv& result) {
            if (self) {
                if (result.isSuccess()) {
                    if (const auto* list = result.responseDataAs<QList<OVRINSymbolModelzqv>>()) {
                        for (const OVRINSymbolModelzqv& latest : *list) {
                            // The answer is a list, so the form's own symbol is picked by its
                            // code; without a match the prices stay as they were.
                            if (latest.symbolCode != self->m_symbolModel->symbolCode)
                                continue;
                            self->m_symbolModel->syncAsk(latest.ask, latest.bid, latest.tradeOpen);
                            break;
                        }
                    }
                } else {
                    // Failed prices are only told and do not count as a failed load, because the
                    // socket's quotes can still fill them in.
                    showHUDMessage(self->m_host.orderMessageView(), result.responseMessage);
                }
            }
            group->leave();
        });

    // Set after both enters, so an answer that comes at once cannot end the load while the second
    // request is still to be counted.
    group->notify([self, group, detailMessage] {
        if (!self)
            return;
        // Cleared before a failure is shown, since the retry offered there calls ovrin_request,
        // which returns at once while this is set.
        self->m_loading = false;
        ovrin_dismissLoadingView(self->m_host.orderMessageView());
        self->ovrin_onSymbolInfoChanged();
        // This second pass also feeds the pending-price row, which ovrin_onSymbolInfoChanged does
        // not do itself.
        self->ovrin_onSymbolAskBidDidChanged();
        if (detailMessage->has_value()) {
            self->detailFailed(**detailMessage);
        } else {
            self->ovrin_setupTradingSentiment();
            self->m_host.termsLoaded();
        }
    });
}

void OrderForm::detailFailed(const QString& message) {
    // Without the trading terms nothing can be sent: say so, and offer to load again.
    showHUDMessage(m_host.orderMessageView(), message);
    if (platform::TableView* table = m_host.orderTable()) {
        QPointer<OrderForm> self(this);
        // The failure covers the table, while the loading view covers the message view. The retry
        // asks the host for the table again, as it can be gone by then, and takes the cover off
        // before loading.
        ovrin_displayPageLoading(table, OVRINPageLoadConfigzqv::failedConfig([self] {
                                     if (!self)
                                         return;
                                     if (platform::TableView* failed = self->m_host.orderTable())
                                         ovrin_dismissLoadingView(failed);
                                     self->ovrin_request();
                                 }));
    }
}

void OrderForm::ovrin_onSymbolInfoChanged() {
    // A failed load leaves m_symbolDetail alone, so terms from an earlier load still count.
    m_loaded = m_symbolDetail.has_value();
    // m_sending is part of the test because a load can end while an order is out, and the button
    // must not come back before the answer.
    if (m_views.action) {
        // The form can be sent only with the symbol's trading terms.
        m_views.action->setAlpha(m_loaded && !m_sending ? 1 : order_style::kWaitingActionAlpha);
        m_views.action->setEnabled(m_loaded && !m_sending);
    }
    // Set before the calls below, because the margin, the stop rows and the lots row are worked
    // out from the draft's lots.
    m_submitModel->lots = tradeInfo().u_minVolume();
    handleData();
    ovrin_updateSLTPCell();
    ovrin_updateLotsCell(false);
    if (platform::TableView* table = m_host.orderTable())
        table->reloadData();
}

// Runs on each quote of the symbol, so it feeds the rows in place instead of reloading the table,
// and passes false to leave the deposit hint as it was last decided.
void OrderForm::ovrin_onSymbolAskBidDidChanged() {
    handleData();
    ovrin_updateSLTPCell();
    ovrin_updateLotsCell(false);
    ovrin_updatePendingCell();
}

// Redraws the views outside the table from the two models. It changes neither model, so it can be
// called after any change to them.
void OrderForm::handleData() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const bool sell = m_submitModel->side == OrderSide::Sell;
    if (m_views.symbol)
        m_views.symbol->setText(m_symbolModel->symbolCode);
    if (m_views.sell)
        m_views.sell->setSelected(sell);
    if (m_views.buy)
        m_views.buy->setSelected(m_submitModel->side == OrderSide::Buy);
    // Prices that are not live are in the not-live grey, and a market order's button names
    // no price: the one the server books is not known.
    const bool live = live_prices::live();
    if (m_views.bid) {
        m_views.bid->setText(QStringLiteral("%1: %2").arg(NSLocalizedString(QStringLiteral("Market_Bid")),
                                                          formPriceOrDash(m_symbolModel->bid)));
        m_views.bid->setTextColor(live_prices::colour(theme.decreasePriceColor));
    }
    if (m_views.ask) {
        m_views.ask->setText(QStringLiteral("%1: %2").arg(NSLocalizedString(QStringLiteral("Market_Ask")),
                                                          formPriceOrDash(m_symbolModel->ask)));
        m_views.ask->setTextColor(live_prices::colour(theme.increasePriceColor));
    }
    if (m_views.spread)
        m_views.spread->setText(m_symbolModel->u_spread());
    if (!m_views.action)
        return;
    const QString sideKey = sell ? QStringLiteral("Deal_Sell") : QStringLiteral("Deal_Buy");
    // The button names the price the order goes at: a pending order's own price.
    if (live || m_submitModel->isPending)
        m_views.action->setTitle(QStringLiteral("%1 %2").arg(NSLocalizedString(sideKey), formPriceOrDash(orderPrice())));
    else
        m_views.action->setTitle(NSLocalizedString(sideKey));
    QColor background = sell ? theme.decreasePriceColor : theme.increasePriceColor;
    // A closed market mutes the button's colour but does not disable it, because its tap is what
    // tells the next opening time.
    if (!tradeInfo().tradeOpen) {
        background = theme.titleColor;
        background.setAlphaF(order_style::kClosedActionAlpha);
    }
    m_views.action->setBackgroundColor(background);
}

// Without the day's figures the side buttons keep their present titles. Both states get the new
// title, so the shares stay visible when the chosen side changes.
void OrderForm::ovrin_setupTradingSentiment() {
    if (!m_symbolDetail || !m_symbolDetail->symbolTradeDetailsDTO)
        return;
    const OVRINSymbolDetailModelzqv& day = *m_symbolDetail->symbolTradeDetailsDTO;
    const struct {
        platform::Button* button;
        QString key;
        QString share;
    } sides[] = {{m_views.sell, QStringLiteral("Deal_Sell"), day.sell},
                 {m_views.buy, QStringLiteral("Deal_Buy"), day.buy}};
    for (const auto& side : sides) {
        if (!side.button)
            continue;
        const platform::AttributedString title = sentimentTitle(side.key, side.share);
        side.button->setAttributedTitle(title, platform::ControlState::Normal);
        side.button->setAttributedTitle(title, platform::ControlState::Selected);
    }
}

// ---- prices, margin, rows -------------------------------------------------------------------------

QString OrderForm::ovrin_CurrentSidePrice() const {
    // A sale goes at the bid and a purchase at the ask.
    return m_submitModel->side == OrderSide::Sell ? m_symbolModel->bid : m_symbolModel->ask;
}

// A pending price that is not above 0 gives way to the side's market price. With the ask at
// 1.1050, a pending buy at 1.1000 gives 1.1000 and a market buy gives 1.1050.
QString OrderForm::orderPrice() const {
    const OVRINSubmitModelzqv& draft = *m_submitModel;
    if (draft.isPending && OVRINQuotationUtilzqv::compare(draft.pendingPrice, kFormZero) > 0)
        return draft.pendingPrice;
    return ovrin_CurrentSidePrice();
}

QString OrderForm::ovrin_currentMargin() const {
    const OVRINTradeSymbolInfoModelzqv& info = tradeInfo();
    const bool sell = m_submitModel->side == OrderSide::Sell;
    const QString price = orderPrice();
    QString rate = sell ? info.marginBidExchangeRate : info.marginAskExchangeRate;
    // The margin of the order as it will be booked: at its pending price when it has one.
    // A currency pair quoted in dollars holds its margin in its base currency, whose dollar
    // rate when the order fills is the pending price itself.
    const OVRINSubmitModelzqv& draft = *m_submitModel;
    // Comparing the prices makes sure that orderPrice() did not fall back to the market. For
    // EURUSD of type FOREX pending at 1.1000 the rate becomes 1.1000; USDJPY does not end in the
    // dollar code and keeps the loaded rate.
    if (draft.isPending && price == draft.pendingPrice && info.type == QLatin1String("FOREX") &&
        m_symbolModel->symbolCode.endsWith(OVRINQuotationUtilzqv::ovrin_USDCurrencyString()))
        rate = price;
    return OVRINQuotationUtilzqv::marginWithPrice(price, draft.lots, info.contractSize, info.initialMarginRate,
                                                  info.leverage, rate, info.type);
}

// evaluate tells whether to decide anew if the deposit hint shows. It is true after the user's
// changes and when a row is set up, and false on price changes, so a quote alone does not make the
// hint come and go.
void OrderForm::ovrin_updateLotsCell(bool evaluate) {
    const QString margin = ovrin_currentMargin();
    const OVRINTradeCapitalModelPtr capital = OVRINTradeAccountManagerzqv::shardManager().capitalModel();
    const QString freeMargin = capital ? capital->freeMargin : QString();
    DepositState state = DepositState::Unchanged;
    if (evaluate) {
        // Exactly: a free margin equal to the margin fits; a missing one counts as 0.
        const QString free = freeMargin.isEmpty() ? kFormZero : freeMargin;
        // With a margin of 100.00, a free margin of 100.00 hides the hint and one of 99.99 shows
        // it.
        state = OVRINQuotationUtilzqv::compare(free, margin) >= 0 ? DepositState::Hidden : DepositState::Shown;
    }
    // The height changes only when the state turns; without the comparison with
    // m_lastDepositState, repeated calls with the same state would add the growth again.
    if (m_host.tracksTableHeight() && state != DepositState::Unchanged && state != m_lastDepositState) {
        m_host.changeTableHeight(state == DepositState::Shown ? kDepositRowGrowth : -kDepositRowGrowth);
        m_lastDepositState = state;
    }
    if (m_lotsCell) {
        const OVRINTradeSymbolInfoModelzqv& info = tradeInfo();
        // updateLots can show or hide the deposit part and with it change the row's height, so the
        // state is compared before and after.
        const bool shownBefore = m_lotsCell->isDepositShown();
        m_lotsCell->updateLots(m_submitModel->lots, info.u_volumeSize(), info.volumeScale, info.minVolume,
                               info.maxVolume, info.u_volumeInterval().split(QLatin1Char(','), Qt::SkipEmptyParts),
                               state);
        if (shownBefore != m_lotsCell->isDepositShown())
            scheduleRowHeights();
    }
    if (m_marginCell)
        m_marginCell->updateMargin(margin, freeMargin);
}

void OrderForm::scheduleRowHeights() {
    // After the table's present pass, which may be the one asking for the row.
    if (m_rowHeightsScheduled)
        return;
    // Several changes before the timer fires end in one height update. The flag is cleared ahead
    // of that update, so a change made during it can schedule another.
    m_rowHeightsScheduled = true;
    QPointer<OrderForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->m_rowHeightsScheduled = false;
        if (platform::TableView* table = self->m_host.orderTable())
            table->updateRowHeights(false);
    });
}

void OrderForm::ovrin_updatePendingCell() {
    if (!m_submitModel->isPending || !m_pendingPriceCell)
        return;
    const OVRINTradeSymbolInfoModelzqv& info = tradeInfo();
    OVRINPendingDigitalEditViewzqv* editor = m_pendingPriceCell->limitView();
    // The editor gets the side's market price and not orderPrice(), which would hand the pending
    // price back to its own editor.
    editor->updateLatest(ovrin_CurrentSidePrice(), info.tickSize, info.u_limitLevelPrice, info.priceScale);
    // Written only when it differs, so a quote that comes in while the user types does not reset
    // the field.
    if (editor->textField()->text() != m_submitModel->pendingPrice)
        editor->textField()->setText(m_submitModel->pendingPrice);
}

// Turns the current draft over instead of fetching another, so its lots and pending price stay.
// Stops that are on are set anew, because they belong on the other side of the price now; one the
// user typed is replaced by the default and follows the market again.
void OrderForm::selectSide(OrderSide side) {
    if (m_submitModel->side == side)
        return;
    m_submitModel->side = side;
    ovrin_handleDefaultSLPrice();
    ovrin_handleDefaultTPPrice();
    ovrin_onSymbolAskBidDidChanged();
}

// ---- stops ------------------------------------------------------------------------------------------

void OrderForm::ovrin_updateStopLossCell() { feedStopRow(false); }

void OrderForm::ovrin_updateTakProfitCell() { feedStopRow(true); }

void OrderForm::ovrin_updateSLTPCell() {
    ovrin_updateStopLossCell();
    ovrin_updateTakProfitCell();
}

// Gathers what a stop row needs into one StopRowFigures, so the row works with figures of the same
// moment. Nothing happens until the row's cell has been made.
void OrderForm::feedStopRow(bool takeProfit) {
    OVRINQuotationSLTPTableViewCell* cell = takeProfit ? m_takeProfitCell.data() : m_stopLossCell.data();
    if (!cell)
        return;
    const OVRINTradeSymbolInfoModelzqv& info = tradeInfo();
    // A stop the user has not touched since switching it on keeps its distance from the
    // market as the market moves, so that it never starts on the wrong side of it.
    if (m_stopFollowsMarket[takeProfit])
        (takeProfit ? m_submitModel->takeProfit : m_submitModel->stopLoss) = defaultStop(takeProfit);
    const OVRINSubmitModelzqv& draft = *m_submitModel;
    cell->mySwitch()->setOn(takeProfit ? draft.enableTakeProfit : draft.enableStopLoss);
    StopRowFigures figures;
    figures.ask = m_symbolModel->ask;
    figures.bid = m_symbolModel->bid;
    figures.pendingPrice = draft.pendingPrice;
    figures.side = draft.side;
    figures.isTakProfit = takeProfit;
    figures.isPending = draft.isPending;
    figures.settingValue = takeProfit ? draft.takeProfit : draft.stopLoss;
    figures.limitLevel = info.u_limitLevelPrice;
    figures.step = info.tickSize;
    figures.priceScale = info.priceScale;
    figures.lots = draft.lots;
    figures.contractSize = info.contractSize;
    figures.rate = takeProfit ? info.profitBidExchangeRate : info.profitAskExchangeRate;
    figures.margin = ovrin_currentMargin();
    cell->updateAsk(figures);
}

QString OrderForm::defaultStop(bool takeProfit) const {
    const OVRINSubmitModelzqv& draft = *m_submitModel;
    const OVRINTradeSymbolInfoModelzqv& info = tradeInfo();
    // A stop closes the position, and a sale is closed at the ask and a purchase at the bid, so
    // this is the opposite of the price the order opens at.
    QString reference = draft.side == OrderSide::Sell ? m_symbolModel->ask : m_symbolModel->bid;
    // A pending order opens at its own price, so its stops are measured from there and not from
    // the market.
    if (draft.isPending && OVRINQuotationUtilzqv::compare(draft.pendingPrice, kFormZero) > 0)
        reference = draft.pendingPrice;
    // One and a half times the least distance, in whole ticks.
    const qint64 ticks = info.limitLevel * 3 / 2;
    // The half tick is dropped: a limitLevel of 15 gives 45 / 2 = 22 ticks, and one of 10 gives
    // 15.
    return OVRINQuotationUtilzqv::sltpWithCurrenPrice(reference, draft.side, ticks, info.tickSize, takeProfit,
                                                      info.priceScale);
}

// Switching off leaves a null price in the draft and ends the following. Switching on sets the
// default, which feedStopRow then moves with the market until the user enters a stop.
void OrderForm::ovrin_handleDefaultSLPrice(bool on) {
    m_submitModel->stopLoss = on ? defaultStop(false) : QString();
    // The array is indexed by takeProfit: false is the stop loss, true the take profit.
    m_stopFollowsMarket[false] = on;
}

void OrderForm::ovrin_handleDefaultTPPrice(bool on) {
    m_submitModel->takeProfit = on ? defaultStop(true) : QString();
    m_stopFollowsMarket[true] = on;
}

// Used after a change of side: the draft's own switch decides, so a stop that is off stays without
// a price.
void OrderForm::ovrin_handleDefaultSLPrice() { ovrin_handleDefaultSLPrice(m_submitModel->enableStopLoss); }

void OrderForm::ovrin_handleDefaultTPPrice() { ovrin_handleDefaultTPPrice(m_submitModel->enableTakeProfit); }

// Gives -1 for a row this form does not have, such as the coupon row of an opening without one;
// callers have to test for it before they index m_rows.
int OrderForm::rowIndexOf(OrderRow row) const {
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].is(row))
            return i;
    return -1;
}

// Only swaps the class in the list. A row already on screen changes with the next reload, which
// the caller has to ask for.
void OrderForm::setStopRowExpanded(OrderRow row, bool expanded) {
    const int index = rowIndexOf(row);
    if (index < 0)
        return;
    const QString cls =
        expanded ? cellID<OVRINQuotationSLTPExpandTableViewCell>() : cellID<OVRINQuotationSLTPTableViewCell>();
    m_rows[index].cellClassName = cls;
    // Both names change together: a waiting cell is fetched by the identifier, and the old one
    // could bring back a cell of the other class.
    m_rows[index].setReuseIdentifer(cls);
}

void OrderForm::stopSwitchChanged(bool takeProfit, bool on) {
    // The list and the draft are brought up to date before the reload, because the reload sets the
    // row up again and reads its class, switch and price from them.
    setStopRowExpanded(takeProfit ? OrderRow::TakeProfit : OrderRow::StopLoss, on);
    if (takeProfit) {
        m_submitModel->enableTakeProfit = on;
        ovrin_handleDefaultTPPrice(on);
    } else {
        m_submitModel->enableStopLoss = on;
        ovrin_handleDefaultSLPrice(on);
    }
    if (platform::TableView* table = m_host.orderTable())
        table->reloadData();
    // The same amount is added and taken away, so switching a stop on and off again leaves the
    // host's height as it was.
    if (m_host.tracksTableHeight())
        m_host.changeTableHeight(on ? order_style::kStopRowGrowth : -order_style::kStopRowGrowth);
}

void OrderForm::stopPriceChanged(bool takeProfit, const QString& price) {
    // The user's own stop (a price, or the one an amount gives) stays where it is put.
    m_stopFollowsMarket[takeProfit] = false;
    (takeProfit ? m_submitModel->takeProfit : m_submitModel->stopLoss) = price;
    // Has to come after the flag is cleared: with the flag still set, this call would replace the
    // price just stored by the default.
    feedStopRow(takeProfit);
}

// ---- coupon row ----------------------------------------------------------------------------------

void OrderForm::setCouponRowChosen(bool chosen) {
    const int index = rowIndexOf(OrderRow::Coupon);
    if (index < 0)
        return;
    // Only the row's class is chosen here; the coupon itself is read from the host when the reload
    // sets the row up.
    const QString cls = chosen ? cellID<OVRINQuotationCouponSelectedCell>() : cellID<OVRINQuotationCouponCell>();
    m_rows[index].cellClassName = cls;
    m_rows[index].setReuseIdentifer(cls);
    if (platform::TableView* table = m_host.orderTable())
        table->reloadData();
}

// ---- the action button -------------------------------------------------------------------------

void OrderForm::ovrin_onSubmitAction() {
    const OVRINTradeSymbolInfoModelzqv& info = tradeInfo();
    // The checks run from the market to the single rows and stop at the first refusal, so the user
    // is told one thing at a time and the host gets no draft that one of them refused.
    if (!info.tradeOpen) {
        m_host.showClosedMarket(info.nextOpenTime);
        return;
    }
    OVRINSubmitModelzqv& draft = *m_submitModel;
    // The side's market price goes into the draft at the tap, for a pending order too, whose own
    // price stays in pendingPrice.
    draft.price = ovrin_CurrentSidePrice();
    // Lots the server would refuse are refused here: none, off the steps, below the least
    // or above the most the symbol takes.
    const bool lotsValid = OVRINQuotationUtilzqv::compare(draft.lots, kFormZero) > 0 &&
                           OVRINQuotationUtilzqv::isValidStepValue(draft.lots, info.u_volumeSize()) &&
                           (info.minVolume.isEmpty() || OVRINQuotationUtilzqv::compare(draft.lots, info.minVolume) >= 0) &&
                           (info.maxVolume.isEmpty() || OVRINQuotationUtilzqv::compare(draft.lots, info.maxVolume) <= 0);
    // An empty minimum or maximum sets no bound. With steps of 0.01 from 0.01 to 100, lots of
    // 0.015 fail the step test and lots of 0 fail the first one.
    if (!lotsValid) {
        // Refused at the field, which names the range, and said with it.
        ovrin_shake(m_lotsCell);
        showHUDMessage(m_host.orderMessageView(),
                       lots_range::text(info.minVolume, info.maxVolume, info.u_volumeSize()));
        return;
    }
    // Whether the price is legal is asked of the editor, so a pending order whose row has not been
    // made is refused as well.
    if (draft.isPending && (!m_pendingPriceCell || !m_pendingPriceCell->limitView()->isLegalValue())) {
        ovrin_shake(m_pendingPriceCell);
        showHUDMessage(m_host.orderMessageView(), NSLocalizedString(QStringLiteral("Deal_InvalidPendingPrice")));
        return;
    }
    // A switched-on stop beyond its limit is refused at its row, which names the limit.
    for (OVRINQuotationSLTPTableViewCell* stop : {m_stopLossCell.data(), m_takeProfitCell.data()}) {
        if (stop && !stop->refusal().isEmpty()) {
            ovrin_shake(stop);
            return;
        }
    }
    // The setting arrives through a callback that writes to this local by reference, so it has to
    // run before the call returns.
    bool autoFollow = false;
    OVRINGeneralConfigSettingzqv::ovrin_enableQuickFollow([&autoFollow](bool on) { autoFollow = on; });
    // The margin is worked out again at this moment, so it belongs to the price and lots the order
    // now has.
    m_host.sendDraft(ovrin_currentMargin(), autoFollow);
}

// ---- table --------------------------------------------------------------------------------------------

int OrderForm::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

double OrderForm::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OrderForm::estimatedHeightForRow(platform::TableView&, const platform::IndexPath&) { return 60; }

platform::TableViewCell* OrderForm::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    // An index outside the list gets an empty cell and not null, as does a row whose cell could
    // not be made.
    if (path.row < 0 || path.row >= m_rows.size())
        return new platform::TableViewCell;
    OVRINRowItemzqv& item = m_rows[path.row];
    platform::TableViewCell* cell = item.ovrin_reuseCellInTableView(&table);
    if (!cell)
        return new platform::TableViewCell;
    // The casts are unchecked, so the class name held in m_rows has to fit the row's kind. Code
    // that swaps a class, as setStopRowExpanded does, must keep to that.
    switch (item.kind<OrderRow>()) {
    case OrderRow::PendingPrice:
        setUpPendingRow(static_cast<OVRINQuotationHungPriceTableViewCellzqv*>(cell));
        break;
    case OrderRow::Lots:
        setUpLotsRow(static_cast<OVRINQuotationLotTableViewCellzqv*>(cell));
        break;
    case OrderRow::Margin:
        // Set before the update, which reaches the margin row through m_marginCell.
        m_marginCell = static_cast<OVRINQuotationMarginTableViewCellzqv*>(cell);
        ovrin_updateLotsCell(true);
        break;
    case OrderRow::Coupon:
        // Serves the plain and the chosen coupon row alike, so both classes have to be usable as
        // this one.
        static_cast<OVRINQuotationCouponCell*>(cell)->setModel(m_host.selectedCoupon());
        break;
    case OrderRow::StopLoss:
    case OrderRow::TakeProfit:
        setUpStopRow(static_cast<OVRINQuotationSLTPTableViewCell*>(cell), item.is(OrderRow::TakeProfit));
        break;
    }
    return cell;
}

void OrderForm::setUpPendingRow(OVRINQuotationHungPriceTableViewCellzqv* cell) {
    m_pendingPriceCell = cell;
    QPointer<OrderForm> self(this);
    cell->onValueChangeBlock = [self](const QString& price) {
        if (!self)
            return;
        // Stored first, because the stops, the margin and the button's title below are all worked
        // out from the draft.
        self->m_submitModel->pendingPrice = price;
        if (self->m_submitModel->isPending) {
            self->ovrin_updateStopLossCell();
            self->ovrin_updateTakProfitCell();
            // The margin and the button follow the pending price.
            self->ovrin_updateLotsCell(true);
            self->handleData();
        }
    };
    // Fills the cell at once; otherwise it would wait for the next quote to get its figures.
    ovrin_updatePendingCell();
}

void OrderForm::setUpLotsRow(OVRINQuotationLotTableViewCellzqv* cell) {
    m_lotsCell = cell;
    cell->setAlertSheetView(m_host.lotsRowSheet());
    ovrin_updateLotsCell(true);
    QPointer<OrderForm> self(this);
    cell->onLotChangedBlock = [self](const QString& lots) {
        if (!self)
            return;
        // The margin and the figures of the stop rows depend on the lots, so both are fed again.
        // The host hears of it last, when the draft and the rows already agree.
        self->m_submitModel->lots = lots;
        self->ovrin_updateLotsCell(true);
        self->ovrin_updateSLTPCell();
        self->m_host.lotsChanged(lots);
    };
}

void OrderForm::setUpStopRow(OVRINQuotationSLTPTableViewCell* cell, bool takeProfit) {
    cell->setIsTakeProfit(takeProfit);
    (takeProfit ? m_takeProfitCell : m_stopLossCell) = cell;
    // Feeds both stop rows; the other one's cell may not be made yet, and feedStopRow passes over
    // it.
    ovrin_updateSLTPCell();
    QPointer<OrderForm> self(this);
    cell->onSwitchChangeBlock = [self, takeProfit](bool on) {
        if (self)
            self->stopSwitchChanged(takeProfit, on);
    };
    // The price and amount callbacks are set only on the expanded class; a collapsed row reports
    // just its switch.
    if (qobject_cast<OVRINQuotationSLTPExpandTableViewCell*>(cell)) {
        cell->onValueChangeBlock = [self, takeProfit](const QString& price) {
            if (self)
                self->stopPriceChanged(takeProfit, price);
        };
        cell->onAimValueChangeBlock = [self, takeProfit] {
            if (!self)
                return;
            // An amount typed for the stop: the stop follows the amount from now on.
            self->m_stopFollowsMarket[takeProfit] = false;
            self->feedStopRow(takeProfit);
        };
    }
}

void OrderForm::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // Of the form's rows only the coupon row answers a tap, by opening the host's coupon sheet.
    if (path.row >= 0 && path.row < m_rows.size() && m_rows[path.row].is(OrderRow::Coupon))
        m_host.ovrin_showCouponSheet();
}

void OrderForm::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    // A quote for another symbol is dropped, since it would overwrite this symbol's prices.
    if (!quotation.isFor(m_symbolModel->symbolCode))
        return;
    m_symbolModel->syncAsk(quotation.a, quotation.b);
    ovrin_onSymbolAskBidDidChanged();
}

// Ending the sending does not by itself enable the button: the trading terms have to be loaded as
// well. The flag is kept even without a button.
void OrderForm::setSending(bool sending) {
    m_sending = sending;
    if (!m_views.action)
        return;
    m_views.action->setAlpha(m_loaded && !m_sending ? 1 : order_style::kWaitingActionAlpha);
    m_views.action->setEnabled(m_loaded && !m_sending);
}

// Sends a sheet's order in one of two ways: with the sheet open until the answer, or after closing
// it when the submission has something to show first. The caller supplies the margin and its own
// callbacks; the draft, the version and the controller are set here.
void submitFormFromSheet(OVRINBaseAlertSheetViewzqv& sheet, OrderForm& form, platform::ViewController* host,
                         OrderSubmission submission) {
    submission.draft = form.submitModel();
    submission.version = form.version();
    if (!submission.onCompletionBlock)
        submission.onCompletionBlock = [](const OVRINResponseResultzqv&) {};
    // Done before the choice below, so a second tap finds the button disabled both while the sheet
    // closes and while the order is out.
    form.setSending(true);
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    QPointer<platform::ViewController> from(host);
    // Not sendable at once means that submit() will open the sign-in page, the insufficient-funds
    // alert or the confirmation, so the sheet leaves the page first.
    if (!canSendAtOnce(manager, submission)) {
        // The callback owns a copy of the submission, since this function has returned by the time
        // it runs; mutable lets that copy be moved on. The controller is read from the guarded
        // pointer then and is null if it has gone.
        sheet.doDismissAlertAndSheetView([from, submission]() mutable {
            submission.controller = from;
            submit(OVRINTradeAccountManagerzqv::shardManager(), std::move(submission));
        });
        return;
    }
    // Guarded because the answer can come after the sheet or the form is gone.
    QPointer<OVRINBaseAlertSheetViewzqv> shown(&sheet);
    QPointer<OrderForm> sending(&form);
    submission.controller = from;
    submission.messageView = &sheet;
    // Takes the place of an onAnswerBlock set by the caller, who can use onCompletionBlock
    // instead. Each answer frees the button, so a refused order can be changed and sent again, but
    // the sheet closes only when answerClosesOrderSheet agrees: code 803 closes it, while a
    // refusal without an alert of its own leaves it open.
    submission.onAnswerBlock = [shown, sending](const OVRINResponseResultzqv& result) {
        if (sending)
            sending->setSending(false);
        if (shown && answerClosesOrderSheet(result))
            shown->doDismissAlertAndSheetView();
    };
    submit(manager, std::move(submission));
}
