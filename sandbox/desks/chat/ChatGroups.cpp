/*
 * Runs group conversations, the categories an identity files its chats under, and messages sent to
 * many private chats at once. A group is a row of `chats` plus one of `chat_groups`; each person
 * in it has a row in `chat_members` and one in `group_members`, so joining and leaving touch both.
 * A change to an existing group starts from the caller's member row and role; a change to
 * categories passes ownsCategory() or categoryRefusal() first. Identities, private chats, per-chat
 * settings and sending come from m_store, the SQL here runs on m_db.
 */
#include "sandbox/desks/chat/ChatGroups.h"

#include "sandbox/storage/RecordColumns.h"

#include <QJsonDocument>
#include <QSet>

namespace sandbox {
namespace {

// Stored as role_level, where a smaller number means more rights. Checks such as `roleLevel >
// kGroupAdmin` and `other->roleLevel <= self->roleLevel` rest on that order, and some SQL texts
// spell out 2 and 3, so these numbers cannot be changed here alone.
constexpr qint64 kGroupOwner = 1;
constexpr qint64 kGroupAdmin = 2;
constexpr qint64 kGroupMember = 3;
// Caps only the people described in a join notice; the count sent with them is still the full one.
constexpr int kInviteesListed = 6;
// The largest page memberList() gives; a bigger pageSize is cut down to it.
constexpr int kWholeMemberList = 10000;

// One table gives both the SELECT list and the reader of the row, so a query built from it and its
// reader agree on the columns. The other column tables below are used the same way.
const RecordColumns<ChatGroups::Member> kGroupMemberColumns{
    {"record_id", &ChatGroups::Member::recordId},
    {"group_id", &ChatGroups::Member::groupId},
    {"im_user_id", &ChatGroups::Member::imUserId},
    {"role_level", &ChatGroups::Member::roleLevel},
    {"banned", &ChatGroups::Member::banned},
    {"only_receive_admin", &ChatGroups::Member::onlyReceiveAdmin},
};

// Someone the viewer may invite, as the invite list shows them (of the alias "u").
const RecordColumns<ChatIdentity> kInviteeColumns{
    {"im_user_id", &ChatIdentity::imUserId},
    {"user_id", &ChatIdentity::userId},
    {"nickname", &ChatIdentity::nickname},
    {"profile_photo", &ChatIdentity::profilePhoto},
};

// A group's settings as its information page shows them.
struct GroupSettings {
    QString name;
    QString profilePhoto;
    QString introduce;
    // True for a group created without a photo; updateInfo() rewrites it together with the photo.
    bool autoPhoto = false;
    // Silences ordinary members only: bannedStatus() exempts the owner and the administrators from
    // it.
    bool allBanned = false;
};

const RecordColumns<GroupSettings> kGroupSettingsColumns{
    {"name", &GroupSettings::name},           {"profile_photo", &GroupSettings::profilePhoto},
    {"introduce", &GroupSettings::introduce}, {"auto_photo", &GroupSettings::autoPhoto},
    {"all_banned", &GroupSettings::allBanned},
};

// A group found by its name (of the alias "g").
struct FoundGroup {
    qint64 groupId = 0;
    QString name;
    QString profilePhoto;
};

const RecordColumns<FoundGroup> kFoundGroupColumns{
    {"group_id", &FoundGroup::groupId},
    {"name", &FoundGroup::name},
    {"profile_photo", &FoundGroup::profilePhoto},
};

// One of an identity's chat categories.
struct ChatCategory {
    qint64 categoryId = 0;
    QString name;
};

const RecordColumns<ChatCategory> kCategoryColumns{
    {"chat_category_id", &ChatCategory::categoryId},
    {"name", &ChatCategory::name},
};

// A message sent to many at once, and to how many.
struct BatchRecord {
    qint64 recordId = 0;
    // Counts the distinct targets of the send, not the entries of the list that came in.
    qint64 receiveCount = 0;
    // Kept as the sender's request gave it, not worked out from the targets.
    QString receiveNames;
    // What sending to the last chat of the batch answered; batchRecords() parses it back into an
    // object.
    QString message; // JSON
};

const RecordColumns<BatchRecord> kBatchRecordColumns{
    {"batch_send_record_id", &BatchRecord::recordId},
    {"receive_count", &BatchRecord::receiveCount},
    {"receive_names", &BatchRecord::receiveNames},
    {"message", &BatchRecord::message},
};

// Refusals over membership, role or ownership share one code through this helper, so only the text
// tells them apart.
ChatOutcome groupRefused(const QString& why) { return ChatOutcome::refusal(ChatStore::kForbidden, why); }

// Callers pass the rows of the page alone and work out haveNext from the one extra row they
// fetched.
QJsonObject pageJson(const QJsonArray& list, bool haveNext) {
    return QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), haveNext}};
}

} // namespace

// Answers 0 when there is no such group, so a caller that has not checked membership first must be
// ready for it.
qint64 ChatGroups::chatOfGroup(qint64 groupId) {
    return sqlFirstRow(m_db.query("SELECT chat_id FROM chat_groups WHERE group_id = ?", groupId),
                       [](const SqlStatement& r) { return r.integer(0); })
        .value_or(0);
}

// An empty result means the person is not in the group, or that the group does not exist. The
// access checks below rest on this.
std::optional<ChatGroups::Member> ChatGroups::member(qint64 groupId, qint64 imUserId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM group_members WHERE group_id = ? AND im_user_id = ?")
                                      .arg(kGroupMemberColumns.names()),
                                  groupId, imUserId),
                       kGroupMemberColumns.reader());
}

// Finds a record in whatever group it lies. The caller has to compare groupId or imUserId itself,
// as setRoles() and updateSetInfo() do, or a record id of another group would pass.
std::optional<ChatGroups::Member> ChatGroups::memberRecord(qint64 recordId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM group_members WHERE record_id = ?").arg(kGroupMemberColumns.names()),
                                  recordId),
                       kGroupMemberColumns.reader());
}

