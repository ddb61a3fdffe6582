/*
 * Fills the expression tables once, when the shared instance is first used, and answers lookups
 * from them and from the gift list a room has stored. Tag colours, texts, sizes and pictures are
 * worked out per call from the tag type, colours coming from the current theme. Subscribing,
 * messages and gifts go out through the network service, and their outcome comes back in a reply
 * callback that drives the installed presenter first and the caller's completion last. Each use of
 * the presenter is guarded, so the requests also work with none installed.
 */
#include "live/core/manager/OVRINLivingManagerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Resources.h"
#include "platform/ui/image/Images.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <QXmlStreamReader>

namespace {

// The strings of a property-list array; none when the text is no such list.
std::optional<QStringList> plistStrings(const QByteArray& plist) {
    // Reads forward in one pass. The flag stays set once the first array opens, so strings of
    // nested arrays land in the same flat list. readElementText consumes the closing tag too, and
    // the loop goes on behind it.
    QXmlStreamReader reader(plist);
    QStringList strings;
    bool inArray = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("array"))
            inArray = true;
        else if (inArray && reader.isStartElement() && reader.name() == QLatin1String("string"))
            strings.append(reader.readElementText());
    }
    // A parse error discards even the strings already gathered, so a caller never gets half a
    // list. An empty array is valid and gives an empty list, which differs from none.
    if (reader.hasError() || !inArray)
        return std::nullopt;
    return strings;
}

constexpr double kChatLineSpacing = 3;
constexpr double kExpressionSide = 15;
const QSize kLiveNowTagSize(60, 18);
const QSize kOtherTagSize(42, 18);

} // namespace

OVRINLivingManagerzqv& OVRINLivingManagerzqv::sharedManager() {
    static OVRINLivingManagerzqv manager;
    return manager;
}

OVRINLivingManagerzqv::OVRINLivingManagerzqv() {
    // The flag separates an absent resource from an empty one. Absent or malformed, m_emojis stays
    // none and construction goes on.
    bool found = false;
    const QByteArray plist = platform::Resources::read(QStringLiteral("Emoji"), QStringLiteral("plist"), &found);
    if (found)
        m_emojis = plistStrings(plist);
    // Both lists grow in the same pass, which keeps their indexes paired: entry 3 is
    // "ovrin_image_expression_custom_3" and "[emo&3;]", and the last entry is 26.
    // expressionImageName depends on this pairing.
    for (int i = 0; i < kCustomExpressionCount; ++i) {
        m_imageNames.append(QStringLiteral("ovrin_image_expression_custom_%1").arg(i));
        m_codes.append(QStringLiteral("[emo&%1;]").arg(i));
    }
}

bool OVRINLivingManagerzqv::isCustomExpression(const QString& text) const { return m_codes.contains(text); }

std::optional<QString> OVRINLivingManagerzqv::expressionImageName(const QString& text) const {
    // The match is exact and case-sensitive: "[emo&3;]" gives index 3, while "[emo&3;] hi" gives
    // -1 and so none. An index found here is valid in m_imageNames because both lists have the
    // same length.
    const qsizetype index = m_codes.indexOf(text);
    if (index < 0)
        return std::nullopt;
    return m_imageNames.at(index);
}

std::optional<OVRINZegoLiveGiftModel> OVRINLivingManagerzqv::getGiftWithType(const QString& type) const {
    // Before a room has stored a list there is nothing to search. The result is a copy, so it
    // stays valid when setGifts replaces the list.
    if (!m_gifts)
        return std::nullopt;
    for (const OVRINZegoLiveGiftModel& gift : *m_gifts)
        if (gift.type == type)
            return gift;
    return std::nullopt;
}

std::optional<QColor> OVRINLivingManagerzqv::ovrin_livingTagBackgourdColorForType(LivingTagType type) {
    const LiveColours& colours = OVRINThemeManagerzqv::sharedManager().live;
    // There is no default branch: a number cast to the type that matches no enumerator falls
    // through to the return below.
    switch (type) {
    case LivingTagType::LiveNow:
        return colours.tagLiveNow;
    case LivingTagType::Broadcast:
        return colours.tagBroadcast;
    case LivingTagType::Playback:
        return colours.tagPlayback;
    }
    return std::nullopt;
}

QString OVRINLivingManagerzqv::ovrin_livingTagTextForType(LivingTagType type) {
    switch (type) {
    case LivingTagType::LiveNow:
        return NSLocalizedString(QStringLiteral("Living_Live_Straeming"));
    case LivingTagType::Broadcast:
        return NSLocalizedString(QStringLiteral("Living_Boradcast"));
    case LivingTagType::Playback:
        return NSLocalizedString(QStringLiteral("Living_Playback"));
    }
    return QString();
}

QColor OVRINLivingManagerzqv::ovrin_livingTagTextColorForType(LivingTagType type) {
    if (type == LivingTagType::LiveNow)
        return OVRINThemeManagerzqv::sharedManager().titleColor;
    return Qt::white;
}

QSize OVRINLivingManagerzqv::ovrin_livingTagSizeForType(LivingTagType type) {
    return type == LivingTagType::LiveNow ? kLiveNowTagSize : kOtherTagSize;
}

QImage OVRINLivingManagerzqv::ovrin_livingTagImageForType(LivingTagType type) {
    // The other types get a null image, which a caller can tell by isNull and then draw the
    // background colour instead.
    if (type == LivingTagType::LiveNow)
        return platform::Images::named(QStringLiteral("ovrin_image_living_bg"));
    return QImage();
}

