#include "chat/core/emoji/OVRINFaceManagerzqv.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/image/Images.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

std::optional<QList<OVRINEmotionzqv>>& emojiEmotionsSlot() {
    static std::optional<QList<OVRINEmotionzqv>> emotions;
    return emotions;
}

} // namespace

std::optional<QStringList> OVRINFaceManagerzqv::readStringArrayPlist(const QByteArray& data) {
    QXmlStreamReader xml(data);
    QStringList texts;
    int depth = 0; // of <array> elements
    bool sawArray = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("plist"))
                continue;
            if (name == QLatin1String("array")) {
                if (sawArray)
                    return std::nullopt; // nested arrays are not a list of texts
                sawArray = true;
                ++depth;
                continue;
            }
            if (name == QLatin1String("string") && depth == 1) {
                texts.append(xml.readElementText());
                continue;
            }
            return std::nullopt;
        }
        if (xml.isEndElement() && xml.name() == QLatin1String("array"))
            --depth;
    }
    if (xml.hasError() || !sawArray)
        return std::nullopt;
    return texts;
}

std::optional<QStringList> OVRINFaceManagerzqv::emojis() {
    bool found = false;
    const QByteArray data = platform::Resources::read(QStringLiteral("Emoji"), QStringLiteral("plist"), &found);
    if (!found)
        return std::nullopt;
    return readStringArrayPlist(data);
}

const QStringList& OVRINFaceManagerzqv::customExpression1Codes() {
    static const QStringList codes = [] {
        QStringList list;
        for (int i = 0; i < kCustomExpressionCount; ++i)
            list.append(QStringLiteral("[emo&%1;]").arg(i));
        return list;
    }();
    return codes;
}

const QStringList& OVRINFaceManagerzqv::customExpression1ImageNames() {
    static const QStringList names = [] {
        QStringList list;
        for (int i = 0; i < kCustomExpressionCount; ++i)
            list.append(QStringLiteral("ovrin_image_expression_custom_%1").arg(i));
        return list;
    }();
    return names;
}

std::optional<QList<OVRINEmotionzqv>> OVRINFaceManagerzqv::emojiEmotion() {
    auto& slot = emojiEmotionsSlot();
    if (slot)
        return slot;
    const std::optional<QStringList> texts = emojis();
    if (!texts)
        return std::nullopt;
    QList<OVRINEmotionzqv> emotions;
    emotions.reserve(texts->size());
    for (const QString& text : *texts) {
        OVRINEmotionzqv emotion;
        emotion.code = text;
        emotions.append(emotion);
    }
    slot = std::move(emotions);
    return slot;
}

const QList<OVRINEmotionzqv>& OVRINFaceManagerzqv::customEmotion() {
    static const QList<OVRINEmotionzqv> emotions = [] {
        QList<OVRINEmotionzqv> list;
        const QStringList& codes = customExpression1Codes();
        const QStringList& names = customExpression1ImageNames();
        for (int i = 0; i < codes.size(); ++i) {
            OVRINEmotionzqv emotion;
            emotion.face_id = codes.at(i);
            emotion.face_name = names.at(i);
            list.append(emotion);
        }
        return list;
    }();
    return emotions;
}

const QString& OVRINFaceManagerzqv::customExpressionPattern() {
    static const QString pattern = QStringLiteral("\\[emo&\\d+;\\]");
    return pattern;
}

platform::AttributedString OVRINFaceManagerzqv::ovrin_transferMessageString(const QString& text, const QFont& font,
                                                                            double lineHeight) {
    platform::TextAttributes fontOnly;
    fontOnly.font = font;
    platform::AttributedString result(text, fontOnly);

    static const QRegularExpression pattern(customExpressionPattern(), QRegularExpression::CaseInsensitiveOption);
    if (!pattern.isValid()) {
        platform::Log::error(QStringLiteral("chat"), pattern.errorString());
        return platform::AttributedString(text);
    }

    struct Replacement {
        int start;
        int length;
        platform::AttributedString with;
    };
    QList<Replacement> replacements;
    const QList<OVRINEmotionzqv>& custom = customEmotion();
    const double side = lineHeight - 3;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString code = match.captured(0);
        for (const OVRINEmotionzqv& emotion : custom) {
            if (emotion.face_id != code)
                continue;
            platform::AttributedString with(QStringLiteral(" "), fontOnly);
            with.append(platform::AttributedString::attachment(platform::Images::named(emotion.face_name),
                                                               QRectF(0, -3, side, side)));
            with.append(QStringLiteral(" "));
            replacements.append({int(match.capturedStart(0)), int(match.capturedLength(0)), std::move(with)});
        }
    }
    // From the last to the first, so that the earlier ranges stay where they were.
    for (auto it = replacements.crbegin(); it != replacements.crend(); ++it) {
        result.replaceCharacters(it->start, it->length, QString());
        result.insert(it->with, it->start);
    }
    return result;
}
