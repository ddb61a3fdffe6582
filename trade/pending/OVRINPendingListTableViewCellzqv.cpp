#include "trade/pending/OVRINPendingListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/position/PositionTexts.h"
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

platform::Button* pendingCardButton(const QString& title) {
    auto* button = new platform::Button(title);
    button->setFont(platform::Fonts::system(style::kButtonFont, platform::FontWeight::Medium));
    button->setTitleColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    button->setBackgroundColor(colorWithHexString(style::kButtonFill));
    button->setCornerRadius(style::kButtonCorner);
    button->setClipsToBounds(true);
    return button;
}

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

    m_topGrayView = new platform::View;
    m_topGrayView->setBackgroundColor(theme.lightBackgroundColor);
    ovrin_add(content, m_topGrayView);
    ovrin_makeLayouts(m_topGrayView, [content](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(style::kCardGap);
    });
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(style::kCardCorner);
    ovrin_add(content, m_container);
    ovrin_makeLayouts(m_container, [content](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.bottom().equalTo(content).offset(-style::kCardGap);
    });

    m_titleLabel = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kTitleFont, platform::FontWeight::Semibold), theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    ovrin_add(m_container, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kTitleLeft);
        make.top().equalTo(m_container).offset(style::kTitleTop);
    });
    m_sideLabel = OVRINLabelzqv::labelWithInset(QMarginsF(6, 0, 6, 0), QString(), theme.titleColor,
                                                platform::Fonts::system(style::kSideFont, platform::FontWeight::Medium),
                                                Qt::AlignCenter);
    m_sideLabel->setObjectName(QStringLiteral("sideLabel"));
    m_sideLabel->setBorderWidth(theme.separatorHeight);
    m_sideLabel->setCornerRadius(2);
    ovrin_add(m_container, m_sideLabel);
    ovrin_makeLayouts(m_sideLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(style::kSideGap);
        make.centerY().equalTo(m_titleLabel);
        make.height().equalTo(style::kSideHeight);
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

    const QFont stopFont = CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kStopFont);
    m_slLabel = ovrin_createLabelWithText(QString(), stopFont, theme.lightTitleColor, Qt::AlignLeft);
    m_slLabel->setObjectName(QStringLiteral("slLabel"));
    m_tpLabel = ovrin_createLabelWithText(QString(), stopFont, theme.lightTitleColor, Qt::AlignLeft);
    m_tpLabel->setObjectName(QStringLiteral("tpLabel"));
    ovrin_add(m_container, m_slLabel);
    ovrin_add(m_container, m_tpLabel);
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

    m_line = new platform::View;
    m_line->setBackgroundColor(theme.separatorColor_new);
    ovrin_add(m_container, m_line);
    ovrin_makeLayouts(m_line, [this, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kLineInset);
        make.right().equalTo(m_container).offset(-style::kLineInset);
        make.height().equalTo(theme.separatorHeight);
        make.top().equalTo(platform::anchors(m_slLabel).bottom).offset(style::kLineTop);
    });

    QPointer<OVRINPendingListTableViewCellzqv> self(this);
    m_closeButton = pendingCardButton(NSLocalizedString(QStringLiteral("Position_Close")));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onCloseAction();
    });
    ovrin_add(m_container, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-style::kButtonRight);
        make.top().equalTo(platform::anchors(m_line).bottom).offset(style::kButtonTop);
        make.size().equalTo(QSize(int(style::kButtonWidth), int(style::kButtonHeight)));
    });
    m_settingButton = pendingCardButton(NSLocalizedString(QStringLiteral("Btn_Update")));
    m_settingButton->setObjectName(QStringLiteral("settingButton"));
    m_settingButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onSettingAction();
    });
    ovrin_add(m_container, m_settingButton);
    ovrin_makeLayouts(m_settingButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_closeButton).left).offset(-style::kButtonGap);
        make.centerY().equalTo(m_closeButton);
        make.size().equalTo(QSize(int(style::kButtonWidth), int(style::kButtonHeight)));
    });
    m_timeLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kTimeFont),
        theme.lightTitleColor, Qt::AlignLeft);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    ovrin_add(m_container, m_timeLabel);
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kTimeLeft);
        make.centerY().equalTo(m_closeButton);
    });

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
    m_titleLabel->setText(QStringLiteral("%1 %2 %3").arg(o.symbol, o.volume, NSLocalizedString(QStringLiteral("Deal_Lot"))));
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