// Describes a member as this viewer may see them: the basic fields are for everyone, the others
// depend on the viewer's permissions and on a private chat between the two. A member without an
// identity is still described, with userId 0 and empty texts. Several lookups are made for each
// member, which adds up on long lists.
QJsonObject ChatGroups::memberJson(const Member& member, qint64 viewerImUserId) {
    const std::optional<ChatIdentity> who = m_store.identity(member.imUserId);
    QJsonObject row{{QStringLiteral("groupMemberRecordId"), member.recordId},
                    {QStringLiteral("imUserId"), member.imUserId},
                    {QStringLiteral("userId"), who ? who->userId.toLongLong() : 0},
                    {QStringLiteral("roleLevel"), member.roleLevel},
                    {QStringLiteral("banned"), member.banned},
                    {QStringLiteral("nickname"), who ? who->nickname : QString()},
                    {QStringLiteral("profilePhoto"), who ? who->profilePhoto : QString()},
                    {QStringLiteral("chatId"), 0}};
    // A person's name and phone go only to a viewer whose IM account may see them.
    const std::optional<ChatIdentity> viewer = m_store.identity(viewerImUserId);
    // Without the permission the two keys are left out altogether, not sent empty.
    if (who && viewer && viewer->permissions.contains(QStringLiteral("PRIVATE_CHAT_USER_INFO"))) {
        row.insert(QStringLiteral("name"), who->nickname);
        row.insert(QStringLiteral("mobile"), m_store.mobileOf(who->userId));
    }
    // The chatId of 0 set above means that the two share no private chat; insert() replaces the
    // value under an existing key. The remark and the categories are those the viewer gave the
    // chat, not the member's.
    if (const auto shared = m_store.findPrivateChat(viewerImUserId, member.imUserId)) {
        row.insert(QStringLiteral("chatId"), shared->chatId);
        row.insert(QStringLiteral("remark"), m_store.memberSettings(shared->chatId, viewerImUserId).remark);
        row.insert(QStringLiteral("chatCategoryDTOList"), categoriesOfChat(viewerImUserId, shared->chatId));
    }
    return row;
}

// Has to run after the invitees' rows are stored, because each is looked up again with member()
// and left out of the list when not found. For 10 people just added, 6 are described and
// inviteesCount is 10.
ChatOutcome ChatGroups::joinNotice(qint64 inviterImUserId, qint64 groupId, const QList<qint64>& invitees) {
    const auto inviter = member(groupId, inviterImUserId);
    QJsonArray listed;
    for (int i = 0; i < invitees.size() && i < kInviteesListed; ++i)
        if (const auto joined = member(groupId, invitees.at(i)))
            listed.append(memberJson(*joined, inviterImUserId));
    // An inviter who has no member row is sent as an empty object, so the notice keeps its shape.
    return m_store.sendSystem(chatOfGroup(groupId), groupId, inviterImUserId, QStringLiteral("GROUP_MEMBER_INVITED"),
                              QJsonObject{{QStringLiteral("inviter"), inviter ? memberJson(*inviter, inviterImUserId) : QJsonObject{}},
                                          {QStringLiteral("inviteesInfoList"), listed},
                                          {QStringLiteral("inviteesCount"), qint64(invitees.size())}});
}

// Name, permission and invitees are checked before anything is stored. One unknown invitee refuses
// the whole group here, whereas addMembers() passes over such a person.
ChatOutcome ChatGroups::create(qint64 creatorImUserId, const QString& name, const QString& photo,
                               const QList<qint64>& invitees) {
    const QString groupName = name.trimmed();
    // The trimmed text is what gets checked and stored, so a name of blanks counts as empty.
    // size() counts UTF-16 units: an emoji outside the basic plane uses up two of the 40.
    if (groupName.isEmpty() || groupName.size() > 40)
        return ChatOutcome::refusal(ChatStore::kBadRequest, QStringLiteral("A group name has 1 to 40 characters"));
    const std::optional<ChatIdentity> creator = m_store.identity(creatorImUserId);
    if (!creator || !creator->permissions.contains(QStringLiteral("CREATE_GROUP_CHAT")))
        return groupRefused(QStringLiteral("This IM account may not create groups"));
    QList<qint64> joining;
    // Leaves out the creator and repeats, since each person gets one row. With creator 5 and
    // invitees 5, 7, 7, 9 the list becomes 7, 9; the creator is put back in front below, as the
    // owner.
    for (qint64 invitee : invitees)
        if (invitee != creatorImUserId && !joining.contains(invitee)) {
            if (!m_store.identity(invitee))
                return ChatOutcome::refusal(ChatStore::kUnknown, QStringLiteral("There is no such user"));
            joining.append(invitee);
        }
    qint64 groupId = 0;
    qint64 chatId = 0;
    // The chat and the group refer to each other, so the chat is stored first without its group,
    // then the group with the chat's id, and the chat's group_id is filled in last. Each
    // lastInsertId() is read right after its own insert, before the next insert replaces it.
    const bool made = m_db.transaction([&] {
        const qint64 now = ChatStore::nowMs();
        if (!m_db.query("INSERT INTO chats (type, created_ms) VALUES ('GROUP', ?)", now).run())
            return false;
        chatId = m_db.lastInsertId();
        // A group without a photo gets auto_photo switched on. A null photo is turned into a
        // non-null text before it is bound.
        if (!m_db.query("INSERT INTO chat_groups (chat_id, name, profile_photo, auto_photo, owner_im_user_id, created_ms)"
                        " VALUES (?, ?, ?, ?, ?, ?)",
                        chatId, groupName, photo.isNull() ? QStringLiteral("") : photo, photo.isEmpty(), creatorImUserId, now)
                 .run())
            return false;
        groupId = m_db.lastInsertId();
        (void)m_db.query("UPDATE chats SET group_id = ? WHERE chat_id = ?", groupId, chatId).run();
        QList<qint64> all{creatorImUserId};
        all.append(joining);
        // Both member tables need a row for each person: roles and mutes are read from
        // group_members, unread counts and shared chats from chat_members. Only the creator gets
        // the owner level, and no other method gives it.
        for (qint64 who : all) {
            (void)m_db.query("INSERT INTO chat_members (chat_id, im_user_id) VALUES (?, ?)", chatId, who).run();
            (void)m_db.query("INSERT INTO group_members (group_id, im_user_id, role_level, joined_ms) VALUES (?, ?, ?, ?)",
                             groupId, who, who == creatorImUserId ? kGroupOwner : kGroupMember, now)
                .run();
        }
        return true;
    });
    if (!made)
        return ChatOutcome::refusal(500, QStringLiteral("The group could not be made"));
    // Sent once the transaction is over, so the notice speaks of a group that is already stored.
    ChatOutcome outcome = m_store.sendSystem(chatId, groupId, creatorImUserId, QStringLiteral("GROUP_CREATED"),
                                             QJsonObject{{QStringLiteral("creatorNickname"), creator->nickname},
                                                         {QStringLiteral("groupName"), groupName}});
    // The outcome returned is that of the notice with only its data replaced by the new ids;
    // whatever else it carries, such as deliveries, goes on to the caller.
    outcome.data = QJsonObject{{QStringLiteral("groupId"), groupId}, {QStringLiteral("chatId"), chatId}};
    return outcome;
}

