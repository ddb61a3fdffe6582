#pragma once

#include "chat/screens/cells/BaseCellDelegate.h"

#include <QImage>

// Opens the chat photo browser on a picture of a row, from the top-most screen, with the
// forward and quote requests going back to the conversation that hosts the row (held
// weakly: a conversation gone by then gets nothing).
namespace chat_photo {
void openBrowser(const QImage& image, const OVRINChatMessageDataModelzqv& message, QObject* hostObject, ChatCellHost* host);
}
