#pragma once

// The app's own keypad for decimal entry, installed as the input view of a text field:
// the digits 1 to 9 on the left, "0", hide, "." and delete on the right. Before each
// insertion or deletion it asks its delegate; it then edits the field itself, which
// reports the change as the field's edit-change event, so the field's owner handles
// keypad input exactly like typing. The keypad has no rules of its own about points,
// zeros or decimals: its delegate decides.
//
// The keypad holds its field and its delegate weakly. Main thread only.

#include "platform/core/WeakDelegate.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace platform {
class Button;
}

class OVRINNumberKeyBoardzqv;

// What the keypad asks before a key changes the field; an answer left unimplemented is yes.
class QZRNumberKeyBoardDelegate {
public:
    virtual ~QZRNumberKeyBoardDelegate() = default;
    // No stops the key before anything else is asked.
    virtual bool ovrin_numberKeyBoardShouldBeginEditing(OVRINNumberKeyBoardzqv& keyBoard) {
        Q_UNUSED(keyBoard);
        return true;
    }
    // The change the key would make (a range of the field's text and its replacement):
    // a key replaces the selection or goes in at the caret, delete takes the selection or
    // the character before the caret, the very place the keypad then edits; no refuses it.
    virtual bool numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) {
        Q_UNUSED(keyBoard);
        Q_UNUSED(change);
        return true;
    }
};

class OVRINNumberKeyBoardzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINNumberKeyBoardzqv(const QRect& frame = QRect(), QWidget* parent = nullptr);

    // A new keypad as wide as the screen and 130 points high plus the bottom safe area.
    static OVRINNumberKeyBoardzqv* ovrin_defaultNumberKeyBoard();

    template <class D>
    requires std::derived_from<D, QObject> && std::derived_from<D, QZRNumberKeyBoardDelegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate.set(nullptr); }
    QZRNumberKeyBoardDelegate* delegate() const { return m_delegate.get(); }
    platform::TextField* inputResponder() const { return m_inputResponder; }
    void setInputResponder(platform::TextField* field) { m_inputResponder = field; }

    // When set, each takes the place of the keypad's own insertion, deletion or hiding.
    std::function<void(const QString& key)> onValueChangeBlock;
    std::function<void()> onRemoveBlock;
    std::function<void()> onDismissBlock;

    // The digit keys 1 to 9 in reading order.
    QList<platform::Button*> numberButtons() const { return m_numberButtons; }
    platform::Button* zeroButton() const { return m_zeroButton; }
    platform::Button* dotButton() const { return m_dotButton; }
    platform::Button* removeButton() const { return m_removeButton; }
    platform::Button* dismissButton() const { return m_dismissButton; }

    // What the keys do.
    void ovrin_onValueChange(const QString& key);
    void ovrin_onRemoveAction();
    void ovrin_onDismissAction();

protected:
    void layoutSubviews() override;
    // The keypad slides out of the window before it hides: the window is painted again as
    // a whole, so no row of keys is left standing over the screen or sheet beneath it.
    void hideEvent(QHideEvent* event) override;

private:
    void setupView();
    void ovrin_onInitLeftView();
    void ovrin_onInitRightView();
    platform::Button* makeKey(const QString& title, bool digit, const QString& name);

    platform::WeakDelegate<QZRNumberKeyBoardDelegate> m_delegate;
    QPointer<platform::TextField> m_inputResponder;
    QList<platform::Button*> m_numberButtons;
    platform::Button* m_zeroButton = nullptr;
    platform::Button* m_dotButton = nullptr;
    platform::Button* m_removeButton = nullptr;
    platform::Button* m_dismissButton = nullptr;
};
