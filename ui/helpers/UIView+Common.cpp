#include "ui/helpers/UIView+Common.h"

#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/SkeletonPlaceholder.h"

void ovrin_add(platform::View* view, QWidget* subview) {
    if (view && subview)
        view->addSubview(subview);
}

void setOvrin_background(platform::View* view, const QColor& color) {
    if (view)
        view->setBackgroundColor(color);
}

QColor ovrin_background(const platform::View* view) {
    return view ? view->backgroundColor() : QColor();
}

namespace {
template <class Step>
void walkLists(QWidget* view, const Step& step) {
    if (!view)
        return;
    for (QObject* child : view->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        auto* table = qobject_cast<platform::TableView*>(widget);
        auto* collection = qobject_cast<platform::CollectionView*>(widget);
        if (table || collection) {
            step(static_cast<platform::ScrollView*>(widget));
            continue;
        }
        walkLists(widget, step);
    }
}
} // namespace

void ovrin_findTableAndCollectionInSubViewsThenShowSkeleton(QWidget* view) {
    walkLists(view, [](platform::ScrollView* list) { SkeletonPlaceholder::show(list); });
}

void ovrin_findTableAndCollectionInSubViewsThenHideSkeleton(QWidget* view) {
    walkLists(view, [](platform::ScrollView* list) { SkeletonPlaceholder::hide(list); });
}
