#include "messages/core/center/MessageCentre.h"

#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "market/core/warnings/PriceAlertsState.h"
#include "messages/core/center/MessageUnread.h"
#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <memory>

namespace {

std::unique_ptr<MessageCentre>& centreSlot() {
    static std::unique_ptr<MessageCentre> centre;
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

MessageCentre& MessageCentre::shared() {
    auto& slot = centreSlot();
    if (!slot)
        slot.reset(new MessageCentre);
    return *slot;
}

void MessageCentre::resetShared() { centreSlot().reset(); }

MessageCentre::MessageCentre() : m_types([this](LiveRead read) { readTypes(std::move(read)); }, this) {
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, platform::guarded(this, [this](const platform::Notification&) { clear(); }));
    // A fired price alert leaves a message of its own on the server.
    connect(&PriceAlertsState::shared(), &PriceAlertsState::changed, this,
            [this] { serverChanged(OVRINMessageTypeModelzqv::kCodeQuotation); });
}

std::optional<OVRINMessageTypeModelzqv> MessageCentre::typeRow(const QString& code) const {
    for (const OVRINMessageTypeModelzqv& row : m_types.value())
        if (row.typeCode == code)
            return row;
    return std::nullopt;
}

MessageCentreList& MessageCentre::list(const QString& type) {
    const QString key = type.isNull() ? QStringLiteral("") : type;
    if (MessageCentreList* made = m_lists.value(key))
        return *made;
    auto* made = new MessageCentreList(key, [this] { readHere(); }, this);
    m_lists.insert(key, made);
    return *made;
}

void MessageCentre::follow(const QString& type) { ++m_followers[list(type).type()]; }

void MessageCentre::release(const QString& type) {
    const QString key = list(type).type();
    if (--m_followers[key] > 0)
        return;
    m_followers.remove(key);
    list(key).clear();
}

void MessageCentre::serverChanged(const QString& type) {
    m_types.serverChanged();
    for (MessageCentreList* list : std::as_const(m_lists))
        if (type.isEmpty() || list->type().isEmpty() || list->type() == type)
            list->serverChanged();
}

void MessageCentre::readHere() {
    m_types.refresh(RefreshCause::OwnAction);
    message_unread::tellRead();
}

void MessageCentre::clear() {
    m_types.clear();
    for (MessageCentreList* list : std::as_const(m_lists))
        list->clear();
}

void MessageCentre::readTypes(LiveRead read) {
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
