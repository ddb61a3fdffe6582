#pragma once

#include <QObject>
#include <QPointer>

namespace platform {
class Button;
}

// Holds off a page's button that makes an order or sends a proof, so that it acts once:
// from the tap until the answer (hold()), and after an answer that takes the user on (the
// next page pushed, the browser opened) until the page shows again (pageAppears(), from
// the page's viewWillAppear) or the app comes back to the front, so that a double tap's
// second press, handled right after a fast answer while the page goes, sends nothing more.
// release() gives the button back at once (a refusal: the user stays on the page).
class SendingButtonHold : public QObject {
    Q_OBJECT
public:
    explicit SendingButtonHold(QObject* owner = nullptr);

    void setButton(platform::Button* button) { m_button = button; }
    // Off from the tap.
    void hold();
    // The answer keeps the user here: on again.
    void release();
    // The answer takes the user on: off until they are back.
    void holdUntilBack();
    void pageAppears();
    bool isHeld() const { return m_held; }

private:
    void set(bool held, bool untilBack);

    QPointer<platform::Button> m_button;
    bool m_held = false;
    bool m_untilBack = false;
};
