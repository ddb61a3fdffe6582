/*
 * Draws one row of the fluctuation timeline and runs its bell, which switches a subscription for
 * the row's symbol. The bell's state is held both by the button and by the list item, so it
 * survives cell reuse. A tap flips both at once and then sends the change; a failed answer puts
 * the item back, and a successful one posts a notification that cells showing the same symbol
 * follow. If a new subscription succeeds while the fluctuation push switch is off, an alert offers
 * to turn that on.
 */
#include "market/screens/quotes/tracking/OVRINTrackingFluctuationListCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace {

namespace fluctuation_metrics = tracking_metrics::fluctuation_row;
const QString kFluctuationSwitchType = QStringLiteral("MARKET_FLUCTUATION");

// Null when there is no current controller; the callers then go on without a loading sign.
QWidget* topPageView() {
    platform::ViewController* top = CommonKit::currentViewController();
    return top ? top->view() : nullptr;
}

} // namespace

// The observer added in ovrin_onInitViews captures this directly, so it has to go before the cell
// does.
OVRINTrackingFluctuationListCellzqv::~OVRINTrackingFluctuationListCellzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINTrackingFluctuationListCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_timeLabel = ovrin_createLabelWithText(QStringLiteral("00:00:00"), platform::Fonts::system(fluctuation_metrics::kTimeFont),
                                            theme.titleColor, Qt::AlignCenter);
    // Zero lifts the line limit; setModel writes the date and the time on two lines.
    m_timeLabel->setNumberOfLines(0);
    m_timeLabel->setAdjustsFontSizeToFitWidth(true);
    m_line = new platform::View;
    m_bottomLine = new platform::View;
    for (platform::View* line : {m_line, m_bottomLine})
        setOvrin_background(line, OVRINThemeManagerzqv::sharedManager().market.fluctuationLine);
    m_cycleOutView = new platform::View;
    setCorner(m_cycleOutView, fluctuation_metrics::kHaloCorner);
    m_cycleInView = new platform::View;
    setCorner(m_cycleInView, fluctuation_metrics::kDotCorner);
    m_symbolLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(fluctuation_metrics::kSymbolFont, platform::FontWeight::Semibold),
                                              theme.titleColor, Qt::AlignLeft);
    m_subscribeButton = new platform::Button;
    m_subscribeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_calendar_alert")), platform::ControlState::Normal);
    m_subscribeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_calendar_alerted")), platform::ControlState::Selected);
    m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(fluctuation_metrics::kContentFont), theme.subTitleColor,
                                               Qt::AlignLeft);
    m_contentLabel->setNumberOfLines(0);
    m_chgLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(fluctuation_metrics::kChangeFont, platform::FontWeight::Medium),
                                           theme.subTitleColor, Qt::AlignRight);
    for (QWidget* view : std::initializer_list<QWidget*>{m_timeLabel, m_line, m_bottomLine, m_cycleOutView, m_symbolLabel,
                                                         m_subscribeButton, m_contentLabel, m_chgLabel})
        ovrin_add(contentView(), view);
    // The dot is a child of the halo, so the centring given to it below is relative to the halo
    // and not to the row.
    ovrin_add(m_cycleOutView, m_cycleInView);

    // Runs from the row's top edge down to where the halo starts; both use kLineTopHeight, so the
    // line meets the halo without a gap.
    ovrin_makeLayouts(m_line, [](platform::ConstraintMaker& make) {
        make.top().equalTo(0);
        make.left().equalTo(fluctuation_metrics::kLineLeft);
        make.width().equalTo(1);
        make.height().equalTo(fluctuation_metrics::kLineTopHeight);
    });
    ovrin_makeLayouts(m_cycleOutView, [this](platform::ConstraintMaker& make) {
        make.width().height().equalTo(fluctuation_metrics::kHalo);
        make.top().equalTo(fluctuation_metrics::kLineTopHeight);
        make.centerX().equalTo(m_line);
    });
    ovrin_makeLayouts(m_cycleInView, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(fluctuation_metrics::kDot);
        make.centerX().centerY().equalTo(0);
    });
    // Continues from the halo to the row's bottom edge at the same left offset and width as the
    // upper line, so neighbouring rows join into one line.
    ovrin_makeLayouts(m_bottomLine, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_cycleOutView).bottom);
        make.bottom().equalTo(0);
        make.left().equalTo(fluctuation_metrics::kLineLeft);
        make.width().equalTo(1);
    });
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(fluctuation_metrics::kTimeLeft);
        make.width().equalTo(fluctuation_metrics::kTimeWidth);
        make.centerY().equalTo(m_cycleOutView);
    });
    ovrin_makeLayouts(m_chgLabel, [](platform::ConstraintMaker& make) {
        make.right().equalTo(-fluctuation_metrics::kChangeRight);
        make.top().equalTo(fluctuation_metrics::kChangeTop);
    });
    // The negative top offset lifts the name above the halo's top edge. The right side is only an
    // upper bound: a short name keeps its own width with the bell just after it, and a long one
    // stops before the change label.
    ovrin_makeLayouts(m_symbolLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_cycleOutView).right).offset(fluctuation_metrics::kSymbolGap);
        make.top().equalTo(platform::anchors(m_cycleOutView).top).offset(-fluctuation_metrics::kSymbolLift);
        make.right().lessThanOrEqualTo(platform::anchors(m_chgLabel).left).offset(-fluctuation_metrics::kSymbolGap);
    });
    ovrin_makeLayouts(m_subscribeButton, [this](platform::ConstraintMaker& make) {
        make.width().height().equalTo(fluctuation_metrics::kBell);
        make.left().equalTo(platform::anchors(m_symbolLabel).right).offset(fluctuation_metrics::kBellGap);
        make.centerY().equalTo(m_symbolLabel);
    });
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_symbolLabel).left);
        make.top().equalTo(platform::anchors(m_symbolLabel).bottom).offset(fluctuation_metrics::kContentGap);
        make.right().lessThanOrEqualTo(platform::anchors(m_chgLabel).left).offset(-fluctuation_metrics::kSymbolGap);
    });

    m_subscribeButton->addAction(platform::ControlEvent::TouchUpInside, [this] { onBellTapped(); });
    // The block reads m_model when the press happens, since a reused cell may hold another item by
    // then. A rising item proposes a buy and a falling one a sell; without a cell or an item there
    // is nothing to propose.
    ovrin_addLongPressToShowQuickTranscationWithBlock(
        contentView(), [self = QPointer<OVRINTrackingFluctuationListCellzqv>(this)]() -> std::optional<OVRINSymbolSideModelzqv> {
            if (!self || !self->m_model)
                return std::nullopt;
            return OVRINSymbolSideModelzqv::modelWithSymbol(self->m_model->symbol, self->m_model->u_direction ? OrderSide::Buy : OrderSide::Sell);
        });
    // Each cell hears the changes of all symbols and drops those that are not its own. The cell
    // that caused a change hears it too and merely sets the same value again.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kMarketFluctuationSubscribeStatedChangedNotification, [this](const platform::Notification& note) {
            if (!m_model || note.userInfo.value(QStringLiteral("symbolCode")).toString() != m_model->symbol)
                return;
            showBell(note.userInfo.value(QStringLiteral("status")).toBool());
        });
}

