#pragma once

#include "chat/core/model/OVRINMessagezqv.h"

#include <QString>

// The cell message record with the side it is drawn on, its file and its picture size.
struct OVRINChatMessageModelzqv {
    bool isSender = false;   // the signed-in user sent it (drawn on the right)
    OVRINMessagezqv message;
    QString mediaPath;       // address or path of the message's file
    double imageWidth = 0;
    double imageHeight = 0;
    // The writer's name over the bubble: a group member's message to the user; empty for
    // the user's own and in a private chat.
    QString senderName;
};
