/*
 * Lets the user tick people and then creates a group with them or, when isAddToGroup is set, adds
 * them to the group in groupId. Rows are shared candidates whose u_type carries the mark: 0
 * unticked, 1 ticked, 2 already a member. The search and the chat list both replace m_rows, while
 * m_selectedMembers keeps the picks across those changes and markRows puts the marks back by
 * imUserId. Both requests draw tickets from m_latest, so the newest one decides what the list
 * shows. isAddToGroup must be set before the view loads, because the title and the name card
 * depend on it.
 */
#include "chat/screens/groups/OVRINChatStartGroupChatViewControllerzqv.h"

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/screens/groups/GroupNameLimit.h"
#include "chat/core/media/OVRINChatToolszqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/core/ModelJson.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextField.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace chat_group_metrics;
using chat_groups::PickedPerson;
using chat_groups::PickMark;

namespace {
constexpr qint64 kSearchPageSize = 20;
constexpr int kCardHeight = 74;
constexpr int kCardRadiusStart = 8;

template <class T>
void readFirstKey(T& field, const QJsonObject& object, const char* first, const char* second) {
    // The mere presence of the first key decides, even if its value is null or empty; the second
    // key is a fallback, not an override. If neither key exists the field keeps its value.
    if (object.contains(QLatin1String(first)))
        return;
    const auto other = object.constFind(QLatin1String(second));
    if (other != object.constEnd())
        platform::readJsonValue(field, *other);
}
} // namespace

// Lets one model read both the people a search finds and the entries of the chat list. An object
// with "userIdTo" 7 and no "userId" ends up with userId 7; if both are there, "userId" stands.
void OVRINCreateGroupOrAddMemberModelzqv::didReadJson(const QJsonObject& object) {
    readFirstKey(name, object, "name", "nickname");
    readFirstKey(userId, object, "userId", "userIdTo");
    readFirstKey(imUserId, object, "imUserId", "imUserIdTo");
}

OVRINChatStartGroupChatViewControllerzqv::OVRINChatStartGroupChatViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain) {}

// Builds the page once. The card with picture button and name field is made only for a new group,
// so m_topView, imageButton and field are not created when adding to a group, and code shared by
// both modes checks them before use.
void OVRINChatStartGroupChatViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const QColor page = kPage;
    setTitle(NSLocalizedString(isAddToGroup ? QStringLiteral("Chat_Group_Member_Invite") : QStringLiteral("Message_Start_Group")));
    view()->setBackgroundColor(page);
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<chat_groups::MemberSelectCell>(table);
    table->setCornerRadius(kPageRadius);
    table->setContentInset(QMarginsF(0, 0, 0, ZQHDeviceInfo::safeAreaBottomAdapter(8)));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    m_searchView = new chat_groups::MemberSearchStrip;
    m_searchView->returnBlock = platform::guarded(this, [this] { ovrin_request(); });
    table->setTableHeaderView(m_searchView);
    m_bottomView = new chat_groups::MemberConfirmBar;
    m_bottomView->confirmBlock = platform::guarded(this, [this] { confirm(); });
    view()->addSubview(m_bottomView);
    if (!isAddToGroup) {
        m_topView = new platform::View;
        m_topView->setBackgroundColor(theme.backgroundColor);
        m_topView->setCornerRadius(kCardRadiusStart);
        view()->addSubview(m_topView);
        imageButton = new platform::Button(m_topView);
        imageButton->setObjectName(QStringLiteral("groupAvatarButton"));
        imageButton->setBackgroundColor(kCamera, platform::ControlState::Normal);
        imageButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_camera_white")));
        imageButton->setCornerRadius(kSmallAvatar / 2.0);
        imageButton->setClipsToBounds(true);
        imageButton->setGeometry(kTitleLeft, (kCardHeight - kSmallAvatar) / 2, kSmallAvatar, kSmallAvatar);
        imageButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
            // Two results arrive separately: the picture, which is only shown on the button, and
            // the uploaded address, which goes into imageUrl. Only the address matters for
            // creating the group, as a filled imageUrl makes ovrin_createGroupRequest skip the
            // default picture.
            OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
                OVRINImageUploadTypeIMProfilePhoto, view(),
                platform::guarded(this, [this](const QImage& image) { imageButton->setImage(image); }),
                platform::guarded(this, [this](const QImage&, const QString& address, const QString&) { imageUrl = address; }));
        });
        field = new platform::TextField(m_topView);
        field->setObjectName(QStringLiteral("groupNameField"));
        GroupNameLimit::install(field, view());
        field->setTextColor(theme.titleColor);
        field->setFont(platform::Fonts::system(chat_group_metrics::kChatStartGroupChatPageFieldFont));
        field->setAttributedPlaceholder(platform::AttributedString(
            NSLocalizedString(QStringLiteral("Chat_Input_Group_Name")),
            platform::TextAttributes().withFont(platform::Fonts::system(chat_group_metrics::kChatStartGroupChatPageInputGroupNameFont)).withColor(kGreyText)));
    }
    // Comes last because the request reads the search strip made above. Its field starts without
    // text, so the page normally opens with the chat list.
    ovrin_request();
}

void OVRINChatStartGroupChatViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseTableViewControllerzqv::viewDidLayoutSubviews();
    // A layout pass may arrive before viewDidLoad has created the bar; there is nothing to place
    // until then.
    if (!m_bottomView)
        return;
    const int w = view()->width();
    const int h = view()->height();
    m_bottomView->setGeometry(0, h - kConfirmBarHeight, w, kConfirmBarHeight);
    int top = view()->safeAreaInsets().top();
    if (m_topView) {
        m_topView->setGeometry(kCardInset, top + kCardInset, w - 2 * kCardInset, kCardHeight);
        // The field starts right of the round picture and has the picture's height, so both sit on
        // the same line of the card. Its width is what remains of the card less one inset on the
        // right.
        const int fieldLeft = kTitleLeft + kSmallAvatar + kCardInset;
        field->setGeometry(fieldLeft, (kCardHeight - kSmallAvatar) / 2, m_topView->width() - fieldLeft - kCardInset, kSmallAvatar);
        // Moves the table below the card, counting the inset above and below it. With a safe area
        // of 44 the table starts at 44 + 74 + 2 * kCardInset; without the card it starts at 44.
        top += kCardInset + kCardHeight + kCardInset;
    }
    // The table takes the space between top and the confirm bar. On a view too short for both, the
    // height is held at 0 instead of going negative.
    tableView()->setGeometry(0, top, w, std::max(0, h - kConfirmBarHeight - top));
}

// Chooses the source from the text at the moment of the call, so clearing the field and asking
// again brings back the chat list. Neither path touches the picks.
void OVRINChatStartGroupChatViewControllerzqv::ovrin_request() {
    const QString text = m_searchView ? m_searchView->field()->text() : QString();
    if (!text.isEmpty())
        ovrin_requestWithKeywords(text);
    else
        ovrin_requestAllChats();
}

// Writes through the shared pointers, so the rows change although the loop variable is const.
// Picks are applied after members, so someone found in both ends with 1. It only sets marks and
// never clears one, which is why callers pass newly built rows, plus picks that are ticked anyway.
void OVRINChatStartGroupChatViewControllerzqv::markRows(QList<GroupCandidate>& list) const {
    for (const GroupCandidate& row : list) {
        for (const auto& member : m_members)
            if (member.imUserId == row->imUserId)
                row->u_type = 2;
        for (const GroupCandidate& picked : m_selectedMembers)
            if (picked->imUserId == row->imUserId)
                row->u_type = 1;
    }
}

std::shared_ptr<OVRINPageLoadConfigzqv> OVRINChatStartGroupChatViewControllerzqv::noResultsConfig() {
    OVRINPageLoadConfigzqv::Ptr config = OVRINPageLoadConfigzqv::emptyConfig();
    platform::TextAttributes attributes;
    attributes.foregroundColor = OVRINThemeManagerzqv::sharedManager().titleColor;
    config->titleAttr = platform::AttributedString(NSLocalizedString(QStringLiteral("Chat_Search_No_Results")), attributes);
    return config;
}

void OVRINChatStartGroupChatViewControllerzqv::ovrin_requestWithKeywords(const QString& keywords) {
    // The first page of people found: a search asks for page 1 only.
    OVRINChatNetServicezqv::ovrin_searchUserWithModelClass(
        OVRINModelClass::of<OVRINCreateGroupOrAddMemberModelzqv>(), keywords, 1, kSearchPageSize,
        platform::guarded(this, [this, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            // An answer overtaken by a newer search or list is not shown.
            if (!ticket.isCurrent())
                return;
            // Counts answers that were still current, including failed ones; overtaken answers are
            // left out.
            ++m_completedLoads;
            // On failure the user is told and the rows stay as they were, ticks included.
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            const auto* list = result.responseDataAs<QList<OVRINCreateGroupOrAddMemberModelzqv>>();
            if (!list)
                return;
            QList<GroupCandidate> found;
            // Each answer gets new candidate objects, so a person ticked earlier is here a
            // different object with the same imUserId. Comparisons in this class therefore go by
            // id, not by pointer.
            for (const auto& person : *list)
                found.append(std::make_shared<OVRINCreateGroupOrAddMemberModelzqv>(person));
            markRows(found);
            // Picks that the search did not find are absent from the rows but stay in
            // m_selectedMembers, so they remain in the confirm bar and in the request.
            m_rows = found;
            if (!tableView())
                return;
            tableView()->reloadData();
            // A search that finds no one says so in the list.
            if (m_rows.isEmpty())
                ovrin_displayPageLoading(tableView(), noResultsConfig());
            else
                ovrin_dismissLoadingView(tableView());
        }));
}

