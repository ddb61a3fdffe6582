/*
 * Arranges the parts of an order card and fills them from the record it is given.
 * ovrin_onInitViews has the base class build the frame, title, stops, buttons and time, adds two
 * price blocks and ties them together with constraints. setPendingModel then writes the record's
 * values into those views; they are copies, so a record changed later shows only after
 * setPendingModel runs again. Button taps arrive in the two action overrides and leave through the
 * blocks that the list sets.
 */
#include "trade/screens/pending/OVRINPendingListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/position/PositionTexts.h"
#include "trade/screens/position/TradeCardParts.h"
#include "trade/screens/position/TradeRowGestures.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

namespace style = pending_style;

// A price over its caption, left-aligned.
OVRINTitleValueNewViewzqv* pendingPriceBlock(const QString& captionKey) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The upper text starts empty and is written by setPendingModel; only the caption is fixed
    // here. The block has no place in a view yet, so the caller has to add it before laying it
    // out.
    auto* block = OVRINTitleValueNewViewzqv::withDirection(
        1, QString(), CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kPriceFont), theme.titleColor,
        Qt::AlignLeft, NSLocalizedString(captionKey), platform::Fonts::system(style::kPriceFont), theme.lightTitleColor,
        Qt::AlignLeft);
    block->setSpacing(style::kPriceCaptionGap);
    return block;
}

} // namespace

OVRINPendingListTableViewCellzqv::OVRINPendingListTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : TradeButtonCardCell(style, reuseIdentifier) {}

void OVRINPendingListTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    const double portrait = qj_shorterSide();
    // The frame is built first because every later step places its views in the container read on
    // the next line.
    buildFrame(style::kCardGap, style::kCardCorner, style::kCardGap);
    platform::View* card = container();

    buildTitle(*card, style::kTitleSizes);
    platform::Label* title = titleLabel();
    ovrin_makeLayouts(title, [card](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(style::kTitleLeft);
        make.top().equalTo(card).offset(style::kTitleTop);
    });

    m_pendingPriceView = pendingPriceBlock(QStringLiteral("Pending_PendingPrice"));
    m_pendingPriceView->setObjectName(QStringLiteral("pendingPriceView"));
    m_currentPriceView = pendingPriceBlock(QStringLiteral("Position_CurrentPrice"));
    m_currentPriceView->setObjectName(QStringLiteral("currentPriceView"));
    // Both blocks join the card before either gets constraints, since each refers to the other:
    // the current price takes its top from the pending price, which takes its right edge from the
    // current price.
    ovrin_add(card, m_pendingPriceView);
    ovrin_add(card, m_currentPriceView);
    ovrin_makeLayouts(m_currentPriceView, [this, card, portrait](platform::ConstraintMaker& make) {
        // The second column starts at a share of the qj_shorterSide value, not of the card's
        // width. The take-profit label below uses the same offset, so the two stay in one column;
        // change them together.
        make.left().equalTo(card).offset(portrait * style::kCurrentShare);
        make.top().equalTo(m_pendingPriceView);
        make.right().equalTo(card).offset(-style::kRight);
    });
    ovrin_makeLayouts(m_pendingPriceView, [this, title](platform::ConstraintMaker& make) {
        make.left().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(style::kPriceTop);
        make.right().equalTo(platform::anchors(m_currentPriceView).left).offset(-style::kPriceGap);
    });

    buildStops(style::kNumberRegular, style::kStopFont);
    platform::Label* sl = slLabel();
    platform::Label* tp = tpLabel();
    // These two labels also depend on each other. Take-profit is centred on stop-loss, and
    // stop-loss ends kPriceGap before take-profit, so the left text cannot run into the right
    // column.
    ovrin_makeLayouts(tp, [card, sl, portrait](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(portrait * style::kCurrentShare);
        make.centerY().equalTo(sl);
        make.right().equalTo(card).offset(-style::kRight);
    });
    ovrin_makeLayouts(sl, [this, title, tp](platform::ConstraintMaker& make) {
        make.left().equalTo(title);
        make.top().equalTo(platform::anchors(m_pendingPriceView).bottom).offset(style::kStopTop);
        make.right().equalTo(platform::anchors(tp).left).offset(-style::kPriceGap);
        make.height().equalTo(style::kStopHeight);
    });

    // The order is cancelled, not closed: its button says so, as on its detail page.
    buildButtonRow(theme.separatorColor_new, style::kLineInset, style::kLineTop,
                   NSLocalizedString(QStringLiteral("Btn_Cancel")), NSLocalizedString(QStringLiteral("Btn_Update")),
                   style::kButtonSizes);

    buildTime(*card, style::kNumberRegular, style::kTimeFont, Qt::AlignLeft);
    // The time label is centred on this button, so the button row has to be built before this
    // point.
    platform::Button* close = closeButton();
    ovrin_makeLayouts(timeLabel(), [card, close](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(style::kTimeLeft);
        make.centerY().equalTo(close);
    });

    QPointer<OVRINPendingListTableViewCellzqv> self(this);
    // The record is looked up when the gesture fires, not when it is installed. A card reused for
    // another order therefore answers with the symbol it shows now, and with nothing while it has
    // no record.
    ovrin_addTradeRowGestures(card, {title, sideLabel()}, [self]() -> std::optional<TradeRowSymbol> {
        const OVRINTradePendingModelPtr order = self ? self->pendingModel() : nullptr;
        if (!order)
            return std::nullopt;
        return TradeRowSymbol{order->symbol, order->symbolDesc, order->direction};
    });
}

