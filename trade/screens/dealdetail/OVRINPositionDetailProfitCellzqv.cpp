/*
 * Two table cells that show a trade's result: a headline amount over three columns for profit,
 * swap and commission, and a variant that adds a loss-protection strip below. Each setter first
 * calls ovrin_build(), so that the views made in ovrin_onInitViews() exist, then fills the
 * columns, the headline and the colours. An open position and a closed deal use the same views but
 * different sums: the open one shows its own profit as headline, the closed one adds the money
 * received from its bound coupon. The variant relies on the base for all of that and must run the
 * base's step first, both when building and when filling.
 */
#include "trade/screens/dealdetail/OVRINPositionDetailProfitCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "trade/screens/position/PositionTexts.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"

namespace {

namespace style = detail_style;

// Makes one column with the caption above the value. The "0.00" stands there until a setter fills
// in the real amount.
OVRINTTitleValueViewzqv* profitColumn(const QString& captionKey) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINTTitleValueViewzqv* column = OVRINTTitleValueViewzqv::withDirection(
        1, QStringLiteral("%1%2").arg(NSLocalizedString(captionKey), QStringLiteral("(USD)")),
        platform::Fonts::system(style::kColumnCaptionFont), theme.lightTitleColor, Qt::AlignCenter, QStringLiteral("0.00"),
        platform::Fonts::system(style::kColumnValueFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignCenter);
    // A long caption in a narrow column shrinks rather than being cut.
    column->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    column->titleLabel()->setMinimumScaleFactor(style::kColumnCaptionMinScale);
    return column;
}

// The thickness of one device pixel in layout units: at a scale of 3 it is 1/3, at 2 it is 0.5. A
// scale of 0 or less would give an infinite or negative height, so it falls back to 1.
double profitHairline() {
    const double scale = platform::DeviceProfile::current().scale;
    return scale > 0 ? 1.0 / scale : 1.0;
}

} // namespace

OVRINPositionDetailProfitCellzqv::OVRINPositionDetailProfitCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

// Adding 0 leaves the amount as it is; the sum is made for its last argument, which asks for two
// decimal places, so that "1.5" reads "1.50". An empty amount is taken as 0.
QString OVRINPositionDetailProfitCellzqv::twoDecimals(const QString& value) {
    return decimal::add(value.isEmpty() ? QStringLiteral("0") : value, QStringLiteral("0"), 2);
}

// The net result plus what the bound coupon paid out: a net -20 with 5 received gives -15. A deal
// without a coupon hands in an empty amount for the second part.
QString OVRINPositionDetailProfitCellzqv::closedTotal(const OVRINTradeClosePositionDetailModelzqv& deal) {
    const QString received = deal.u_bindRedpackage ? deal.u_bindRedpackage->receiveMoney : QString();
    return decimal::add(deal.u_netResult(), received);
}

void OVRINPositionDetailProfitCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_nameView = OVRINTitleValueNewViewzqv::withDirection(
        1, NSLocalizedString(QStringLiteral("Position_Profit")),
        platform::Fonts::system(style::kNameTitleFont, platform::FontWeight::Semibold), theme.titleColor, Qt::AlignLeft,
        NSLocalizedString(QStringLiteral("Position_Detail_ProfitTips")), platform::Fonts::system(style::kNameHintFont),
        theme.lightTitleColor, Qt::AlignLeft);
    m_nameView->setSpacing(style::kNameGap);
    // A hint longer than the room left of the headline shrinks rather than being cut.
    m_nameView->valueLabel()->setAdjustsFontSizeToFitWidth(true);
    m_nameView->valueLabel()->setMinimumScaleFactor(style::kColumnCaptionMinScale);
    ovrin_add(content, m_nameView);
    m_profitLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kProfitFont, platform::FontWeight::Semibold),
                                              theme.titleColor, Qt::AlignRight);
    m_profitLabel->setObjectName(QStringLiteral("detailProfit"));
    ovrin_add(content, m_profitLabel);
    ovrin_makeLayouts(m_profitLabel, [content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kEdge);
        make.top().equalTo(content).offset(style::kTop);
        // The headline is fixed at the right and grows leftwards, at most up to the left edge
        // inset.
        make.left().greaterThanOrEqualTo(content).offset(style::kEdge);
    });
    ovrin_makeLayouts(m_nameView, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kEdge);
        make.top().equalTo(content).offset(style::kTop);
        make.height().equalTo(style::kNameHeight);
        // The name starts out across the full width, as there is no headline yet to leave room
        // for; showHeadline() moves this right edge with each new text.
        make.right().equalTo(content).offset(-style::kEdge);
    });

    m_hairline = new platform::View;
    m_hairline->setBackgroundColor(theme.separatorColor);
    ovrin_add(content, m_hairline);
    ovrin_makeLayouts(m_hairline, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kEdge);
        make.right().equalTo(content).offset(-style::kEdge);
        // The vertical chain runs from the name, which has a fixed height, through this line to
        // the columns, so the length of the headline or the hint does not shift what is below.
        make.top().equalTo(platform::anchors(m_nameView).bottom).offset(style::kTop);
        make.height().equalTo(profitHairline());
    });
    m_profitWithOutStorgeView = profitColumn(QStringLiteral("Position_Profit"));
    m_profitWithOutStorgeView->setObjectName(QStringLiteral("columnProfit"));
    m_swapView = profitColumn(QStringLiteral("Position_Swap"));
    m_swapView->setObjectName(QStringLiteral("columnSwap"));
    m_commissionView = profitColumn(QStringLiteral("Position_Commission"));
    m_commissionView->setObjectName(QStringLiteral("columnCommission"));
    // The columns must all be in the content view before the constraints below, since each column
    // is placed against the one before it.
    for (OVRINTTitleValueViewzqv* column : {m_profitWithOutStorgeView, m_swapView, m_commissionView})
        ovrin_add(content, column);
    ovrin_makeLayouts(m_profitWithOutStorgeView, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kColumnsInset);
        make.top().equalTo(platform::anchors(m_hairline).top).offset(style::kTop);
        make.height().equalTo(style::kColumnHeight);
        // Three equal columns between the insets and the two gaps.
        make.width().equalTo(content).multipliedBy(1.0 / 3).offset(-(2 * style::kColumnsInset + 2 * style::kColumnsGap) / 3);
    });
    ovrin_makeLayouts(m_swapView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_profitWithOutStorgeView).right).offset(style::kColumnsGap);
        // Top, height and width are taken from the first column, so a change of size there carries
        // over to the other two.
        make.top().height().width().equalTo(m_profitWithOutStorgeView);
    });
    ovrin_makeLayouts(m_commissionView, [this, content](platform::ConstraintMaker& make) {
        // The last column needs no right constraint: the shared width already makes it end at the
        // right inset.
        make.left().equalTo(platform::anchors(m_swapView).right).offset(style::kColumnsGap);
        make.top().height().width().equalTo(m_profitWithOutStorgeView);
    });
    // Comes last because it ties the first column, which has to exist, to the bottom of the cell.
    ovrin_handleBottomLayout();
}

// Sets the headline and gives the name the room left beside it. Both setters must put their amount
// in through here, since setting the label alone would leave the name's width fitted to the
// previous amount.
void OVRINPositionDetailProfitCellzqv::showHeadline(const QString& text) {
    m_profitLabel->setText(text);
    // The title and its hint use the row up to the headline on the right.
    const double headline = m_profitLabel->intrinsicContentSize().width();
    // Only the right edge is updated; the name's left, top and height constraints from the build
    // stay in force.
    ovrin_updateLayouts(m_nameView, [this, headline](platform::ConstraintMaker& make) {
        // One edge inset lies right of the headline and one between it and the name. With an inset
        // of 16 and a headline 90 wide, the name ends 122 from the cell's right, 16 short of the
        // headline's start at 106.
        make.right().equalTo(contentView()).offset(-(2 * style::kEdge + headline));
    });
}

// Ties the cell's bottom to the columns, which completes the chain of constraints from top to
// bottom that a self-sizing row takes its height from.
void OVRINPositionDetailProfitCellzqv::ovrin_handleBottomLayout() {
    platform::View* content = contentView();
    ovrin_makeLayouts(m_profitWithOutStorgeView, [content](platform::ConstraintMaker& make) {
        make.bottom().equalTo(content).offset(-style::kTop);
    });
}

void OVRINPositionDetailProfitCellzqv::setPositionModel(const OVRINTradePositionModelPtr& position) {
    // Must come before any label is used, as the labels do not exist until the cell has been
    // built.
    ovrin_build();
    m_positionModel = position;
    // A null position is remembered, but the labels keep what they showed.
    if (!position)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The first column is the price profit before swap and commission, as on a closed
    // deal's page; the headline is what is left after both.
    m_profitWithOutStorgeView->valueLabel()->setText(
        twoDecimals(decimal::add(position->u_profitWithOutStorage, position->commission)));
    m_swapView->valueLabel()->setText(twoDecimals(position->storage));
    m_commissionView->valueLabel()->setText(twoDecimals(position->commission));
    showHeadline(OVRINQuotationUtilzqv::currencyString(position->profit));
    // An open position's profit moves with the prices: not live, it is grey.
    const QColor color = live_prices::colour(position_texts::isZeroOrMore(position->profit) ? theme.increasePriceColor
                                                                                            : theme.decreasePriceColor);
    m_profitLabel->setTextColor(color);
    m_profitWithOutStorgeView->titleLabel()->setTextColor(color);
}

