/*
 * Draws one open position as a card in the list. The views are built once in ovrin_onInitViews,
 * with the frame, title, side tag, stops, time and buttons supplied by the TradeButtonCardCell
 * base, and setPositionModel then writes a record into them whenever the card is filled or reused.
 * Taps on the buttons go out through the blocks the list sets, while the gestures and the
 * protection badge look up the current record at the moment they fire. A second cell type at the
 * end extends the same card with a strip and a button under it.
 */
#include "trade/screens/position/OVRINPositionListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/position/PositionTexts.h"
#include "trade/screens/position/TradeCardParts.h"
#include "trade/screens/position/TradeRowGestures.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

namespace style = position_style;

} // namespace

OVRINPositionListTableViewCellzqv::OVRINPositionListTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : TradeButtonCardCell(style, reuseIdentifier) {}

// The steps depend on each other. buildFrame comes before container() is used, buildTitle before
// the title is placed, buildStops before the two stop labels are placed, and buildButtonRow before
// the time label, which is centred on the close button. Texts and colours that depend on the
// position are left to setPositionModel.
void OVRINPositionListTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    content->setBackgroundColor(theme.backgroundColor);
    buildFrame(style::kCardGap, style::kCardCorner, cardBottom());
    platform::View* card = container();

    m_voucherImageView = new platform::ImageView(platform::Images::named(style::kVoucherImage));
    m_voucherImageView->setBackgroundColor(theme.trade.voucher);
    m_voucherImageView->setContentMode(platform::ContentMode::Center);
    // Hidden until setPositionModel finds a position with a voucher.
    m_voucherImageView->setHidden(true);
    ovrin_add(card, m_voucherImageView);
    ovrin_makeLayouts(m_voucherImageView, [card](platform::ConstraintMaker& make) {
        make.left().equalTo(card);
        make.top().equalTo(card).offset(style::kVoucherTop);
        make.size().equalTo(QSize(int(style::kVoucherWidth), int(style::kVoucherHeight)));
    });

    buildTitle(*card, style::kTitleSizes);
    platform::Label* title = titleLabel();
    // The title is the card's anchor: the profit is centred on it, the price hangs below it, and
    // the stops hang below the price. This one offset therefore shifts all of them when the card
    // also carries the protection badge.
    const double top = showsProtectionBadge() ? style::kProtectedTitleTop : style::kTitleTop;
    ovrin_makeLayouts(title, [card, top](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(style::kCardInset);
        make.top().equalTo(card).offset(top);
        make.height().equalTo(style::kTitleHeight);
    });

    m_profitLabel = trade_card::addNumberLabel(*card, QStringLiteral("profitLabel"), style::kNumberBold,
                                               style::kProfitFont, theme.titleColor, Qt::AlignRight);
    ovrin_makeLayouts(m_profitLabel, [card, title](platform::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-style::kCardInset);
        make.centerY().equalTo(title);
    });

    m_priceLabel = trade_card::addNumberLabel(*card, QStringLiteral("priceLabel"), style::kNumberRegular,
                                              style::kPriceFont, theme.titleColor, Qt::AlignLeft);
    ovrin_makeLayouts(m_priceLabel, [title](platform::ConstraintMaker& make) {
        make.left().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(style::kPriceTop);
    });
    m_changeLabel = trade_card::addNumberLabel(*card, QStringLiteral("changeLabel"), style::kNumberRegular,
                                               style::kPriceFont, theme.titleColor, Qt::AlignLeft);
    // Starts where the price text ends, so it moves along as the prices get longer or shorter.
    ovrin_makeLayouts(m_changeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_priceLabel).right).offset(style::kChangeGap);
        make.centerY().equalTo(m_priceLabel);
    });
    m_profitPercentLabel = trade_card::addNumberLabel(*card, QStringLiteral("profitPercentLabel"), style::kNumberRegular,
                                                      style::kPercentFont, theme.titleColor, Qt::AlignRight);
    // Shares its right edge with the profit and its centre line with the price change, which puts
    // the percentage under the amount without an offset of its own.
    ovrin_makeLayouts(m_profitPercentLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_profitLabel);
        make.centerY().equalTo(m_changeLabel);
    });

    buildStops(style::kNumberRegular, style::kStopFont);
    platform::Label* sl = slLabel();
    ovrin_makeLayouts(sl, [this, title](platform::ConstraintMaker& make) {
        make.left().equalTo(title);
        make.top().equalTo(platform::anchors(m_priceLabel).bottom).offset(style::kStopTop);
    });
    // The take-profit text starts at a fixed share of qj_shorterSide(), not after the stop-loss
    // text. The column therefore lines up from card to card whatever the length of the stop-loss
    // price.
    ovrin_makeLayouts(tpLabel(), [card, sl](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(qj_shorterSide() * style::kTakeProfitShare);
        make.centerY().equalTo(sl);
    });

    buildButtonRow(theme.separatorColor, style::kLineInset, style::kLineTop,
                   NSLocalizedString(QStringLiteral("Position_Close")), QStringLiteral("%1/%2").arg(NSLocalizedString(QStringLiteral("Position_SL")),
                                               NSLocalizedString(QStringLiteral("Position_TP"))),
                   style::kButtonSizes);

    buildTime(*card, style::kNumberRegular, style::kTimeFont, Qt::AlignLeft);
    platform::Button* close = closeButton();
    ovrin_makeLayouts(timeLabel(), [title, close](platform::ConstraintMaker& make) {
        make.left().equalTo(title);
        make.centerY().equalTo(close);
    });

    // A long press trades the symbol on the position's side; the title and the side tag
    // open the symbol's page.
    QPointer<OVRINPositionListTableViewCellzqv> self(this);
    ovrin_addTradeRowGestures(content, {title, sideLabel()}, [self]() -> std::optional<TradeRowSymbol> {
        // The record is read when the gesture fires, not when the views are built, because a
        // reused cell shows different positions over time. With the cell gone or no position set,
        // the answer is nullopt.
        const OVRINTradePositionModelPtr position = self ? self->positionModel() : nullptr;
        if (!position)
            return std::nullopt;
        return TradeRowSymbol{position->symbol, position->symbolDesc, position->direction};
    });

    // The loss-protection badge at the card's top left; a tap explains the mark.
    if (showsProtectionBadge())
        m_protectionButton = trade_card::addProtectionBadge(
            *card, style::kProtectionImage, style::kProtectionTop, style::kProtectionWidth, style::kProtectionHeight,
            [self]() -> std::optional<OVRINTradeMarkModel> {
                const OVRINTradePositionModelPtr position = self ? self->positionModel() : nullptr;
                return position ? position->u_mark : std::nullopt;
            });
}