// Any member may invite, whatever their role. People who are unknown, already in the group or
// named twice are passed over without an error: inviting 7, 7 and the existing member 9 adds 7
// alone, and the notice counts one.
ChatOutcome ChatGroups::addMembers(qint64 inviterImUserId, qint64 groupId, const QList<qint64>& invitees) {
    if (!member(groupId, inviterImUserId))
        return groupRefused(QStringLiteral("You are not in this group"));
    const qint64 chatId = chatOfGroup(groupId);
    QList<qint64> joined;
    m_db.transaction([&] {
        for (qint64 invitee : invitees) {
            if (!m_store.identity(invitee) || member(groupId, invitee) || joined.contains(invitee))
                continue;
            (void)m_db.query("INSERT INTO chat_members (chat_id, im_user_id) VALUES (?, ?)", chatId, invitee).run();
            (void)m_db.query("INSERT INTO group_members (group_id, im_user_id, role_level, joined_ms) VALUES (?, ?, 3, ?)",
                             groupId, invitee, ChatStore::nowMs())
                .run();
            joined.append(invitee);
        }
        return true;
    });
    // With nobody new there is nothing to announce, and the request still counts as done.
    if (joined.isEmpty())
        return ChatOutcome::success();
    ChatOutcome outcome = joinNotice(inviterImUserId, groupId, joined);
    // Hides the notice's own data from the caller but leaves the rest of its outcome, deliveries
    // included, in place.
    outcome.data = QJsonValue::Null;
    return outcome;
}

ChatOutcome ChatGroups::remove(qint64 imUserId, qint64 groupId) {
    const auto self = member(groupId, imUserId);
    if (!self || self->roleLevel != kGroupOwner)
        return groupRefused(QStringLiteral("Only the owner can dissolve the group"));
    // Read before the deletes: chatOfGroup() looks in chat_groups, and once that row is gone it
    // would answer 0, so the deletes by chat id would miss their rows.
    const qint64 chatId = chatOfGroup(groupId);
    m_db.transaction([&] {
        return m_db.query("DELETE FROM group_members WHERE group_id = ?", groupId).run() &&
               m_db.query("DELETE FROM chat_groups WHERE group_id = ?", groupId).run() &&
               m_db.query("DELETE FROM chat_members WHERE chat_id = ?", chatId).run() &&
               m_db.query("DELETE FROM chats WHERE chat_id = ?", chatId).run();
    });
    return ChatOutcome::success();
}

ChatOutcome ChatGroups::removeMembers(qint64 imUserId, qint64 groupId, const QList<qint64>& imUserIds) {
    const auto self = member(groupId, imUserId);
    if (!self || self->roleLevel > kGroupAdmin)
        return groupRefused(QStringLiteral("Only the owner and administrators can remove members"));
    if (imUserIds.isEmpty())
        return ChatOutcome::refusal(ChatStore::kBadRequest, QStringLiteral("Choose the members to remove"));
    // Either every chosen member goes or none does: nobody removes the owner, nor an
    // administrator but the owner.
    for (qint64 target : imUserIds) {
        // All targets are checked here before the first delete, so a refusal can truthfully say
        // that nothing was removed.
        const auto other = member(groupId, target);
        if (!other)
            return groupRefused(QStringLiteral("Nothing was removed: one of them is not in this group"));
        // Someone of the same or a smaller level is out of reach: the owner (1) can remove levels
        // 2 and 3, an administrator (2) only level 3. As a group has one owner, the owner meets
        // this case only with their own id.
        if (other->roleLevel <= self->roleLevel)
            return groupRefused(self->roleLevel == kGroupOwner
                                    ? QStringLiteral("Nothing was removed: the owner cannot remove themselves")
                                    : QStringLiteral("Nothing was removed: only the owner can remove an administrator"));
    }
    const qint64 chatId = chatOfGroup(groupId);
    // Returning false undoes the deletes already made, so a failure halfway does not leave someone
    // in one member table and not in the other. An id named twice just finds no row the second
    // time.
    const bool removed = m_db.transaction([&] {
        for (qint64 target : imUserIds)
            if (!m_db.query("DELETE FROM group_members WHERE group_id = ? AND im_user_id = ?", groupId, target).run() ||
                !m_db.query("DELETE FROM chat_members WHERE chat_id = ? AND im_user_id = ?", chatId, target).run())
                return false;
        return true;
    });
    if (!removed)
        return ChatOutcome::refusal(500, QStringLiteral("The members could not be removed"));
    return ChatOutcome::success();
}

ChatOutcome ChatGroups::exit(qint64 imUserId, qint64 groupId) {
    const auto self = member(groupId, imUserId);
    if (!self)
        return groupRefused(QStringLiteral("You are not in this group"));
    // A group whose owner left could no longer be dissolved, renamed or given administrators,
    // since these need the owner's level and setRoles() cannot hand it on.
    if (self->roleLevel == kGroupOwner)
        return groupRefused(QStringLiteral("The owner dissolves the group instead of leaving it"));
    (void)m_db.query("DELETE FROM group_members WHERE group_id = ? AND im_user_id = ?", groupId, imUserId).run();
    (void)m_db.query("DELETE FROM chat_members WHERE chat_id = ? AND im_user_id = ?", chatOfGroup(groupId), imUserId).run();
    return ChatOutcome::success();
}

// The two lookups answer differently: a viewer outside the group is refused, while a target
// outside it is reported as unknown. Asking about oneself works like asking about anyone else.
ChatOutcome ChatGroups::memberInfo(qint64 viewerImUserId, qint64 groupId, qint64 imUserId) {
    if (!member(groupId, viewerImUserId))
        return groupRefused(QStringLiteral("You are not in this group"));
    const auto other = member(groupId, imUserId);
    if (!other)
        return ChatOutcome::refusal(ChatStore::kUnknown, QStringLiteral("There is no such member"));
    return ChatOutcome::success(memberJson(*other, viewerImUserId));
}

