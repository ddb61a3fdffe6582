#include "ui/controls/SendingButtonHold.h"

#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Button.h"

SendingButtonHold::SendingButtonHold(QObject* owner) : QObject(owner) {
    platform::NotificationCenter::defaultCenter().addObserver(this, platform::kAppDidBecomeActiveNotification,
                                                              [this](const platform::Notification&) { pageAppears(); });
}

void SendingButtonHold::hold() {
    m_held = true;
    m_untilBack = false;
    if (m_button)
        m_button->setEnabled(false);
}

void SendingButtonHold::release() {
    m_held = false;
    m_untilBack = false;
    if (m_button)
        m_button->setEnabled(true);
}

void SendingButtonHold::holdUntilBack() {
    m_held = true;
    m_untilBack = true;
    if (m_button)
        m_button->setEnabled(false);
}

void SendingButtonHold::pageAppears() {
    if (m_untilBack)
        release();
}
