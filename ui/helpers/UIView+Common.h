#pragma once

// How views add their subviews and set their background, and the start and end of the
// skeleton placeholders of the lists inside a view.

#include "platform/ui/view/View.h"

#include <QColor>

// Adds the subview as the last (front-most) one.
void ovrin_add(platform::View* view, QWidget* subview);
void setOvrin_background(platform::View* view, const QColor& color);
QColor ovrin_background(const platform::View* view);

// Walks the view's subviews depth first: every table or collection view found starts (or
// ends) its skeleton placeholders, and the walk does not go into it. The view itself is
// never started or ended.
void ovrin_findTableAndCollectionInSubViewsThenShowSkeleton(QWidget* view);
void ovrin_findTableAndCollectionInSubViewsThenHideSkeleton(QWidget* view);
