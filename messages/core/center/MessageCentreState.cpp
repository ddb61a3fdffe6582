#include "messages/core/center/MessageCentreState.h"

#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "market/core/usertopic/UserTopic.h"
#include "messages/core/center/MessageUnread.h"
#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <memory>

namespace {

std::unique_ptr<MessageCentreState>& centreSlot() {
    static std::unique_ptr<MessageCentreState> centre;
    return centre;
}

// The rows the counts were read into: each part keeps what was held when its answer failed.
struct TypeAnswers {
    std::optional<QList<OVRINMessageTypeModelzqv>> types;
    std::optional<std::optional<OVRINMessageTypeModelzqv>> notice; // answered: a row, or none at all
    int pending = 2;
    bool ok = true;
};

} // namespace

MessageCentreState& MessageCentreState::shared() {
    auto& slot = centreSlot();
    if (!slot)
        slot.reset(new MessageCentreState);
    return *slot;
}

void MessageCentreState::resetShared() { centreSlot().reset(); }

MessageCentreState::MessageCentreState() : m_types([this](LiveRead read) { readTypes(std::move(read)); }, this) {
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, platform::guarded(this, [this](const platform::Notification&) { clear(); }));
    followTopic(m_types);
}

void MessageCentreState::followTopic(LiveState& state) { state.followLink(UserTopic::shared().link()); }

std::optional<OVRINMessageTypeModelzqv> MessageCentreState::typeRow(const QString& code) const {
    for (const OVRINMessageTypeModelzqv& row : m_types.value())
        if (row.typeCode == code)
            return row;
    return std::nullopt;
}

MessageCentreState::Messages& MessageCentreState::list(const QString& type) {
    const QString key = type.isNull() ? QStringLiteral("") : type;
    if (Messages* made = m_lists.value(key))
        return *made;
    auto* made = new Messages(
        &MessageCentreState::key, [](const OVRINMessageListModelzqv& message) { return message.idField; }, kPageSize,
        [this, key](const Messages::PageAsk& ask, Messages::PageAnswer answer) { readMessages(key, ask, std::move(answer)); },
        this);
    m_lists.insert(key, made);
    followTopic(*made);
    return *made;
}

void MessageCentreState::readMessages(const QString& type, const Messages::PageAsk& ask, Messages::PageAnswer answer) {
    auto answered = platform::guarded(this, [this, answer = std::move(answer)](const OVRINResponseResultzqv& result) {
        const std::optional<QList<OVRINMessageListModelzqv>> page = result.responseListOf<OVRINMessageListModelzqv>();
        // The server took what it listed as read: the counts are read again.
        if (page && !page->isEmpty())
            readHere();
        answer(page.has_value(), page.value_or(QList<OVRINMessageListModelzqv>{}), result.haveNext);
    });
    const bool notices = type == OVRINMessageTypeModelzqv::kCodeNotice;
    if (ask.after > 0) {
        if (notices)
            OVRINMessageNetServicezqv::getNoticeListAfterId(ask.after, ask.size, std::move(answered));
        else
            OVRINMessageNetServicezqv::getMessageListAfterId(type, ask.after, ask.size, std::move(answered));
    } else if (ask.before > 0) {
        if (notices)
            OVRINMessageNetServicezqv::getNoticeListBeforeId(ask.before, ask.size, std::move(answered));
        else
            OVRINMessageNetServicezqv::getMessageListBeforeId(type, ask.before, ask.size, std::move(answered));
    } else {
        const OVRINModelClass rows = OVRINModelClass::of<OVRINMessageListModelzqv>();
        if (notices)
            OVRINMessageNetServicezqv::getNoticeListWithPageNo(1, ask.size, rows, std::move(answered));
        else
            OVRINMessageNetServicezqv::getMessageListWithType(type, 1, ask.size, rows, std::move(answered));
    }
}

void MessageCentreState::follow(const QString& type) { ++m_followers[type.isNull() ? QStringLiteral("") : type]; }

void MessageCentreState::release(const QString& type) {
    const QString key = type.isNull() ? QStringLiteral("") : type;
    if (--m_followers[key] > 0)
        return;
    m_followers.remove(key);
    list(key).clear();
}

void MessageCentreState::serverChanged(const QString& type) {
    m_types.serverChanged();
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        if (type.isEmpty() || it.key().isEmpty() || it.key() == type)
            (*it)->serverChanged();
}

void MessageCentreState::readHere() {
    m_types.refresh(RefreshCause::OwnAction);
    message_unread::tellRead();
}

void MessageCentreState::clear() {
    m_types.clear();
    for (Messages* list : std::as_const(m_lists))
        list->clear();
}

void MessageCentreState::readTypes(LiveRead read) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        m_types.set({});
        read.finish(true);
        return;
    }
    auto answers = std::make_shared<TypeAnswers>();
    const auto answered = [this, read, answers] {
        if (--answers->pending > 0)
            return;
        if (read.wanted()) {
            // A part whose request failed keeps the rows held of it.
            std::optional<OVRINMessageTypeModelzqv> notice =
                answers->notice ? *answers->notice : typeRow(OVRINMessageTypeModelzqv::kCodeNotice);
            QList<OVRINMessageTypeModelzqv> kinds;
            if (answers->types) {
                kinds = *answers->types;
            } else {
                for (const OVRINMessageTypeModelzqv& row : m_types.value())
                    if (row.typeCode != OVRINMessageTypeModelzqv::kCodeNotice)
                        kinds.append(row);
            }
            TypeRows rows;
            if (notice)
                rows.append(*notice);
            rows += kinds;
            m_types.set(rows);
        }
        read.finish(answers->ok);
    };
    OVRINMessageNetServicezqv::ovrin_getMessageTypeListWithModelClass(
        OVRINModelClass::of<OVRINMessageTypeModelzqv>(), platform::guarded(this, [answers, answered](const OVRINResponseResultzqv& result) {
            if (const auto* list = result.isSuccess() ? result.responseDataAs<QList<OVRINMessageTypeModelzqv>>() : nullptr)
                answers->types = *list;
            else if (result.isSuccess())
                answers->types = QList<OVRINMessageTypeModelzqv>{};
            else
                answers->ok = false;
            answered();
        }));
    OVRINMessageNetServicezqv::ovrin_getNoticeInfoWithModelClass(
        OVRINModelClass::of<OVRINMessageTypeModelzqv>(), platform::guarded(this, [answers, answered](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess()) {
                answers->ok = false;
            } else if (const auto* notice = result.responseDataAs<OVRINMessageTypeModelzqv>()) {
                // The announcements' record is shown as the first category row.
                OVRINMessageTypeModelzqv row = *notice;
                row.typeCode = OVRINMessageTypeModelzqv::kCodeNotice;
                row.typeDesc = NSLocalizedString(QStringLiteral("Message_Type_Announcement"));
                answers->notice = std::optional<OVRINMessageTypeModelzqv>(row);
            } else {
                answers->notice = std::optional<OVRINMessageTypeModelzqv>();
            }
            answered();
        }));
}

void ovrin_installMessageCentreHooks() {
    UserTopic::shared().handlers().messagesChanged = [](const user_topic::MessagesChanged& changed) {
        // The counts the session keeps for the tabs' dots follow at once, whoever shows them.
        OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
        if (session.isLogin())
            session.ovrin_checkHasUnReadMessageAndNotice();
        if (centreSlot())
            MessageCentreState::shared().serverChanged(changed.messageType);
    };
}