platform::AttributedString OVRINLivingManagerzqv::ovrin_chatCellText(double firstlineHeaderIndent,
                                                                   const QString& content) {
    platform::ParagraphStyle style;
    style.lineSpacing = kChatLineSpacing;
    style.firstLineHeadIndent = firstlineHeaderIndent;
    const platform::TextAttributes paragraph = platform::TextAttributes().withParagraph(style);
    if (const std::optional<QString> name = sharedManager().expressionImageName(content)) {
        // The space carries the paragraph style, and with it the first-line indent; the attachment
        // is built without one.
        platform::AttributedString text(QStringLiteral(" "), paragraph);
        text.append(platform::AttributedString::attachment(platform::Images::named(*name),
                                                           QRectF(0, 0, kExpressionSide, kExpressionSide)));
        return text;
    }
    return platform::AttributedString(content, paragraph);
}

void OVRINLivingManagerzqv::subscribeWithId(qint64 columnId, bool flag, std::function<void()> completion) {
    // The page can be destroyed while the request runs. The weak pointer then turns null, and the
    // reply skips whatever needs the page.
    QPointer<platform::ViewController> controller = OVRINRouterzqv::currentViewController();
    // Tested before the spinner appears, so this early return leaves nothing to dismiss. The
    // completion is not called on this path.
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            nullptr);
        return;
    }
    if (LivePresenter* show = LivePresenter::shared(); show && controller)
        show->showLoading(controller);
    OVRINLivingNetServicezqv::subscribeWithId(
        columnId, flag, [controller, flag, completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            LivePresenter* show = LivePresenter::shared();
            // Dismissed before the result is examined, so the spinner ends on failure as well as
            // on success.
            if (show && controller)
                show->dismissLoading(controller);
            // A reported failure stops here: neither the tip nor the completion follows.
            if (OVRINBaseNetServicezqv::tellIfFailed(result, controller ? controller->view() : nullptr))
                return;
            if (show && flag && controller)
                show->showSubscribedTip(controller);
            // Does not depend on the page: after a success the caller is told even if the page has
            // gone.
            if (completion)
                completion();
        });
}

bool OVRINLivingManagerzqv::paysForGifts() {
    const OVRINTradeAccountModelPtr account = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
    // With no current account the answer is also false, so sendMessageOrGift refuses the gift.
    return account && !account->isDemoAccount();
}

void OVRINLivingManagerzqv::sendMessageOrGift(const QString& roomId, const QString& content,
                                              const QString& messageType,
                                              const std::optional<OVRINChatMessageExtraModel>& messageExtra,
                                              std::function<void(bool success)> completion) {
    // The completion must be set: the paths below call it without testing it, and Q_ASSERT checks
    // only in builds that keep assertions.
    Q_ASSERT(completion);
    auto showRefusal = [](const OVRINResponseResultzqv& result) {
        // Counts as a refusal only when the request failed and the server gave a text. A failure
        // with an empty text returns false, so the gift path still refreshes the account while its
        // completion receives false. The return value is the same with or without a presenter.
        const bool refusedWithMessage = !result.isSuccess() && !result.responseMessage.isEmpty();
        if (LivePresenter* show = LivePresenter::shared(); show && refusedWithMessage)
            show->showMessage(result.responseMessage);
        return refusedWithMessage;
    };
    if (messageType == chat_message_type::kGift) {
        // A gift is paid from the live account that is current, never from demo funds.
        if (!paysForGifts()) {
            if (LivePresenter* show = LivePresenter::shared())
                show->showMessage(NSLocalizedString(QStringLiteral("Living_Gift_Live_Account_Needed")));
            // Runs before this method returns, unlike the completions called from a network reply,
            // so a caller must be ready for it at once.
            completion(false);
            return;
        }
        // A gift sent without an extra goes out with the count and id of a default-constructed
        // model.
        const OVRINChatMessageExtraModel extra = messageExtra.value_or(OVRINChatMessageExtraModel{});
        // The key is requested on each call, so a caller that gathers several taps into one gift
        // must call once, with the total in giftCount.
        OVRINLivingNetServicezqv::sendGiftWithRoomId(
            roomId, extra.giftCount, extra.giftId,
            [showRefusal, completion = std::move(completion)](const OVRINResponseResultzqv& result) {
                if (!showRefusal(result))
                    OVRINTradeAccountManagerzqv::shardManager().asyncPositionAndCapital();
                completion(result.isSuccess());
            },
            // A combo of Send taps is one gift, paid once.
            OVRINIdempotencyKeyzqv::makeKey());
        return;
    }
    OVRINLivingNetServicezqv::sendChatMsgWithRoomId(
        roomId, content, messageType, [showRefusal, completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            // The return value is not needed here, as a chat message has no balance to refresh.
            showRefusal(result);
            completion(result.isSuccess());
        });
}

void OVRINLivingManagerzqv::jumpToLivePageWithStatus(const QString& status, const QString& recordId) {
    // The comparison is exact: "NOTICE" opens the broadcast route, while "living" in lower case or
    // an empty status opens the playback route.
    const bool realTime = status == QLatin1String("LIVING") || status == QLatin1String("NOTICE");
    const QString link = realTime ? QStringLiteral("ovrin://qvx/app/live/broadcast?recordId=%1").arg(recordId)
                                  : QStringLiteral("ovrin://qvx/app/living?recordId=%1").arg(recordId);
    OVRINRouterzqv::openURLString(link, nullptr);
}
