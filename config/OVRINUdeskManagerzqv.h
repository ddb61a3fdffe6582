#pragma once

#include <functional>

class QObject;

// The customer-service chat hooks. Customer service runs through its web page and the
// chat widget, so both do nothing.
class OVRINUdeskManagerzqv {
public:
    static void configUdesk() {}
    // Returns at once; the completion is not called.
    static void ovrin_gotoUdeskMessageChatController(QObject* controller, std::function<void()> completion) {
        (void)controller;
        (void)completion;
    }
};