// Pages through the members with the owner first, then administrators, then ordinary members, each
// level by record id. Both filters are optional; an absent one is bound as -1, which makes its `?
// < 0` condition true for every row.
ChatOutcome ChatGroups::memberList(qint64 viewerImUserId, qint64 groupId, int pageNo, int pageSize,
                                   std::optional<bool> banned, std::optional<qint64> silentSinceMs) {
    if (!member(groupId, viewerImUserId))
        return groupRefused(QStringLiteral("You are not in this group"));
    // One row more than the page is fetched to learn whether another page follows. Page 3 with a
    // size of 20 runs with LIMIT 21 OFFSET 40; if 21 rows come back, 20 are listed and haveNext is
    // true.
    const int size = qBound(1, pageSize, kWholeMemberList);
    // With a silence cut-off, only the members who sent nothing in the group since then.
    const QString sql = QStringLiteral("SELECT %1 FROM group_members WHERE group_id = ? AND (? < 0 OR banned = ?)"
                                       " AND (? < 0 OR NOT EXISTS (SELECT 1 FROM messages m WHERE m.chat_id = ?"
                                       " AND m.im_user_id_from = group_members.im_user_id AND m.send_time_ms >= ?))"
                                       " ORDER BY role_level, record_id LIMIT ? OFFSET ?")
                            .arg(kGroupMemberColumns.names());
    // Asking for members who are not muted gives 0, which stays distinct from -1 for no filter at
    // all.
    const qint64 bannedFilter = banned ? qint64(*banned) : -1;
    // A negative cut-off is raised to 0, or it would be taken for an absent filter. A cut-off of 0
    // leaves the members with no stored message in the group's chat.
    const qint64 silence = silentSinceMs ? qMax<qint64>(0, *silentSinceMs) : -1;
    // The values follow the question marks: each filter is bound twice, once for its switch and
    // once for its comparison, with the chat id between the two silence values. A page number
    // below 1 counts as page 1, and the offset is multiplied in 64 bits so that a large page
    // number does not overflow an int.
    const QList<Member> rows = sqlRows(m_db.query(sql, groupId, bannedFilter, bannedFilter, silence, chatOfGroup(groupId), silence,
                                                  size + 1, qint64(qMax(1, pageNo) - 1) * size),
                                       kGroupMemberColumns.reader());
    QJsonArray list;
    for (int i = 0; i < rows.size() && i < size; ++i)
        list.append(memberJson(rows.at(i), viewerImUserId));
    return ChatOutcome::success(pageJson(list, rows.size() > size));
}

// Offers the people a member could invite: those who share a private chat with the viewer and are
// not in the group yet.
ChatOutcome ChatGroups::canAddList(qint64 viewerImUserId, qint64 groupId, int pageNo, int pageSize) {
    if (!member(groupId, viewerImUserId))
        return groupRefused(QStringLiteral("You are not in this group"));
    const int size = qBound(1, pageSize, 200);
    // `mine` is the viewer's row in a private chat and `peer` any row of the same chat. The
    // viewer's own row matches `peer` as well, hence the test that drops the viewer, and DISTINCT
    // keeps a person met in several chats from being listed twice. The viewer's id is therefore
    // bound twice before the group's.
    const QList<ChatIdentity> rows = sqlRows(
        // Those the viewer talks with in private, not everybody on the server.
        m_db.query(QStringLiteral("SELECT DISTINCT %1 FROM im_users u"
                                  " JOIN chat_members peer ON peer.im_user_id = u.im_user_id"
                                  " JOIN chats c ON c.chat_id = peer.chat_id AND c.type = 'PRIVATE'"
                                  " JOIN chat_members mine ON mine.chat_id = c.chat_id AND mine.im_user_id = ?"
                                  " WHERE u.im_user_id != ? AND u.im_user_id NOT IN"
                                  " (SELECT im_user_id FROM group_members WHERE group_id = ?)"
                                  " ORDER BY u.im_user_id LIMIT ? OFFSET ?")
                       .arg(kInviteeColumns.namesOf(QStringLiteral("u"))),
                   viewerImUserId, viewerImUserId, groupId, size + 1, qint64(qMax(1, pageNo) - 1) * size),
        kInviteeColumns.reader());
    QJsonArray list;
    for (int i = 0; i < rows.size() && i < size; ++i)
        list.append(QJsonObject{{QStringLiteral("imUserId"), rows.at(i).imUserId},
                                {QStringLiteral("userId"), rows.at(i).userId.toLongLong()},
                                {QStringLiteral("nickname"), rows.at(i).nickname},
                                {QStringLiteral("profilePhoto"), rows.at(i).profilePhoto}});
    return ChatOutcome::success(pageJson(list, rows.size() > size));
}

ChatOutcome ChatGroups::setInfo(qint64 viewerImUserId, qint64 groupId) {
    const auto self = member(groupId, viewerImUserId);
    if (!self)
        return groupRefused(QStringLiteral("You are not in this group"));
    // The group's own fields have to come first, because the assignment replaces the whole object
    // and would drop anything inserted earlier. If no group row is read, those keys are simply
    // missing.
    QJsonObject info;
    if (const std::optional<GroupSettings> group = sqlFirstRow(
            m_db.query(QStringLiteral("SELECT %1 FROM chat_groups WHERE group_id = ?").arg(kGroupSettingsColumns.names()), groupId),
            kGroupSettingsColumns.reader()))
        info = QJsonObject{{QStringLiteral("groupName"), group->name},
                           {QStringLiteral("groupProfilePhoto"), group->profilePhoto},
                           {QStringLiteral("introduce"), group->introduce},
                           {QStringLiteral("autoGroupProfilePhoto"), group->autoPhoto},
                           {QStringLiteral("allBanned"), group->allBanned}};
    const qint64 chatId = chatOfGroup(groupId);
    const ChatStore::MemberSettings settings = m_store.memberSettings(chatId, viewerImUserId);
    // Fits queries with exactly one question mark, which is bound to the group id; no row reads as
    // 0.
    const auto count = [&](const char* sql) {
        return sqlFirstRow(m_db.query(QLatin1String(sql), groupId), [](const SqlStatement& r) { return r.integer(0); }).value_or(0);
    };
    info.insert(QStringLiteral("groupId"), groupId);
    info.insert(QStringLiteral("totalCount"), count("SELECT COUNT(*) FROM group_members WHERE group_id = ?"));
    info.insert(QStringLiteral("adminCount"), count("SELECT COUNT(*) FROM group_members WHERE group_id = ? AND role_level = 2"));
    info.insert(QStringLiteral("adminLimitCount"), ChatStore::kAdminLimit);
    // Carries the viewer's IM id, despite a key that could be read as the group's or the owner's.
    info.insert(QStringLiteral("groupUserId"), viewerImUserId);
    info.insert(QStringLiteral("groupMemberRecordId"), self->recordId);
    info.insert(QStringLiteral("roleLevel"), self->roleLevel);
    info.insert(QStringLiteral("mute"), settings.mute);
    info.insert(QStringLiteral("onlyReceiveAdmin"), self->onlyReceiveAdmin);
    info.insert(QStringLiteral("stickyTop"), settings.stickyTop);
    return ChatOutcome::success(info);
}

