/*
 * Runs the chat's input row: it builds and lays out the controls, tracks the input status and
 * turns taps, Return and emoji panel actions into delegate calls. Text changes, whether typed or
 * set by code, end in textDidChange, which keeps the right-hand button and the length limit in
 * step with the text. Sends from that button, Return and the emoji panel meet in sendSequence,
 * which picks plain, quote or edit and then resets the row. Edit mode has no flag of its own: it
 * is the close button standing in place of the voice button. Quote mode is m_quoteFlag, which also
 * shapes the container's corners.
 */
#include "chat/screens/input/OVRINChatBoxzqv.h"

#include "chat/screens/input/ChatInputMetrics.h"
#include "chat/screens/input/OVRINChatRecordingViewzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/input/NSString+Emoji.h"

#include <QPointer>

using namespace chat_input_metrics;

namespace {

platform::Button* chatBoxButton(const char* image) {
    auto* button = new platform::Button;
    button->setImage(platform::Images::named(QString::fromLatin1(image)));
    return button;
}

} // namespace

double OVRINChatBoxzqv::boxHeight() {
    return ZQHDeviceInfo::safeAreaBottomAdapter(0) > 0 ? kBoxHeightWithSafeArea : kBoxHeight;
}

double OVRINChatBoxzqv::boxPopupHeight() { return kBoxPopupHeight; }

// Starts in the plain state: the voice button shows and the close button is hidden, which
// isEditing reads as not editing. The recording view is added last, after the container, and stays
// hidden until recording starts.
OVRINChatBoxzqv::OVRINChatBoxzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setGeometry(0, 0, int(qj_shorterSide()), int(boxHeight()));
    setBackgroundColor(theme.lightBackgroundColor);

    m_container = new platform::View;
    m_container->setBackgroundColor(Qt::white);
    m_container->setCornerRadius(kContainerRadius);
    // The buttons and the text area lie inside the rounded outline, so the container only
    // draws its white as that shape and does not clip them (a clipping view with subviews
    // is drawn through an offscreen pass every time the screen is drawn).
    addSubview(m_container);

    m_voiceButton = chatBoxButton("ovrin_image_chat_microphone");
    m_voiceButton->addAction(platform::ControlEvent::TouchUpInside, [this] { voiceButtonDown(); });
    m_container->addSubview(m_voiceButton);
    m_closeButton = chatBoxButton("ovrin_image_chat_close");
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [this] { closeButtonDown(); });
    m_closeButton->hide();
    m_container->addSubview(m_closeButton);
    m_moreButton = chatBoxButton("ovrin_image_chat_image");
    m_moreButton->addAction(platform::ControlEvent::TouchUpInside, [this] { moreButtonDown(); });
    m_container->addSubview(m_moreButton);
    m_faceButton = chatBoxButton("ovrin_image_chat_emoji");
    m_faceButton->addAction(platform::ControlEvent::TouchUpInside, [this] { faceButtonDown(); });
    m_container->addSubview(m_faceButton);

    m_textView = new platform::TextView;
    m_textView->setFont(platform::Fonts::system(kTextFont));
    // Text scrolled past the edges is cut at the area's rectangle; the area has no colour
    // of its own, so rounded corners would not show.
    m_textView->setClipsToBounds(true);
    m_textView->setReturnKeyType(platform::ReturnKeyType::Send);
    m_textView->setTextContainerInset(QMarginsF(4, 11, 4, 8));
    m_textView->setPlaceholder(NSLocalizedString(QStringLiteral("Message")));
    m_textView->setPlaceholderColor(kPlaceholder);
    m_textView->setDelegate(this);
    m_container->addSubview(m_textView);

    m_recordingView = new OVRINChatRecordingViewzqv;
    m_recordingView->setChatBox(this);
    m_recordingView->hide();
    addSubview(m_recordingView);
}

