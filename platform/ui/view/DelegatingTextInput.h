#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/view/TextInput.h"

#include <QPointer>
#include <concepts>

namespace platform {

// A text input of class Input (the class deriving from this one) with a delegate of class
// Delegate, a TextInputDelegate<Input>: the delegate is asked whether editing may begin and
// end and whether a user edit is taken, and told of editing and selection before the
// matching events are sent.
template <class Input, class Delegate>
class DelegatingTextInput : public TextInput {
public:
    // The delegate is not owned; it is forgotten when its object is destroyed.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, Delegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate.set(nullptr); }
    Delegate* delegate() const { return m_delegate.get(); }

protected:
    using TextInput::TextInput;

    bool shouldBeginEditing() override {
        Delegate* d = delegate();
        return !d || d->shouldBeginEditing(input());
    }
    bool shouldEndEditing() override {
        Delegate* d = delegate();
        return !d || d->shouldEndEditing(input());
    }
    void editingBegan() override { notify(&Delegate::didBeginEditing, ControlEvent::EditingDidBegin); }
    void editingEnded() override { notify(&Delegate::didEndEditing, ControlEvent::EditingDidEnd); }

    // A user edit left `after` in the editor with the caret at `caretAfter`: when the
    // delegate lets it change the text, it becomes the text. False when refused.
    bool takeEdit(const QString& after, int caretAfter) {
        Delegate* d = delegate();
        if (d && !d->shouldChangeText(input(), textChangeBetween(text(), after, caretAfter)))
            return false;
        storeText(after);
        return true;
    }
    // The caret or the selection moved; the delegate hears of it while editing.
    void selectionChanged() {
        if (Delegate* d = delegate(); d && isEditing())
            d->didChangeSelection(input());
    }
    // Gives the delegate the notice, then sends the events unless the notice destroyed
    // this input.
    void notify(void (Delegate::*notice)(Input&), ControlEvents events) {
        QPointer<TextInput> self(this);
        if (Delegate* d = delegate())
            (d->*notice)(input());
        if (self)
            sendActions(events);
    }

private:
    Input& input() { return static_cast<Input&>(*this); }

    WeakDelegate<Delegate> m_delegate;
};

} // namespace platform
