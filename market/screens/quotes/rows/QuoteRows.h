#pragma once

// How a quote list shows its symbols in the chosen list style: which row class, how
// many table rows, which symbols each row holds, and the tick path that redraws the one
// row in sight that shows a ticked symbol. Shared by every quote list page.

#include "market/core/model/OVRINLatestQuotationModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/quotes/rows/QuoteRow.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "platform/ui/list/IndexPath.h"
#include "platform/ui/view/AttributedString.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

namespace platform {
class ImageView;
class TableView;
class TableViewCell;
class View;
} // namespace platform

class OVRINQuotationLineViewzqv;

namespace quote_rows {

// The reuse identifier (class name) and the fixed height of a style's row class.
QString cellIDForStyle(QuoteListStyle style);
double rowHeightForStyle(QuoteListStyle style);
// Loading placeholders drawn as rows of the style's height.
SkeletonConfiguration skeletonForStyle(QuoteListStyle style);

// Table rows for `count` symbols: one per symbol, one per three (the last one possibly
// short) in grid style.
int rowCountForStyle(QuoteListStyle style, qsizetype count);
// The symbols table row `row` shows, in list order; none past the end.
QList<OVRINSymbolModelPtr> symbolsOfRow(QuoteListStyle style, const QList<OVRINSymbolModelPtr>& symbols, int row);
// The table row that shows symbol `index`.
int rowOfSymbol(QuoteListStyle style, int index);

// Makes the four row classes known to the table.
void registerRowClasses(platform::TableView& table);
// A row of the style for the table row, given its symbols; of the class registered under
// `cellID` instead of the style's own when one is given (a row class of the style).
platform::TableViewCell* dequeueRow(platform::TableView& table, QuoteListStyle style,
                                    const QList<OVRINSymbolModelPtr>& symbols, const platform::IndexPath& path,
                                    const QString& cellID = QString());

// dequeueRow for a list page: a default row also opens the symbol's page for the side of
// the price box tapped.
platform::TableViewCell* dequeueListRow(platform::TableView& table, QuoteListStyle style,
                                        const QList<OVRINSymbolModelPtr>& symbols, const platform::IndexPath& path,
                                        const QString& cellID = QString());
// Draws again, once each, the rows in sight that show the ticked symbols.
void redrawTickedRows(platform::TableView& table, QuoteListStyle style, const QList<OVRINSymbolModelPtr>& symbols,
                      const QList<int>& symbolIndexes);
// The symbols' codes in order, joined with "," (the price request's list).
QString joinedSymbolCodes(const QList<OVRINSymbolModelPtr>& symbols);
// A price answer applied to the list: for each price, the first symbol of its code takes
// the ask, bid and open flag (and with them its rise types, range and coloured prices)
// and the tick size.
void applyPriceAnswer(const QList<OVRINSymbolModelPtr>& prices, const QList<OVRINSymbolModelPtr>& symbols);

// Applies the tick to the first symbol with its code: new prices (the open flag kept),
// rise types, the day's high and low, and the tick's time. The index of that symbol, or
// -1 when the list has none.
int applyTick(const OVRINLatestQuotationModelzqv& tick, const QList<OVRINSymbolModelPtr>& symbols);
// Hands the row in sight that shows symbol `index` its symbols again; rows out of sight
// are left for the table to draw when they scroll in. True when a row was redrawn.
bool redrawSymbolAt(platform::TableView& table, QuoteListStyle style, const QList<OVRINSymbolModelPtr>& symbols,
                    int index);

// Shown for a value that is not known (a price, a change without a previous close).
inline const QString kNoValue = QStringLiteral("--");
// The day's change in percent, or kNoValue when there is no previous close to measure it
// against.
QString changeText(const OVRINSymbolModelzqv& model);

// Rows waiting to be drawn again after their symbols ticked, drawn once on the next turn
// of the event loop: a row whose symbol ticks many times before the screen is painted is
// drawn once, with its latest prices. The models take every tick at once.
class RedrawQueue {
public:
    // Gets the indexes of the ticked symbols, each once, in the order they first ticked.
    using Redraw = std::function<void(const QList<int>& symbolIndexes)>;

    explicit RedrawQueue(Redraw redraw);
    ~RedrawQueue();
    RedrawQueue(const RedrawQueue&) = delete;
    RedrawQueue& operator=(const RedrawQueue&) = delete;

    // The symbol's row is drawn again on the next turn of the loop.
    void add(int symbolIndex);
    // Forgets what waits: the table is about to draw every row afresh.
    void clear();
    // Draws what waits now.
    void flush();
    bool isEmpty() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// The prepared price in one colour throughout; the fonts stay.
platform::AttributedString recoloured(const platform::AttributedString& price, const QColor& color);

// The parts every row style builds alike.
// The band at the top of the row's content view, as high as the row style, that holds the
// row's views (fold-out variants put theirs under it).
platform::View* addRowContainer(platform::TableViewCell& row, double height);
// The market-closed badge in the top-left corner of a row or tile.
platform::ImageView* addClosedBadge(platform::View& parent);
// A long press on the view starts a quick order to sell the symbol the row (or tile) shows
// when pressed; nothing while it shows none.
template <class Row>
void installSellLongPress(QWidget* pressed, Row* row) {
    ovrin_addLongPressToShowQuickTranscationWithBlock(
        pressed, [self = QPointer<Row>(row)]() -> std::optional<OVRINSymbolSideModelzqv> {
            if (!self || !self->symbolModel())
                return std::nullopt;
            return OVRINSymbolSideModelzqv::modelWithSymbol(self->symbolModel()->symbolCode, OrderSide::Sell);
        });
}

// The tint a price flash fades from (or towards) for a rise or fall colour: green, red and
// blue each have their own; any other colour gives the theme's background.
QColor flashTint(const QColor& color);
// A price flash: the rise view (bid rise type 1) or the fall view (2) shows at once, then
// both fade out over half a second; other rise types leave both hidden. A new flash
// takes over one still fading.
void flash(platform::View& rise, platform::View& fall, qint64 bidRiseType);
// A flash view over the frame: a gradient of the two colours in the direction of
// addGradientLayerWithFrame's style, hidden until a flash and never taking touches.
platform::View* makeFlashView(const QRectF& frame, qint64 gradientStyle, const QColor& from, const QColor& to);

// Feeds a mini line only when what it draws changed: another symbol, other minute points
// or the bid moving to the other side of the previous close. A tick leaves the points
// alone, so most ticks cost the line nothing.
class MiniLineFeed {
public:
    void feed(OVRINQuotationLineViewzqv& line, const OVRINSymbolModelPtr& model);

private:
    const OVRINSymbolModelzqv* m_model = nullptr;
    const void* m_points = nullptr;
    qsizetype m_count = -1;
    bool m_falling = false;
};

} // namespace quote_rows
