// What the viewer does in the room: chat, follow the teacher's column, share, look at
// positions, open the symbol switcher; and the room's gift list.

#include "live/screens/gift/OVRINZegoLiveGiftDisplayView.h"
#include "live/screens/gift/OVRINZegoLiveGiftSheet.h"
#include "live/screens/gift/SVGAView.h"
#include "live/core/animation/SVGAManager.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "live/screens/room/OVRINZegoLivePositionSheet.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/view/TextInput.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/helpers/CommonKit.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

using namespace live_room_m;

namespace {

// Asked anew on each action, since the viewer can sign in or out while the room is open.
bool actionSignedIn() { return OVRINUserManagerzqv::sharedManager().isLogin(); }
// The symbol switcher as the market area registers it for other screens.
const QString kRoomSymbolSwitcher = QStringLiteral("OVRINRoomQuotationChangeViewzqv");

} // namespace

// Sends typed text to the room's chat. The field is cleared only in the reply and only on success,
// while editing ends and the loading sign goes in both cases.
void OVRINLiveViewController::sendMessage(const QString& text) {
    // An empty text is dropped without a message; a text of spaces is not empty and is sent.
    if (text.isEmpty())
        return;
    if (!actionSignedIn()) {
        if (m_inputBarView)
            m_inputBarView->input()->resignFirstResponder();
        platform::TextInput::endEditing(view());
        // The alert waits until the keyboard has had 250 ms to go, and the typed text stays in the
        // field meanwhile.
        platform::MainQueue::after(kLoginAlertDelay, platform::guarded(this, [this] { showLoginAlert(); }), this);
        return;
    }
    showHUDLoading(view());
    // A plain text message carries no extra data, hence the nullopt; gifts, follows and shares go
    // through sendLiveMessageWithModel with their own type and extra.
    OVRINLivingManagerzqv::sendMessageOrGift(
        m_recordId, text, chat_message_type::kText, std::nullopt, platform::guarded(this, [this](bool success) {
            dismissHUDLoading(view());
            // A message the server refused keeps its text, to be sent again.
            if (success && m_inputBarView)
                m_inputBarView->input()->setText(QString());
            platform::TextInput::endEditing(view());
        }));
}

// Sends a message that the room itself composes, such as a gift, follow or share notice. It fails
// silently: signed out nothing is sent, and the result is ignored, because the action it reports
// has already happened.
void OVRINLiveViewController::sendLiveMessageWithModel(const OVRINChatModelzqv& message) {
    if (!actionSignedIn())
        return;
    OVRINLivingManagerzqv::sendMessageOrGift(m_recordId, message.content, message.messageType, message.messageExtra,
                                             [](bool) {});
}

// Subscribes the viewer to the teacher's column. The flags, the host bar and the chat notice
// change in the manager's callback, not on the tap.
void OVRINLiveViewController::follow() {
    if (!actionSignedIn()) {
        showLoginAlert();
        return;
    }
    if (!m_detailModel)
        return;
    OVRINLivingManagerzqv::subscribeWithId(m_detailModel->columnId, true, platform::guarded(this, [this] {
        // Checked again because the record may have been replaced or dropped while the request
        // ran.
        if (m_detailModel)
            m_detailModel->subscribeFlag = true;
        if (m_navigationView) {
            // The host bar may hold a different record object than the room, so the flag is set on
            // its own one too before the bar is redrawn.
            if (const OVRINLivingPlaybackModelPtr shown = m_navigationView->model())
                shown->subscribeFlag = true;
            m_navigationView->adjustUIWhenFollowed(true);
        }
        sendLiveMessageWithModel(OVRINChatModelzqv::ofType(chat_message_type::kFollow));
    }));
}

QString OVRINLiveViewController::shareLink(const OVRINLivingPlaybackModelzqv& record) {
    return OVRINH5Url::liveShareUrl(QString::number(record.id), record.liveTeacher);
}

// Builds the whole shared text: app name, stream heading, sentence and link, parted by single
// spaces. With the parts A, B, C and D the result is "A B C D".
QString OVRINLiveViewController::shareTitle(const OVRINLivingPlaybackModelzqv& record) {
    const QString heading = QStringLiteral("%1 %2").arg(CommonKit::ovrin_appName(),
                                                          NSLocalizedString(QStringLiteral("Living_Live_Stream")));
    // Every status other than living, a broadcast not yet begun included, takes the playback
    // sentence.
    const QString key = record.status == live_status::kLiving ? QStringLiteral("Living_Share_Live_Text_Ovrin")
                                                               : QStringLiteral("Living_Share_Playback_Text_Ovrin");
    // The title goes in after translation, so each language can place its %@ where its grammar
    // wants it.
    const QString body = NSLocalizedString(key).replace(QStringLiteral("%@"), record.title);
    // Both values go into one arg call, which fills the places in a single pass; a title
    // containing "%2" therefore stays as typed and does not swallow the link.
    const QString bodyWithLink = QStringLiteral("%1 %2").arg(body, shareLink(record));
    return QStringLiteral("%1%2%3").arg(heading, QStringLiteral(" "), bodyWithLink);
}

