/*
 * Turns class names into table registrations: a name is looked up among the known classes, and the
 * table is given a factory that makes the view under that name. The two helpers answer whether the
 * name was of their kind, which lets the combined function try cells first and header/footers
 * second. A class has to be made known before its name is passed in, because an unknown name is
 * skipped without any report.
 */
#include "ui/list/UITableView+Register.h"

#include "ui/list/OVRINCellClasseszqv.h"

namespace {

bool registerCellNamed(platform::TableView* table, const QString& className) {
    if (!OVRINCellClasseszqv::contains(className))
        return false;
    // The name is captured by value, so the factory does not depend on the caller's string. It
    // serves as both the class to make and the reuse identifier.
    table->registerCell(className, [className]() -> platform::TableViewCell* {
        return OVRINCellClasseszqv::make(className, platform::TableViewCell::Style::Default, className);
    });
    return true;
}

bool registerHeaderFooterNamed(platform::TableView* table, const QString& className) {
    if (!platform::TypeRegistry::shared().isKind<platform::TableHeaderFooterView>(className))
        return false;
    table->registerHeaderFooter(className, [className]() -> platform::TableHeaderFooterView* {
        platform::TableHeaderFooterView* view =
            platform::TypeRegistry::shared().create<platform::TableHeaderFooterView>(className).release();
        // Only views of the kit's base class have ovrin_build; others are returned as created.
        if (auto* kitView = qobject_cast<OVRINBaseTableViewHeaderFooterViewzqv*>(view))
            kitView->ovrin_build();
        return view;
    });
    return true;
}

} // namespace

void ovrin_registeCellsWithClasses(platform::TableView* table, const QStringList& classNames) {
    if (!table)
        return;
    for (const QString& name : classNames)
        registerCellNamed(table, name);
}

void ovrin_registeHeaderFootersWithClasses(platform::TableView* table, const QStringList& classNames) {
    if (!table)
        return;
    for (const QString& name : classNames)
        registerHeaderFooterNamed(table, name);
}

void ovrin_registeAllWithClasses(platform::TableView* table, const QStringList& classNames) {
    if (!table)
        return;
    for (const QString& name : classNames) {
        if (!registerCellNamed(table, name))
            registerHeaderFooterNamed(table, name);
    }
}
