#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"

#include <QList>
#include <QStringList>
#include <functional>

class OVRINMessageAddToGroupSheetViewzqv;

namespace platform {
class ViewController;
}

// Adding marked chats to the user's groups, as the edit pages offer it: the groups that can
// take the chats are loaded and offered in a sheet; its confirm adds the chats to the ticked
// groups. Each request shows the loading HUD on the page, which may close meanwhile.
namespace add_to_group {

// Shows the sheet on `page` when the user has groups, and hands it to `shown`.
void offerSheet(platform::ViewController& page, const QStringList& chatIds,
                std::function<void(OVRINMessageAddToGroupSheetViewzqv*)> shown);

// Adds the chats to the groups that are ticked and can take them, telling success.
void addChats(platform::ViewController& page, const QList<OVRINChatCategoryInfoModelzqv>& groups,
              const QStringList& chatIds);

} // namespace add_to_group
