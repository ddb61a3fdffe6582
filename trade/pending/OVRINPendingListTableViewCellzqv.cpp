#include "trade/pending/OVRINPendingListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/position/PositionTexts.h"
#include "trade/position/TradeCardParts.h"
#include "trade/position/TradeRowGestures.h"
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
    auto* block = OVRINTitleValueNewViewzqv::withDirection(
        1, QString(), CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kPriceFont), theme.titleColor,
        Qt::AlignLeft, NSLocalizedString(captionKey), platform::Fonts::system(style::kPriceFont), theme.lightTitleColor,
        Qt::AlignLeft);
    block->setSpacing(style::kPriceCaptionGap);
    return block;
}

} // namespace

OVRINPendingListTableViewCellzqv::OVRINPendingListTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINPendingListTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    content->setBackgroundColor(theme.backgroundColor);
    const double portrait = qj_shorterSide();

    const trade_card::Frame frame = trade_card::addFrame(*content, style::kCardGap, style::kCardCorner, style::kCardGap);
    m_topGrayView = frame.gap;
    m_container = frame.container;

    const trade_card::Title title = trade_card::addTitle(
        *m_container, {.titleFont = style::kTitleFont, .sideFont = style::kSideFont, .sideGap = style::kSideGap,
                       .sideHeight = style::kSideHeight});
    m_titleLabel = title.title;
    m_sideLabel = title.side;
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kTitleLeft);
        make.top().equalTo(m_container).offset(style::kTitleTop);
    });

    m_pendingPriceView = pendingPriceBlock(QStringLiteral("Pending_PendingPrice"));
    m_pendingPriceView->setObjectName(QStringLiteral("pendingPriceView"));
    m_currentPriceView = pendingPriceBlock(QStringLiteral("Position_CurrentPrice"));
    m_currentPriceView->setObjectName(QStringLiteral("currentPriceView"));
    ovrin_add(m_container, m_pendingPriceView);
    ovrin_add(m_container, m_currentPriceView);
    ovrin_makeLayouts(m_currentPriceView, [this, portrait](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(portrait * style::kCurrentShare);
        make.top().equalTo(m_pendingPriceView);
        make.right().equalTo(m_container).offset(-style::kRight);
    });
    ovrin_makeLayouts(m_pendingPriceView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(style::kPriceTop);
        make.right().equalTo(platform::anchors(m_currentPriceView).left).offset(-style::kPriceGap);
    });

    const trade_card::Stops stops = trade_card::addStops(*m_container, style::kNumberRegular, style::kStopFont);
    m_slLabel = stops.sl;
    m_tpLabel = stops.tp;
    ovrin_makeLayouts(m_tpLabel, [this, portrait](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(portrait * style::kCurrentShare);
        make.centerY().equalTo(m_slLabel);
        make.right().equalTo(m_container).offset(-style::kRight);
    });
    ovrin_makeLayouts(m_slLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_pendingPriceView).bottom).offset(style::kStopTop);
        make.right().equalTo(platform::anchors(m_tpLabel).left).offset(-style::kPriceGap);
        make.height().equalTo(style::kStopHeight);
    });

    m_line = trade_card::addSeparator(*m_container, theme.separatorColor_new, style::kLineInset, m_slLabel, style::kLineTop);

    const trade_card::Buttons buttons = trade_card::addButtons(
        *m_container, m_line, NSLocalizedString(QStringLiteral("Position_Close")),
        NSLocalizedString(QStringLiteral("Btn_Update")),
        {.font = style::kButtonFont, .width = style::kButtonWidth, .height = style::kButtonHeight,
         .corner = style::kButtonCorner, .right = style::kButtonRight, .gap = style::kButtonGap, .top = style::kButtonTop,
         .fill = OVRINThemeManagerzqv::sharedManager().trade.cardButton},
        platform::guarded(this, [this] { ovrin_onCloseAction(); }),
        platform::guarded(this, [this] { ovrin_onSettingAction(); }));
    m_closeButton = buttons.close;
    m_settingButton = buttons.setting;

    m_timeLabel = trade_card::addNumberLabel(*m_container, QStringLiteral("timeLabel"), style::kNumberRegular,
                                             style::kTimeFont, theme.lightTitleColor, Qt::AlignLeft);
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kTimeLeft);
        make.centerY().equalTo(m_closeButton);
    });

    QPointer<OVRINPendingListTableViewCellzqv> self(this);
    ovrin_addTradeRowGestures(m_container, {m_titleLabel, m_sideLabel}, [self]() -> std::optional<TradeRowSymbol> {
        const OVRINTradePendingModelPtr order = self ? self->pendingModel() : nullptr;
        if (!order)
            return std::nullopt;
        return TradeRowSymbol{order->symbol, order->symbolDesc, order->direction};
    });
}

void OVRINPendingListTableViewCellzqv::setPendingModel(const OVRINTradePendingModelPtr& pendingModel) {
    m_pendingModel = pendingModel;
    if (!pendingModel || !m_container)
        return;
    const OVRINTradePendingModelzqv& o = *pendingModel;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel->setText(trade_card::titleText(o.symbol, o.volume));
    position_texts::styleSideTag(m_sideLabel, o.direction);
    m_pendingPriceView->titleLabel()->setText(o.pendingPrice);
    m_currentPriceView->titleLabel()->setText(o.currentPrice);
    m_currentPriceView->titleLabel()->setTextColor(OVRINQuotationUtilzqv::colorWithRise(o.u_RiseType));
    m_slLabel->setAttributedText(position_texts::stopLine(QStringLiteral("Position_SL"), o.sl, theme.lightTitleColor));
    m_tpLabel->setAttributedText(position_texts::stopLine(QStringLiteral("Position_TP"), o.tp, theme.lightTitleColor));
    m_timeLabel->setText(OVRINDateFormatterzqv::stringFromTimeInteval(o.time));
    const double alpha = o.tradeOpen ? 1.0 : style::kClosedMarketAlpha;
    m_settingButton->setAlpha(alpha);
    m_closeButton->setAlpha(alpha);
}

void OVRINPendingListTableViewCellzqv::ovrin_onSettingAction() {
    if (onUpdatePendingBlock)
        onUpdatePendingBlock();
}

void OVRINPendingListTableViewCellzqv::ovrin_onCloseAction() {
    if (onClosePendingBlock)
        onClosePendingBlock();
}
