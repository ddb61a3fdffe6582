/*
 * Maps a list of symbols onto table rows and keeps the rows in sight current. The style decides
 * row class, height and grouping, and both the first display and a later redraw go through
 * symbolsOfRow and feedQuoteRow, so a cell gets its group the same way in both. Prices and ticks
 * change the symbol models in place; applyTick returns an index that redrawSymbolAt turns back
 * into a row. RedrawQueue gathers such indexes between turns of the event loop. The row classes
 * have to be registered before a row is dequeued. The remaining helpers build and animate views.
 */
#include "market/screens/quotes/rows/QuoteRows.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/model/DecimalCompare.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleLineCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/screens/quotes/rows/QuoteRow.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "ui/helpers/UIView+GrandientLayer.h"
#include "ui/helpers/UIView+Layout.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Animator.h"
#include "ui/list/UITableView+Register.h"

#include <algorithm>

namespace quote_rows {

// The default row is returned after the switch, so a value outside the listed cases still gets a
// registered class. A new style needs a case here, in rowHeightForStyle and a class in
// registerRowClasses.
QString cellIDForStyle(QuoteListStyle style) {
    switch (style) {
    case QuoteListStyle::Change: return cellID<OVRINSymbolListStyleChangeCellzqv>();
    case QuoteListStyle::Grid: return cellID<OVRINSymbolListStyleGridCellzqv>();
    case QuoteListStyle::Trends: return cellID<OVRINSymbolListStyleLineCellzqv>();
    case QuoteListStyle::Rows: break;
    }
    return cellID<OVRINSymbolListTableViewCellzqv>();
}

double rowHeightForStyle(QuoteListStyle style) {
    switch (style) {
    case QuoteListStyle::Change: return OVRINSymbolListStyleChangeCellzqv::rowHeight();
    case QuoteListStyle::Grid: return OVRINSymbolListStyleGridCellzqv::rowHeight();
    case QuoteListStyle::Trends: return OVRINSymbolListStyleLineCellzqv::rowHeight();
    case QuoteListStyle::Rows: break;
    }
    return OVRINSymbolListTableViewCellzqv::rowHeight();
}

SkeletonConfiguration skeletonForStyle(QuoteListStyle style) {
    SkeletonConfiguration configuration;
    configuration.rowHeights = {rowHeightForStyle(style)};
    return configuration;
}

int rowCountForStyle(QuoteListStyle style, qsizetype count) {
    // Zero has to leave early: (0 - 1) / 3 truncates to 0 in C++, so the grid formula would give
    // one row for an empty list.
    if (count <= 0)
        return 0;
    // Rounds up for the grid: 6 symbols give 5 / 3 + 1 = 2 rows, 7 give 6 / 3 + 1 = 3.
    return style == QuoteListStyle::Grid ? int((count - 1) / 3 + 1) : int(count);
}

QList<OVRINSymbolModelPtr> symbolsOfRow(QuoteListStyle style, const QList<OVRINSymbolModelPtr>& symbols, int row) {
    if (row < 0)
        return {};
    if (style != QuoteListStyle::Grid)
        return row < symbols.size() ? QList<OVRINSymbolModelPtr>{symbols.at(row)} : QList<OVRINSymbolModelPtr>{};
    // Widened before multiplying, so a large row number can't overflow int.
    const qsizetype first = qsizetype(row) * 3;
    if (first >= symbols.size())
        return {};
    // The last group may be short: with 7 symbols, row 2 starts at 6 and takes min(3, 1) = 1
    // symbol.
    return symbols.mid(first, std::min<qsizetype>(3, symbols.size() - first));
}

int rowOfSymbol(QuoteListStyle style, int index) { return style == QuoteListStyle::Grid ? index / 3 : index; }

void registerRowClasses(platform::TableView& table) {
    ovrin_registeCellWithClass<OVRINSymbolListTableViewCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINSymbolListStyleChangeCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINSymbolListStyleGridCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINSymbolListStyleLineCellzqv>(&table);
}

namespace {

// The cast goes across from the cell class to the QuoteRow interface, so a cell that doesn't
// implement it is left alone. A grid row is handed even an empty group, while the single-symbol
// styles keep what they show when there is no symbol.
void feedQuoteRow(platform::TableViewCell* cell, QuoteListStyle style, const QList<OVRINSymbolModelPtr>& group) {
    auto* row = dynamic_cast<QuoteRow*>(cell);
    if (!row)
        return;
    if (style == QuoteListStyle::Grid)
        row->setSymbolArray(group);
    else if (!group.isEmpty())
        row->setSymbolModel(group.first());
}

} // namespace

platform::TableViewCell* dequeueRow(platform::TableView& table, QuoteListStyle style,
                                    const QList<OVRINSymbolModelPtr>& symbols, const platform::IndexPath& path,
                                    const QString& cellID) {
    platform::TableViewCell* cell = table.dequeueReusableCell(cellID.isEmpty() ? cellIDForStyle(style) : cellID, path);
    feedQuoteRow(cell, style, symbolsOfRow(style, symbols, path.row));
    return cell;
}

platform::TableViewCell* dequeueListRow(platform::TableView& table, QuoteListStyle style,
                                        const QList<OVRINSymbolModelPtr>& symbols, const platform::IndexPath& path,
                                        const QString& cellID) {
    platform::TableViewCell* cell = dequeueRow(table, style, symbols, path, cellID);
    // Matches the default row class and classes derived from it. These rows hold one symbol each,
    // so the path's row is also the symbol's index.
    if (auto* row = qobject_cast<OVRINSymbolListTableViewCellzqv*>(cell)) {
        const OVRINSymbolModelPtr symbol = symbols.value(path.row);
        // Set on every dequeue, because a reused cell still carries the closure of the symbol it
        // showed before. The closure holds its own copy of the pointer and doesn't look the symbol
        // up in the list again at tap time.
        row->onSideTapBlock = [symbol](OrderSide side) {
            OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(symbol.get(), side);
        };
    }
    return cell;
}

// Several ticked symbols can share a grid row: indexes 3 and 5 both fall in row 1, and the first
// redraw already hands over the whole group. The row is noted whether or not it is in sight.
void redrawTickedRows(platform::TableView& table, QuoteListStyle style, const QList<OVRINSymbolModelPtr>& symbols,
                      const QList<int>& symbolIndexes) {
    QList<int> rowsDrawn;
    for (int index : symbolIndexes) {
        const int row = rowOfSymbol(style, index);
        if (rowsDrawn.contains(row))
            continue;
        rowsDrawn.append(row);
        redrawSymbolAt(table, style, symbols, index);
    }
}

// The pointers must not be null; an empty list gives an empty string.
QString joinedSymbolCodes(const QList<OVRINSymbolModelPtr>& symbols) {
    QStringList codes;
    codes.reserve(symbols.size());
    for (const OVRINSymbolModelPtr& symbol : symbols)
        codes.append(symbol->symbolCode);
    return codes.join(u',');
}

void applyPriceAnswer(const QList<OVRINSymbolModelPtr>& prices, const QList<OVRINSymbolModelPtr>& symbols) {
    for (const OVRINSymbolModelPtr& price : prices) {
        for (const OVRINSymbolModelPtr& symbol : symbols) {
            if (symbol->symbolCode != price->symbolCode)
                continue;
            symbol->syncAsk(price->ask, price->bid, price->tradeOpen);
            symbol->tickSize = price->tickSize;
            // Later symbols with the same code keep their values; a price whose code isn't in the
            // list changes nothing.
            break;
        }
    }
}

int applyTick(const OVRINLatestQuotationModelzqv& tick, const QList<OVRINSymbolModelPtr>& symbols) {
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        OVRINSymbolModelzqv& symbol = *symbols.at(i);
        if (!tick.isFor(symbol.symbolCode))
            continue;
        symbol.syncAsk(tick.a, tick.b);
        symbol.t = tick.t;
        return int(i);
    }
    return -1;
}

