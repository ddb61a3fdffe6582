/*
 * Shows one open order as a card whose profit and current price follow the market. GeniusLiveOrder
 * holds the order and calls showLive on a change; setModel hands it the order, builds the views,
 * writes the fixed figures and then calls showLive itself for the first live values. The views
 * hang from one another top to bottom, with the Copy button between the grid and the band. Copy
 * taps leave through followBlock.
 */
#include "genius/screens/cells/OVRINGeniusTranscationCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/cells/GeniusFiguresGrid.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

namespace style = genius_style;

// Positions in the grid, matching the order of the titles passed to GeniusFiguresGrid.
// kCardCurrentPrice is the one that showLive rewrites; the others are set in setModel.
enum CardFigure { kCardOpenPrice, kCardCurrentPrice, kCardMargin, kCardOpenTime, kCardStopLoss, kCardTakeProfit };

} // namespace

OVRINGeniusTranscationCellzqv::OVRINGeniusTranscationCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {
    // Created in the constructor, before any views exist, so that model() and setModel can use
    // m_live at once.
    m_live = new GeniusLiveOrder(GeniusLiveOrder::Closed::Ignore,
                                 [this](GeniusLiveOrder::Change change) { showLive(change); }, this);
}

void OVRINGeniusTranscationCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_head = genius_parts::addOrderHead(content, style::kInset, style::kCardAmountTop);

    m_grid = new GeniusFiguresGrid({QStringLiteral("Deal_Success_OpenPrice"), QStringLiteral("Position_CurrentPrice"),
                                    QStringLiteral("Capital_Margin"), QStringLiteral("Position_OpenTime"),
                                    QStringLiteral("Position_SL"), QStringLiteral("Position_TP")});
    ovrin_add(content, m_grid);
    ovrin_makeLayouts(m_grid, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.right().equalTo(content).offset(-style::kInset);
        make.top().equalTo(platform::anchors(m_head.type).bottom).offset(style::kGridTop);
    });

    QPointer<OVRINGeniusTranscationCellzqv> self(this);
    m_copy = blackNormalStyle(NSLocalizedString(QStringLiteral("Transcation_Message_Follow")));
    m_copy->setObjectName(QStringLiteral("copyButton"));
    m_copy->setCornerRadius(style::kCardCopyHeight / 2);
    // The block is looked up at the time of the tap, so the host may set or replace followBlock
    // after the views are built.
    m_copy->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self && self->followBlock)
            self->followBlock();
    });
    ovrin_add(content, m_copy);
    ovrin_makeLayouts(m_copy, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kInset);
        // Button and band hang below the grid, so a taller grid pushes both down and the cell
        // grows.
        make.top().equalTo(platform::anchors(m_grid).bottom).offset(style::kCardCopyTop);
        make.width().equalTo(style::kCardCopyWidth);
        make.height().equalTo(style::kCardCopyHeight);
    });

    m_copiers = genius_parts::addCopiersRow(content);
    // The copiers row shares the button's centre line instead of having a line of its own.
    ovrin_makeLayouts(m_copiers.icon, [this](platform::ConstraintMaker& make) { make.centerY().equalTo(m_copy); });
    ovrin_makeLayouts(m_copiers.text, [this](platform::ConstraintMaker& make) {
        // A long copiers text ends 10 before the Copy button instead of running under it.
        make.right().lessThanOrEqualTo(platform::anchors(m_copy).left).offset(-style::kCardFollowersRight);
    });

    auto* band = new platform::View;
    band->setBackgroundColor(theme.lightBackgroundColor);
    ovrin_add(content, band);
    ovrin_makeLayouts(band, [this, content](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        // Measured from the button, not from the copiers row, and joined to the content's bottom
        // above; this is what gives the cell its height.
        make.top().equalTo(platform::anchors(m_copy).bottom).offset(style::kCardBandTop);
        make.height().equalTo(style::kBand);
    });
}

void OVRINGeniusTranscationCellzqv::setModel(const OVRINGeniusFollowListModelPtr& model) {
    // Comes before the null check, so a null model also replaces the order held for live updates
    // and showLive then has nothing to draw.
    m_live->setOrder(model);
    if (!model)
        return;
    ovrin_build();
    const OVRINGeniusFollowListModelzqv& order = *model;
    // Set on each fill in both directions, since a reused cell may have hidden the button for an
    // earlier order.
    m_copy->setHidden(genius_texts::isOwnOrder(order));
    m_head.symbol->setText(order.symbol);
    genius_texts::styleSideTag(m_head.type, order.isBuy());
    m_head.lots->setText(genius_texts::lots(order.volume()));
    m_grid->setValue(kCardOpenPrice, order.openPrice);
    // The margin is money held, no gain or loss: it carries no sign.
    m_grid->setValue(kCardMargin, OVRINQuotationUtilzqv::currencyString(order.openMargin));
    m_grid->setValue(kCardOpenTime, genius_texts::orderTime(order.openTime));
    m_grid->setValue(kCardStopLoss, genius_texts::stopPrice(order.sl));
    m_grid->setValue(kCardTakeProfit, genius_texts::stopPrice(order.tp));
    m_copiers.text->setAttributedText(genius_texts::copiers(order.followPeopleCount));
    // Price is the change that fills both the current price and the profit. Without this call a
    // reused cell would go on showing the figures of its last order until the next change.
    showLive(GeniusLiveOrder::Change::Price);
}

void OVRINGeniusTranscationCellzqv::showLive(GeniusLiveOrder::Change change) {
    const OVRINGeniusFollowListModelPtr& order = m_live->order();
    // m_grid is null until the views are built, so a change that comes earlier is dropped;
    // setModel draws the current values after building.
    if (!order || !m_grid)
        return;
    // Other kinds of change leave the price alone and refresh only the amount.
    if (change == GeniusLiveOrder::Change::Price)
        m_grid->setValue(kCardCurrentPrice, order->currentPrice);
    // Once the order is fully closed the realised total counts: with profit "5" and
    // totalCloseProfit "8", the card shows 8.
    const QString amount = order->alreadyCloseAll ? order->totalCloseProfit : order->profit;
    m_head.amount->setText(genius_texts::signedMoney(amount));
    m_head.amount->setTextColor(genius_texts::amountColor(amount));
}
