/*
 * Builds a chat message from a JSON body and derives the sender's standing from the level text.
 * Most rank tests here go through integerLevel, which tolerates blanks, a sign and trailing
 * characters, while isHost in the header compares the exact text. The gift count of a combo is
 * summed in place by append.
 */
#include "live/core/chatroom/OVRINChatModelzqv.h"

#include "config/OVRINBundleExzqv.h"

#include "platform/core/ModelJson.h"

#include <QJsonDocument>
#include <limits>

namespace {
constexpr qint64 kTopVipGrade = 5;
} // namespace

QString OVRINChatMessageExtraModel::description() const {
    return QStringLiteral("giftType: %1, giftCount: %2, giftId: %3, micCount:%4")
        .arg(giftType)
        .arg(giftCount)
        .arg(giftId)
        .arg(micCount);
}

std::optional<OVRINChatModelzqv> OVRINChatModelzqv::fromBody(const QString& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return platform::modelFromJson<OVRINChatModelzqv>(document.object());
}

// " -12abc" gives -12: the blank is skipped, the sign is noted and the digits stop at the first
// letter.
qint64 OVRINChatModelzqv::integerLevel() const {
    // The leading integer, as a C library reads it: blanks, a sign, then digits.
    qsizetype i = 0;
    while (i < level.size() && level.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < level.size() && (level.at(i) == QLatin1Char('-') || level.at(i) == QLatin1Char('+'))) {
        negative = level.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // isDigit also accepts digits of other scripts; the bound of 128 keeps the subtraction of '0'
    // valid.
    for (; i < level.size() && level.at(i).isDigit() && level.at(i).unicode() < 128; ++i) {
        // Stops while value * 10 + 9 still fits a qint64, so an overlong number keeps its leading
        // digits instead of overflowing.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        value = value * 10 + (level.at(i).unicode() - '0');
    }
    return negative ? -value : value;
}

QString OVRINChatModelzqv::displayNickname() const {
    if (integerLevel() == kHostLevel)
        return NSLocalizedString(QStringLiteral("Living_Host"));
    return nickname;
}

bool OVRINChatModelzqv::isVip() const {
    const qint64 grade = integerLevel();
    // Both ends count: 0 and 5 are VIP grades, while 6, 999 and negative levels are not.
    return grade >= 0 && grade <= kTopVipGrade;
}

QString OVRINChatModelzqv::levelImageName() const {
    return isVip() ? QStringLiteral("ovrin_image_zego_vip") : QString();
}

// Wider than isVip: with masterFlag off, any level from 0 up passes, so "7" passes here and fails
// isVip. The host passes whatever the flag says.
bool OVRINChatModelzqv::isHostOrVip() const { return isHost() || (integerLevel() >= 0 && !masterFlag); }

bool OVRINChatModelzqv::isVipAndMaster() const {
    const qint64 grade = integerLevel();
    return masterFlag && grade > 0 && grade != kHostLevel;
}

QString OVRINChatModelzqv::description() const {
    return QStringLiteral("content: %1, messageType: %2, messageExtra: %3")
        .arg(content, messageType, messageExtra ? messageExtra->description() : QStringLiteral("(null)"));
}

void OVRINChatModelzqv::append(const OVRINChatModelzqv& other) {
    // Without extra data on both sides the count stays as it was. The gift ids are not compared,
    // so the caller must pair messages of the same gift; counts of 2 and 3 then give 5.
    if (!messageExtra || !other.messageExtra)
        return;
    messageExtra->giftCount += other.messageExtra->giftCount;
}
