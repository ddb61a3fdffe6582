#pragma once

#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QStringList>
#include <optional>

// A restricted field that opens with the emoji keyboard where the device offers one.
class OVRINActionDisabledEmojiTextFieldzqv : public OVRINActionDisabledTextFieldzqv {
    Q_OBJECT
public:
    using OVRINActionDisabledTextFieldzqv::OVRINActionDisabledTextFieldzqv;

    // The first active input mode whose primary language is "emoji"; none when there is
    // none, and the keyboard of the user's choice shows.
    std::optional<QString> textInputMode() const;
    // The first of the modes (language tags, "en-US", "emoji") whose primary language is
    // "emoji".
    static std::optional<QString> emojiModeAmong(const QStringList& activeInputModes);
    // The input modes the device offers: the language of its input method.
    static QStringList activeInputModes();
};
