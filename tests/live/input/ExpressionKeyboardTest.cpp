// The expression keyboard: emoji go into the bound field at its cursor, custom
// expressions leave at once as their encoded code, the keys follow the page, and the
// page chosen last comes back.

#include "live/screens/input/OVRINExpressionKeyboardzqv.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "platform/ui/view/TextField.h"
#include "ui/input/NSString+Emoji.h"

#include <gtest/gtest.h>

TEST(ExpressionKeyboard, EmojiTypeAtTheCursorAndExpressionsSendAtOnce) {
    OVRINExpressionKeyboardzqv& keyboard = OVRINExpressionKeyboardzqv::keyboard();
    keyboard.selectType(0);
    ASSERT_FALSE(keyboard.emojis().isEmpty()) << "the shipped emoji list";
    platform::TextField field;
    field.setText(QStringLiteral("goldrally"));
    field.setCursorPosition(4);
    int changes = 0;
    field.addAction(platform::ControlEvent::EditingChanged, std::function<void()>([&changes] { ++changes; }));
    QStringList sent;
    keyboard.setInputResponder(&field);
    keyboard.setMessageBlock([&sent](const QString& text) { sent.append(text); });

    const QString emoji = emojiDecode(keyboard.emojis().first());
    keyboard.selectItem(0);
    EXPECT_EQ(field.text(), QStringLiteral("gold") + emoji + QStringLiteral("rally"));
    EXPECT_EQ(changes, 1) << "observers of the field see the change";
    keyboard.deleteTapped();
    EXPECT_EQ(field.text(), QStringLiteral("goldrally"));
    EXPECT_FALSE(keyboard.buttonContainer()->isHidden());

    // The custom page: the third expression goes out as its encoded code.
    keyboard.selectType(1);
    EXPECT_TRUE(keyboard.buttonContainer()->isHidden());
    keyboard.selectItem(2);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first(), QStringLiteral("%5Bemo%262%3B%5D"));
    EXPECT_EQ(field.text(), QStringLiteral("goldrally")) << "the field keeps its text";

    // Send hands on the field's text, also when empty.
    keyboard.selectType(0);
    EXPECT_FALSE(keyboard.buttonContainer()->isHidden());
    field.setText(QString());
    keyboard.sendTapped();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last(), QString());
    keyboard.setInputResponder(nullptr);
}

TEST(ExpressionKeyboard, ThePageChosenLastComesBack) {
    OVRINExpressionKeyboardzqv::keyboard().selectType(1);
    // The field that held it went, and the keyboard with it.
    delete &OVRINExpressionKeyboardzqv::keyboard();
    OVRINExpressionKeyboardzqv& again = OVRINExpressionKeyboardzqv::keyboard();
    EXPECT_EQ(again.currentModel().type, OVRINExpressionTypeModelzqv::Kind::Custom1);
    EXPECT_TRUE(again.buttonContainer()->isHidden());
    again.selectType(0);
}