void OVRINPositionDetailProfitCellzqv::setClosePositionDetailModel(const OVRINTradeClosePositionDetailModelzqv& deal) {
    // The build comes first here too, since this setter may be the first call on a new cell.
    ovrin_build();
    m_closePositionDetailModel = deal;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_profitWithOutStorgeView->valueLabel()->setText(twoDecimals(deal.profit));
    m_swapView->valueLabel()->setText(twoDecimals(deal.storage));
    m_commissionView->valueLabel()->setText(twoDecimals(deal.commission));
    // The total also counts the coupon's money, so the headline can differ from what the three
    // columns alone suggest.
    const QString total = closedTotal(deal);
    showHeadline(OVRINQuotationUtilzqv::currencyString(total));
    // The colour follows the total, not the price profit: a net -20 with 20 received is 0 and
    // takes the rise colour. It is not passed through live_prices::colour(), as a closed deal's
    // result no longer moves with the prices.
    const QColor color = position_texts::isZeroOrMore(total) ? theme.increasePriceColor : theme.decreasePriceColor;
    m_profitLabel->setTextColor(color);
    m_profitWithOutStorgeView->valueLabel()->setTextColor(color);
}

// ---- with the loss-protection block -----------------------------------------------------------

void OVRINPositionDetailProfitAndProtectionCellzqv::ovrin_onInitViews() {
    // The base has to build first, because the separator below is anchored to the first column,
    // which the base creates.
    OVRINPositionDetailProfitCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_line = new platform::View;
    m_line->setBackgroundColor(theme.separatorColor);
    ovrin_add(content, m_line);
    ovrin_makeLayouts(m_line, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kEdge);
        make.right().equalTo(content).offset(-style::kEdge);
        // The three columns share their top and height, so the bottom of the first one stands for
        // the whole row of columns.
        make.top().equalTo(platform::anchors(profitWithOutStorgeView()).bottom).offset(style::kProtectionLineGap);
        make.height().equalTo(profitHairline());
    });
    m_protectionContainer = new platform::View;
    m_protectionContainer->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.detailProtection);
    setCorner(m_protectionContainer, 3);
    ovrin_add(content, m_protectionContainer);
    ovrin_makeLayouts(m_protectionContainer, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kEdge);
        make.right().equalTo(content).offset(-style::kEdge);
        make.top().equalTo(platform::anchors(m_line).bottom).offset(style::kProtectionTop);
        make.height().equalTo(style::kProtectionHeight);
        // The strip's bottom is tied to the cell's, so the row's height takes in the separator,
        // the strip and the spaces around them.
        make.bottom().equalTo(content).offset(-style::kProtectionBottom);
    });
    m_protectionImageView = new platform::ImageView(platform::Images::named(style::kProtectionImage));
    // The picture goes into the content view, not into the strip: it is centred on the strip's top
    // edge, so half of it stands above, and a child widget is clipped to its parent. Being added
    // after the strip, it is drawn over it.
    ovrin_add(content, m_protectionImageView);
    ovrin_makeLayouts(m_protectionImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_protectionContainer);
        make.centerY().equalTo(platform::anchors(m_protectionContainer).top);
        make.size().equalTo(QSize(int(style::kProtectionImageWidth), int(style::kProtectionImageHeight)));
    });
    m_protectionTitleLabel = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Loss_Protection")),
        platform::Fonts::system(style::kProtectionTitleFont, platform::FontWeight::Semibold), theme.titleColor, Qt::AlignLeft);
    ovrin_add(m_protectionContainer, m_protectionTitleLabel);
    ovrin_makeLayouts(m_protectionTitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_protectionContainer).offset(style::kEdge);
        make.centerY().equalTo(m_protectionContainer);
    });
    m_protectionContentLabel = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kProtectionAmountFont, platform::FontWeight::Semibold),
        theme.increasePriceColor, Qt::AlignRight);
    m_protectionContentLabel->setObjectName(QStringLiteral("protectionAmount"));
    ovrin_add(m_protectionContainer, m_protectionContentLabel);
    ovrin_makeLayouts(m_protectionContentLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_protectionContainer).offset(-style::kEdge);
        make.centerY().equalTo(m_protectionContainer);
        // Keeps at least one edge inset between title and amount; the amount is tied at its right
        // and would otherwise grow over the title.
        make.left().greaterThanOrEqualTo(platform::anchors(m_protectionTitleLabel).right).offset(style::kEdge);
    });
}

void OVRINPositionDetailProfitAndProtectionCellzqv::setClosePositionDetailModel(const OVRINTradeClosePositionDetailModelzqv& deal) {
    // The base call also builds the cell, so it must come before the amount label is used below.
    OVRINPositionDetailProfitCellzqv::setClosePositionDetailModel(deal);
    // The same amount that closedTotal() adds to the net result, so the strip shows the part of
    // the headline that came from the coupon.
    const QString received = deal.u_bindRedpackage ? deal.u_bindRedpackage->receiveMoney : QString();
    // The amount is formatted as currency first and signed afterwards, so the sign ends up in
    // front of the finished text.
    m_protectionContentLabel->setText(addSymbol(OVRINQuotationUtilzqv::currencyString(received)));
}
