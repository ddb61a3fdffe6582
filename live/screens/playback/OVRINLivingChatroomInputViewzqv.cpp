/*
 * Lays out a bar with a text field and emoji, answer and like buttons, and passes what the user
 * does to blocks set from outside. Two fields share one expression keyboard: the visible one,
 * which holds the text, and a hidden one that can bring the keyboard up in its place. The host and
 * ban flags decide in chooseKeyboard() which keyboard the visible field has, and in
 * shouldChangeText() which rule its input must pass. Text leaves through the message block, which
 * send() calls and the expression keyboard also receives.
 */
#include "live/screens/playback/OVRINLivingChatroomInputViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/input/OVRINExpressionKeyboardzqv.h"
#include "live/screens/playback/PlaybackMetrics.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/state/UIView+Hud.h"

namespace {
constexpr int kPlaybackInputButton = 32;
constexpr int kPlaybackInputMargin = 15;
constexpr int kPlaybackEmojiButton = 28;
constexpr int kPlaybackFieldRight = 40;
} // namespace

OVRINLivingChatroomInputViewzqv::OVRINLivingChatroomInputViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    resize(w, kHeight);
    setBackgroundColor(Qt::white);
    m_likeB = new platform::Button;
    m_likeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_living_like")));
    // The bar is placed from right to left, each part using the x of the one before, so the order
    // of creation matters. With a width of 390 the like button is at 390 - 15 - 32 = 343, the
    // answer button at 343 - 15 - 32 = 296, and the box gets the remaining 296 - 15 - 15 = 266.
    m_likeB->setGeometry(w - kPlaybackInputMargin - kPlaybackInputButton, kPlaybackInputMargin, kPlaybackInputButton, kPlaybackInputButton);
    m_likeB->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { like(); });
    addSubview(m_likeB);
    m_likeNumL = new platform::Label(QStringLiteral("0"));
    m_likeNumL->setFont(platform::Fonts::system(live_playback_metrics::kLivingChatroomInputViewLikeNumLFont, platform::FontWeight::Semibold));
    m_likeNumL->setTextColor(OVRINThemeManagerzqv::sharedManager().live.playbackLink);
    m_likeNumL->setTextAlignment(Qt::AlignCenter);
    // Ten points wider than the button on each side, so longer counts stay centred over it; y = 15
    // + 2 - 16 = 1 makes the label overlap the button's top by 2.
    m_likeNumL->setGeometry(m_likeB->x() - 10, kPlaybackInputMargin + 2 - 16, kPlaybackInputButton + 20, 16);
    addSubview(m_likeNumL);
    m_answerB = new platform::Button;
    m_answerB->setImage(platform::Images::named(QStringLiteral("ovrin_image_living_answer")));
    m_answerB->setGeometry(m_likeB->x() - kPlaybackInputMargin - kPlaybackInputButton, kPlaybackInputMargin, kPlaybackInputButton, kPlaybackInputButton);
    m_answerB->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) {
        if (answerBlock)
            answerBlock();
    });
    addSubview(m_answerB);
    auto* box = new platform::View;
    box->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    box->setCornerRadius(16);
    box->setClipsToBounds(true);
    box->setGeometry(kPlaybackInputMargin, kPlaybackInputMargin, m_answerB->x() - kPlaybackInputMargin - kPlaybackInputMargin, kPlaybackInputButton);
    addSubview(box);
    m_input = new OVRINActionDisabledTextFieldzqv;
    m_input->setTextColor(theme.titleColor);
    m_input->setFont(platform::Fonts::system(live_playback_metrics::kLivingChatroomInputViewInputFont, platform::FontWeight::Medium));
    m_input->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_input->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Living_Say_Something")),
        platform::TextAttributes().withFont(platform::Fonts::system(live_playback_metrics::kLivingChatroomInputViewLivingSaySomethingFont, platform::FontWeight::Medium)).withColor(theme.subTitleColor)));
    m_input->setReturnKeyType(platform::ReturnKeyType::Send);
    // Routes edits and the return key of this field to shouldChangeText() and shouldReturn(); the
    // hidden field gets no delegate.
    m_input->setDelegate(this);
    // A touch outside the field ends the editing (and puts the keyboard away).
    platform::Keyboard::shared().setResignsOnTouchOutside(true);
    // Ends short of the emoji button: in a box 266 wide the field spans 15 to 226 and the button
    // starts at 238.
    m_input->setGeometry(kPlaybackInputMargin, 0, box->width() - kPlaybackInputMargin - kPlaybackFieldRight, kPlaybackInputButton);
    box->addSubview(m_input);
    // Only there to bring the expression keyboard up from the emoji button: a point that
    // draws nothing (a hidden input could not take the focus).
    m_hiddenInput = new platform::TextField;
    m_hiddenInput->setGeometry(0, 0, 1, 1);
    m_hiddenInput->setTextColor(Qt::transparent);
    box->addSubview(m_hiddenInput);
    m_emojiB = new platform::Button;
    m_emojiB->setImage(platform::Images::named(QStringLiteral("ovrin_image_living_emoji")));
    m_emojiB->setGeometry(box->width() - kPlaybackEmojiButton, (kPlaybackInputButton - kPlaybackEmojiButton) / 2,
                          kPlaybackEmojiButton, kPlaybackEmojiButton);
    m_emojiB->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { toggleExpressionKeyboard(); });
    box->addSubview(m_emojiB);
    // Called for its side effect, which needs m_input to exist: it names that field as the
    // keyboard's responder. No input view is set here; chooseKeyboard() does that.
    expressionKeyboard();
}

