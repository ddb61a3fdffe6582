#pragma once

#include <QtGlobal>

class OVRINChatBoxMoreViewzqv;

// Told which item of the more panel was tapped (its index).
class QZRChatBoxMoreViewDelegate {
public:
    virtual ~QZRChatBoxMoreViewDelegate() = default;
    virtual void chatBoxMoreView_didSelectItem(OVRINChatBoxMoreViewzqv& view, qint64 index) = 0;
};
