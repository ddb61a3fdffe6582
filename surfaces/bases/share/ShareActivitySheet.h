#pragma once

// The phone's system share sheet (the panel's "More" tile), as a sheet of the app: what
// is shared is shown, and it can be copied (texts and the link, else the picture) or the
// picture saved to the photo album.

#include <QImage>
#include <QString>
#include <QUrl>

namespace platform {
class ViewController;
}

namespace share_sheet {

struct Items {
    QString text;
    QUrl url;
    QImage image;
};

// Presents the sheet over the page, animated; nothing when the page cannot present now.
void presentActivitySheet(platform::ViewController* from, const Items& items);

} // namespace share_sheet