// Fills a new or reused cell, so everything that depends on the item is set again. A null item is
// ignored and the cell keeps its former content.
void OVRINTrackingFluctuationListCellzqv::setModel(const OVRINTrackingListModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QColor colour = model->u_direction ? theme.increasePriceColor : theme.decreasePriceColor;
    m_symbolLabel->setText(model->symbol);
    m_contentLabel->setText(NSLocalizedString(model->u_direction ? QStringLiteral("Symbol_Rapid_Rise")
                                                                 : QStringLiteral("Symbol_Rapid_Fall")));
    m_contentLabel->setTextColor(colour);
    // The alpha goes on a copy, so the dot and the texts keep the full colour.
    QColor halo = colour;
    halo.setAlphaF(fluctuation_metrics::kHaloAlpha);
    setOvrin_background(m_cycleOutView, halo);
    setOvrin_background(m_cycleInView, colour);
    // The value is a fraction in spite of its name: "0.0123" becomes "1.23%".
    m_chgLabel->setText(decimal::multiply(model->volatilityPercent, QStringLiteral("100"), 2) + QStringLiteral("%"));
    m_chgLabel->setTextColor(colour);
    m_timeLabel->setText(OVRINDateFormatterzqv::stringFromTimeInteval(model->createTime, QStringLiteral("dd MMM\nHH:mm:ss"), true));
    // Without this a reused cell would keep the bell of the symbol it showed before.
    m_subscribeButton->setSelected(model->subscribeStatus);
}