// The order counts: the close button copies the voice button's frame, the emoji button is placed
// from the picture button, and the text area takes what is left between the voice and emoji
// buttons.
void OVRINChatBoxzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int w = width();
    m_container->setGeometry(int(kContainerInset), 0, int(w - 2 * kContainerInset), int(kContainerHeight));
    const int cw = m_container->width();
    const int b = int(kButton);
    const int centre = int(kContainerHeight / 2);
    m_voiceButton->setGeometry(int(kButtonInset), centre - b / 2, b, b);
    m_closeButton->setGeometry(m_voiceButton->geometry());
    m_moreButton->setGeometry(cw - int(kButtonInset) - b, centre - b / 2, b, b);
    m_faceButton->setGeometry(m_moreButton->x() - int(kFaceGap) - b, centre - b / 2, b, b);
    // QRect::right() is x + width - 1, hence the + 1. A button at x 10 that is 30 wide has right()
    // 39, so the gap starts at 40. The width below is held at 0 or more for a very narrow row.
    const int textX = m_voiceButton->geometry().right() + 1 + int(kTextGap);
    m_textView->setGeometry(textX, centre - int(kTextHeight) / 2, std::max(0, m_faceButton->x() - int(kTextGap) - textX),
                            int(kTextHeight));
    m_recordingView->move(m_container->x(), m_container->y());
    updateCorners();
}

// While quoting, the top corners are square and only the bottom ones stay round. Call it after
// each change of m_quoteFlag; layoutSubviews applies it again.
void OVRINChatBoxzqv::updateCorners() {
    m_container->setRoundedCorners(m_quoteFlag ? (platform::Corner::BottomLeft | platform::Corner::BottomRight)
                                               : platform::Corner::All);
}

// Asks whether the close button would show if this row were shown, so the answer stays right while
// the row itself or its page is hidden. Hiding or showing that button anywhere therefore changes
// what the next send does.
bool OVRINChatBoxzqv::isEditing() const { return m_closeButton->isVisibleTo(const_cast<OVRINChatBoxzqv*>(this)); }

void OVRINChatBoxzqv::startQuote() {
    if (m_status == OVRINChatBoxStatus::Video)
        return;
    m_quoteFlag = true;
    updateCorners();
}

void OVRINChatBoxzqv::endQuote() {
    m_quoteFlag = false;
    updateCorners();
}

// Replaces whatever was typed with the given content. setText is followed by textDidChange so that
// the send icon appears and content over the limit is cut, as for typed text.
void OVRINChatBoxzqv::ovrin_startEditWithContent(const QString& content) {
    if (m_status == OVRINChatBoxStatus::Video)
        return;
    m_voiceButton->hide();
    m_closeButton->show();
    m_textView->setText(content);
    textDidChange();
}

void OVRINChatBoxzqv::resignTextInput() { m_textView->resignFirstResponder(); }

// The text is cleared through textDidChange so that the button returns to its picture icon.
// Touches are then switched off for the whole row, and nothing in this class turns them on again.
void OVRINChatBoxzqv::setBanned(const QString& placeholder) {
    m_textView->resignFirstResponder();
    m_textView->setText(QString());
    textDidChange();
    m_textView->setPlaceholder(placeholder);
    setUserInteractionEnabled(false);
}

// The old status is kept before the change so that the delegate gets both ends of the step.
// Recording has already been started when the status change is reported.
void OVRINChatBoxzqv::voiceButtonDown() {
    if (QZRChatBoxDelegate* d = delegate())
        d->jumpToLatest();
    const OVRINChatBoxStatus old = m_status;
    m_status = OVRINChatBoxStatus::Voice;
    m_textView->resignFirstResponder();
    m_recordingView->start();
    if (QZRChatBoxDelegate* d = delegate())
        d->chatBox_changeStatusForm(*this, old, m_status);
}

// Toggles between panel and keyboard: Face goes to Keyboard and the text view takes the focus,
// while any other status goes to Face. From Keyboard the focus is given up first; from Normal
// there is nothing to give up.
void OVRINChatBoxzqv::faceButtonDown() {
    if (QZRChatBoxDelegate* d = delegate())
        d->jumpToLatest();
    const OVRINChatBoxStatus old = m_status;
    if (old == OVRINChatBoxStatus::Face) {
        m_status = OVRINChatBoxStatus::Keyboard;
        m_textView->becomeFirstResponder();
    } else {
        m_status = OVRINChatBoxStatus::Face;
        if (old == OVRINChatBoxStatus::Keyboard) {
            m_textView->resignFirstResponder();
            // Set again after the focus is given up, so Face is what gets reported below whatever
            // that call did to the status.
            m_status = OVRINChatBoxStatus::Face;
        }
    }
    if (QZRChatBoxDelegate* d = delegate())
        d->chatBox_changeStatusForm(*this, old, m_status);
}