void OVRINPendingListTableViewCellzqv::setPendingModel(const OVRINTradePendingModelPtr& pendingModel) {
    // The record is stored before the check, so pendingModel() and the gestures see the new one,
    // or none, even when this call draws nothing.
    m_pendingModel = pendingModel;
    if (!pendingModel || !container())
        return;
    const OVRINTradePendingModelzqv& o = *pendingModel;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    titleLabel()->setText(trade_card::titleText(o.symbol, o.volume));
    position_texts::styleSideTag(sideLabel(), o.direction);
    // Prices at the symbol's digits: "2037.50", not "2037.5".
    m_pendingPriceView->titleLabel()->setText(OVRINQuotationUtilzqv::priceWithDigits(o.pendingPrice, o.priceScale));
    m_currentPriceView->titleLabel()->setText(OVRINQuotationUtilzqv::priceWithDigits(o.currentPrice, o.priceScale));
    // The colour is set on every draw, because a reused card would otherwise keep the colour of
    // the order it showed before.
    m_currentPriceView->titleLabel()->setTextColor(OVRINQuotationUtilzqv::colorWithRise(o.u_RiseType));
    // Unlike the prices above, the stops go to stopLine just as the record holds them, without the
    // symbol's digits.
    slLabel()->setAttributedText(position_texts::stopLine(QStringLiteral("Position_SL"), o.sl, theme.lightTitleColor));
    tpLabel()->setAttributedText(position_texts::stopLine(QStringLiteral("Position_TP"), o.tp, theme.lightTitleColor));
    timeLabel()->setText(OVRINDateFormatterzqv::stringFromTimeInteval(o.time));
    // This is passed for open and closed markets alike, so a card reused from a closed symbol does
    // not carry that state to an open one.
    setTradeOpen(o.tradeOpen, style::kClosedMarketAlpha);
}

void OVRINPendingListTableViewCellzqv::ovrin_onSettingAction() {
    // Calling an empty std::function throws, so a tap on a card whose block was never set has to
    // stop here.
    if (onUpdatePendingBlock)
        onUpdatePendingBlock();
}

// The base class treats this button as Close; on this card it is the Cancel button, so the tap
// goes to the cancel block.
void OVRINPendingListTableViewCellzqv::ovrin_onCloseAction() {
    if (onClosePendingBlock)
        onClosePendingBlock();
}
