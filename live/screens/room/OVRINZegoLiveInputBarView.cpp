/*
 * Handles typing and sending for the room's chat line. The bar is its text field's delegate:
 * shouldChangeText filters an edit through acceptsReplacement, and shouldReturn passes the text to
 * the send block. The expression keyboard comes from a source shared by every bar and may be
 * installed after a bar was built, so both setupViews and changeToExpressionKeyboard try to fetch
 * it. Whichever of keyboard and send block arrives later triggers their binding.
 */
#include "live/screens/room/OVRINZegoLiveInputBarView.h"

#include <algorithm>

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/input/NSString+Extension.h"
#include "ui/input/NSString+Valid.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/state/UIView+Hud.h"

using namespace live_room_m;

namespace {

// Letters, digits, white space and the ASCII punctuation of the chat inputs.
constexpr quint64 kChatTextPattern = 5;

// The tip goes onto the view of the controller showing at that moment, not onto the bar; without a
// controller it is dropped.
void showInputTip(const QString& key) {
    if (platform::ViewController* top = CommonKit::currentViewController())
        showHUDMessage(top->view(), NSLocalizedString(key));
}

} // namespace

// One static instance, made on first use and returned by reference so that the app can fill in its
// functions. They start out empty, which is why callers test each one before calling it.
OVRINZegoLiveInputBarView::ExpressionKeyboard& OVRINZegoLiveInputBarView::expressionKeyboardSource() {
    static ExpressionKeyboard source;
    return source;
}

OVRINZegoLiveInputBarView::OVRINZegoLiveInputBarView() { setupViews(); }

void OVRINZegoLiveInputBarView::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setGeometry(0, 0, int(qj_shorterSide()), kInputBarHeight);
    setBackgroundColor(Qt::white);

    m_fieldBackground = new platform::View;
    m_fieldBackground->setBackgroundColor(theme.lightBackgroundColor);
    m_fieldBackground->setCornerRadius(kInputFieldRadius);
    m_fieldBackground->setClipsToBounds(true);
    addSubview(m_fieldBackground);

    m_input = new OVRINActionDisabledTextFieldzqv;
    m_input->setTextColor(theme.titleColor);
    m_input->setFont(platform::Fonts::system(live_room_m::kZegoLiveInputBarViewInputFont, platform::FontWeight::Medium));
    m_input->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_input->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Living_Say_Something")),
        platform::TextAttributes()
            .withColor(theme.subTitleColor)
            .withFont(platform::Fonts::system(live_room_m::kZegoLiveInputBarViewLivingSaySomethingFont, platform::FontWeight::Medium))));
    m_input->setDelegate(this);
    m_input->setReturnKeyType(platform::ReturnKeyType::Send);
    // A touch outside the field ends the editing (and puts the keyboard away).
    platform::Keyboard::shared().setResignsOnTouchOutside(true);
    m_fieldBackground->addSubview(m_input);

    // This must come after m_input is created, since the field is handed to the keyboard as its
    // responder. With no source installed the pointer stays null and the bar still works with the
    // system keyboard.
    const ExpressionKeyboard& source = expressionKeyboardSource();
    if (source.keyboard) {
        m_expressionKeyboard = source.keyboard();
        if (m_expressionKeyboard && source.setInputResponder)
            source.setInputResponder(m_expressionKeyboard, m_input);
    }

    m_emojiButton = new platform::Button;
    m_emojiButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_living_emoji")));
    m_emojiButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        // The flag tells which keyboard is showing, so it is read first and flipped last: false
        // shows the expression keyboard and becomes true. The two change methods do not touch it
        // themselves.
        if (m_isExpressionKeyboard)
            changeToDefaultKeyboard();
        else
            changeToExpressionKeyboard();
        m_isExpressionKeyboard = !m_isExpressionKeyboard;
    });
    m_fieldBackground->addSubview(m_emojiButton);
}