// Sharing needs a loaded record but no sign-in. A signed-out viewer can share, and the chat notice
// is then dropped by sendLiveMessageWithModel.
void OVRINLiveViewController::share() {
    if (!m_detailModel)
        return;
    shareWithTitle(this, shareTitle(*m_detailModel), CommonKit::ovrin_appLogo(), shareLink(*m_detailModel),
                   platform::guarded(this, [this] {
                       sendLiveMessageWithModel(OVRINChatModelzqv::ofType(chat_message_type::kShare));
                   }));
}

void OVRINLiveViewController::position() {
    if (!actionSignedIn()) {
        showLoginAlert();
        return;
    }
    // A new sheet is made for each opening and no member of the room keeps it, unlike the gift and
    // co-host sheets.
    auto* sheet = new OVRINZegoLivePositionSheet;
    sheet->showSheetViewStyleOnParentController(this);
}

// Makes the symbol switcher on first use through the type registry, so the room needs no header of
// the market area. Later calls bring the same panel to the front again.
void OVRINLiveViewController::showSymbolSwitcher() {
    if (!m_changeView) {
        std::unique_ptr<platform::View> panel = platform::TypeRegistry::shared().create<platform::View>(kRoomSymbolSwitcher);
        platform::Window* window = platform::Window::keyWindow();
        // With no registered type or no window nothing is kept, and the next tap tries again; the
        // panel is still held by the unique_ptr here and is deleted on return.
        if (!panel || !window)
            return;
        // From here the window owns the panel as its Qt parent, so it lies over the whole window
        // and not just over the room's view.
        m_changeView = panel.release();
        m_changeView->setParent(window);
        m_changeView->setGeometry(window->rect());
        m_changeView->hide();
    }
    m_changeView->raise();
    m_changeView->show();
}

// Returns the room's one gift sheet, made on first use. The caller hands it the gifts before
// showing it.
OVRINZegoLiveGiftSheet* OVRINLiveViewController::giftSheet() {
    if (!m_giftSheet) {
        m_giftSheet = new OVRINZegoLiveGiftSheet;
        // Waits under the keeper (hidden) until shown; the presenter holds it from then on.
        m_sheetKeeper->addSubview(m_giftSheet);
        m_giftSheet->sendMessageBlock = platform::guarded(this, [this](const OVRINChatModelzqv& message) {
            sendLiveMessageWithModel(message);
        });
    }
    return m_giftSheet;
}

// Each message goes to the banners first; the full animation follows only for a known gift type
// whose gift plays one. An unknown type therefore still shows its banner.
void OVRINLiveViewController::receivedGiftMessage(const OVRINChatModelzqv& message) {
    if (m_giftDisplayView)
        m_giftDisplayView->onReceivedChatMessage(message);
    if (message.u_giftType().isEmpty())
        return;
    const std::optional<OVRINZegoLiveGiftModel> gift =
        OVRINLivingManagerzqv::sharedManager().getGiftWithType(message.u_giftType());
    if (gift && gift->playsAnimation())
        svgaView()->showGiftAnimation(*gift);
}

// Makes the animation player on first use and keeps it for later gifts. It is a child of the
// window, so animations cover the window and do not slide away with the overlay.
SVGAView* OVRINLiveViewController::svgaView() {
    if (!m_svgaView) {
        m_svgaView = new SVGAView;
        QWidget* window = platform::Window::keyWindow();
        if (!window)
            window = view()->window();
        m_svgaView->setParent(window);
        m_svgaView->setGeometry(window->rect());
        // Qt hides a widget when its parent changes, so it has to be shown explicitly.
        m_svgaView->show();
    }
    return m_svgaView;
}

// Loads the gift list, keeps one copy for the sheet and one in the manager for looking up incoming
// gifts, then warms the picture and animation caches.
void OVRINLiveViewController::requestGifts() {
    OVRINLivingNetServicezqv::getGiftListWithModelClass<OVRINZegoLiveGiftModel>(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // background: the gift list is asked again on the next opening
            if (const auto* list = result.responseDataAs<QList<OVRINZegoLiveGiftModel>>()) {
                // Replaced only by a list that arrived and parsed; a failed request leaves the
                // earlier gifts in use.
                m_gifts = *list;
                OVRINLivingManagerzqv::sharedManager().setGifts(m_gifts);
                // The gifts' pictures wait in the image caches for the first gift shown.
                for (const OVRINZegoLiveGiftModel& gift : std::as_const(m_gifts)) {
                    const QUrl icon(gift.icon);
                    // A valid URL can still be relative: "gift/rose.png" parses but has neither
                    // scheme nor host, so no load is started for it.
                    if (icon.isValid() && !icon.scheme().isEmpty() && !icon.host().isEmpty())
                        platform::ImageLoader::shared().load(icon, [](const platform::ImageLoadResult&) {});
                    // And the animations in their cache.
                    if (!gift.fileUrl.isEmpty())
                        SVGAManager::cacheSVGA(gift.fileUrl);
                }
            }
        }));
}
