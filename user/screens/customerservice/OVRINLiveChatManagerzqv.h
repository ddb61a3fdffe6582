#pragma once

#include <QString>

// Hands the user over to the live customer chat: tells the chat widget who the visitor is,
// which chat group answers and the device's details, then opens the chat window.
//
// The widget belongs to another service, so it learns only what it needs to tell visitors
// apart: the app's name with the user's nickname and the user's id. The identity document,
// the phone number and the e-mail address stay in the app.
class OVRINLiveChatManagerzqv {
public:
    // The group id as the customer-service channel gives it (also an empty text); a null
    // text: the current language's group.
    static void show(const QString& groupId);
    // Device keys the widget never gets.
    static bool isExcludedKey(const QString& key);
};
