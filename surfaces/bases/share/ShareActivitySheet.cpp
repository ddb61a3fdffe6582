/*
 * Puts together an action sheet from whatever the caller shares and presents it over a page. Copy
 * and save actions are added only when there is something for them to act on, while cancel is
 * there in each case. The actions run later, on a tap, and report their outcome as a short
 * message.
 */
#include "surfaces/bases/share/ShareActivitySheet.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "ui/helpers/PhotoAlbum.h"
#include "ui/state/UIView+Hud.h"

#include <memory>

namespace share_sheet {

void presentActivitySheet(platform::ViewController* from, const Items& items) {
    if (!from)
        return;
    // An empty address becomes an empty string, which the checks below leave out of the copied
    // text.
    const QString link = items.url.isEmpty() ? QString() : items.url.toString();
    auto* sheet = new platform::AlertView(items.text, link);
    sheet->setObjectName(QStringLiteral("shareActivitySheet"));
    QStringList copied;
    if (!items.text.isEmpty())
        copied.append(items.text);
    if (!link.isEmpty())
        copied.append(link);
    if (!copied.isEmpty() || !items.image.isNull()) {
        // Text and link go on separate lines: "Hello" and a link are copied as "Hello", a line
        // break and the link. With only one of them there is no break.
        const QString text = copied.join(QLatin1Char('\n'));
        // The action runs after this function has returned, when the items reference may no longer
        // be valid, so it holds its own copies.
        const QImage image = items.image;
        sheet->addAction(NSLocalizedString(QStringLiteral("Share_Copy")), platform::AlertView::ActionStyle::Default,
                         [text, image] {
                             // Words win over the picture: the image is copied only when there is
                             // neither text nor link.
                             if (!text.isEmpty())
                                 platform::Pasteboard::general().setString(text);
                             else
                                 platform::Pasteboard::general().setImage(image);
                             UIViewHud::showHUDMessage(NSLocalizedString(QStringLiteral("Msg_CopySuccess")));
                         });
    }
    if (!items.image.isNull()) {
        const QImage image = items.image;
        sheet->addAction(NSLocalizedString(QStringLiteral("Share_SavePicture")), platform::AlertView::ActionStyle::Default,
                         [image] {
                             // Saving can fail, so the message depends on the result and a failure
                             // shows the album's own description.
                             const PhotoAlbumSaveResult saved = photo_album::saveImage(image);
                             UIViewHud::showHUDMessage(saved.isSuccess() ? NSLocalizedString(QStringLiteral("Msg_Successful"))
                                                                         : saved.errorDescription);
                         });
    }
    sheet->addAction(NSLocalizedString(QStringLiteral("Btn_Cancel")), platform::AlertView::ActionStyle::Cancel);
    auto presenter = std::make_shared<platform::AlertPresentationController>(
        sheet, platform::AlertPresentationController::Style::ActionSheet);
    // Set before presenting, so a tap beside the sheet can close it from the start.
    presenter->setBackgroundTapDismissalEnabled(true);
    from->presentViewController(presenter, true);
}

} // namespace share_sheet
