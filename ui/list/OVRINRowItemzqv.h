#pragma once

// A row of a table built from a fixed list: the screen's own row kind, the class of the
// cell that shows it (added to OVRINCellClasseszqv) and a free payload. The row dequeues
// its cell from the table, or makes one of its class when the table has none.
//
// A screen names its row kinds in an enum class; the row keeps the kind as its number
// (`type`) and hands it back as the screen's kind:
//   OVRINRowItemzqv row(PendingEditRow::Price, cellID<PriceCell>());
//   if (row.is(PendingEditRow::Price)) ...   switch (row.kind<PendingEditRow>()) ...

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"

#include <QString>
#include <QVariant>
#include <type_traits>

class OVRINRowItemzqv {
public:
    OVRINRowItemzqv(qint64 type, const QString& cellClassName);
    template <class Kind>
        requires std::is_enum_v<Kind>
    OVRINRowItemzqv(Kind kind, const QString& cellClassName) : OVRINRowItemzqv(static_cast<qint64>(kind), cellClassName) {}
    virtual ~OVRINRowItemzqv() = default;

    template <class Kind>
    Kind kind() const {
        return static_cast<Kind>(type);
    }
    template <class Kind>
    bool is(Kind kind) const {
        return type == static_cast<qint64>(kind);
    }

    qint64 type = 0;
    QString cellClassName;
    platform::TableViewCell::Style cellStyle = platform::TableViewCell::Style::Default;
    QVariant userInfo;

    // Falls back to the cell class name (and keeps it) when cleared.
    QString reuseIdentifer();
    void setReuseIdentifer(const QString& identifier) { m_reuseIdentifer = identifier; }

    // A free cell of the table under the reuse identifier, else a new cell of the class
    // with the row's style and no selection highlight; null when the class is unknown.
    platform::TableViewCell* ovrin_reuseCellInTableView(platform::TableView* tableView);

private:
    QString m_reuseIdentifer;
};

class OVRINTitleValueRowItemzqv : public OVRINRowItemzqv {
public:
    OVRINTitleValueRowItemzqv(qint64 type, const QString& cellClassName, const QString& title, const QString& value);

    QString title;
    QString value;
};
