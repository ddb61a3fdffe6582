/*
 * Builds the views of a deal card and refills them with each deal it is given. setModel calls
 * ovrin_build before it touches a label, then keeps a copy of the deal and writes its texts and
 * side colours into the views made in ovrin_onInitViews. The long press reads that copy later,
 * while the Follow button goes through ovrin_followAction to the block set from outside. The
 * constraints run in one chain from the avatar at the top to the strip at the bottom, so the
 * heights of the texts decide the height of the card.
 */
#include "home/screens/page/OVRINTranscationTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "home/screens/page/HomePageMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINSymbolSideModelzqv.h"
#include "ui/helpers/UIColor+Alpha.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"

#include <QPointer>
#include <QUrl>

namespace {
constexpr int kInset = 15;
constexpr int kAvatar = 30;
constexpr int kNameGap = 15;
constexpr int kDividerTop = 10;
constexpr int kDealTop = 8;
constexpr int kBadgeGap = 8;
constexpr int kPricesTop = 12;
constexpr int kGapTop = 18;
// Height of the strip along the bottom edge. It lies inside the content view, so distances
// measured from the content's bottom include it.
constexpr int kGap = 8;
constexpr int kFollowHeight = 28;
// Measured from the content's bottom edge, strip included: the button ends 27 - 8 = 19 above the
// strip.
constexpr int kFollowBottom = 27;
// Added to the button's own size hint, so the width follows the length of the localised title.
constexpr int kFollowExtraWidth = 30;
constexpr double kDividerAlpha = 0.37;
// Opacity of the side badge's fill; its text uses the same colour at full strength.
constexpr double kBadgeAlpha = 0.1;
constexpr double kPriceLineSpacing = 4;
} // namespace

// Creates the views with empty texts and ties each to one made before it, so the order of the
// blocks matters: a constraint may only name a view that already exists. The fixed vertical parts
// add up to 15 + 30 + 10 + 0.5 + 8 + 12 + 18 + 8 = 101.5, and the heights of the deal line and the
// price text come on top.
void OVRINTranscationTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    setOvrin_background(content, theme.backgroundColor);

    m_avatar = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    // Fills the square without distortion, so a photo that is not square overflows it; the
    // clipping below cuts that off and, with a radius of half the side, makes the picture round.
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatar->setCornerRadius(kAvatar / 2.0);
    m_avatar->setClipsToBounds(true);
    ovrin_add(content, m_avatar);
    ovrin_makeLayouts(m_avatar, [content](platform::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kInset);
        make.size().equalTo(QSize(kAvatar, kAvatar));
    });
    m_phoneLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(home_page::kTranscationCellPhoneLabelFont, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_phoneLabel->setObjectName(QStringLiteral("dealName"));
    ovrin_add(content, m_phoneLabel);
    ovrin_makeLayouts(m_phoneLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatar).right).offset(kNameGap);
        make.centerY().equalTo(m_avatar);
    });
    m_timeLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(home_page::kTranscationCellTimeLabelFont), theme.subTitleColor,
                                            Qt::AlignRight | Qt::AlignVCenter);
    m_timeLabel->setObjectName(QStringLiteral("dealTime"));
    ovrin_add(content, m_timeLabel);
    ovrin_makeLayouts(m_timeLabel, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kInset);
        make.centerY().equalTo(m_avatar);
    });
    m_lineView = new platform::View;
    m_lineView->setBackgroundColor(::alpha(OVRINThemeManagerzqv::sharedManager().home.transactionDivider, kDividerAlpha));
    ovrin_add(content, m_lineView);
    const double padding = theme.xPadding;
    ovrin_makeLayouts(m_lineView, [this, content, padding](platform::ConstraintMaker& make) {
        make.left().right().equalTo(content).inset(padding);
        make.top().equalTo(platform::anchors(m_avatar).bottom).offset(kDividerTop);
        make.height().equalTo(0.5);
    });
    m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(home_page::kTranscationCellContentLabelFont, platform::FontWeight::Semibold),
                                               theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_contentLabel->setObjectName(QStringLiteral("dealText"));
    ovrin_add(content, m_contentLabel);
    ovrin_makeLayouts(m_contentLabel, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kInset);
        make.top().equalTo(platform::anchors(m_lineView).bottom).offset(kDealTop);
    });
    // The badge has 5 of space on the left and right of its text. The colour given here only holds
    // until setModel picks the one for the deal's side.
    m_typeLabel = OVRINLabelzqv::labelWithInset(QMarginsF(5, 0, 5, 0), QString(), theme.increasePriceColor,
                                                platform::Fonts::system(home_page::kTranscationCellTypeLabelFont, platform::FontWeight::Medium),
                                                Qt::AlignCenter);
    m_typeLabel->setObjectName(QStringLiteral("dealSide"));
    ovrin_add(content, m_typeLabel);
    ovrin_makeLayouts(m_typeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_contentLabel).right).offset(kBadgeGap);
        make.centerY().equalTo(m_contentLabel);
    });
    m_profitAmountLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), home_page::kTranscationCellProfitAmountLabelFont), theme.increasePriceColor,
        Qt::AlignRight | Qt::AlignVCenter);
    m_profitAmountLabel->setObjectName(QStringLiteral("dealProfit"));
    ovrin_add(content, m_profitAmountLabel);
    ovrin_makeLayouts(m_profitAmountLabel, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kInset);
        make.centerY().equalTo(m_contentLabel);
    });
    m_priceLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(home_page::kTranscationCellPriceLabelFont), theme.subTitleColor,
                                             Qt::AlignLeft | Qt::AlignTop);
    m_priceLabel->setObjectName(QStringLiteral("dealPrices"));
    // Zero lifts the line limit, which the price text needs because it holds a line break between
    // the open and the close price.
    m_priceLabel->setNumberOfLines(0);
    ovrin_add(content, m_priceLabel);
    m_followButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Transcation_Message_Follow")));
    m_followButton->setObjectName(QStringLiteral("dealFollow"));
    m_followButton->setFont(platform::Fonts::system(home_page::kTranscationCellFollowButtonFont));
    m_followButton->setCornerRadius(kFollowHeight / 2.0);
    ovrin_add(content, m_followButton);
    // Measured after the title and the font are set, since both change the size hint. The result
    // is a fixed width: a title or font changed later needs this constraint made again.
    const int followWidth = m_followButton->sizeHint().width() + kFollowExtraWidth;
    ovrin_makeLayouts(m_followButton, [content, padding, followWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-padding);
        make.bottom().equalTo(content).offset(-kFollowBottom);
        make.height().equalTo(kFollowHeight);
        make.width().equalTo(followWidth);
    });
    // Laid out only now because its right edge depends on the Follow button. The limit is an upper
    // bound: short prices keep their natural width, and long ones stop 15 before the button.
    ovrin_makeLayouts(m_priceLabel, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(m_contentLabel);
        make.top().equalTo(platform::anchors(m_contentLabel).bottom).offset(kPricesTop);
        make.right().lessThanOrEqualTo(platform::anchors(m_followButton).left).offset(-kInset);
    });
    // This strip closes the vertical chain. It is tied to the price text above and to the
    // content's bottom below, which is what gives the content view its height; without either tie
    // the card could not size itself from its texts.
    auto* gap = new platform::View;
    gap->setBackgroundColor(theme.lightBackgroundColor);
    ovrin_add(content, gap);
    ovrin_makeLayouts(gap, [this, content](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.top().equalTo(platform::anchors(m_priceLabel).bottom).offset(kGapTop);
        make.height().equalTo(kGap);
    });
    // Both handlers below hold this guarded pointer instead of a plain this, so a call that
    // arrives after the cell is destroyed does nothing.
    QPointer<OVRINTranscationTableViewCellzqv> self(this);
    m_followButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_followAction();
    });
    // The deal is read when the press happens, not when the handler is installed, so a cell that
    // has been refilled offers its current symbol and side. Before the first setModel, or for a
    // deal with no symbol, it returns nullopt and offers none.
    ovrin_addLongPressToShowQuickTranscationWithBlock(content, [self]() -> std::optional<OVRINSymbolSideModelzqv> {
        if (!self || self->m_model.symbol.isEmpty())
            return std::nullopt;
        return OVRINSymbolSideModelzqv::modelWithSymbol(
            self->m_model.symbol, OVRINQuotationUtilzqv::ovrin_sideWithDirection(self->m_model.openDirection));
    });
}