void OVRINChatStartGroupChatViewControllerzqv::ovrin_requestAllChats() {
    OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(
        OVRINModelClass::of<OVRINCreateGroupOrAddMemberModelzqv>(), QString(), chat_groups::ownImUserId(),
        platform::guarded(this, [this, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            if (!ticket.isCurrent())
                return;
            ++m_completedLoads;
            const auto* list = result.responseDataAs<QList<OVRINCreateGroupOrAddMemberModelzqv>>();
            if (!result.isSuccess() || !list)
                return; // the list keeps what it shows
            QList<GroupCandidate> people;
            // The chat list also holds group chats, which cannot be invited as a person and are
            // skipped.
            for (const auto& entry : *list)
                if (!entry.u_isGroup())
                    people.append(std::make_shared<OVRINCreateGroupOrAddMemberModelzqv>(entry));
            // Kept before the picks are put in front, so it holds just the people of the chat
            // list. tapRow uses it to decide whether an unticked row stays.
            m_originMembers = people;
            // Picks missing from the chat list, such as those found by a search, go to the top so
            // they can still be unticked. With people A and B and picks B and C, front is C and
            // the rows become C, A, B, with C and B ticked.
            QList<GroupCandidate> front;
            for (const GroupCandidate& picked : m_selectedMembers) {
                bool listed = false;
                for (const GroupCandidate& person : people)
                    listed = listed || person->imUserId == picked->imUserId;
                if (!listed)
                    front.append(picked);
            }
            people = front + people;
            markRows(people);
            m_rows = people;
            if (!tableView())
                return;
            tableView()->reloadData();
            ovrin_dismissLoadingView(tableView());
        }));
}

// The bar gets its own list of photo and name, in the order of ticking, and does not follow
// m_selectedMembers by itself. Call this after every change to the picks.
void OVRINChatStartGroupChatViewControllerzqv::refreshBar() {
    QList<PickedPerson> people;
    for (const GroupCandidate& picked : m_selectedMembers)
        people.append(PickedPerson{picked->profilePhoto, picked->name});
    if (m_bottomView)
        m_bottomView->setMemberList(people);
}

void OVRINChatStartGroupChatViewControllerzqv::tapRow(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    // Copied rather than referenced: the pointer keeps the candidate alive while its entries are
    // removed from m_selectedMembers and m_rows below.
    const GroupCandidate candidate = m_rows.at(row);
    // People already in the group cannot be ticked or unticked, so a tap on them changes nothing.
    if (candidate->u_type == 2)
        return;
    if (candidate->u_type == 1) {
        candidate->u_type = 0;
        // Removes by id because the list may have been loaded again since the tick, in which case
        // the stored pick is another object than this row's.
        m_selectedMembers.removeIf([&](const GroupCandidate& p) { return p->imUserId == candidate->imUserId; });
        bool original = false;
        for (const GroupCandidate& person : m_originMembers)
            original = original || person->imUserId == candidate->imUserId;
        // Someone outside the last loaded chat list was shown only through the search or as a
        // pick, so the row goes with the tick. A person of the chat list keeps the row, now
        // unticked.
        if (!original)
            m_rows.removeAt(row);
    } else {
        candidate->u_type = 1;
        // The row and the pick share one object from here on, so a later change of its u_type is
        // seen through both lists.
        m_selectedMembers.append(candidate);
    }
    refreshBar();
    if (tableView())
        tableView()->reloadData();
}

QJsonArray OVRINChatStartGroupChatViewControllerzqv::groupUserList() const {
    // Every ticked person the confirm bar shows, also those a search list does not hold.
    QJsonArray list;
    for (const GroupCandidate& picked : m_selectedMembers)
        list.append(QJsonObject{{QStringLiteral("imUserId"), picked->imUserId}, {QStringLiteral("userId"), picked->userId}});
    return list;
}

void OVRINChatStartGroupChatViewControllerzqv::confirm() {
    if (isAddToGroup)
        ovrin_addToGroup();
    else
        ovrin_createGroupRequest();
}