// Feeds the existing cell in place instead of reloading it, so a tap closure set by dequeueListRow
// stays. The list is taken to be in section 0. An index of -1, as applyTick returns for an unknown
// code, is turned away.
bool redrawSymbolAt(platform::TableView& table, QuoteListStyle style, const QList<OVRINSymbolModelPtr>& symbols,
                    int index) {
    if (index < 0 || index >= symbols.size())
        return false;
    const int row = rowOfSymbol(style, index);
    platform::TableViewCell* cell = table.cellForRow(platform::IndexPath{0, row});
    if (!cell)
        return false;
    feedQuoteRow(cell, style, symbolsOfRow(style, symbols, row));
    return true;
}

// Held apart from the queue so that a posted callback can outlive it. The flag scheduled is true
// from posting until that callback runs, which keeps at most one callback waiting.
struct RedrawQueue::State {
    Redraw redraw;
    QList<int> pending;
    bool scheduled = false;
};

RedrawQueue::RedrawQueue(Redraw redraw) : m_state(std::make_shared<State>()) { m_state->redraw = std::move(redraw); }

RedrawQueue::~RedrawQueue() = default;

void RedrawQueue::add(int symbolIndex) {
    if (!m_state->pending.contains(symbolIndex))
        m_state->pending.append(symbolIndex);
    if (m_state->scheduled)
        return;
    m_state->scheduled = true;
    // Only a weak reference is posted: once the queue is gone, the callback does nothing. While it
    // runs, the locked pointer keeps the state and its function alive even if the redraw destroys
    // the queue.
    platform::MainQueue::async([weak = std::weak_ptr<State>(m_state)] {
        if (const std::shared_ptr<State> state = weak.lock()) {
            // Reset, and the list emptied, before redraw is called, so an index added during the
            // redraw starts a fresh list and posts a new turn.
            state->scheduled = false;
            const QList<int> due = std::exchange(state->pending, {});
            if (!due.isEmpty() && state->redraw)
                state->redraw(due);
        }
    });
}