void OVRINTranscationTableViewCellzqv::ovrin_followAction() {
    // The block is empty until someone sets it, and calling an empty std::function throws.
    if (followBlock)
        followBlock();
}

void OVRINTranscationTableViewCellzqv::setModel(const OVRINProfitPostModelzqv& model) {
    // Must come first: the view pointers are null until the views are built, and every line below
    // uses them.
    ovrin_build();
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_avatar->setImageUrl(QUrl(model.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_phoneLabel->setText(model.nickname);
    // The text is worked out only here, so it does not advance while the cell stays on screen;
    // another setModel brings it up to date.
    m_timeLabel->setText(timeString(model.closeTime));
    // Joined with single spaces, for example EURUSD, 0.10 and Lots become "EURUSD 0.10 Lots".
    m_contentLabel->setText(QStringList{model.symbol, model.volume, NSLocalizedString(QStringLiteral("Transcation_Message_Lots"))}
                                .join(QLatin1Char(' ')));
    // One colour serves both the badge's text and its fill. It is set on every call, because a
    // refilled cell may still carry the colours of a deal on the other side.
    const QColor side = model.isBuy() ? theme.increasePriceColor : theme.decreasePriceColor;
    m_typeLabel->setText(NSLocalizedString(model.isBuy() ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell")));
    m_typeLabel->setTextColor(side);
    QColor fill = side;
    fill.setAlphaF(kBadgeAlpha);
    m_typeLabel->setBackgroundColor(fill);
    m_profitAmountLabel->setText(addSymbol(OVRINQuotationUtilzqv::currencyString(model.profit)));
    const QString open = NSLocalizedString(QStringLiteral("Position_OpenPrice"));
    const QString close = NSLocalizedString(QStringLiteral("Position_ClosePrice"));
    // All four values go into one arg call, which replaces the markers in a single pass, so a
    // percent sign inside a value is not taken for another marker.
    const QString text = QStringLiteral("%1: %2\n%3: %4").arg(open, model.openPrice, close, model.closePrice);
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = kPriceLineSpacing;
    platform::TextAttributes base;
    base.font = platform::Fonts::system(home_page::kTranscationCellBaseFont);
    base.foregroundColor = theme.subTitleColor;
    base.paragraphStyle = paragraph;
    platform::AttributedString prices(text, base);
    const QColor caption = OVRINThemeManagerzqv::sharedManager().home.transactionCaption;
    // Recolours just the two captions; the colons and prices keep the base colour. With the
    // captions Open and Close and the prices 1.10 and 1.12, the text is "Open: 1.10", a line
    // break, then "Close: 1.12", so the ranges are 4 characters from 0 and 5 characters from 11.
    for (const QString& label : {open, close}) {
        const qsizetype at = text.indexOf(label);
        // indexOf finds an empty string at 0, so the position alone would not rule out an empty
        // caption.
        if (at >= 0 && !label.isEmpty())
            prices.addAttributes(platform::TextAttributes().withColor(caption), int(at), int(label.size()));
    }
    m_priceLabel->setAttributedText(prices);
}
