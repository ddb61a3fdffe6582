/*
 * Draws a header strip and a table of positions for one symbol, and acts on the taps in them. Data
 * enters through setModel, which filters the account's positions, refreshes or reloads the table,
 * then redraws the count and the total. The table asks this object for its rows, so
 * m_positionArray is the one list behind the row count, the cells, the total and the selection.
 * Folding changes only the flag in the symbol model and the arrow; the owner has to resize the row
 * from onToggleBlock. Closing goes through position_closer and reports success through
 * onClosedBlock.
 */
#include "market/screens/quotes/rows/OVRINSymbolListPositionViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/DecimalOperations.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/screens/quotes/rows/OVRINSymbolListPositionViewCellzqv.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/records/OrderDetailPages.h"
#include "trade/core/records/PositionCloser.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

namespace {
namespace fold_out_metrics = quote_row_metrics::fold_out;
} // namespace

OVRINSymbolListPositionViewzqv::OVRINSymbolListPositionViewzqv(QWidget* parent) : platform::View(parent) {
    ovrin_setupViews();
}

// The list has to give the row this height, or the positions are cut off. Open with 3 positions
// adds three row heights and one kUnfoldedExtra to the folded height; open with none still adds
// kUnfoldedExtra. Folded, the count plays no part.
double OVRINSymbolListPositionViewzqv::rowHeight(double base, double top, double bottom, qsizetype count, bool open) {
    const double folded = base + top + fold_out_metrics::kHeaderHeight + bottom;
    if (!open)
        return folded;
    return folded + fold_out_metrics::kRowHeight * double(count) + fold_out_metrics::kUnfoldedExtra;
}

OVRINSymbolListPositionViewzqv* OVRINSymbolListPositionViewzqv::addUnder(platform::TableViewCell& row,
                                                                         platform::View& band, double top,
                                                                         double bottom) {
    auto* foldOut = new OVRINSymbolListPositionViewzqv;
    ovrin_add(row.contentView(), foldOut);
    // Pinned on all four sides with no height of its own, the fold-out follows the row: under a
    // band of the base height, a row of folded height leaves it exactly the header strip.
    ovrin_makeLayouts(foldOut, [&band, top, bottom](platform::ConstraintMaker& make) {
        make.left().equalTo(fold_out_metrics::kInset);
        make.right().equalTo(-fold_out_metrics::kInset);
        make.top().equalTo(platform::anchors(&band).bottom).offset(top);
        make.bottom().equalTo(-bottom);
    });
    return foldOut;
}

QList<OVRINTradePositionModelPtr> OVRINSymbolListPositionViewzqv::positionsOf(
    const QString& symbolCode, const QList<OVRINTradePositionModelPtr>& positions) {
    QList<OVRINTradePositionModelPtr> found;
    // Null entries are dropped here, which is why drawTotal can dereference each position
    // unchecked. The code must match exactly, case included: EURUSD picks up neither eurusd nor
    // EURUSD.m.
    for (const OVRINTradePositionModelPtr& position : positions)
        if (position && position->symbol == symbolCode)
            found.append(position);
    return found;
}

void OVRINSymbolListPositionViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, theme.backgroundColor);
    setCornerRadius(fold_out_metrics::kCorner);
    setClipsToBounds(true);

    m_headerContainer = new platform::View;
    m_headerContainer->setObjectName(QStringLiteral("foldOutHeader"));
    setOvrin_background(m_headerContainer, theme.market.foldOutHeader);
    m_positionLabel = new platform::Label;
    m_positionLabel->setFont(platform::Fonts::system(fold_out_metrics::kTitleFont, platform::FontWeight::Medium));
    m_positionLabel->setTextColor(theme.market.foldOutTitle);
    m_positionLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_unFoldButton = new platform::Button;
    m_unFoldButton->setObjectName(QStringLiteral("foldOutButton"));
    m_unFoldButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_quotation_triangle_down")));
    m_unFoldButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_quotation_triangle_up")),
                             platform::ControlState::Selected);
    m_profitLabel = new platform::Label;
    m_profitLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), fold_out_metrics::kProfitFont));
    m_profitLabel->setTextColor(theme.increasePriceColor);
    m_profitLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_table = new platform::TableView;
    m_table->setObjectName(QStringLiteral("foldOutTable"));
    setOvrin_background(m_table, theme.market.foldOutRows);
    m_table->setRowHeight(OVRINSymbolListPositionViewCellzqv::rowHeight());
    // The height from rowHeight() has room for all the positions, so the table has nothing to
    // scroll.
    m_table->setScrollEnabled(false);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_table->setContentInset(QMarginsF(0, fold_out_metrics::kTableTop, 0, 0));
    ovrin_registeCellWithClass<OVRINSymbolListPositionViewCellzqv>(m_table);
    m_table->setDataSource(this);
    m_table->setDelegate(this);

    ovrin_add(this, m_headerContainer);
    ovrin_add(this, m_table);
    ovrin_add(m_headerContainer, m_positionLabel);
    ovrin_add(m_headerContainer, m_unFoldButton);
    ovrin_add(m_headerContainer, m_profitLabel);
    ovrin_makeLayouts(m_headerContainer, [](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(0);
        make.height().equalTo(fold_out_metrics::kHeaderHeight);
    });
    ovrin_makeLayouts(m_positionLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(fold_out_metrics::kTitleLeft);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_unFoldButton, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(fold_out_metrics::kButtonSize);
        make.right().equalTo(-fold_out_metrics::kButtonRight);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_profitLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_unFoldButton).left).offset(-fold_out_metrics::kProfitGap);
        make.centerY().equalTo(0);
    });
    // The table takes what is left under the strip. In a folded row that is nothing, and clipping
    // to bounds keeps the cells out of sight, so a toggle needs no hiding or showing of views.
    ovrin_makeLayouts(m_table, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(platform::anchors(m_headerContainer).bottom);
    });

    // One toggle a tap, on the arrow or anywhere else on the strip.
    ::addAction(m_headerContainer, [this] { ovrin_toggle(); });
    addEvents(m_unFoldButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_toggle(); });
}

// The account's positions are read only here, and nothing in this class watches them for changes,
// so the owner must call this again after each tick or change of the account's list.
void OVRINSymbolListPositionViewzqv::setModel(const OVRINSymbolModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    // Taken from the model on each draw, because a reused fold-out still has the arrow of the
    // symbol it showed before.
    m_unFoldButton->setSelected(model->u_unFold);
    QList<OVRINTradePositionModelPtr> positions =
        positionsOf(model->symbolCode, OVRINTradeAccountManagerzqv::shardManager().positionArray());
    // List equality compares the length and then the elements in order, so an added, closed or
    // moved position leads to the reload. Two empty lists are equal and the loop has nothing to
    // do. A row that has no cell fails the cast and is skipped.
    if (positions == m_positionArray) {
        // A tick: the same positions with new profits; the rows only draw again.
        for (int row = 0; row < m_positionArray.size(); ++row)
            if (auto* cell = qobject_cast<OVRINSymbolListPositionViewCellzqv*>(m_table->cellForRow(platform::IndexPath(0, row))))
                cell->setModel(m_positionArray.at(row));
    } else {
        // The new list must be in place before reloadData(), because the table's questions are
        // answered from m_positionArray. The local list is moved from here, so the count below
        // reads the member.
        m_positionArray = std::move(positions);
        m_table->reloadData();
    }
    m_positionLabel->setText(QStringLiteral("%1(%2)").arg(NSLocalizedString(QStringLiteral("Trade_Position"))).arg(m_positionArray.size()));
    drawTotal();
}

