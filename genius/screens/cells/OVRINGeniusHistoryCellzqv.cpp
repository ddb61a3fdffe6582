/*
 * Shows a closed order as a card that is filled once per model and has no live updates. The views
 * are created in ovrin_onInitViews and hang from one another top to bottom: head, figures grid,
 * copiers row, band. setModel makes sure they are built, then writes the order's texts into them,
 * addressing the grid by the positions in HistoryFigure.
 */
#include "genius/screens/cells/OVRINGeniusHistoryCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/cells/GeniusFiguresGrid.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace style = genius_style;

// Positions in the grid, in the same order as the titles given to GeniusFiguresGrid below. Moving
// a title without its enumerator would put a value under the wrong heading.
enum HistoryFigure { kHistoryOpenPrice, kHistoryOpenTime, kHistoryCloseTime, kHistoryStopLoss, kHistoryTakeProfit,
                     kHistoryBonus };

} // namespace

OVRINGeniusHistoryCellzqv::OVRINGeniusHistoryCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINGeniusHistoryCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_head = genius_parts::addOrderHead(content, style::kInset, style::kCardAmountTop);

    // Localisation keys, one for each HistoryFigure: the second, Position_OpenTime, belongs to
    // kHistoryOpenTime, which is 1.
    m_grid = new GeniusFiguresGrid({QStringLiteral("Deal_Success_OpenPrice"), QStringLiteral("Position_OpenTime"),
                                    QStringLiteral("Position_CloseTime"), QStringLiteral("Position_SL"),
                                    QStringLiteral("Position_TP"), QStringLiteral("Genius_Bonus_Amount")});
    ovrin_add(content, m_grid);
    ovrin_makeLayouts(m_grid, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.right().equalTo(content).offset(-style::kInset);
        make.top().equalTo(platform::anchors(m_head.type).bottom).offset(style::kGridTop);
    });

    m_copiers = genius_parts::addCopiersRow(content);
    // Only the vertical place is set here. The card and this cell share addCopiersRow but put the
    // row in different spots, so each adds its own constraint.
    ovrin_makeLayouts(m_copiers.icon, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_grid).bottom).offset(style::kHistoryFollowersTop);
    });
    // An upper limit, not a fixed edge: a short text keeps its own width and a long one stops at
    // the inset.
    ovrin_makeLayouts(m_copiers.text, [content](platform::ConstraintMaker& make) {
        make.right().lessThanOrEqualTo(content).offset(-style::kInset);
    });

    auto* band = new platform::View;
    band->setBackgroundColor(theme.lightBackgroundColor);
    ovrin_add(content, band);
    ovrin_makeLayouts(band, [this, content](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        // Closes the chain from the top of the content to its bottom. Without this link the height
        // of the cell would no longer follow from what it holds.
        make.top().equalTo(platform::anchors(m_copiers.text).bottom).offset(style::kHistoryBandTop);
        make.height().equalTo(style::kBand);
    });
}

void OVRINGeniusHistoryCellzqv::setModel(const OVRINGeniusFollowListModelPtr& model) {
    // Stored before the check, so after a null model model() returns null while the labels keep
    // the previous order.
    m_model = model;
    if (!model)
        return;
    // The head, grid and copiers pointers are set in ovrin_onInitViews, so the views must exist
    // before the setters below run.
    ovrin_build();
    const OVRINGeniusFollowListModelzqv& order = *model;
    m_head.symbol->setText(order.symbol);
    genius_texts::styleSideTag(m_head.type, order.isBuy());
    m_head.lots->setText(genius_texts::lots(order.volume()));
    m_head.amount->setText(genius_texts::signedMoney(order.totalCloseProfit));
    m_head.amount->setTextColor(genius_texts::amountColor(order.totalCloseProfit));
    m_grid->setValue(kHistoryOpenPrice, order.openPrice);
    m_grid->setValue(kHistoryOpenTime, genius_texts::orderTime(order.openTime));
    m_grid->setValue(kHistoryCloseTime, genius_texts::orderTime(order.lastCloseTime));
    m_grid->setValue(kHistoryStopLoss, genius_texts::stopPrice(order.sl));
    m_grid->setValue(kHistoryTakeProfit, genius_texts::stopPrice(order.tp));
    m_grid->setValue(kHistoryBonus, genius_texts::signedMoney(order.totalBonusProfit));
    m_copiers.text->setAttributedText(genius_texts::copiers(order.followPeopleCount));
}
