#pragma once

#include "platform/ui/list/IndexPath.h"

#include <QRectF>
#include <QString>

namespace platform {

// Where a collection layout puts one element: a cell, or a supplementary view of a
// kind (a section header or footer) for its section.
struct CollectionLayoutAttributes {
    enum class Category { Cell, Supplementary };

    IndexPath indexPath;
    Category category = Category::Cell;
    QString kind;          // supplementary views only
    QRectF frame;          // content coordinates
    int zIndex = 0;        // higher above lower

    bool isCell() const { return category == Category::Cell; }
    static CollectionLayoutAttributes cell(const IndexPath& path, const QRectF& frame) {
        CollectionLayoutAttributes a;
        a.indexPath = path;
        a.frame = frame;
        return a;
    }
    static CollectionLayoutAttributes supplementary(const QString& kind, const IndexPath& path, const QRectF& frame) {
        CollectionLayoutAttributes a;
        a.category = Category::Supplementary;
        a.kind = kind;
        a.indexPath = path;
        a.frame = frame;
        a.zIndex = 1;
        return a;
    }
};

} // namespace platform
