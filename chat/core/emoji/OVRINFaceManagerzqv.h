#pragma once

#include "chat/core/emoji/OVRINEmotionzqv.h"
#include "platform/ui/view/AttributedString.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The two emoji sets of the emoji panel and the rule that turns custom-expression codes
// inside a message text into inline pictures.
//
// The standard set comes from the resource "Emoji" (type "plist"): an array of emoji
// texts in escaped form (backslash-u sequences, see emojiDecode), one item per text. The
// custom set has 27 expressions, "[emo&0;]" to "[emo&26;]", drawn by the pictures
// "ovrin_image_expression_custom_0" to "..._26". Both are built on first use and kept;
// a missing emoji table gives none and is tried again on the next call. Main thread only.
class OVRINFaceManagerzqv {
public:
    static constexpr int kCustomExpressionCount = 27;

    // The escaped texts of the emoji table; none when the resource is missing or is not
    // an array of texts.
    static std::optional<QStringList> emojis();
    // "[emo&0;]" ... "[emo&26;]", and the picture names in the same order.
    static const QStringList& customExpression1Codes();
    static const QStringList& customExpression1ImageNames();

    static std::optional<QList<OVRINEmotionzqv>> emojiEmotion();
    static const QList<OVRINEmotionzqv>& customEmotion();
    // There is no animated set.
    static std::optional<QList<OVRINEmotionzqv>> gifEmotion() { return std::nullopt; }

    // The text in the font, every code of the custom set in it replaced by a space in the
    // font, the expression's picture (lineHeight - 3 square, 3 below the baseline) and a
    // plain space; codes not in the set stay as text.
    static platform::AttributedString ovrin_transferMessageString(const QString& text, const QFont& font,
                                                                  double lineHeight);
    // The custom-expression code pattern ("\[emo&\d+;\]", any case).
    static const QString& customExpressionPattern();

    // Reads the array of texts of an XML property list; none when it holds anything else.
    static std::optional<QStringList> readStringArrayPlist(const QByteArray& data);
};