void OVRINZegoLiveInputBarView::layoutSubviews() {
    platform::View::layoutSubviews();
    m_fieldBackground->setGeometry(kInputInset, (height() - kInputFieldHeight) / 2, width() - 2 * kInputInset,
                                   kInputFieldHeight);
    const int fieldWidth = m_fieldBackground->width();
    m_emojiButton->setGeometry(fieldWidth - kInputInset - kEmojiButton, (kInputFieldHeight - kEmojiButton) / 2,
                               kEmojiButton, kEmojiButton);
    // The emoji button is placed first because the field ends one inset before it. With an inset
    // of 10 and the button at x 300, the field is 280 wide. The lower limit of 0 avoids a negative
    // width while the bar is still very narrow.
    m_input->setGeometry(kInputInset, 0, std::max(m_emojiButton->x() - kInputInset - kInputInset, 0), kInputFieldHeight);
}

// The member is passed on, not the parameter, which has been moved from. Without a keyboard the
// block is just kept, and changeToExpressionKeyboard binds it later.
void OVRINZegoLiveInputBarView::setSendBlock(std::function<void(const QString&)> block) {
    m_sendBlock = std::move(block);
    const ExpressionKeyboard& source = expressionKeyboardSource();
    if (m_expressionKeyboard && source.setMessageBlock)
        source.setMessageBlock(m_expressionKeyboard, m_sendBlock);
}

void OVRINZegoLiveInputBarView::changeToExpressionKeyboard() {
    // The keyboard goes with the field that gave it up (back to the system keyboard):
    // the shared one is made again and bound once more.
    const ExpressionKeyboard& source = expressionKeyboardSource();
    // The QPointer turns null by itself when the keyboard widget is destroyed, so this test covers
    // both a lost keyboard and one that was never fetched.
    if (!m_expressionKeyboard && source.keyboard) {
        m_expressionKeyboard = source.keyboard();
        if (m_expressionKeyboard && source.setInputResponder)
            source.setInputResponder(m_expressionKeyboard, m_input);
        if (m_expressionKeyboard && m_sendBlock && source.setMessageBlock)
            source.setMessageBlock(m_expressionKeyboard, m_sendBlock);
    }
    // If there is still no keyboard this passes null, the same call that changeToDefaultKeyboard
    // makes.
    m_input->setInputView(m_expressionKeyboard);
}

void OVRINZegoLiveInputBarView::changeToDefaultKeyboard() { m_input->setInputView(nullptr); }

// An empty replacement is a deletion and is accepted for everybody, so a viewer limited to emoji
// can still erase.
bool OVRINZegoLiveInputBarView::acceptsReplacement(const QString& replacement, bool textAllowed) {
    if (replacement.isEmpty())
        return true;
    if (!textAllowed)
        return containEmoji(replacement);
    // Text, and the emoji the input's own emoji button offers among it.
    const QStringList characters = ovrin_characters(replacement);
    // Each character must pass one of the two tests, so "a" followed by an emoji is accepted,
    // while a single character failing both refuses the whole paste.
    return std::all_of(characters.cbegin(), characters.cend(), [](const QString& character) {
        return isValidString(character, kChatTextPattern) || containEmoji(character);
    });
}

// The flags are read at each edit, so a changed ban status governs the next edit and leaves text
// already in the field alone. The tip names the rule that was applied.
bool OVRINZegoLiveInputBarView::shouldChangeText(platform::TextField&, const platform::TextChange& change) {
    const bool textAllowed = m_isHoster || m_banStatus;
    if (acceptsReplacement(change.replacement, textAllowed))
        return true;
    showInputTip(textAllowed ? QStringLiteral("Living_Keyboad_Input_Tip") : QStringLiteral("Living_Keyboad_Emoji_Tip"));
    return false;
}

// The text is handed over as it stands, even when empty, and the field is not cleared here.
// Without a send block the key still returns true.
bool OVRINZegoLiveInputBarView::shouldReturn(platform::TextField& field) {
    if (m_sendBlock)
        m_sendBlock(field.text());
    return true;
}