// A callback already posted stays posted; it finds an empty list, or draws what was added since.
void RedrawQueue::clear() { m_state->pending.clear(); }

void RedrawQueue::flush() {
    const QList<int> due = std::exchange(m_state->pending, {});
    if (!due.isEmpty() && m_state->redraw)
        m_state->redraw(due);
}

bool RedrawQueue::isEmpty() const { return m_state->pending.isEmpty(); }

QString changeText(const OVRINSymbolModelzqv& model) {
    const QString change = model.u_amplitude();
    return change.isEmpty() ? kNoValue : change;
}

// Works on a copy, so the price prepared in the model keeps its own colours for other uses.
platform::AttributedString recoloured(const platform::AttributedString& price, const QColor& color) {
    platform::AttributedString copy = price;
    platform::TextAttributes colour;
    colour.withColor(color);
    copy.addAttributes(colour, 0, copy.length());
    return copy;
}

QColor flashTint(const QColor& color) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    return theme.riseFallTint(color, theme.backgroundColor);
}

void flash(platform::View& rise, platform::View& fall, qint64 bidRiseType) {
    if (bidRiseType != 1 && bidRiseType != 2) {
        // Nothing to show: end a fade still running rather than start an empty one.
        platform::Animator::removeAnimations(&rise);
        platform::Animator::removeAnimations(&fall);
        rise.setAlpha(0);
        fall.setAlpha(0);
        return;
    }
    // Both start values are set, so a change of direction takes effect at once: a rise during a
    // fall's fade drops the fall view straight to 0.
    rise.setAlpha(bidRiseType == 1 ? 1 : 0);
    fall.setAlpha(bidRiseType == 2 ? 1 : 0);
    platform::Animator::with(quote_row_metrics::kFlashMs).alpha(&rise, 0).alpha(&fall, 0).start();
}

platform::View* addRowContainer(platform::TableViewCell& row, double height) {
    auto* container = new platform::View;
    ovrin_add(row.contentView(), container);
    ovrin_makeLayouts(container, [height](platform::ConstraintMaker& make) {
        // The bottom isn't pinned; the height alone sets the band, and a taller cell leaves room
        // beneath it.
        make.left().right().top().equalTo(0);
        make.height().equalTo(height);
    });
    return container;
}

platform::ImageView* addClosedBadge(platform::View& parent) {
    auto* badge = new platform::ImageView;
    badge->setImage(platform::Images::named(quote_row_metrics::kClosedBadge));
    ovrin_add(&parent, badge);
    ovrin_makeLayouts(badge, [](platform::ConstraintMaker& make) {
        make.left().top().equalTo(0);
        make.width().height().equalTo(quote_row_metrics::kClosedBadgeSize);
    });
    return badge;
}

// The view is returned without a parent, so the caller has to add it to one. Its frame is rounded
// to whole units, while the gradient keeps the exact rectangle.
platform::View* makeFlashView(const QRectF& frame, qint64 gradientStyle, const QColor& from, const QColor& to) {
    auto* view = new platform::View;
    view->setFrame(frame.toRect());
    addGradientLayerWithFrame(view, frame, gradientStyle, from, to);
    view->setAlpha(0);
    view->setUserInteractionEnabled(false);
    return view;
}

void MiniLineFeed::feed(OVRINQuotationLineViewzqv& line, const OVRINSymbolModelPtr& model) {
    if (!model)
        return;
    // Strictly below the previous close counts as falling; a bid equal to it doesn't.
    const bool falling = market::compareDecimals(model->bid, model->yc) < 0;
    const void* points = model->u_selectKlineCache.constData();
    const qsizetype count = model->u_selectKlineCache.size();
    // The points are compared by address and size, not by value, which keeps the check cheap on
    // every tick. Asking the line for its model also catches a line that was given another one
    // elsewhere.
    if (model.get() == m_model && line.model() == model && points == m_points && count == m_count &&
        falling == m_falling)
        return;
    // Kept as a bare address for comparison and never dereferenced, so it doesn't extend the
    // model's life.
    m_model = model.get();
    m_points = points;
    m_count = count;
    m_falling = falling;
    line.setModel(model);
}

} // namespace quote_rows