// The three switches live in two places: onlyReceiveAdmin in the group_members row, mute and
// stickyTop in the settings of the group's chat. The record id comes from the request, so it must
// prove to be the caller's own before anything is written.
ChatOutcome ChatGroups::updateSetInfo(qint64 imUserId, qint64 recordId, bool mute, bool onlyReceiveAdmin, bool stickyTop) {
    const auto self = memberRecord(recordId);
    if (!self || self->imUserId != imUserId)
        return groupRefused(QStringLiteral("These are not your group settings"));
    (void)m_db.query("UPDATE group_members SET only_receive_admin = ? WHERE record_id = ?", onlyReceiveAdmin, recordId).run();
    const qint64 chatId = chatOfGroup(self->groupId);
    // setMemberSettings() is handed the whole struct, so it starts from the stored settings:
    // fields not changed here, such as the remark, go back with the values just read.
    ChatStore::MemberSettings settings = m_store.memberSettings(chatId, imUserId);
    settings.mute = mute;
    settings.stickyTop = stickyTop;
    m_store.setMemberSettings(chatId, imUserId, settings);
    return ChatOutcome::success();
}

// Only keys present in `changes` are written; an absent key leaves its column as it was. The name
// comes first, so a bad one refuses the request before any other column has been touched.
ChatOutcome ChatGroups::updateInfo(qint64 imUserId, qint64 groupId, const QJsonObject& changes) {
    const auto self = member(groupId, imUserId);
    if (!self || self->roleLevel != kGroupOwner)
        return groupRefused(QStringLiteral("Only the owner can change the group"));
    if (changes.contains(QStringLiteral("groupName"))) {
        // A value that is not a JSON string reads as empty and is refused like a blank name.
        const QString name = changes.value(QStringLiteral("groupName")).toString().trimmed();
        if (name.isEmpty() || name.size() > 40)
            return ChatOutcome::refusal(ChatStore::kBadRequest, QStringLiteral("A group name has 1 to 40 characters"));
        (void)m_db.query("UPDATE chat_groups SET name = ? WHERE group_id = ?", name, groupId).run();
    }
    // The photo and its automatic flag are written as a pair. A photo sent without
    // autoGroupProfilePhoto switches the flag off, because a missing value converts to false; the
    // flag sent without a photo changes nothing.
    if (changes.contains(QStringLiteral("groupProfilePhoto")))
        (void)m_db.query("UPDATE chat_groups SET profile_photo = ?, auto_photo = ? WHERE group_id = ?",
                         changes.value(QStringLiteral("groupProfilePhoto")).toString(),
                         changes.value(QStringLiteral("autoGroupProfilePhoto")).toVariant().toBool(), groupId)
            .run();
    if (changes.contains(QStringLiteral("introduce")))
        (void)m_db.query("UPDATE chat_groups SET introduce = ? WHERE group_id = ?",
                         changes.value(QStringLiteral("introduce")).toString(), groupId)
            .run();
    // toVariant() lets 1 or "true" count as true, where QJsonValue::toBool() would answer false
    // for anything but a JSON boolean.
    if (changes.contains(QStringLiteral("allBanned")))
        (void)m_db.query("UPDATE chat_groups SET all_banned = ? WHERE group_id = ?",
                         changes.value(QStringLiteral("allBanned")).toVariant().toBool(), groupId)
            .run();
    return ChatOutcome::success();
}

// Follows the ranking used for removing members: the owner can mute levels 2 and 3, an
// administrator only level 3, and nobody themselves, as the levels would be equal. A missing
// target and one out of reach get the same answer.
ChatOutcome ChatGroups::setBanned(qint64 imUserId, qint64 groupId, qint64 target, bool banned) {
    const auto self = member(groupId, imUserId);
    const auto other = member(groupId, target);
    if (!self || self->roleLevel > kGroupAdmin || !other || other->roleLevel <= self->roleLevel)
        return groupRefused(QStringLiteral("You cannot mute this member"));
    (void)m_db.query("UPDATE group_members SET banned = ? WHERE record_id = ?", banned, other->recordId).run();
    return ChatOutcome::success();
}

ChatOutcome ChatGroups::bannedStatus(qint64 groupId, qint64 imUserId) {
    const auto self = member(groupId, imUserId);
    if (!self)
        return groupRefused(QStringLiteral("You are not in this group"));
    const bool allBanned = sqlFirstRow(m_db.query("SELECT all_banned FROM chat_groups WHERE group_id = ?", groupId),
                                       [](const SqlStatement& r) { return r.integer(0) != 0; })
                               .value_or(false);
    // Someone's own mute counts at any level, the group-wide one only for ordinary members. With
    // all_banned set, a member of level 3 gets true and an administrator gets false unless muted
    // personally.
    return ChatOutcome::success(self->banned || (allBanned && self->roleLevel > kGroupAdmin));
}

// Takes member record ids, not IM ids, and gives one level to all of them. The owner's level
// cannot be given, so a group keeps the one owner it was created with.
ChatOutcome ChatGroups::setRoles(qint64 imUserId, qint64 groupId, const QList<qint64>& recordIds, qint64 roleLevel) {
    const auto self = member(groupId, imUserId);
    if (!self || self->roleLevel != kGroupOwner)
        return groupRefused(QStringLiteral("Only the owner can change roles"));
    if (roleLevel != kGroupAdmin && roleLevel != kGroupMember)
        return ChatOutcome::refusal(ChatStore::kBadRequest, QStringLiteral("roleLevel must be 2 or 3"));
    // Returning false undoes the whole request: if the third record belongs to another group or to
    // the owner, the first two keep their old roles.
    const bool ok = m_db.transaction([&] {
        for (qint64 recordId : recordIds) {
            const auto other = memberRecord(recordId);
            if (!other || other->groupId != groupId || other->roleLevel == kGroupOwner)
                return false;
            (void)m_db.query("UPDATE group_members SET role_level = ? WHERE record_id = ?", roleLevel, recordId).run();
        }
        // Counted after the updates, so naming someone who already is an administrator does not
        // count them twice. The owner has level 1 and takes no place in the limit; a count above
        // it undoes every change made above.
        const qint64 admins = sqlFirstRow(m_db.query("SELECT COUNT(*) FROM group_members WHERE group_id = ? AND role_level = 2", groupId),
                                          [](const SqlStatement& r) { return r.integer(0); })
                                  .value_or(0);
        return admins <= ChatStore::kAdminLimit;
    });
    return ok ? ChatOutcome::success()
              : ChatOutcome::refusal(ChatStore::kBadRequest, QStringLiteral("Those roles cannot be given"));
}

