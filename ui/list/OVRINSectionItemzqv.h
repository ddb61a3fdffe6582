#pragma once

// One section of a table built from row items: every row it may show and the rows shown now.

#include "ui/list/OVRINRowItemzqv.h"

#include <QList>

#include <memory>

class OVRINSectionItemzqv {
public:
    using Rows = QList<std::shared_ptr<OVRINRowItemzqv>>;

    OVRINSectionItemzqv(qint64 type, const Rows& rowItems, const Rows& visableItems)
        : type(type), rowItems(rowItems), visableRowItems(visableItems) {}

    qint64 type = 0;
    Rows rowItems;
    Rows visableRowItems;
};
