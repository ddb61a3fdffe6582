#include "messages/screens/groups/AddToGroupFlow.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "messages/screens/groups/OVRINMessageAddToGroupSheetViewzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/ViewController.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace add_to_group {

void offerSheet(platform::ViewController& page, const QStringList& chatIds,
                std::function<void(OVRINMessageAddToGroupSheetViewzqv*)> shown) {
    showHUDLoading(page.view());
    platform::ViewController* owner = &page;
    OVRINChatNetServicezqv::ovrin_getChatCategoryInfoWithModelClass(
        OVRINModelClass::of<OVRINChatCategoryInfoModelzqv>(), chatIds, OVRINUserManagerzqv::sharedManager().imUserId(),
        platform::guarded(owner, [owner, chatIds, shown](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(owner->view());
            const auto* groups =
                result.isSuccess() ? result.responseDataAs<QList<OVRINChatCategoryInfoModelzqv>>() : nullptr;
            if (!groups || groups->isEmpty())
                return;
            auto* sheet = new OVRINMessageAddToGroupSheetViewzqv(*groups);
            QPointer<OVRINMessageAddToGroupSheetViewzqv> kept(sheet);
            sheet->setConfirmBlock(platform::guarded(owner, [owner, kept, chatIds] {
                if (kept)
                    addChats(*owner, kept->actions(), chatIds);
            }));
            if (shown)
                shown(sheet);
            sheet->showSheetViewStyleOnParentController(owner);
        }));
}

void addChats(platform::ViewController& page, const QList<OVRINChatCategoryInfoModelzqv>& groups,
              const QStringList& chatIds) {
    QStringList categoryIds;
    for (const OVRINChatCategoryInfoModelzqv& group : groups)
        if (group.canAdd && group.u_selectFlag)
            categoryIds.append(QString::number(group.chatCategoryId));
    showHUDLoading(page.view());
    platform::ViewController* owner = &page;
    OVRINChatNetServicezqv::ovrin_addChatWithChatCategoryId(
        categoryIds.join(QLatin1Char(',')), chatIds,
        platform::guarded(owner, [owner](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(owner->view());
            if (result.isSuccess())
                showHUDSuccess(owner->view(), NSLocalizedString(QStringLiteral("Chat_Group_Add_Success")));
        }));
}

} // namespace add_to_group