// One button with two jobs, chosen by the same test as its icon: with text it sends, with an empty
// field it opens the album.
void OVRINChatBoxzqv::moreButtonDown() {
    if (QZRChatBoxDelegate* d = delegate())
        d->jumpToLatest();
    if (!m_textView->text().isEmpty()) {
        sendSequence();
        return;
    }
    platform::ViewController* top = CommonKit::currentViewController();
    // The picker answers later, when this row may be gone, so the callback holds a guarded pointer
    // and does nothing once it is null. An empty selection sends nothing, and of several pictures
    // only the first is sent.
    QPointer<OVRINChatBoxzqv> self(this);
    OVRINImageUploadHelperzqv::ovrin_directToAlbumsDoImageSelectOnSender(
        top ? static_cast<QWidget*>(top->view()) : static_cast<QWidget*>(this), [self](const QList<QImage>& images) {
            if (!self || images.isEmpty())
                return;
            if (QZRChatBoxDelegate* d = self->delegate())
                d->chatBox_sendImageMessage(*self, images.first());
        });
}

void OVRINChatBoxzqv::closeButtonDown() {
    m_closeButton->hide();
    m_voiceButton->show();
    m_textView->setText(QString());
    textDidChange();
}

// Edit is tested before quote, so with both active the text goes out as an edit. The text is
// copied before the delegate runs, so a delegate that changes the field does not alter what is
// sent. The field is emptied and the quote ended even when no delegate is set. Callers check for
// empty text; this method does not.
void OVRINChatBoxzqv::sendSequence() {
    const QString text = m_textView->text();
    QZRChatBoxDelegate* d = delegate();
    if (isEditing()) {
        if (d)
            d->chatBox_editThenResendTextMessage(*this, text);
        m_closeButton->hide();
        m_voiceButton->show();
    } else if (m_quoteFlag) {
        if (d)
            d->chatBox_quoteThenSendTextMessage(*this, text);
    } else if (d) {
        d->chatBox_sendTextMessage(*this, text);
    }
    m_textView->setText(QString());
    textDidChange();
    endQuote();
}

// m_changing makes a nested call return at once, so cutting the text below cannot start this
// method again through didChange. The limit counts QString's UTF-16 units, so an emoji outside the
// basic plane uses two.
void OVRINChatBoxzqv::textDidChange() {
    if (m_changing)
        return;
    m_changing = true;
    const QString text = m_textView->text();
    m_moreButton->setImage(platform::Images::named(text.isEmpty() ? QStringLiteral("ovrin_image_chat_image")
                                                                  : QStringLiteral("ovrin_image_chat_send")));
    if (text.size() > kMaxTextLength)
        m_textView->setText(text.left(kMaxTextLength));
    m_changing = false;
}

bool OVRINChatBoxzqv::shouldBeginEditing(platform::TextView&) {
    if (QZRChatBoxDelegate* d = delegate())
        d->jumpToLatest();
    return true;
}

// Covers focus gained by tapping the field as well as from the emoji button. It stores the status
// only; chatBox_changeStatusForm is not called from here.
void OVRINChatBoxzqv::didBeginEditing(platform::TextView&) { m_status = OVRINChatBoxStatus::Keyboard; }

void OVRINChatBoxzqv::didChange(platform::TextView&) { textDidChange(); }

// Return arrives as a replacement of exactly one newline. It sends, or does nothing on an empty
// field, and false keeps the newline out of the text. A longer replacement that contains newlines,
// such as pasted lines, is let through.
bool OVRINChatBoxzqv::shouldChangeText(platform::TextView& view, const platform::TextChange& change) {
    if (change.replacement == QLatin1String("\n")) {
        if (!view.text().isEmpty())
            sendSequence();
        return false;
    }
    return true;
}

// The code wins over face_id when both are set. An emotion with neither leaves the text untouched.
void OVRINChatBoxzqv::emotionDidSelected(const OVRINEmotionzqv& emotion) {
    if (!emotion.code.isEmpty())
        m_textView->insertText(emojiDecode(emotion.code));
    else if (!emotion.face_id.isEmpty())
        m_textView->insertText(emotion.face_id);
    else
        return;
    textDidChange();
}

void OVRINChatBoxzqv::ovrin_deleteBtnClicked() {
    m_textView->deleteBackward();
    textDidChange();
}

void OVRINChatBoxzqv::sendMessage() {
    if (!m_textView->text().isEmpty())
        sendSequence();
}
