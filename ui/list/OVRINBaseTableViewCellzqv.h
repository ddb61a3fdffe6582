#pragma once

// The base of table cells: theme background, no selection highlight, the class name as
// reuse identifier and the hooks in which subclasses build (ovrin_onInitViews) and
// constrain (ovrin_pqd_onLayoutSuviews) their subviews. Made through make<T>() or the
// registration of UITableView+Register.h, the hooks run once right after construction; a
// cell made with plain new runs them at its first layout.

#include "platform/ui/list/TableViewCell.h"
#include "ui/list/CellID.h"

#include <QString>

class OVRINBaseTableViewCellzqv : public platform::TableViewCell {
    Q_OBJECT
public:
    explicit OVRINBaseTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    template <class T>
    static T* make(Style style = Style::Default, const QString& reuseIdentifier = QString()) {
        auto* cell = new T(style, reuseIdentifier);
        cell->ovrin_build();
        return cell;
    }
    // Runs the build hooks once.
    void ovrin_build();

    static constexpr double rowHeight() { return 44; }

protected:
    virtual void ovrin_onInitViews() {}
    virtual void ovrin_pqd_onLayoutSuviews() {}
    void layoutSubviews() override;

private:
    bool m_built = false;
};
