#include "ui/helpers/UIView+Common.h"

#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/gesture/GestureDispatcher.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "ui/base/KitHooks.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"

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

platform::LongPressGestureRecognizer* ovrin_addLongPressToShowQuickTranscationWithBlock(QWidget* view,
                                                                                        QuickTranscationBlock block) {
    if (!view)
        return nullptr;
    for (platform::GestureRecognizer* recognizer : platform::GestureDispatcher::shared().recognizersOf(view)) {
        if (!qobject_cast<platform::LongPressGestureRecognizer*>(recognizer))
            continue;
        // Off the view at once; deleted later, as this may run inside its own callback
        // (a cell reused while pressed).
        recognizer->setView(nullptr);
        recognizer->deleteLater();
    }
    return ovrin_addLongPressAction(view, [block = std::move(block)] {
        const std::optional<OVRINSymbolSideModelzqv> payload = block ? block() : std::nullopt;
        if (!payload || payload->symbol.trimmed().isEmpty())
            return;
        ZQHDeviceInfo::triggerUIImpactFeedbackGenerator();
        KitHooks::startQuickTranscation(payload->symbol, payload->side, QStringLiteral("0.01"), QString(), QString(),
                                        false, QStringLiteral("new"));
    });
}
