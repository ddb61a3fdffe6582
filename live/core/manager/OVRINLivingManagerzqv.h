#pragma once

// The shared manager of the live rooms: the emoji set and the 27 custom expressions with
// their text codes, the gift list last loaded by a room, the live tags' styles, the text
// of a room chat line, and what several screens share: subscribing to a column behind the
// sign-in gate, sending a room message or gift, and opening a record in its room.
//
// It shows nothing itself: the loading state, the messages and the subscription tip go
// through the presenter the live screens install at start-up (LivePresenter).

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "live/core/manager/LivePresenter.h"
#include "live/core/model/OVRINZegoLiveGiftModel.h"
#include "platform/ui/view/AttributedString.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {
class ViewController;
}

// The small tag on live cards: a room live now, an announced broadcast, a playback.
enum class LivingTagType : unsigned { LiveNow = 0, Broadcast = 1, Playback = 2 };

class OVRINLivingManagerzqv {
public:
    static constexpr int kCustomExpressionCount = 27;

    // Made on first use, from any thread, once.
    static OVRINLivingManagerzqv& sharedManager();

    // The emoji of the "Emoji" plist resource; none without it.
    const std::optional<QStringList>& emojis() const { return m_emojis; }
    // "ovrin_image_expression_custom_0" ... and "[emo&0;]" ..., entry i of one belonging to
    // entry i of the other.
    const QStringList& customExpression1ImageNames() const { return m_imageNames; }
    const QStringList& customExpression1Codes() const { return m_codes; }
    // The gift list a room loaded last; none before the first.
    const std::optional<QList<OVRINZegoLiveGiftModel>>& gifts() const { return m_gifts; }
    void setGifts(const QList<OVRINZegoLiveGiftModel>& gifts) { m_gifts = gifts; }

    // The whole text is one of the codes.
    bool isCustomExpression(const QString& text) const;
    // The image name of a code; none for any other text.
    std::optional<QString> expressionImageName(const QString& text) const;
    // The first gift of the list whose type is the text.
    std::optional<OVRINZegoLiveGiftModel> getGiftWithType(const QString& type) const;

    // One column of the tag table each; a type outside it has no colour, no text, white
    // text and 42 x 18.
    static std::optional<QColor> ovrin_livingTagBackgourdColorForType(LivingTagType type);
    static QString ovrin_livingTagTextForType(LivingTagType type);
    static QColor ovrin_livingTagTextColorForType(LivingTagType type);
    static QSize ovrin_livingTagSizeForType(LivingTagType type);
    static QImage ovrin_livingTagImageForType(LivingTagType type);

    // A chat line with line spacing 3 and the first-line indent: a content that is exactly
    // a code shows its 15 x 15 picture after one space, anything else the text itself.
    static platform::AttributedString ovrin_chatCellText(double firstlineHeaderIndent, const QString& content);

    // Signed out: opens the sign-in page and nothing else. Signed in: sends the
    // subscription under the loading state of the top screen; on success shows the tip
    // when subscribing and calls the completion. A failure ends silently.
    static void subscribeWithId(qint64 columnId, bool flag, std::function<void()> completion = {});
    // Whether gifts can be paid now: the current account is a live one (demo funds pay for
    // no gift).
    static bool paysForGifts();
    // A "GIFT" message sends the gift of the extra (its count and id), anything else the
    // chat message; without a live account current, no gift is sent and the room says a
    // live account pays for gifts. A refusal's message is shown; a gift reply that is no refusal with a
    // message refreshes positions and capital. The completion learns whether the server
    // took it.
    static void sendMessageOrGift(const QString& roomId, const QString& content, const QString& messageType,
                                  const std::optional<OVRINChatMessageExtraModel>& messageExtra,
                                  std::function<void(bool success)> completion);
    // "LIVING" and "NOTICE" open the real-time room, any other status the playback room.
    static void jumpToLivePageWithStatus(const QString& status, const QString& recordId);

private:
    OVRINLivingManagerzqv();

    std::optional<QStringList> m_emojis;
    QStringList m_imageNames;
    QStringList m_codes;
    std::optional<QList<OVRINZegoLiveGiftModel>> m_gifts;
};
