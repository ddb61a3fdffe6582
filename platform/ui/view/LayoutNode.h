#pragma once

#include "platform/ui/view/Constraint.h"

#include <QObject>

namespace platform {

// The layout state attached to one widget: the constraints whose first item it is,
// its hugging and compression priorities, and, for containers that are not Views,
// the watch on resizes that resolves their subviews.
class LayoutNode : public QObject {
    Q_OBJECT
public:
    static LayoutNode* of(const QWidget* widget);
    static LayoutNode* ensure(QWidget* widget);

    explicit LayoutNode(QWidget* widget);
    ~LayoutNode() override;

    QWidget* widget() const { return m_widget; }
    ConstraintList constraints;
    double hugging[2] = {250, 250};
    double compression[2] = {750, 750};
    bool hasConstraints() const { return !constraints.empty(); }
    // Resolve the widget's subviews on its resizes (for containers that are not Views).
    void hostSubviews();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    bool m_hosting = false;
};

} // namespace platform
