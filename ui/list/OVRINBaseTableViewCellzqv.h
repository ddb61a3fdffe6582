#pragma once

// The bases of table cells, section headers and footers and collection cells: theme
// background, no selection highlight, the class name as reuse identifier and the hooks in
// which subclasses build (ovrin_onInitViews / ovrin_setupViews) and constrain
// (ovrin_pqd_onLayoutSuviews) their subviews. Made through make<T>() or the registration
// of UITableView+Register.h, the hooks run once right after construction; a cell made
// with plain new runs them at its first layout.

#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/list/TableHeaderFooterView.h"
#include "platform/ui/list/TableViewCell.h"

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

class OVRINBaseTableViewHeaderFooterViewzqv : public platform::TableHeaderFooterView {
    Q_OBJECT
public:
    explicit OVRINBaseTableViewHeaderFooterViewzqv(const QString& reuseIdentifier = QString());
    void ovrin_build();
    static constexpr double viewHeight() { return 10; }

protected:
    virtual void ovrin_setupViews() {}
    void layoutSubviews() override;

private:
    bool m_built = false;
};

class OVRINBaseCollectionViewCellzqv : public platform::CollectionViewCell {
    Q_OBJECT
public:
    explicit OVRINBaseCollectionViewCellzqv(QWidget* parent = nullptr);
    void ovrin_build();
    static QSize itemSize() { return QSize(0, 0); }

protected:
    virtual void ovrin_onInitViews() {}
    void layoutSubviews() override;

private:
    bool m_built = false;
};

// The reuse identifier of a cell or header class: its class name.
template <class T>
QString cellID() {
    return QString::fromLatin1(T::staticMetaObject.className());
}