// The corner rounding is applied again after each layout pass, once the base class has done its
// own layout, because it depends on the size the image view has by then. The null test covers a
// layout pass that comes before ovrin_onInitViews.
void OVRINPositionListTableViewCellzqv::layoutSubviews() {
    TradeButtonCardCell::layoutSubviews();
    if (m_voucherImageView)
        qj_addRoundedCorners(m_voucherImageView, platform::Corner::Right,
                             QSizeF(style::kVoucherCorner, style::kVoucherCorner));
}

// Stores the record first and then draws it. A null record is stored too, so the gestures find no
// position, and drawing is skipped; the same happens while the views are not built yet. Since
// cells are reused, what differs between positions is written on each fill, including the hidden
// flags, so that nothing of the previous position remains.
void OVRINPositionListTableViewCellzqv::setPositionModel(const OVRINTradePositionModelPtr& positionModel) {
    m_positionModel = positionModel;
    if (!positionModel || !container())
        return;
    const OVRINTradePositionModelzqv& p = *positionModel;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();

    m_voucherImageView->setHidden(!p.u_voucher());
    titleLabel()->setText(trade_card::titleText(p.symbol, p.volume));

    // These starting values stand for an unchanged price. A compare result of 0 passes both
    // branches, so the change is drawn in the subtitle colour and without an arrow.
    QColor changeColor = theme.subTitleColor;
    QString arrowName;
    if (p.u_priceCompareResult > 0) {
        changeColor = theme.increasePriceColor;
        arrowName = style::kArrowUpImage;
    } else if (p.u_priceCompareResult < 0) {
        changeColor = theme.decreasePriceColor;
        arrowName = style::kArrowDownImage;
    }
    // The current price and the profit move with the prices: not live, they are grey.
    changeColor = live_prices::colour(changeColor);
    // Prices at the symbol's digits: "1.10000", not "1.1".
    m_priceLabel->setAttributedText(position_texts::arrowLine(OVRINQuotationUtilzqv::priceWithDigits(p.openPrice, p.priceScale),
                                                              OVRINQuotationUtilzqv::priceWithDigits(p.currentPrice, p.priceScale),
                                                              m_priceLabel->textColor(),
                                                              theme.titleColor, changeColor, style::kArrowRight,
                                                              style::kArrowRightDrop));
    // Built from separate runs so that the parentheses keep the title colour while the figure and
    // the arrow take changeColor: "(", then for example 0.00250, the arrow if there is one, and
    // ")". The arrow image is tinted with the same colour, so it turns grey together with the
    // figure when prices are not live.
    platform::AttributedString change(QStringLiteral("("), platform::TextAttributes().withColor(theme.titleColor));
    change.append(OVRINQuotationUtilzqv::priceWithDigits(p.u_priceChange, p.priceScale), platform::TextAttributes().withColor(changeColor));
    if (!arrowName.isEmpty())
        change.append(platform::AttributedString::attachment(
            platform::Images::tinted(platform::Images::named(arrowName), changeColor),
            QRectF(0, -style::kArrowChangeDrop, style::kArrowChange, style::kArrowChange)));
    change.append(QStringLiteral(")"), platform::TextAttributes().withColor(theme.titleColor));
    m_changeLabel->setAttributedText(change);

    slLabel()->setAttributedText(position_texts::stopLine(QStringLiteral("Position_SL"),
                                                          OVRINQuotationUtilzqv::priceWithDigits(p.sl, p.priceScale), theme.lightTitleColor));
    tpLabel()->setAttributedText(position_texts::stopLine(QStringLiteral("Position_TP"),
                                                          OVRINQuotationUtilzqv::priceWithDigits(p.tp, p.priceScale), theme.lightTitleColor));
    timeLabel()->setText(OVRINDateFormatterzqv::stringFromTimeInteval(p.openTime));
    position_texts::styleSideTag(sideLabel(), p.direction);

    // Chosen from the profit alone, independently of changeColor, so the amount and the price
    // change can have different colours on one card. A profit of exactly 0 takes the increase
    // colour.
    const QColor profitColor =
        live_prices::colour(position_texts::isZeroOrMore(p.profit) ? theme.increasePriceColor : theme.decreasePriceColor);
    m_profitLabel->setText(position_texts::signedMoney(p.profit));
    m_profitLabel->setTextColor(profitColor);
    // Without a margin there is no share to show; the label never keeps another
    // position's figure from a reused card.
    m_profitPercentLabel->setText(position_texts::signedPercent(p.profit, p.margin));
    // The percentage is the same profit set against the margin, so it shares the colour of the
    // amount.
    m_profitPercentLabel->setTextColor(profitColor);

    // Passed on at each fill, for open and closed markets alike, because a reused card may have
    // been dimmed for the position it showed before.
    setTradeOpen(p.tradeOpen, style::kClosedMarketAlpha);
    // A voucher position offers no settings button. The flag is written in both cases, so the
    // button returns when the card is reused for an ordinary position.
    settingButton()->setHidden(p.u_voucher());
}