void OVRINSymbolListPositionViewzqv::drawTotal() {
    // Profits are added as decimal text, not as doubles: 12.50 and -20.00 come to -7.50. With no
    // positions the total stays 0.
    QString total = QStringLiteral("0");
    for (const OVRINTradePositionModelPtr& position : std::as_const(m_positionArray))
        total = decimal::add(total, position->profit);
    // The text and the colour both start from the raw total, so the formatted string is not parsed
    // back into a number.
    m_profitLabel->setText(OVRINQuotationUtilzqv::currencyString(total));
    m_profitLabel->setTextColor(live_prices::colour(OVRINQuotationUtilzqv::currencyColor(total)));
}

void OVRINSymbolListPositionViewzqv::ovrin_toggle() {
    if (!m_model)
        return;
    // The flag flips before the callback runs, so an owner that measures the row inside
    // onToggleBlock already sees the new state.
    m_model->u_unFold = !m_model->u_unFold;
    m_unFoldButton->setSelected(m_model->u_unFold);
    if (onToggleBlock)
        onToggleBlock(m_model);
}

// A closed market ends in an alert and sends no request. Otherwise the answer leads either to
// onClosedBlock or to the failure message. The position is not taken out of m_positionArray here
// even on success; it goes when the owner refreshes the account's list and calls setModel again.
void OVRINSymbolListPositionViewzqv::ovrin_close(const OVRINTradePositionModelPtr& position) {
    if (!position)
        return;
    // The controller is picked at the tap and held weakly, since the answer may arrive after the
    // screen or this view is gone. The two are checked separately: with the fold-out destroyed, a
    // failure is still shown as long as the controller lives.
    QPointer<platform::ViewController> controller(CommonKit::currentViewController());
    if (!position->tradeOpen) {
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(position->nextOpenTime), controller);
        return;
    }
    // Passing the position's own volume is what makes this a full close: a position of 0.30 lots
    // is closed for 0.30.
    position_closer::close(position, position->volume, controller,
                           [self = QPointer(this), controller](const OVRINResponseResultzqv& result) {
                               if (result.isSuccess()) {
                                   if (self && self->onClosedBlock)
                                       self->onClosedBlock();
                                   return;
                               }
                               // Told where the user tapped; the position stays in the list.
                               if (controller)
                                   OVRINBaseNetServicezqv::tellIfFailed(result, controller->view());
                           });
}

int OVRINSymbolListPositionViewzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINSymbolListPositionViewzqv::numberOfRows(platform::TableView&, int) { return int(m_positionArray.size()); }

platform::TableViewCell* OVRINSymbolListPositionViewzqv::cellForRow(platform::TableView& table,
                                                                    const platform::IndexPath& path) {
    // The static_cast relies on the class registered under this cell ID in ovrin_setupViews; the
    // two must change together.
    auto* row = static_cast<OVRINSymbolListPositionViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINSymbolListPositionViewCellzqv>(), path));
    // value() gives null for a row past the end of the list, and the cell ignores null and keeps
    // its content.
    row->setModel(m_positionArray.value(path.row));
    // Assigned on each request, because a fresh cell comes without a handler; a reused one just
    // gets the same handler again.
    row->ovrin_close = [this](const OVRINTradePositionModelPtr& position) { ovrin_close(position); };
    return row;
}

// Must stay the same kRowHeight that rowHeight() multiplies by the count, or the reserved space
// and the drawn rows drift apart.
double OVRINSymbolListPositionViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINSymbolListPositionViewCellzqv::rowHeight();
}

void OVRINSymbolListPositionViewzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Deselecting comes first, so the highlight also goes when the tap leads nowhere: no position
    // at that row, no navigation controller, or no page for the position.
    table.deselectRow(path, false);
    const OVRINTradePositionModelPtr position = m_positionArray.value(path.row);
    platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
    if (!position || !navigation)
        return;
    platform::ViewController::Ptr page = order_detail_pages::positionPage(*position);
    if (!page)
        return;
    // Has to be set before the push, which is when the navigation controller looks at it.
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}
