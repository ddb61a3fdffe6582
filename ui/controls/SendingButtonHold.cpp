/*
 * Remembers whether a page's button is held and whether coming back should free it, and mirrors
 * the held state onto the button by disabling it.
 */
#include "ui/controls/SendingButtonHold.h"

#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Button.h"

SendingButtonHold::SendingButtonHold(QObject* owner) : QObject(owner) {
    platform::NotificationCenter::defaultCenter().addObserver(this, platform::kAppDidBecomeActiveNotification,
                                                              [this](const platform::Notification&) { pageAppears(); });
}

void SendingButtonHold::hold() { set(true, false); }

void SendingButtonHold::release() { set(false, false); }

void SendingButtonHold::holdUntilBack() { set(true, true); }

void SendingButtonHold::set(bool held, bool untilBack) {
    m_held = held;
    m_untilBack = untilBack;
    if (m_button)
        m_button->setEnabled(!held);
}

void SendingButtonHold::pageAppears() {
    // Only holdUntilBack sets this flag, so a plain hold outlasts the app coming to the front
    // while the answer is pending.
    if (m_untilBack)
        release();
}
