#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"

namespace platform {
class NavigationController;
class ViewController;
} // namespace platform

// Opens the conversation screen in batch mode for the recipients of a category, with the
// recipients view above its messages. False when there is no stack or no such screen.
namespace group_send {

bool openBatchChat(platform::NavigationController* navigation, const QList<OVRINChatListModelzqv>& recipients,
                   qint64 chatCategoryId);

} // namespace group_send
