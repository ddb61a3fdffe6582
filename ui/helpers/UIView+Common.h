#pragma once

// How views add their subviews and set their background, the start and end of the
// skeleton placeholders of the lists inside a view, and the long press on a cell that
// opens the quick order entry.

#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/view/View.h"
#include "ui/helpers/OVRINSymbolSideModelzqv.h"

#include <QColor>
#include <functional>
#include <optional>

// Adds the subview as the last (front-most) one.
void ovrin_add(platform::View* view, QWidget* subview);
void setOvrin_background(platform::View* view, const QColor& color);
QColor ovrin_background(const platform::View* view);

// Walks the view's subviews depth first: every table or collection view found starts (or
// ends) its skeleton placeholders, and the walk does not go into it. The view itself is
// never started or ended.
void ovrin_findTableAndCollectionInSubViewsThenShowSkeleton(QWidget* view);
void ovrin_findTableAndCollectionInSubViewsThenHideSkeleton(QWidget* view);

// What a cell would trade if long-pressed now; none when it has nothing to trade.
using QuickTranscationBlock = std::function<std::optional<OVRINSymbolSideModelzqv>()>;
// Makes a long press on the view open the quick order entry (0.01 lots, no take-profit or
// stop-loss, not pending) for the symbol and side the callback answers when the press
// begins, with one heavy impact feedback; an answer of none, or of no symbol, does
// nothing. Every long press the view carried before is removed first, so a cell may call
// this again each time it is reused and still has exactly one.
platform::LongPressGestureRecognizer* ovrin_addLongPressToShowQuickTranscationWithBlock(QWidget* view,
                                                                                        QuickTranscationBlock block);
