#pragma once

#include "platform/ui/list/SwipeAction.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <functional>

namespace platform {

// The buttons behind a row swiped to the left, first action at the right end. As the
// row opens they widen together from nothing to their full widths.
class SwipeActionsView : public View {
    Q_OBJECT
public:
    SwipeActionsView(const QList<SwipeAction>& actions, std::function<void(int)> triggered);

    const QList<SwipeAction>& actions() const { return m_actions; }
    // The width of the open row's buttons.
    int fullWidth() const { return m_fullWidth; }
    QList<View*> buttons() const { return m_buttons; }

protected:
    void layoutSubviews() override;

private:
    QList<SwipeAction> m_actions;
    QList<View*> m_buttons;
    QList<int> m_widths;
    int m_fullWidth = 0;
};

} // namespace platform