// The card changes nothing itself; it hands the tap to whoever set the block. With no block set
// the tap does nothing, and ovrin_onCloseAction works the same way.
void OVRINPositionListTableViewCellzqv::ovrin_onSettingAction() {
    if (onSettingBlock)
        onSettingBlock();
}

void OVRINPositionListTableViewCellzqv::ovrin_onCloseAction() {
    if (onCloseBlock)
        onCloseBlock();
}

// ---- the publish kinds ----------------------------------------------------------------------

void OVRINPositionListWithTipCellzqv::ovrin_onInitViews() {
    // Comes first because the strip is inserted beneath container() and both new views are placed
    // against its bottom edge.
    OVRINPositionListTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_tipButtonBackgroundView = new platform::View;
    m_tipButtonBackgroundView->setBackgroundColor(theme.trade.publishTip);
    m_tipButtonBackgroundView->setCornerRadius(style::kCardCorner);
    // Below the card in the stacking order, so the card covers the part of the strip that overlaps
    // it.
    content->insertSubviewBelow(m_tipButtonBackgroundView, container());
    ovrin_makeLayouts(m_tipButtonBackgroundView, [this, content](platform::ConstraintMaker& make) {
        make.left().right().equalTo(container());
        // The strip begins kTipStripInset above the card's bottom edge, which tucks its top behind
        // the card and makes it look as if it comes out from underneath.
        make.top().equalTo(platform::anchors(container()).bottom).offset(-style::kTipStripInset);
        make.bottom().equalTo(content).offset(-style::kTipStripInset);
    });
    m_tipButton = new platform::Button(NSLocalizedString(QStringLiteral("Position_Publish_Order_Tip")));
    m_tipButton->setObjectName(QStringLiteral("tipButton"));
    m_tipButton->setFont(platform::Fonts::bold(style::kTipFont));
    m_tipButton->setTitleColor(theme.themeAuxiliaryColor);
    m_tipButton->setImage(platform::Images::named(style::kTipImage));
    m_tipButton->setImagePosition(platform::Button::ImagePosition::Right, style::kTipImageGap);
    QPointer<OVRINPositionListWithTipCellzqv> self(this);
    m_tipButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        // The block is looked up at the tap, so the list may set or replace it after the views are
        // built.
        if (self && self->onFollowBlock)
            self->onFollowBlock();
    });
    ovrin_add(content, m_tipButton);
    ovrin_makeLayouts(m_tipButton, [this, content](platform::ConstraintMaker& make) {
        // Centred at its own width, while the minimum left offset below keeps a long translated
        // title from running to the edge. Being centred, the button keeps the same margin on the
        // right.
        make.centerX().equalTo(content);
        make.left().greaterThanOrEqualTo(content).offset(style::kTipLeft);
        make.top().equalTo(platform::anchors(container()).bottom);
        make.bottom().equalTo(content).offset(-style::kTipStripInset);
    });
}