void OVRINTrackingFluctuationListCellzqv::handleTopLine(bool shown) { m_line->setHidden(!shown); }

// Like the upper line, this keeps its state when the cell is reused, so the table sets both for
// each row it hands out.
void OVRINTrackingFluctuationListCellzqv::ovrin_handleBottomLine(bool shown) { m_bottomLine->setHidden(!shown); }

// Writes to the item as well as the button, so the state is still right when the row scrolls away
// and setModel draws the item again.
void OVRINTrackingFluctuationListCellzqv::showBell(bool subscribed) {
    m_subscribeButton->setSelected(subscribed);
    if (m_model)
        m_model->subscribeStatus = subscribed;
}

void OVRINTrackingFluctuationListCellzqv::onBellTapped() {
    if (!m_model)
        return;
    // Signed out the bell stays as it is: nothing was changed.
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")));
        return;
    }
    // The bell flips before the request because ovrin_updateSymbolSubscribeStatus takes the wanted
    // state from the button. From off, it becomes selected and true is sent; if that fails it
    // returns to off.
    showBell(!m_subscribeButton->isSelected());
    ovrin_updateSymbolSubscribeStatus();
}

void OVRINTrackingFluctuationListCellzqv::ovrin_updateSymbolSubscribeStatus() {
    if (!m_model)
        return;
    // The item and the wanted state are fixed here, because the cell may show another symbol by
    // the time the answer comes.
    const OVRINTrackingListModelPtr item = m_model;
    const bool subscribe = m_subscribeButton->isSelected();
    // The page is remembered so that the loading sign is taken off the same page it was put on,
    // even if another one is in front by then. The QPointer covers a page closed in the meantime.
    QPointer<QWidget> page = topPageView();
    if (page)
        showHUDLoading(page);
    OVRINCommonNetService::ovrin_updateCommonSwitchWithSymbol(
        item->symbol, kFluctuationSwitchType, subscribe,
        [self = QPointer<OVRINTrackingFluctuationListCellzqv>(this), item, subscribe, page](const OVRINResponseResultzqv& result) {
            if (page)
                dismissHUDLoading(page);
            if (!result.isSuccess()) {
                // The change did not happen: the bell and the item go back to what the server holds.
                item->subscribeStatus = !subscribe;
                // The item is always put back, but the button only while the cell still shows that
                // item; otherwise another symbol's bell would change.
                if (self && self->m_model == item)
                    self->m_subscribeButton->setSelected(!subscribe);
                if (!result.responseMessage.isEmpty()) {
                    if (page)
                        showHUDMessage(page, result.responseMessage);
                    else
                        UIViewHud::showHUDMessage(result.responseMessage);
                }
                return;
            }
            // Posted only after the server has accepted the change. It uses the captured item, so
            // it goes out with the right symbol even when the cell is gone or reused.
            platform::NotificationCenter::defaultCenter().post(
                kMarketFluctuationSubscribeStatedChangedNotification, nullptr,
                {{QStringLiteral("symbolCode"), item->symbol}, {QStringLiteral("status"), subscribe}});
            // Unsubscribing needs no push, and with the push switch already on there is nothing to
            // offer.
            if (!subscribe || OVRINCommonSwitchManagerzqv::switchForType(kFluctuationPushSwitch))
                return;
            // The cancel action has no handler: the subscription just made stays and the push
            // switch remains off.
            OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(
                QStringLiteral(""), NSLocalizedString(QStringLiteral("Market_Fluctuation_Close_Tip")),
                {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
                 OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Deal_Warning_Open")), 1,
                                                      [] { ovrin_openSystemFulctuation(); })});
            alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
        });
}

// Uses no cell, so it still works from the alert after the row that raised it is gone.
void OVRINTrackingFluctuationListCellzqv::ovrin_openSystemFulctuation() {
    QPointer<QWidget> page = topPageView();
    if (page)
        showHUDLoading(page);
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(kFluctuationPushSwitch, true, [page] {
        // If the page was closed while waiting, there is no loading sign to remove and nowhere to
        // show the message.
        if (!page)
            return;
        dismissHUDLoading(page);
        // The callback carries no result, so the switch is read back, and success is reported only
        // if it is really on.
        if (OVRINCommonSwitchManagerzqv::switchForType(kFluctuationPushSwitch))
            showHUDMessage(page, NSLocalizedString(QStringLiteral("Record_Status_SUCCESS")));
    });
}
