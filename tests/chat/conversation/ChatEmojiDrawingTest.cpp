#include "chat/screens/cells/OVRINICChatMessageTextCellzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "tests/chat/ChatScreenSupport.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

// Pixels of a strong colour (neither grey, white nor black): a colour emoji has many, a text
// drawn in one grey or black, an outline emoji and the box of a character no font has none.
int colourfulPixels(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() > 200 && c.hsvSaturationF() > 0.45 && c.valueF() > 0.3)
                ++count;
        }
    }
    return count;
}

QImage drawnLabel(const QString& text, const QColor& colour, double size = 17) {
    platform::Label label;
    label.setFont(platform::Fonts::system(size));
    label.setTextColor(colour);
    label.setText(text);
    label.setBackgroundColor(Qt::white);
    label.sizeToFit();
    label.resize(label.width() + 4, label.height() + 4);
    return platform::ScreenRender::render(&label);
}

class ChatEmojiDrawing : public chattest::ChatScreenSuite {};

} // namespace

// Emoji a user types (the keyboard's, not the panel's pictures) draw in colour in a label, in
// every font the app asks: none is a missing-glyph box or a grey outline. A character that
// no font has draws as a box, which has no colour, so the check tells the two apart.
TEST(ChatEmojiFont, EmojiDrawInColourInALabel) {
    const QImage box = drawnLabel(QString(QChar(0xE7C7)) + QString(QChar(0xE7C8)), Qt::black);
    EXPECT_EQ(colourfulPixels(box), 0) << "the missing-glyph box has no colour";
    const char* emoji[] = {"\U0001F600", "\U0001F44D", "\u2764", "\U0001F525", "\U0001F389",
                           "\U0001F4B0", "\u2B50",     "\u2705", "\U0001F60A", "\U0001F680",
                           // after a script whose own fallbacks leave the colour face out
                           "\u092E\u0942\u0932\u094D\u092F \U0001F600"};
    for (const char* e : emoji) {
        SCOPED_TRACE(e);
        const QImage drawn = drawnLabel(QString::fromUtf8(e), Qt::black);
        EXPECT_GT(colourfulPixels(drawn), 40) << "drawn in colour";
        EXPECT_NE(drawn, drawnLabel(QString(QChar(0xE7C7)), Qt::black));
    }
    // The shipped face of the prices and a bold title fall back on the same face.
    for (const QFont& font : {platform::Fonts::named(QStringLiteral("Roboto-Medium"), 15), platform::Fonts::bold(20)}) {
        platform::Label label;
        label.setFont(font);
        label.setText(QString::fromUtf8("Gold \U0001F600"));
        label.setBackgroundColor(Qt::white);
        label.sizeToFit();
        EXPECT_GT(colourfulPixels(platform::ScreenRender::render(&label)), 40) << font.family().toStdString();
    }
}

// A received text with an emoji: the bubble draws the emoji in colour beside the text.
TEST_F(ChatEmojiDrawing, AnEmojiInAReceivedBubbleIsDrawnInColour) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const QString text = QString::fromUtf8("Hello \U0001F600 see you \U0001F44D");
    const QJsonObject sent = peerSends(peer, {{"toImUserId", ownImUserId()}, {"fileType", "TEXT"}, {"content", text}});
    auto screen = openChat(serverChat(qint64(sent.value("chatId").toDouble())));
    ASSERT_TRUE(spinUntil([&] { return rowOf(*screen, text) >= 0; }, 10000));
    const int row = rowOf(*screen, text);
    screen->tableView()->scrollToRow(platform::IndexPath{0, row}, platform::TableView::ScrollPosition::Middle, false);
    settle();
    auto* cell = qobject_cast<OVRINICChatMessageTextCellzqv*>(screen->tableView()->cellForRow(platform::IndexPath{0, row}));
    ASSERT_NE(cell, nullptr);
    const QImage bubble = platform::ScreenRender::render(cell->chatLabel());
    EXPECT_GT(colourfulPixels(bubble), 2 * 40) << "both emoji in colour";
    render("chat_emoji_bubble.png");
}
