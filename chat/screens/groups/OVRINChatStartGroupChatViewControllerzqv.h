#pragma once

// One page for two jobs: creating a group chat (a card with the group avatar and name over
// the list) and inviting people into an existing group. The candidates are the people of
// the user's private chats, or the users a keyword search finds; the confirm bar shows the
// ticked people and sends the create or add request.

#include "chat/screens/groups/MemberPickerViews.h"
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <memory>

namespace platform {
class Button;
class TextField;
} // namespace platform

// One candidate, from a chat-list entry or a user-search result.
struct OVRINCreateGroupOrAddMemberModelzqv : OVRINBaseModelzqv {
    QString profilePhoto;
    QString name;
    qint64 userId = 0;
    qint64 imUserId = 0;
    QString type;
    qint64 u_type = 0; // 0 not ticked, 1 ticked, 2 already in the group
    bool u_isGroup() const { return type == QLatin1String("GROUP"); }
    void didReadJson(const QJsonObject& object);
    OVRIN_MODEL(OVRINCreateGroupOrAddMemberModelzqv, OVRIN_FIELD(profilePhoto), OVRIN_FIELD(name), OVRIN_FIELD(userId),
                OVRIN_FIELD(imUserId), OVRIN_FIELD(type))
};

using GroupCandidate = std::shared_ptr<OVRINCreateGroupOrAddMemberModelzqv>;

class OVRINPageLoadConfigzqv;

class OVRINChatStartGroupChatViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINChatStartGroupChatViewControllerzqv();

    bool isAddToGroup = false;
    qint64 groupId = 0;
    void setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members) { m_members = members; }
    const QList<GroupCandidate>& rows() const { return m_rows; }
    const QList<GroupCandidate>& selectedMembers() const { return m_selectedMembers; }
    QString imageUrl;
    chat_groups::MemberConfirmBar* bottomView() const { return m_bottomView; }
    chat_groups::MemberSearchStrip* searchView() const { return m_searchView; }
    platform::TextField* field = nullptr;
    platform::Button* imageButton = nullptr;
    int completedLoads() const { return m_completedLoads; }

    void ovrin_request();
    void ovrin_requestWithKeywords(const QString& keywords);
    void ovrin_requestAllChats();
    void tapRow(int row);
    void confirm();
    void ovrin_createGroupRequest();
    void ovrin_addToGroup();

    int numberOfSections(platform::TableView& table) override { Q_UNUSED(table); return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void markRows(QList<GroupCandidate>& list) const;
    // The list's line when a search finds no one.
    static std::shared_ptr<OVRINPageLoadConfigzqv> noResultsConfig();
    void refreshBar();
    QJsonArray groupUserList() const;
    void createWithAvatar(const QString& name);

    QList<OVRINChatGroupMemberInfoModelzqv> m_members;
    QList<GroupCandidate> m_rows;
    QList<GroupCandidate> m_selectedMembers;
    QList<GroupCandidate> m_originMembers;
    chat_groups::MemberSearchStrip* m_searchView = nullptr;
    chat_groups::MemberConfirmBar* m_bottomView = nullptr;
    platform::View* m_topView = nullptr;
    // Only the answer to the newest search or list fills the rows.
    platform::LatestRequest m_latest;
    int m_completedLoads = 0;
};
