#pragma once

#include <QtGlobal>

class OVRINChatBoxMoreViewzqv;

// The items of the conversation's more panel, by their index.
enum class ChatMoreItem : qint64 { Photo = 0, Camera = 1, ShortVideo = 2, File = 3 };

// Told which item of the more panel was tapped (its index).
class QZRChatBoxMoreViewDelegate {
public:
    virtual ~QZRChatBoxMoreViewDelegate() = default;
    virtual void chatBoxMoreView_didSelectItem(OVRINChatBoxMoreViewzqv& view, qint64 index) = 0;
};