// Finds only groups the identity belongs to. `haveNext` is written without a check, so it must
// point to a bool.
QJsonArray ChatGroups::searchGroups(qint64 imUserId, const QString& keywords, int pageNo, int pageSize, bool* haveNext) {
    const int size = qBound(1, pageSize, 100);
    // The doubled backslash is a single one in the SQL, and ESCAPE takes exactly one character;
    // likePattern() has to escape with that same character for % and _ in the keywords to match
    // literally.
    const auto rows = sqlRows(
        m_db.query(QStringLiteral("SELECT %1 FROM chat_groups g JOIN group_members m ON m.group_id = g.group_id"
                                  " WHERE m.im_user_id = ? AND g.name LIKE ? ESCAPE '\\' ORDER BY g.group_id LIMIT ? OFFSET ?")
                       .arg(kFoundGroupColumns.namesOf(QStringLiteral("g"))),
                   imUserId, ChatStore::likePattern(keywords), size + 1, qint64(qMax(1, pageNo) - 1) * size),
        kFoundGroupColumns.reader());
    *haveNext = rows.size() > size;
    // The nickname put into each row is the searcher's own, so one lookup serves the whole page.
    const std::optional<ChatIdentity> self = m_store.identity(imUserId);
    QJsonArray out;
    for (int i = 0; i < rows.size() && i < size; ++i) {
        const FoundGroup& group = rows.at(i);
        out.append(QJsonObject{{QStringLiteral("groupId"), group.groupId},
                               {QStringLiteral("groupName"), group.name},
                               {QStringLiteral("groupProfilePhoto"), group.profilePhoto},
                               {QStringLiteral("nickname"), self ? self->nickname : QString()}});
    }
    return out;
}

// ---- categories --------------------------------------------------------------------------

std::optional<ChatOutcome> ChatGroups::categoryRefusal(qint64 imUserId, const QList<qint64>& categoryIds,
                                                       const QList<qint64>& chatIds) {
    // Gives the refusal for the first category or chat that fails, or nothing when all pass. An
    // empty list passes, which lets addCategory() check its chats alone while its category does
    // not exist yet.
    for (qint64 categoryId : categoryIds)
        if (!ownsCategory(imUserId, categoryId))
            return groupRefused(QStringLiteral("That category is not yours"));
    for (qint64 chatId : chatIds)
        if (!m_store.isMember(chatId, imUserId))
            return groupRefused(QStringLiteral("You are not in that conversation"));
    return std::nullopt;
}

// Checks no ownership itself: its callers run categoryRefusal() first. OR IGNORE skips a row that
// the table's constraints reject, so the remaining chats are still filed.
void ChatGroups::fileChats(qint64 categoryId, const QList<qint64>& chatIds) {
    for (qint64 chatId : chatIds)
        (void)m_db.query("INSERT OR IGNORE INTO chat_category_chats (chat_category_id, chat_id) VALUES (?, ?)", categoryId, chatId)
            .run();
}

// A category that does not exist and one that belongs to somebody else both answer false, so
// callers cannot tell them apart.
bool ChatGroups::ownsCategory(qint64 imUserId, qint64 categoryId) {
    return sqlFirstRow(m_db.query("SELECT 1 FROM chat_categories WHERE chat_category_id = ? AND im_user_id = ?", categoryId, imUserId),
                       [](const SqlStatement&) { return true; })
        .value_or(false);
}

// `forChats` are the chats about to be filed; they affect canAdd alone and filter nothing out.
// Equal sort values fall back to the category id, which keeps the order steady.
QJsonArray ChatGroups::categories(qint64 imUserId, const QList<qint64>& forChats) {
    QJsonArray out;
    const QList<ChatCategory> rows =
        sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM chat_categories WHERE im_user_id = ? ORDER BY sort, chat_category_id")
                               .arg(kCategoryColumns.names()),
                           imUserId),
                kCategoryColumns.reader());
    for (const ChatCategory& category : rows) {
        const qint64 categoryId = category.categoryId;
        const QString& name = category.name;
        const qint64 chats = sqlFirstRow(m_db.query("SELECT COUNT(*) FROM chat_category_chats WHERE chat_category_id = ?", categoryId),
                                         [](const SqlStatement& r) { return r.integer(0); })
                                 .value_or(0);
        // Counts chats that have something unread, not messages: chats with 5, 0 and 2 unread
        // messages give 2. The join also requires the identity to be in the chat, a condition
        // chatCount does not have.
        const qint64 unread = sqlFirstRow(
            m_db.query("SELECT COUNT(*) FROM chat_category_chats k JOIN chat_members m ON m.chat_id = k.chat_id"
                       " AND m.im_user_id = ? WHERE k.chat_category_id = ? AND m.unread_count > 0",
                       imUserId, categoryId),
            [](const SqlStatement& r) { return r.integer(0); })
                                  .value_or(0);
        // True when at least one of the chats is not in the category yet. For chats 7 and 8 with
        // only 7 filed it is true, with both filed it is false; with no chats asked about it stays
        // true.
        bool canAdd = forChats.isEmpty();
        for (qint64 chatId : forChats)
            if (!sqlFirstRow(m_db.query("SELECT 1 FROM chat_category_chats WHERE chat_category_id = ? AND chat_id = ?", categoryId, chatId),
                             [](const SqlStatement&) { return true; }))
                canAdd = true;
        out.append(QJsonObject{{QStringLiteral("chatCategoryId"), categoryId},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("chatCount"), chats},
                               {QStringLiteral("unReadChatCount"), unread},
                               {QStringLiteral("canAdd"), canAdd}});
    }
    return out;
}

// Picks from categories(), so the entries have the same fields and counts as in the full list;
// canAdd is true in each, as no chats are passed along. The id is read back from JSON as a double,
// which is exact up to 2^53.
QJsonArray ChatGroups::categoriesOfChat(qint64 imUserId, qint64 chatId) {
    QJsonArray out;
    for (const QJsonValue& category : categories(imUserId))
        if (sqlFirstRow(m_db.query("SELECT 1 FROM chat_category_chats WHERE chat_category_id = ? AND chat_id = ?",
                                   qint64(category.toObject().value(QStringLiteral("chatCategoryId")).toDouble()), chatId),
                        [](const SqlStatement&) { return true; }))
            out.append(category);
    return out;
}

ChatOutcome ChatGroups::addCategory(qint64 imUserId, const QString& name, const QList<qint64>& chatIds) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 20)
        return ChatOutcome::refusal(ChatStore::kBadRequest, QStringLiteral("A category name has 1 to 20 characters"));
    // The chats are checked before the category is stored, so a refusal leaves no empty category
    // behind.
    if (const auto refusal = categoryRefusal(imUserId, {}, chatIds))
        return *refusal;
    // A new category goes to the end: its sort is one above the identity's highest, so after 1, 2
    // and 5 it gets 6, and the very first gets 1.
    m_db.transaction([&] {
        (void)m_db.query("INSERT INTO chat_categories (im_user_id, name, sort) VALUES (?, ?,"
                         " (SELECT COALESCE(MAX(sort), 0) + 1 FROM chat_categories WHERE im_user_id = ?))",
                         imUserId, trimmed, imUserId)
            .run();
        // The category's id is taken before fileChats() starts to insert; those inserts would
        // replace the value.
        fileChats(m_db.lastInsertId(), chatIds);
        return true;
    });
    return ChatOutcome::success();
}