platform::TextField* OVRINLivingChatroomInputViewzqv::input() const { return m_input; }

QWidget* OVRINLivingChatroomInputViewzqv::expressionKeyboard() {
    OVRINExpressionKeyboardzqv& keyboard = OVRINExpressionKeyboardzqv::keyboard();
    // Repeated on each call because the keyboard is one shared object that may have been given
    // another responder.
    keyboard.setInputResponder(m_input);
    return &keyboard;
}

void OVRINLivingChatroomInputViewzqv::setMessageBlock(std::function<void(const QString&)> block) {
    m_messageBlock = std::move(block);
    // Passes the member, since the parameter has been moved from.
    OVRINExpressionKeyboardzqv::keyboard().setMessageBlock(m_messageBlock);
}

void OVRINLivingChatroomInputViewzqv::setIsHoster(bool hoster) {
    m_isHoster = hoster;
    chooseKeyboard();
}

void OVRINLivingChatroomInputViewzqv::setBanStatus(bool ban) {
    m_banStatus = ban;
    chooseKeyboard();
}

bool OVRINLivingChatroomInputViewzqv::usesExpressionKeyboard() const { return m_input->inputView() != nullptr; }

void OVRINLivingChatroomInputViewzqv::chooseKeyboard() {
    // The keyboard belongs to the field holding it and goes when replaced: the hidden
    // field lets it go before the visible one takes it.
    if (m_isHoster || m_banStatus) {
        // Either flag is enough to take the expression keyboard off the visible field; with both
        // false the field gets it below.
        m_input->setInputView(nullptr);
        return;
    }
    if (m_hiddenInput->inputView())
        m_hiddenInput->setInputView(nullptr);
    QWidget* keyboard = expressionKeyboard();
    if (m_input->inputView() != keyboard)
        m_input->setInputView(keyboard);
}

void OVRINLivingChatroomInputViewzqv::toggleExpressionKeyboard() {
    // Tested first, so a second tap closes what the hidden field opened, whichever field would be
    // used next.
    if (m_hiddenInput->isEditing()) {
        m_hiddenInput->resignFirstResponder();
        return;
    }
    // Without the expression keyboard of its own the visible field lends it to the hidden
    // one; with it, the field itself brings it up.
    if (usesExpressionKeyboard()) {
        if (m_input->isEditing())
            m_input->resignFirstResponder();
        else
            m_input->becomeFirstResponder();
        return;
    }
    // The hidden field only shows the keyboard; its responder remains m_input.
    QWidget* keyboard = expressionKeyboard();
    if (m_hiddenInput->inputView() != keyboard)
        m_hiddenInput->setInputView(keyboard);
    m_hiddenInput->becomeFirstResponder();
}

void OVRINLivingChatroomInputViewzqv::send() {
    // The text is passed as it stands, even when empty, and the field is not cleared here.
    if (m_messageBlock)
        m_messageBlock(m_input->text());
}

void OVRINLivingChatroomInputViewzqv::like() {
    // The count rises at once, before likeBlock runs and without waiting for any answer.
    setRepeatableSupportCount(m_repeatableSupportCount + 1);
    if (likeBlock)
        likeBlock();
}

void OVRINLivingChatroomInputViewzqv::setRepeatableSupportCount(qint64 count) {
    // Plays one animation per added like: from 7 to 10 gives three, while an equal or lower count
    // gives none and still updates the label. The -1 test keeps a first count of 5000 from playing
    // thousands. The old count is needed here, so it is replaced only afterwards.
    if (m_repeatableSupportCount != -1 && count > m_repeatableSupportCount && likeAnimationBlock)
        for (qint64 i = m_repeatableSupportCount; i < count; ++i)
            likeAnimationBlock();
    m_repeatableSupportCount = count;
    m_likeNumL->setText(QString::number(count));
}

bool OVRINLivingChatroomInputViewzqv::acceptsReplacement(const QString& replacement, bool textAllowed) {
    return OVRINZegoLiveInputBarView::acceptsReplacement(replacement, textAllowed);
}

bool OVRINLivingChatroomInputViewzqv::shouldChangeText(platform::TextField&, const platform::TextChange& change) {
    // The same condition as in chooseKeyboard(); the two must change together, or the keyboard
    // offered and the input accepted would disagree.
    const bool textAllowed = m_isHoster || m_banStatus;
    if (acceptsReplacement(change.replacement, textAllowed))
        return true;
    const QString tip = textAllowed ? QStringLiteral("Living_Keyboad_Input_Tip") : QStringLiteral("Living_Keyboad_Emoji_Tip");
    // Without a controller the edit is still refused, just with no tip shown.
    if (m_weakSuperVC)
        showHUDMessage(m_weakSuperVC->view(), NSLocalizedString(tip));
    return false;
}

bool OVRINLivingChatroomInputViewzqv::shouldReturn(platform::TextField&) {
    send();
    return true;
}