// May run twice for one tap. Without a picture address the first pass makes a default picture,
// uploads it, stores the address and calls this method again; the second pass then finds imageUrl
// filled and creates the group. The name is read on each pass, so the text in the field at the
// second pass is the one sent.
void OVRINChatStartGroupChatViewControllerzqv::ovrin_createGroupRequest() {
    const QString name = field ? field->text() : QString();
    if (name.isEmpty()) {
        showHUDMessage(view(), NSLocalizedString(QStringLiteral("Chat_Input_Group_Name")));
        return;
    }
    if (!imageUrl.isEmpty()) {
        createWithAvatar(name);
        return;
    }
    QString ownPhoto;
    // With no signed-in user or no chat profile, ownPhoto stays empty and the default picture is
    // requested all the same.
    if (const auto user = OVRINUserManagerzqv::sharedManager().user(); user && user->imUserInfo)
        ownPhoto = user->imUserInfo->profilePhoto;
    QString otherPhoto;
    // Takes the first pick that has a photo: if the first person ticked has none and the second
    // has, the second one's is used. If nobody has one, otherPhoto stays empty.
    for (const GroupCandidate& picked : m_selectedMembers)
        if (!picked->profilePhoto.isEmpty()) {
            otherPhoto = picked->profilePhoto;
            break;
        }
    showHUDLoading(view());
    OVRINChatToolszqv::ovrin_createDefaultGroupImageWithImageUrl1(
        ownPhoto, otherPhoto, platform::guarded(this, [this](const QImage& image) {
            OVRINImageUploadHelperzqv::doUploadImage(
                image, OVRINImageUploadTypeIMProfilePhoto, view(),
                platform::guarded(this, [this, image](const QImage&, const QString& address, const QString&) {
                    // The loading display covers both drawing and uploading, so it ends here and
                    // not after the drawing; createWithAvatar starts its own for the next request.
                    dismissHUDLoading(view());
                    // An upload without an address stops here. Going on would call
                    // ovrin_createGroupRequest with imageUrl still empty, which would draw and
                    // upload again, over and over while uploads fail.
                    if (address.isEmpty())
                        return;
                    if (imageButton)
                        imageButton->setImage(image);
                    imageUrl = address;
                    ovrin_createGroupRequest();
                }));
        }));
}

// Expects imageUrl to be filled already, by the user's own choice or by the default picture. A
// refusal leaves the page, the picks and imageUrl in place, so another Confirm goes straight to
// this request without a new upload.
void OVRINChatStartGroupChatViewControllerzqv::createWithAvatar(const QString& name) {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_createGroupWithName(
        name, imageUrl, groupUserList(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            showHUDMessage(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
            platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
            // Gives the success message time to be seen. The controller is checked after the wait,
            // as the page may no longer be on a navigation stack.
            chat_groups::afterHalfSecond(this, [this] {
                if (navigationController())
                    navigationController()->popViewController(true);
            });
        }));
}

void OVRINChatStartGroupChatViewControllerzqv::ovrin_addToGroup() {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_addMemberWithGroupId(
        QString::number(groupId), groupUserList(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            // The people added are members now: ticked no more, so a second Confirm has
            // no one to add; the page then goes back to the one that opened it.
            for (const GroupCandidate& picked : std::as_const(m_selectedMembers)) {
                // Only imUserId is filled in, which is all markRows compares. From the next load
                // on, these people are marked 2 like the members known before.
                OVRINChatGroupMemberInfoModelzqv member;
                member.imUserId = picked->imUserId;
                m_members.append(member);
                picked->u_type = 2;
            }
            // Cleared after the loop that reads it and before refreshBar, which would otherwise
            // hand the old picks to the bar again.
            m_selectedMembers.clear();
            refreshBar();
            if (tableView())
                tableView()->reloadData();
            showHUDMessage(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
            chat_groups::postMembersChanged();
            chat_groups::afterHalfSecond(this, [this] {
                // The page pops only if it is still on top. If the user has gone back or opened
                // another page during the wait, a plain pop would remove the wrong one.
                if (platform::NavigationController* navigation = navigationController();
                    navigation && navigation->topViewController() == this)
                    navigation->popViewController(true);
            });
        }));
}

int OVRINChatStartGroupChatViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

// The cast depends on viewDidLoad having registered MemberSelectCell for this id. Photo, name and
// mark are set on every call, so a reused cell shows nothing of its former row.
platform::TableViewCell* OVRINChatStartGroupChatViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = static_cast<chat_groups::MemberSelectCell*>(table.dequeueReusableCell(cellID<chat_groups::MemberSelectCell>()));
    const GroupCandidate& person = m_rows.at(path.row);
    // Turns u_type into the mark shown: 1 is ticked, 2 is fixed, and any other value counts as
    // unticked.
    const PickMark mark = person->u_type == 1 ? PickMark::Ticked : person->u_type == 2 ? PickMark::Fixed : PickMark::Unticked;
    cell->setPerson(PickedPerson{person->profilePhoto, person->name}, mark);
    return cell;
}

double OVRINChatStartGroupChatViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return chat_groups::MemberSelectCell::rowHeight();
}

void OVRINChatStartGroupChatViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Done before tapRow, which may remove the row and reload the table; afterwards the same path
    // could point at another person or past the end.
    table.deselectRow(path, false);
    tapRow(path.row);
}