// The UPDATE names only the category id, so this ownership check is what keeps it to the caller's
// own categories.
ChatOutcome ChatGroups::renameCategory(qint64 imUserId, qint64 categoryId, const QString& name) {
    if (!ownsCategory(imUserId, categoryId))
        return groupRefused(QStringLiteral("That category is not yours"));
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 20)
        return ChatOutcome::refusal(ChatStore::kBadRequest, QStringLiteral("A category name has 1 to 20 characters"));
    (void)m_db.query("UPDATE chat_categories SET name = ? WHERE chat_category_id = ?", trimmed, categoryId).run();
    return ChatOutcome::success();
}

// A category that is already gone is refused like a foreign one, so a second delete is not
// answered as a success.
ChatOutcome ChatGroups::deleteCategory(qint64 imUserId, qint64 categoryId) {
    if (!ownsCategory(imUserId, categoryId))
        return groupRefused(QStringLiteral("That category is not yours"));
    (void)m_db.query("DELETE FROM chat_categories WHERE chat_category_id = ?", categoryId).run();
    return ChatOutcome::success();
}

// Every id is checked before the first position is written. The order 12, 5, 9 gives them sort 1,
// 2 and 3; categories left out of the list keep their old value and may share a position with a
// listed one.
ChatOutcome ChatGroups::sortCategories(qint64 imUserId, const QList<qint64>& order) {
    for (qint64 categoryId : order)
        if (!ownsCategory(imUserId, categoryId))
            return groupRefused(QStringLiteral("That category is not yours"));
    m_db.transaction([&] {
        for (int i = 0; i < order.size(); ++i)
            (void)m_db.query("UPDATE chat_categories SET sort = ? WHERE chat_category_id = ?", i + 1, order.at(i)).run();
        return true;
    });
    return ChatOutcome::success();
}

// Files every chat under every category, so 2 categories and 3 chats make up to 6 rows. What the
// categories already hold stays, unlike in setChats().
ChatOutcome ChatGroups::addChats(qint64 imUserId, const QList<qint64>& categoryIds, const QList<qint64>& chatIds) {
    if (const auto refusal = categoryRefusal(imUserId, categoryIds, chatIds))
        return *refusal;
    m_db.transaction([&] {
        for (qint64 categoryId : categoryIds)
            fileChats(categoryId, chatIds);
        return true;
    });
    return ChatOutcome::success();
}

// The list is the category's whole new content: chats not named drop out, and an empty list
// empties the category.
ChatOutcome ChatGroups::setChats(qint64 imUserId, qint64 categoryId, const QList<qint64>& chatIds) {
    if (const auto refusal = categoryRefusal(imUserId, {categoryId}, chatIds))
        return *refusal;
    // The old rows have to go first; deleting after fileChats() would also remove the chats just
    // filed.
    m_db.transaction([&] {
        (void)m_db.query("DELETE FROM chat_category_chats WHERE chat_category_id = ?", categoryId).run();
        fileChats(categoryId, chatIds);
        return true;
    });
    return ChatOutcome::success();
}

// Asks only whether the category is the caller's, not whether they are in the chats, so a
// conversation they have left can still be taken out.
ChatOutcome ChatGroups::removeChats(qint64 imUserId, qint64 categoryId, const QList<qint64>& chatIds) {
    if (!ownsCategory(imUserId, categoryId))
        return groupRefused(QStringLiteral("That category is not yours"));
    for (qint64 chatId : chatIds)
        (void)m_db.query("DELETE FROM chat_category_chats WHERE chat_category_id = ? AND chat_id = ?", categoryId, chatId).run();
    return ChatOutcome::success();
}

// ---- group sending ------------------------------------------------------------------------

