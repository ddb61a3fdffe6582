/*
 * Helpers shared by the group pages: session lookups, the member request, the members-changed
 * notification, page pushing and a delayed call.
 */
#include "chat/screens/groups/ChatGroupPages.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/CommonKit.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <QTimer>

namespace chat_groups {

namespace {
constexpr qint64 kWholeList = 10000;
constexpr qint64 kPrivateDetailsPermission = 1;
} // namespace

QString ownImUserId() { return OVRINUserManagerzqv::sharedManager().imUserId(); }

bool mayViewPrivateDetails() { return OVRINUserManagerzqv::sharedManager().support(kPrivateDetailsPermission); }

// The block runs on failure too, then with an empty list, so a caller must look at the result to
// tell a failed request from a group without members.
void requestMembers(qint64 groupId, const QVariantMap& extra, MembersBlock block) {
    OVRINChatNetServicezqv::ovrin_getGroupMemberListWithModelClass(
        OVRINModelClass::of<OVRINChatGroupMemberInfoModelzqv>(), QString::number(groupId), 1, kWholeList, extra,
        [block = std::move(block)](const OVRINResponseResultzqv& result) {
            QList<OVRINChatGroupMemberInfoModelzqv> members;
            if (result.isSuccess())
                if (const auto* list = result.responseDataAs<QList<OVRINChatGroupMemberInfoModelzqv>>())
                    members = *list;
            block(result, members);
        });
}

void postMembersChanged() { platform::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification); }

// Prefers the navigation controller of the given page and falls back to the current one, which
// also covers a null from. With neither, nothing is pushed and the page is released with its
// pointer.
void pushPage(platform::ViewController* from, std::shared_ptr<platform::ViewController> page) {
    platform::NavigationController* navigation = from ? from->navigationController() : nullptr;
    if (!navigation)
        navigation = CommonKit::currentNavigationViewController();
    if (navigation)
        navigation->pushViewController(std::move(page), true);
}

void afterHalfSecond(platform::ViewController* page, std::function<void()> block) {
    // The page is the timer's context object, so Qt drops the call if the page is destroyed within
    // the 500 ms.
    QTimer::singleShot(500, page, platform::guarded(page, std::move(block)));
}

} // namespace chat_groups
