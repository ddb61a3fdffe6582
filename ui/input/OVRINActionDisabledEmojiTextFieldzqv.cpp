/*
 * Looks for an emoji mode among the language tags of the active input modes, here the one tag of
 * the current input method's locale.
 */
#include "ui/input/OVRINActionDisabledEmojiTextFieldzqv.h"

#include <QGuiApplication>
#include <QInputMethod>

std::optional<QString> OVRINActionDisabledEmojiTextFieldzqv::textInputMode() const {
    return emojiModeAmong(activeInputModes());
}

std::optional<QString> OVRINActionDisabledEmojiTextFieldzqv::emojiModeAmong(const QStringList& activeInputModes) {
    for (const QString& mode : activeInputModes) {
        // Cutting at "-" and then at "_" reduces both "en-US" and "en_US" to "en".
        const QString primary = mode.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (primary == QStringLiteral("emoji"))
            return mode;
    }
    return std::nullopt;
}

QStringList OVRINActionDisabledEmojiTextFieldzqv::activeInputModes() {
    QInputMethod* method = QGuiApplication::inputMethod();
    if (!method)
        return {};
    return {method->locale().bcp47Name()};
}