ChatOutcome ChatGroups::batchSend(qint64 imUserIdFrom, const QList<BatchTarget>& targets, const QString& categoryId,
                                  const QString& fileType, const QString& content, const QString& fileUrl,
                                  const QString& receiveNames, const QJsonObject& extra, const QString& clientMsgId,
                                  const QString& uploadName) {
    // The send goes in three steps: look for an earlier send under the same client id, reduce and
    // check the targets, then send and record them in one transaction.
    if (targets.isEmpty())
        return ChatOutcome::refusal(ChatStore::kBadRequest, QStringLiteral("chatList is empty"));
    // A group send already stored under the sender's client id is answered again, not sent twice.
    if (!clientMsgId.isEmpty())
        if (const std::optional<qint64> earlier = sqlFirstRow(
                m_db.query("SELECT batch_send_record_id FROM batch_records WHERE im_user_id = ? AND client_msg_id = ?",
                           imUserIdFrom, clientMsgId),
                [](const SqlStatement& r) { return r.integer(0); }))
            return ChatOutcome::success(QJsonObject{{QStringLiteral("batchSendRecordId"), *earlier}});
    // Each chat receives the message once, however often the list names it; and either
    // every chat can receive it or none is sent, the refusal naming those that cannot.
    QList<BatchTarget> unique;
    // A target is keyed by its chat id when it has one, otherwise by the person. The prefix keeps
    // chat 12 ("c12") and person 12 ("u12") apart.
    QSet<QString> seen;
    QStringList unreachable;
    for (const BatchTarget& target : targets) {
        const QString key = target.chatId ? QStringLiteral("c%1").arg(target.chatId) : QStringLiteral("u%1").arg(target.imUserIdTo);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        bool reachable = false;
        if (target.chatId) {
            // Only a private chat the sender is in will do, so a group's chat is turned away. For
            // a target without a chat id, an existing identity is enough.
            const std::optional<ChatStore::Chat> chat = m_store.chat(target.chatId);
            reachable = chat && chat->type == QLatin1String("PRIVATE") && m_store.isMember(target.chatId, imUserIdFrom);
        } else {
            reachable = m_store.identity(target.imUserIdTo).has_value();
        }
        if (!reachable)
            unreachable.append(target.chatId ? QString::number(target.chatId) : QStringLiteral("IM %1").arg(target.imUserIdTo));
        // Unreachable targets land here too, which has no effect: the method returns below, before
        // using the list, as soon as one was found.
        unique.append(target);
    }
    if (!unreachable.isEmpty())
        return ChatOutcome::refusal(ChatStore::kForbidden,
                                    QStringLiteral("Nothing was sent: these chats cannot receive it: %1").arg(unreachable.join(QStringLiteral(", "))));
    // Gathers the deliveries of each chat while the sends succeed, and is replaced by the refusal
    // when one does not.
    ChatOutcome all = ChatOutcome::success();
    QList<qint64> chats;
    QJsonObject sent;
    const QString names = receiveNames.isNull() ? QStringLiteral("") : receiveNames;
    // All or none: a chat refused half-way undoes the chats already stored and the record.
    const bool stored = m_db.transaction([&] {
        for (int i = 0; i < unique.size(); ++i) {
            const BatchTarget& target = unique.at(i);
            ChatStore::Outgoing outgoing;
            outgoing.imUserIdFrom = imUserIdFrom;
            outgoing.chatType = QStringLiteral("PRIVATE");
            outgoing.chatId = target.chatId;
            outgoing.imUserIdTo = target.imUserIdTo;
            outgoing.userIdTo = target.userIdTo;
            outgoing.fileType = fileType;
            outgoing.content = content;
            outgoing.fileUrl = fileUrl;
            outgoing.uploadName = uploadName;
            // Accepts a number or a numeric text; a missing value becomes 0.
            outgoing.imageWidth = extra.value(QStringLiteral("imageWidth")).toVariant().toDouble();
            outgoing.imageHeight = extra.value(QStringLiteral("imageHeight")).toVariant().toDouble();
            outgoing.audioDuration = extra.value(QStringLiteral("audioDuration")).toVariant().toDouble();
            // Each message gets a client id of its own from its place among the distinct targets:
            // "ab" becomes "ab#0", "ab#1" and so on. The plain id goes into the batch record,
            // where the check for a repeated request looks for it.
            if (!clientMsgId.isEmpty())
                outgoing.clientMsgId = QStringLiteral("%1#%2").arg(clientMsgId).arg(i);
            ChatOutcome one = m_store.send(outgoing);
            // The lambda can only return a bool, so the refusal is copied out before false undoes
            // the transaction.
            if (!one.ok()) {
                all = one;
                return false;
            }
            all.deliveries.append(one.deliveries);
            // Replaced on each pass, so the batch record keeps the answer for the last chat. The
            // chat id is taken from that answer because a target given by person came without one.
            sent = one.data.toObject();
            chats.append(qint64(sent.value(QStringLiteral("chatId")).toDouble()));
        }
        if (!m_db.query("INSERT INTO batch_records (im_user_id, chat_category_id, receive_count, receive_names, message,"
                        " created_ms, client_msg_id) VALUES (?, ?, ?, ?, ?, ?, ?)",
                        imUserIdFrom, categoryId.isNull() ? QStringLiteral("") : categoryId, qint64(unique.size()), names,
                        QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact)), ChatStore::nowMs(),
                        clientMsgId.isEmpty() ? QString() : clientMsgId)
                 .run())
            return false;
        // Read before the inserts into batch_record_chats below, which would replace it.
        const qint64 recordId = m_db.lastInsertId();
        for (qint64 chatId : chats)
            if (!m_db.query("INSERT OR IGNORE INTO batch_record_chats (batch_send_record_id, chat_id) VALUES (?, ?)", recordId,
                            chatId)
                     .run())
                return false;
        all.data = QJsonObject{{QStringLiteral("batchSendRecordId"), recordId}};
        return true;
    });
    if (!stored) {
        // `all` still being a success means that no chat refused the message, so it was the batch
        // record that could not be stored.
        if (all.ok())
            return ChatOutcome::refusal(500, QStringLiteral("Nothing was sent: the group send could not be stored"));
        // The messages were undone with the transaction, so nothing may be delivered for them. The
        // chat's own reason stays in the text behind the general one.
        all.deliveries.clear();
        all.message = QStringLiteral("Nothing was sent: %1").arg(all.message);
        return all;
    }
    return all;
}

// Lists the identity's group sends, newest first, as record ids grow with time. `haveNext` must
// point to a bool; it is written without a check.
QJsonArray ChatGroups::batchRecords(qint64 imUserId, const QString& requestedCategory, int pageNo, int pageSize, bool* haveNext) {
    // Without a category (an absent parameter too) every record of the identity is listed.
    const QString categoryId = requestedCategory.isNull() ? QStringLiteral("") : requestedCategory;
    const int size = qBound(1, pageSize, 100);
    const auto rows = sqlRows(
        m_db.query(QStringLiteral("SELECT %1 FROM batch_records WHERE im_user_id = ? AND (? = '' OR chat_category_id = ?)"
                                  " ORDER BY batch_send_record_id DESC LIMIT ? OFFSET ?")
                       .arg(kBatchRecordColumns.names()),
                   imUserId, categoryId, categoryId, size + 1, qint64(qMax(1, pageNo) - 1) * size),
        [](const SqlStatement& row) {
            // A stored text that does not parse as a JSON object comes out as an empty object, and
            // the record is still listed.
            const BatchRecord record = kBatchRecordColumns.read(row);
            return QJsonObject{{QStringLiteral("batchSendRecordId"), record.recordId},
                               {QStringLiteral("receiveCount"), record.receiveCount},
                               {QStringLiteral("receiveNames"), record.receiveNames},
                               {QStringLiteral("chatMessage"), QJsonDocument::fromJson(record.message.toUtf8()).object()}};
        });
    *haveNext = rows.size() > size;
    QJsonArray out;
    for (int i = 0; i < rows.size() && i < size; ++i)
        out.append(rows.at(i));
    return out;
}

// The sender is part of the condition, so somebody else's record looks like a missing one. A
// delete that hits no row still runs without error; changes() tells the difference and has to be
// read right after it.
ChatOutcome ChatGroups::deleteBatchRecord(qint64 imUserId, qint64 recordId) {
    if (!m_db.query("DELETE FROM batch_records WHERE batch_send_record_id = ? AND im_user_id = ?", recordId, imUserId).run() ||
        m_db.changes() == 0)
        return ChatOutcome::refusal(ChatStore::kUnknown, QStringLiteral("There is no such record"));
    return ChatOutcome::success();
}

// batch_record_chats is read by record id alone, so the sender has to be checked against
// batch_records first.
ChatOutcome ChatGroups::batchChats(qint64 imUserId, qint64 recordId) {
    const bool mine = sqlFirstRow(m_db.query("SELECT 1 FROM batch_records WHERE batch_send_record_id = ? AND im_user_id = ?", recordId, imUserId),
                                  [](const SqlStatement&) { return true; })
                          .value_or(false);
    if (!mine)
        return ChatOutcome::refusal(ChatStore::kUnknown, QStringLiteral("There is no such record"));
    QJsonArray list;
    // Chats that no longer exist are left out, so the list can be shorter than the record's
    // receiveCount.
    for (qint64 chatId : sqlRows(m_db.query("SELECT chat_id FROM batch_record_chats WHERE batch_send_record_id = ?", recordId),
                                 [](const SqlStatement& r) { return r.integer(0); }))
        if (const auto found = m_store.chat(chatId))
            list.append(m_store.conversationJson(*found, imUserId));
    return ChatOutcome::success(list);
}

} // namespace sandbox
