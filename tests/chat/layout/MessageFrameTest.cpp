/*
 * Checks where each part of a chat bubble row lands for text, quote, picture, voice, system and
 * unknown message kinds. A test sets the screen width, builds a model, hands it to a frame through
 * setModel and then reads the finished rectangles back. Expected values are plain arithmetic on
 * that width and on text sizes the frame itself measures, so they hold for whatever font the
 * machine has. The device profile is shared by the whole process, so it has to be set before a
 * frame is built and put back after each test.
 */
#include "chat/core/emoji/NSString+emotion.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/view/Font.h"

#include <gtest/gtest.h>

namespace {

class MessageFrame : public ::testing::Test {
protected:
    void SetUp() override { m_saved = platform::DeviceProfile::current(); }
    void TearDown() override { platform::DeviceProfile::setCurrent(m_saved); }

    // Changes the width and pins the height at 812, while every other field of the current
    // profile, such as its scale, stays as it was. It must run before frameOf and timeSize, since
    // both work with the profile that is current when they are called.
    static void useScreenWidth(double width) {
        platform::DeviceProfile profile = platform::DeviceProfile::current();
        profile.screenSize = QSizeF(width, 812);
        platform::DeviceProfile::setCurrent(profile);
    }
    // The fixed date matches the one in timeSize, so the time label here has the size that helper
    // measures. Leaving out the image gives an invalid QSizeF, so the model then carries -1 by -1,
    // not 0 by 0.
    static OVRINMessageFramezqv frameOf(const QString& type, const QString& content, bool sender, QSizeF image = {}) {
        OVRINChatMessageModelzqv model;
        model.isSender = sender;
        model.message.type = type;
        model.message.content = content;
        model.message.date = 1700000000;
        model.imageWidth = image.width();
        model.imageHeight = image.height();
        OVRINMessageFramezqv frame;
        frame.setModel(model);
        return frame;
    }
    // Measures the date text in a 12 point system font, limited to the widest label of the current
    // screen, to supply the one part of the cell height that the tests can't read from handleText.
    static QSizeF timeSize() {
        OVRINMessagezqv message;
        message.date = 1700000000;
        return ovrin_sizeWithMaxWidth(message.dateString(), OVRINMessageFramezqv().chatLabelMax(), platform::Fonts::system(12));
    }

private:
    platform::DeviceProfile m_saved;
};

} // namespace

TEST_F(MessageFrame, ReceivedTextSitsRightOfTheAvatar) {
    useScreenWidth(375);
    const OVRINMessageFramezqv frame = frameOf(QStringLiteral("TEXT"), QStringLiteral("Hello there"), false);
    const QSizeF text = frame.handleText(QStringLiteral("Hello there"));
    // On a 375 screen the label may be 243 wide. The avatar ends at 12 + 32 = 44 and the bubble
    // starts 8 further on, at 52. Padding of 10 on each side puts the text at 62, 25. The time
    // starts 5 below the bubble, 15 + height + 20 + 5, and the cell ends 10 below the time.
    EXPECT_EQ(frame.chatLabelMax(), 375 - 132);
    EXPECT_EQ(frame.headImageViewF(), QRectF(12, 10, 32, 32));
    EXPECT_EQ(frame.bubbleViewF(), QRectF(52, 15, text.width() + 20, text.height() + 20));
    EXPECT_EQ(frame.chatLabelF(), QRectF(62, 25, text.width(), text.height()));
    EXPECT_EQ(frame.timeLabelF().topLeft(), QPointF(52, 40 + text.height()));
    EXPECT_EQ(frame.cellHight(), 50 + text.height() + timeSize().height());
    EXPECT_TRUE(frame.activityF().isNull());
    EXPECT_TRUE(frame.picViewF().isNull());
}

TEST_F(MessageFrame, SentTextEndsLeftOfTheAvatarWithSpinnerAndRightAlignedTime) {
    useScreenWidth(390);
    const OVRINMessageFramezqv frame = frameOf(QStringLiteral("TEXT"), QStringLiteral("Hi"), true);
    EXPECT_EQ(frame.headImageViewF(), QRectF(390 - 44, 10, 32, 32));
    EXPECT_EQ(frame.bubbleViewF().right(), 390 - 44 - 8);
    // The spinner's top follows the bubble's height: a bubble 35 high gives (15 + 35) / 2 - 5 =
    // 20. The retry button takes the same rectangle.
    EXPECT_EQ(frame.activityF(), QRectF(frame.bubbleViewF().x() - 40, (15 + frame.bubbleViewF().height()) / 2 - 5, 40, 40));
    EXPECT_EQ(frame.retryButtonF(), frame.activityF());
    EXPECT_EQ(frame.timeLabelF().right(), frame.bubbleViewF().right());
}

TEST_F(MessageFrame, LongTextWrapsWithinTheWidestLabel) {
    useScreenWidth(375);
    // 300 characters can't fit in one line of 243, so the height must exceed that of three single
    // lines.
    const QString longText = QString(QStringLiteral("word ")).repeated(60);
    const OVRINMessageFramezqv frame = frameOf(QStringLiteral("TEXT"), longText, false);
    EXPECT_LE(frame.chatLabelF().width(), frame.chatLabelMax());
    EXPECT_GT(frame.chatLabelF().height(), frame.handleText(QStringLiteral("word")).height() * 3);
}

