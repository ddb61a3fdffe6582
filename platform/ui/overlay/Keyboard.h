#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

namespace platform {

class Window;

// Keyboard notifications, posted through the notification centre with these names. The
// user info holds the frames (QRect, window coordinates) and the animation's length in
// seconds (double).
inline const QString kKeyboardWillShowNotification = QStringLiteral("UIKeyboardWillShowNotification");
inline const QString kKeyboardDidShowNotification = QStringLiteral("UIKeyboardDidShowNotification");
inline const QString kKeyboardWillHideNotification = QStringLiteral("UIKeyboardWillHideNotification");
inline const QString kKeyboardDidHideNotification = QStringLiteral("UIKeyboardDidHideNotification");
inline const QString kKeyboardWillChangeFrameNotification = QStringLiteral("UIKeyboardWillChangeFrameNotification");
inline const QString kKeyboardDidChangeFrameNotification = QStringLiteral("UIKeyboardDidChangeFrameNotification");
inline const QString kKeyboardFrameBeginUserInfoKey = QStringLiteral("UIKeyboardFrameBeginUserInfoKey");
inline const QString kKeyboardFrameEndUserInfoKey = QStringLiteral("UIKeyboardFrameEndUserInfoKey");
inline const QString kKeyboardAnimationDurationUserInfoKey = QStringLiteral("UIKeyboardAnimationDurationUserInfoKey");

// The on-screen keyboard. A text input that names an input view (setInputView) shows it
// docked at the bottom of its window while it has the focus, in place of the phone's
// keyboard; the desktop's keyboard types into every other input and takes no room on
// screen. Showing, swapping and hiding are announced with the notifications above.
//
// Keyboard avoidance: while the input view covers the focused input, the screen holding
// the input (the root screen or a presented one) is lifted so that the input's bottom
// edge lies `distanceFromKeyboard` above the keyboard, without lifting the input's top
// under the status bar; it settles back when the keyboard hides. Screens that move their
// own content out of the way are excluded.
class Keyboard : public QObject {
    Q_OBJECT
public:
    static Keyboard& shared();

    // The input view shown while `responder` has the focus; none gives the responder
    // back to the desktop keyboard. The input view belongs to the keyboard from then on:
    // it is deleted with its responder or when replaced.
    void setInputView(QWidget* responder, QWidget* inputView);
    QWidget* inputViewOf(const QWidget* responder) const;

    // The input view on screen (none while hidden) and the input it types into.
    QWidget* currentInputView() const { return m_shownView; }
    QWidget* currentResponder() const { return m_responder; }
    bool isShown() const { return m_shownView != nullptr; }
    // Where the keyboard is (or is going), in its window's coordinates; empty when hidden.
    QRect frame() const { return m_frame; }

    // Avoidance settings.
    bool isAvoidanceEnabled() const { return m_avoidance; }
    void setAvoidanceEnabled(bool enabled);
    int distanceFromKeyboard() const { return m_distance; }
    void setDistanceFromKeyboard(int points);
    // A screen view that lifts its own content; the keyboard leaves it in place.
    void excludeFromAvoidance(QWidget* screenView);
    bool isExcludedFromAvoidance(const QWidget* screenView) const;
    // A touch anywhere outside the focused text input (and the input view) ends editing;
    // a touch on a control (a button, a switch) does not.
    bool resignsOnTouchOutside() const { return m_resignOutside; }
    void setResignsOnTouchOutside(bool resigns);

    // How far the screen is lifted now (0 when not).
    int liftedBy() const { return m_lift; }
    // How far this screen view is lifted (0 for any other view); the window keeps the
    // lift when it lays its screens out again.
    int liftOf(const QWidget* screenView) const { return screenView && screenView == m_lifted ? m_lift : 0; }

    // Length of the keyboard's slide, in milliseconds.
    static constexpr int kAnimationMs = 250;

    // Called by a window being destroyed: the input view leaves it first.
    void windowClosing(Window* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Keyboard();
    void focusChanged(QWidget* old, QWidget* now);
    void show(QWidget* responder, QWidget* inputView, Window* window);
    void hide();
    void release(QWidget* inputView);
    void avoid();
    void liftTo(QWidget* screenView, int lift);
    void post(const QString& name, const QRect& begin, const QRect& end);

    struct Entry {
        const QObject* key = nullptr;   // the responder, compared by identity once it is gone
        QPointer<QWidget> responder;
        QPointer<QWidget> inputView;
    };
    QList<Entry> m_entries;
    QPointer<QWidget> m_shownView;
    QPointer<QWidget> m_responder;
    QPointer<Window> m_window;
    QRect m_frame;
    int m_generation = 0;

    bool m_avoidance = true;
    int m_distance = 10;
    bool m_resignOutside = false;
    QList<QPointer<QWidget>> m_excluded;
    QPointer<QWidget> m_lifted;
    int m_lift = 0;
    int m_liftGeneration = 0;
};

} // namespace platform
