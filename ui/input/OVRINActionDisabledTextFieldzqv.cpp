/*
 * Keeps edit commands from the inner line editor by filtering its events before it sees them. The
 * constructor turns off the context menu and installs the filter, which asks canPerformAction()
 * about edit shortcuts and hands other keys to the base class.
 */
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
// The edit-menu commands, as the keyboard's shortcuts reach them.
bool isEditCommand(const QKeyEvent* key) {
    // The Insert test catches Ctrl+Insert and Shift+Insert even where the platform's standard
    // bindings leave them out.
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
           key->matches(QKeySequence::Paste) || key->matches(QKeySequence::SelectAll) ||
           (key->key() == Qt::Key_Insert && key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
}
} // namespace

OVRINActionDisabledTextFieldzqv::OVRINActionDisabledTextFieldzqv(QWidget* parent) : platform::TextField(parent) {
    QLineEdit* editor = lineEdit();
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->installEventFilter(this);
}

bool OVRINActionDisabledTextFieldzqv::canPerformAction(const QString& action, QObject* sender) const {
    Q_UNUSED(action);
    Q_UNUSED(sender);
    return false;
}

bool OVRINActionDisabledTextFieldzqv::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        switch (event->type()) {
        // ShortcutOverride comes before KeyPress. Accepting it claims the key, so that a
        // window-wide shortcut does not act on it.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // The action name is empty, so an override of canPerformAction() cannot tell copy from
            // paste here.
            if (isEditCommand(static_cast<QKeyEvent*>(event)) && !canPerformAction(QString(), watched)) {
                event->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The middle button pastes the primary selection on X11.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                return true;
            break;
        default: break;
        }
    }
    return platform::TextField::eventFilter(watched, event);
}
