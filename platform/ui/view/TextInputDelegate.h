#pragma once

#include "platform/ui/view/TextInput.h"

namespace platform {

// The questions a text input of class Input asks its delegate and the notices it gives;
// every answer defaults to yes.
template <class Input>
class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;
    virtual bool shouldBeginEditing(Input& input) { Q_UNUSED(input); return true; }
    virtual void didBeginEditing(Input& input) { Q_UNUSED(input); }
    virtual bool shouldEndEditing(Input& input) { Q_UNUSED(input); return true; }
    virtual void didEndEditing(Input& input) { Q_UNUSED(input); }
    // Asked before a user edit (typing, deleting, pasting, the input view's keys) is
    // made; no refuses it whole. Text set by code is not asked about.
    virtual bool shouldChangeText(Input& input, const TextChange& change) {
        Q_UNUSED(input);
        Q_UNUSED(change);
        return true;
    }
    virtual void didChangeSelection(Input& input) { Q_UNUSED(input); }
};

} // namespace platform