TEST_F(MessageFrame, NarrowQuoteGetsTheMinimumWidthAndRoomForTheQuote) {
    useScreenWidth(375);
    const OVRINMessageFramezqv frame = frameOf(QStringLiteral("QUOTE"), QStringLiteral("ok"), false);
    const QSizeF text = frame.handleText(QStringLiteral("ok"));
    // The text "ok" alone would give a much narrower bubble, so 138 is the lower limit. The height
    // adds 70 instead of the 20 of plain text, and the extra 50 moves the label's top from 25 to
    // 75.
    EXPECT_EQ(frame.bubbleViewF().width(), 138);
    EXPECT_EQ(frame.bubbleViewF().height(), text.height() + 70);
    EXPECT_EQ(frame.chatLabelF().topLeft(), QPointF(62, 75));
}

TEST_F(MessageFrame, PicturesFitA200BoxAndNeverGrow) {
    struct Case {
        QSizeF in;
        QSizeF out;
    };
    // The longer side decides the factor: 1000 by 500 shrinks by 200 / 1000 and 100 by 400 by 200
    // / 400. Sizes already within the box stay as they are, and 0 by 0 comes back unchanged.
    for (const Case& c : {Case{{1000, 500}, {200, 100}}, Case{{100, 400}, {50, 200}}, Case{{150, 150}, {150, 150}},
                          Case{{200, 200}, {200, 200}}, Case{{0, 0}, {0, 0}}}) {
        EXPECT_EQ(OVRINMessageFramezqv::handleImage(c.in), c.out);
        const OVRINMessageFramezqv frame = frameOf(QStringLiteral("IMAGE"), QString(), false, c.in);
        EXPECT_EQ(frame.bubbleViewF().size(), c.out);
        EXPECT_EQ(frame.picViewF(), frame.bubbleViewF());
    }
}

TEST_F(MessageFrame, SentVoiceOnA375Screen) {
    useScreenWidth(375);
    const OVRINMessageFramezqv sent = frameOf(QStringLiteral("AUDIO"), QString(), true);
    EXPECT_EQ(sent.headImageViewF().x(), 331);
    // The bubble's right edge is 165 + 158 = 323, which is 8 left of the avatar at 331.
    EXPECT_EQ(sent.bubbleViewF(), QRectF(165, 15, 158, 42));
    EXPECT_EQ(sent.voiceIconF().topLeft(), QPointF(177, 23));
    EXPECT_EQ(sent.gifViewF().topLeft(), QPointF(215, 28));
    EXPECT_EQ(sent.durationLabelF().topLeft(), QPointF(268, 28));
    EXPECT_TRUE(sent.redViewF().isNull());

    const OVRINMessageFramezqv received = frameOf(QStringLiteral("AUDIO"), QString(), false);
    EXPECT_EQ(received.bubbleViewF(), QRectF(52, 15, 178, 42));
    EXPECT_EQ(received.voiceIconF().topLeft(), QPointF(67, 23));
    // The received bubble is 20 wider and ends at 52 + 178 = 230. The dot sits 6 beyond that and
    // is centred on the bubble's height: 15 + 21 - 4 = 32.
    EXPECT_EQ(received.redViewF(), QRectF(236, 32, 8, 8));
}

TEST_F(MessageFrame, SystemRowsAreTheSameOnBothSides) {
    useScreenWidth(390);
    for (const char* type : {"Date", "GROUP_CREATED", "GROUP_MEMBER_INVITED"}) {
        OVRINChatMessageModelzqv model;
        model.message.type = QLatin1String(type);
        // Both the plain content and the attributed text are filled, so each of the three kinds
        // has something to measure whichever one it uses.
        model.message.content = QStringLiteral("21st Mar");
        model.message.extensionAttr = platform::AttributedString(QStringLiteral("Ann invited Bob to join the group"));
        OVRINMessageFramezqv own;
        model.isSender = true;
        own.setModel(model);
        OVRINMessageFramezqv other;
        model.isSender = false;
        other.setModel(model);
        EXPECT_EQ(own.cellHight(), other.cellHight()) << type;
        EXPECT_EQ(own.cellHight(), own.bubbleViewF().height() + 10);
        EXPECT_EQ(own.bubbleViewF().topLeft(), QPointF(0, 0));
        EXPECT_GT(own.bubbleViewF().height(), 0);
        EXPECT_TRUE(own.headImageViewF().isNull());
    }
}

TEST_F(MessageFrame, UnknownKindKeepsOnlyAvatarTimeAndHeight) {
    useScreenWidth(390);
    const OVRINMessageFramezqv frame = frameOf(QStringLiteral("JVWFile"), QStringLiteral("x"), true);
    EXPECT_TRUE(frame.bubbleViewF().isNull());
    EXPECT_TRUE(frame.chatLabelF().isNull());
    EXPECT_TRUE(frame.activityF().isNull());
    EXPECT_FALSE(frame.headImageViewF().isNull());
    // The avatar ends at 10 + 32 = 42, so the cell is at least 52 high even if the time label ends
    // above that.
    EXPECT_EQ(frame.cellHight(), qMax(frame.timeLabelF().bottom(), 42.0) + 10);
}

TEST_F(MessageFrame, ExpressionsMeasureAsPicturesNotAsTheirCodes) {
    useScreenWidth(390);
    OVRINMessageFramezqv frame;
    // No model is set here, because handleText needs only the string it is given. The two strings
    // differ only in the number of the code.
    const double withCode = frame.handleText(QStringLiteral("a[emo&3;]b")).width();
    const double asText = frame.handleText(QStringLiteral("a[emo&99;]b")).width();
    EXPECT_LT(withCode, asText);
}
