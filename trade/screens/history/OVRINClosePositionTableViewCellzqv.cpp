/*
 * Builds and fills the closed-deal row and its two variants. The base class lays out the shared
 * labels and asks titleLeft() and titleTop() where the title goes; the variants move the title
 * through these and then add their own views in the space gained. Filling is the same for all
 * three kinds, while the dot of the protection kind is left to the list. The long press and the
 * badge read the stored deal when they are used, so they follow the cell as it is reused.
 */
#include "trade/screens/history/OVRINClosePositionTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/position/PositionTexts.h"
#include "trade/screens/position/TradeCardParts.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
namespace style = history_style;
}

OVRINClosePositionTableViewCellzqv::OVRINClosePositionTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : TradeCardCell(style, reuseIdentifier) {}

void OVRINClosePositionTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    setBackgroundColor(theme.backgroundColor);
    content->setBackgroundColor(theme.backgroundColor);

    // This must come first: titleLabel() is read on the next line, and the labels built below are
    // anchored to it.
    buildTitle(*content, style::kTitleSizes);
    platform::Label* title = titleLabel();
    // Both calls are virtual and decide the variant's layout. The plain row gets left 15 and top
    // 15, the unread row left 42, the protection row top 38. Price and time hang below the title,
    // so they move down with it: the price line ends at 15 + 24 + 8 + 17 = 64 of 82 points, or at
    // 87 of 105 in a protection row, leaving 18 below it in both.
    const double left = titleLeft();
    const double top = titleTop();
    ovrin_makeLayouts(title, [content, left, top](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(left);
        make.top().equalTo(content).offset(top);
        make.height().equalTo(style::kTitleHeight);
    });
    m_profitLabel = trade_card::addNumberLabel(*content, QStringLiteral("profitLabel"), style::kNumberMedium,
                                               style::kProfitFont, theme.titleColor, Qt::AlignRight);
    ovrin_makeLayouts(m_profitLabel, [content, title](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kInset);
        make.centerY().equalTo(title);
    });
    m_priceLabel = trade_card::addNumberLabel(*content, QStringLiteral("priceLabel"), style::kNumberRegular,
                                              style::kPriceFont, theme.subTitleColor, Qt::AlignLeft);
    ovrin_makeLayouts(m_priceLabel, [content, title](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.top().equalTo(platform::anchors(title).bottom).offset(style::kPriceTop);
        make.height().equalTo(style::kPriceHeight);
    });
    buildTime(*content, style::kNumberRegular, style::kTimeFont, Qt::AlignRight);
    ovrin_makeLayouts(timeLabel(), [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kInset);
        make.centerY().equalTo(m_priceLabel);
    });

    QPointer<OVRINClosePositionTableViewCellzqv> self(this);
    // The block is set once but looks the deal up at each press, so it gives the symbol and side
    // of the row now shown. A cell that is gone or has no deal yet yields nothing. The guarded
    // pointer is needed because the block may outlive the cell.
    ovrin_addLongPressToShowQuickTranscationWithBlock(content, [self]() -> std::optional<OVRINSymbolSideModelzqv> {
        if (!self || !self->m_closePositionModel)
            return std::nullopt;
        return OVRINSymbolSideModelzqv::modelWithSymbol(self->m_closePositionModel->symbol,
                                                        order_side::fromText(self->m_closePositionModel->openDirection));
    });
}

void OVRINClosePositionTableViewCellzqv::setClosePositionModel(const OVRINTradeClosePositionModelzqv& deal) {
    // The deal is kept even when the views are not built, since the long press and the badge read
    // it from here; only the drawing is skipped.
    m_closePositionModel = deal;
    if (!titleLabel())
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    titleLabel()->setText(trade_card::titleText(deal.symbol, deal.volume));
    position_texts::styleSideTag(sideLabel(), deal.openDirection);
    // One value serves both the text and its colour, so the two cannot disagree. A result of zero
    // takes the rise colour.
    const QString result = deal.u_profit();
    m_profitLabel->setText(position_texts::signedMoney(result));
    m_profitLabel->setTextColor(position_texts::isZeroOrMore(result) ? theme.increasePriceColor : theme.decreasePriceColor);
    // The label's own colour is read back and used for all three colours the line takes, so open
    // price, arrow and close price look alike here.
    const QColor priceColor = m_priceLabel->textColor();
    m_priceLabel->setAttributedText(position_texts::arrowLine(deal.openPrice, deal.closePrice, priceColor, priceColor,
                                                              priceColor, style::kArrowSize, style::kArrowDrop));
    timeLabel()->setText(OVRINDateFormatterzqv::stringFromTimeInteval(deal.closeTime));
}

void OVRINClosePositionUnreadTableViewCellzqv::ovrin_onInitViews() {
    // The shared views have to exist first, because the dot is centred on the title. The dot
    // starts at 15 and is 17 wide, so it ends at 32, 10 points before the title at 42. A change to
    // its size or to the inset needs kUnreadTitleLeft adjusted too.
    OVRINClosePositionTableViewCellzqv::ovrin_onInitViews();
    platform::View* content = contentView();
    m_unreadImageView = new platform::ImageView(platform::Images::named(style::kUnreadImage));
    m_unreadImageView->setObjectName(QStringLiteral("unreadImageView"));
    ovrin_add(content, m_unreadImageView);
    ovrin_makeLayouts(m_unreadImageView, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.centerY().equalTo(titleLabel());
        make.size().equalTo(QSize(int(style::kUnreadSize), int(style::kUnreadSize)));
    });
}

void OVRINClosePositionProtectionTableViewCellzqv::ovrin_onInitViews() {
    OVRINClosePositionTableViewCellzqv::ovrin_onInitViews();
    platform::View* content = contentView();
    QPointer<OVRINClosePositionProtectionTableViewCellzqv> self(this);
    // The badge takes the strip above the title: from 8 to 30 points, with the title starting at
    // 38. Its block fetches the mark when asked, so a reused cell explains its present deal, and
    // it gives nothing when there is no cell, deal or mark.
    m_protectionButton = trade_card::addProtectionBadge(
        *content, style::kProtectionImage, style::kProtectionTop, style::kProtectionWidth, style::kProtectionHeight,
        [self]() -> std::optional<OVRINTradeMarkModel> {
            return self && self->closePositionModel() ? self->closePositionModel()->u_mark : std::nullopt;
        });
    m_messageButton = new platform::Button;
    m_messageButton->setObjectName(QStringLiteral("messageButton"));
    m_messageButton->setImage(platform::Images::named(style::kUnreadImage));
    // Hidden until the list decides, because the cell itself does not know whether its deal is
    // unread.
    m_messageButton->setHidden(true);
    ovrin_add(content, m_messageButton);
    ovrin_makeLayouts(m_messageButton, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kInset);
        make.centerY().equalTo(m_protectionButton);
        make.size().equalTo(QSize(int(style::kUnreadSize), int(style::kUnreadSize)));
    });
}
